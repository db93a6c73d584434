#include "game/scene/services/PlayerPrefsMgr.h"

#include <algorithm>
#include <ctime>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/model/GameConfigSetting.h"
#include "game/scene/services/GameMgr.h"
#include "game/scene/services/EventCenter.h"
#include "game/model/TreeLookups.h"
#include "game/scene/RecordTree.h"
#include "game/model/SaveJson.h"
#include "game/scene/services/AdsSDK.h"

namespace hl {

// ---------------------------------------------------------------- creation

void PlayerPrefsMgr::onCreate() {
  eng::Prefs& store = engine()->prefs();
  if (!store.keptAs().empty())
    keptFiles.push_back({store.file().filename().string(), store.keptAs().filename().string(), store.keptReason(),
                         FileNotice::SettingsKept, ""});
  store.onFirstWriteFailure([file = store.file().filename().string()](const std::string& reason, bool busy) {
    PlayerPrefsMgr::Instance().ReportWriteFailure(file, reason, busy);
  });
  _RoleIconSprite.clear();
  LoadRoleIconSprite();
  StartAdsTimer();
}

void PlayerPrefsMgr::onDestroy() {
  StoreRoleFamilyTime();
  FlushDueSave();
  // The store outlives the game: a later failure has no game to tell.
  engine()->prefs().onFirstWriteFailure({});
}

void PlayerPrefsMgr::StartAdsTimer() {
  // Real time: the interstitial keeps its rhythm while the game clock is stopped.
  float period = GameConfigSetting::INTER_ADS_MILLISECONDS / 1000.0f;
  engine()->sequences().everyRealSeconds(node(), period, [] {
    eng::logInfo("Timer ticked every 3 minutes!");
    AdsSDK::Instance().ShowInter();
  });
}

std::string PlayerPrefsMgr::StorageProblem() const {
  eng::Engine& e = GameContext::current().engine();
  if (!e.prefs().available()) return e.prefs().problem();
  for (const std::string& name : {SaveFileName(), SaveFileName() + ".bak", readfileacheve, readfileacheve + ".bak"}) {
    std::error_code ec;
    std::filesystem::path path = e.data().pathOf(name);
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
      return "The family cannot be saved: " + path.string() + " is not a file (a folder or a device is in its place)";
  }
  return "";
}

// ---------------------------------------------------------------- files

void PlayerPrefsMgr::LoadGameSaveFile() {
  FlushDueSave();  // the file read below is the latest
  eng::DataFolder& data = engine()->data();
  std::string saveName = SaveFileName();
  eng::logInfo(" LoadGameSaveFile :" + saveName + " , " + std::to_string(ReadSaveID));
  if (LoadSave(saveName) == RecordLoad::Missing) CreateInitFamily();
  if (RecordLoad got = LoadAcheve(readfileacheve); got != RecordLoad::FromFile && got != RecordLoad::FromBackup)
    CreateInitAcheve();
  // What was just read counts as written: only a record the load changed (or
  // one made new) goes back to disk.
  for (const std::string& name : {saveName, std::string(readfileacheve)})
    if (data.exists(name))
      if (std::optional<std::string> text = data.readText(name)) fileText_[name] = *text;
  SaveTreeJsonToFile();
  SaveAcheveJsonToFile();
  StartHandOver();
}

namespace {

// Reads a record and checks the game can run on it; null with the reason when not.
template <class Read, class Check>
auto ParseRecord(const std::string& text, Read read, Check check, std::string& problem) -> decltype(read(text)) {
  try {
    auto record = read(text);
    problem = check(*record);
    if (problem.empty()) return record;
  } catch (const SaveFormatError& e) {
    problem = e.what();
  }
  return nullptr;
}

// What LoadGuarded uses a text with: the record read into `out`, or why not.
template <class Rec, class Read, class Check>
std::function<std::string(const std::string&)> Into(std::shared_ptr<Rec>& out, Read read, Check check) {
  return [&out, read, check](const std::string& text) {
    std::string problem;
    out = ParseRecord(text, read, check, problem);
    return problem;
  };
}

enum class FileState { Missing, NoRecord, Damaged, Good };

FileState ReadState(eng::DataFolder& data, const std::string& name,
                    const std::function<std::string(const std::string&)>& use, std::string& problem) {
  if (!data.exists(name)) return FileState::Missing;
  std::optional<std::string> text = data.readText(name);
  if (!text) {
    problem = "the file cannot be read";
    return FileState::Damaged;
  }
  if (IsNoRecordText(*text)) return FileState::NoRecord;
  problem = use(*text);
  return problem.empty() ? FileState::Good : FileState::Damaged;
}

}  // namespace

RecordLoad PlayerPrefsMgr::LoadGuarded(const std::string& name,
                                       const std::function<std::string(const std::string&)>& use) {
  eng::DataFolder& data = engine()->data();
  std::string problem, bakProblem;
  FileState file = ReadState(data, name, use, problem);
  if (file == FileState::Good) return RecordLoad::FromFile;
  const std::string bakName = name + ".bak";
  FileState bak = ReadState(data, bakName, use, bakProblem);
  if (bak == FileState::Good) {
    // A missing, empty or broken file after a crash or a full disk must not
    // cost the record while its last good copy reads well.
    RestoreBackup(name, file != FileState::Missing,
                  file == FileState::Missing    ? "the file is missing"
                  : file == FileState::NoRecord ? "the file holds no record"
                                                : problem);
    return RecordLoad::FromBackup;
  }
  if (file == FileState::Damaged) {
    // Kept aside, never overwritten: the player is told, and starts afresh.
    KeepDamagedFile(name, problem);
    return RecordLoad::Kept;
  }
  // The next writes would turn a damaged backup into a copy of the new record.
  if (bak == FileState::Damaged) KeepDamagedFile(bakName, bakProblem);
  return file == FileState::Missing ? RecordLoad::Missing : RecordLoad::NoRecord;
}

RecordLoad PlayerPrefsMgr::LoadSave(const std::string& name) {
  std::shared_ptr<PlayerSaveData> save;
  RecordLoad got = LoadGuarded(name, Into(save, ReadSaveJson, CheckSaveUsable));
  if (save) {
    AdoptSave(std::move(save));
    return got;
  }
  if (got == RecordLoad::Missing) return got;
  // No family to play: the new-family panel follows the loading screen (it
  // cannot open before the panels are bound at start-up).
  newFamilyRequested = true;
  if (got == RecordLoad::NoRecord) GameContext::current().links().AskNewFamily();
  return got;
}

void PlayerPrefsMgr::LoadFamilyJson(const std::string& name) {
  FlushDueSave();
  if (LoadSave(name) == RecordLoad::Missing)
    eng::logError("File does not exist: " + engine()->data().pathOf(name).string());
}

void PlayerPrefsMgr::AdoptSave(std::shared_ptr<PlayerSaveData> save) {
  roleSaveData = std::move(save);
  newFamilyRequested = false;
  // Settings started afresh under a family keep its calendar: the year is the save's.
  if (ResertRoleFamilyTime() < 10000 && roleSaveData->NowYear > 0)
    SetResertRoleFamilyTime(roleSaveData->NowYear * 10000 + 101);
  GameContext::current().service<RecordTree>().AdoptTree(roleSaveData->roleTreeNode);
  RebuildQueueFromSave();
}

void PlayerPrefsMgr::RestoreBackup(const std::string& name, bool fileThere, const std::string& reason) {
  eng::DataFolder& data = engine()->data();
  const std::string bakName = name + ".bak";
  // The bad file gets its second name first (a link costs no room), and loses
  // its own only when the restored copy replaces it.
  std::string keptAs = fileThere ? AsideName(name) : "";
  if (!keptAs.empty() && !data.keepAs(name, keptAs)) keptAs.clear();
  std::optional<std::string> text = data.readText(bakName);
  const bool written = text && data.writeTextAtomic(name, *text);
  if (written) {
    fileText_[name] = *text;
  } else {
    // Nothing moved: the bad file stays, the backup stays, and the next save
    // must not turn the bad file into the backup.
    if (!keptAs.empty()) data.remove(keptAs);
    keptAs.clear();
    if (fileThere) noBackupOf_.push_back(name);
  }
  const bool acheve = name == readfileacheve;
  const bool kept = !keptAs.empty();
  eng::logError("The file " + name + " could not be read (" + reason + "); " +
                (kept ? "it is kept as " + keptAs + "; restored from " + bakName
                      : "read from " + bakName + (written || !fileThere ? "" : ", which could not be put back yet")));
  FileNotice kind = acheve ? (kept ? FileNotice::AcheveRestored : FileNotice::AcheveReadFromBackup)
                           : (kept ? FileNotice::SaveRestored : FileNotice::SaveReadFromBackup);
  keptFiles.push_back({name, keptAs, reason, kind, bakName});
  if (!written) ReportWriteFailure(name, data.lastError());
}

void PlayerPrefsMgr::RebuildQueueFromSave() {
  EventCenter& queue = EventCenter::Instance();
  auto& saved = roleSaveData->triggerEventDatas;
  // Walks a copy: handing an entry to the queue may mirror it into the saved list.
  std::vector<std::shared_ptr<TriggerEventData>> entries(saved.begin(), saved.end());
  for (const auto& entry : entries) {
    if (entry->RoleID != 0) {
      const RoleBaseData* person = tree::FindPerson(entry->RoleID, roleSaveData->roleTreeNode);
      if (!person) continue;  // kept in the save, not queued
      if (person->RoleDead == 1) {
        saved.erase(std::remove(saved.begin(), saved.end(), entry), saved.end());
        continue;
      }
    }
    queue.AddEventTrigger(entry);
  }
  // The queue mirrors what it takes into the saved list; an entry that is
  // already there must not come out twice.
  std::unordered_set<const TriggerEventData*> seen;
  saved.erase(
      std::remove_if(saved.begin(), saved.end(), [&](const auto& e) { return !seen.insert(e.get()).second; }),
      saved.end());
}

RecordLoad PlayerPrefsMgr::LoadAcheve(const std::string& name) {
  std::shared_ptr<PlayerAcheve> acheve;
  RecordLoad got = LoadGuarded(name, Into(acheve, ReadAcheveJson, CheckAcheveUsable));
  if (acheve) roleSaveAcheve = std::move(acheve);
  return got;
}

void PlayerPrefsMgr::LoadAcheveJson(const std::string& name) {
  switch (LoadAcheve(name)) {
    case RecordLoad::Missing:
      eng::logError("File does not exist: " + engine()->data().pathOf(name).string());
      break;
    case RecordLoad::NoRecord:
    case RecordLoad::Kept:
      CreateInitAcheve();
      break;
    default:
      break;
  }
}

bool PlayerPrefsMgr::SaveTreeJsonToFile() {
  // Without a family there is nothing to write, and writing "null" would wipe
  // the last good save on disk.
  if (!roleSaveData) return false;
  // A save of another record or slot still due goes first.
  if (dueSave_ && (dueSave_ != roleSaveData || dueSaveFile_ != SaveFileName())) FlushDueSave();
  if (dueSave_) return true;
  dueSave_ = roleSaveData;
  dueSaveFile_ = SaveFileName();
  // Outside a frame (start-up, a test's direct call) the file is written now.
  if (!engine()->inStep()) return FlushDueSave();
  engine()->atFrameEnd([this, alive = node()->token()] {
    auto tok = alive.lock();
    if (tok && tok->alive) FlushDueSave();
  });
  return true;
}

bool PlayerPrefsMgr::FlushDueSave() {
  if (!dueSave_) return true;
  std::shared_ptr<PlayerSaveData> save = std::move(dueSave_);
  dueSave_.reset();
  const std::string text = WriteSaveJson(*save);
  // The save and its date go together; an unchanged save (the daily check asks
  // every day) writes neither, so a game day costs no disk sync.
  if (!Unchanged(dueSaveFile_, text)) StoreRoleFamilyTime();
  return WriteIfChanged(dueSaveFile_, text);
}

bool PlayerPrefsMgr::SaveAcheveJsonToFile() {
  if (!roleSaveAcheve) return false;
  return WriteIfChanged(readfileacheve, WriteAcheveJson(*roleSaveAcheve));
}

bool PlayerPrefsMgr::Unchanged(const std::string& name, const std::string& text) const {
  auto known = fileText_.find(name);
  return known != fileText_.end() && known->second == text && engine()->data().exists(name);
}

bool PlayerPrefsMgr::WriteIfChanged(const std::string& name, const std::string& text) {
  eng::DataFolder& data = engine()->data();
  if (Unchanged(name, text)) return true;
  auto bad = std::find(noBackupOf_.begin(), noBackupOf_.end(), name);
  const bool keepBackup = bad == noBackupOf_.end();
  if (!(keepBackup ? data.writeTextKeepingBackup(name, text) : data.writeTextAtomic(name, text))) {
    ReportWriteFailure(name, data.lastError());
    return false;
  }
  if (!keepBackup) noBackupOf_.erase(bad);
  fileText_[name] = text;
  return true;
}

void PlayerPrefsMgr::CreateInitAcheve() {
  auto acheve = std::make_shared<PlayerAcheve>();
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  for (const auto& row : cfg.gameAcheve.datas) {
    auto d = std::make_shared<AcheveData>();
    d->AcheveID = row.ID;
    acheve->acheveDatas.push_back(std::move(d));
  }
  roleSaveAcheve = std::move(acheve);
}

std::string PlayerPrefsMgr::AsideName(const std::string& name) const {
  eng::DataFolder& data = engine()->data();
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  std::string keptAs = name + ".damaged-" + stamp;
  for (int n = 2; data.exists(keptAs); ++n) keptAs = name + ".damaged-" + stamp + "-" + std::to_string(n);
  return keptAs;
}

std::string PlayerPrefsMgr::MoveAside(const std::string& name) {
  std::string keptAs = AsideName(name);
  if (!engine()->data().rename(name, keptAs)) keptAs.clear();
  return keptAs;
}

void PlayerPrefsMgr::KeepDamagedFile(const std::string& name, const std::string& reason) {
  eng::DataFolder& data = engine()->data();
  std::string keptAs = MoveAside(name);
  // The last good copy goes along: the new game's second save would replace it.
  if (!keptAs.empty() && data.exists(name + ".bak")) data.rename(name + ".bak", keptAs + ".bak");
  eng::logError("The file " + name + " could not be read (" + reason + "); " +
                (keptAs.empty() ? std::string("it could not be moved aside") : "it is kept as " + keptAs));
  const bool acheve = name.rfind(readfileacheve, 0) == 0;
  keptFiles.push_back({name, keptAs, reason, acheve ? FileNotice::AcheveDamaged : FileNotice::SaveDamaged, ""});
}

std::string PlayerPrefsMgr::KeptFilesMessage() const {
  std::string message;
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  GameMgr& gm = GameMgr::Instance();
  LanguageType lang = gm.languageType;
  eng::DataFolder& data = engine()->data();
  for (const auto& kept : keptFiles) {
    std::string where = data.pathOf(kept.keptAs.empty() ? kept.file : kept.keptAs).string();
    std::string text;
    if (kept.kind == FileNotice::SaveDamaged || kept.kind == FileNotice::AcheveDamaged) {
      // The tables' own wording when they have it.
      text = cfg.GetLanguageStr(kept.kind == FileNotice::SaveDamaged ? "cundangsunhuai" : "chengjiusunhuai");
      if (auto pos = text.find("{0}"); pos != std::string::npos) text.replace(pos, 3, where);
    }
    if (text.empty()) {
      std::string second = kept.restoredFrom.empty() ? kept.reason : data.pathOf(kept.restoredFrom).string();
      text = FileNoticeText(kept.kind, lang, where, second);
    }
    if (!message.empty()) message += "\n";
    message += text;
  }
  return message;
}

void PlayerPrefsMgr::ReportWriteFailure(const std::string& file, const std::string& reason, bool kept) {
  if (std::find(toldWriteFailures_.begin(), toldWriteFailures_.end(), file) != toldWriteFailures_.end()) return;
  toldWriteFailures_.push_back(file);
  keptFiles.push_back({file, "", reason, kept ? FileNotice::WriteDelayed : FileNotice::WriteFailed, ""});
  // Before the panels are up the hand-over tells it with the rest.
  if (GameContext::current().links().PanelsReady()) TellKeptFiles();
}

// ---------------------------------------------------------------- hand-over

void PlayerPrefsMgr::StartHandOver() { engine()->sequences().start(node(), HandOver()); }

eng::Sequence PlayerPrefsMgr::HandOver() {
  co_await eng::seconds(0.4f);
  // A save that could not be used counts as "no save": the panels start anyway
  // and the main screen opens the new-family panel.
  co_await eng::until([this] { return roleSaveAcheve && (roleSaveData || newFamilyRequested); });
  GameContext::current().links().RecordsReady();
  if (keptFiles.empty()) co_return;
  // Told once the loading screen has given way to the first screen, so the
  // notice is on top of it.
  co_await eng::until([] { return GameContext::current().links().FirstScreenShown(); });
  TellKeptFiles();
}

void PlayerPrefsMgr::TellKeptFiles() {
  if (keptFiles.empty()) return;
  GameContext::current().links().Notice(KeptFilesMessage());
  keptFiles.clear();
}

std::shared_ptr<TreeNode> PlayerPrefsMgr::FindNode(int roleid, const std::shared_ptr<TreeNode>& treeNode) {
  return tree::FindNode(roleid, treeNode);
}

}  // namespace hl
