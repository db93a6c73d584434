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
  store.onFirstWriteFailure([file = store.file().filename().string()](const std::string& reason) {
    PlayerPrefsMgr::Instance().ReportWriteFailure(file, reason);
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
  if (data.exists(saveName))
    LoadFamilyJson(saveName);
  else
    CreateInitFamily();
  if (data.exists(readfileacheve))
    LoadAcheveJson(readfileacheve);
  else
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

}  // namespace

std::shared_ptr<PlayerSaveData> PlayerPrefsMgr::ReadUsableSave(const std::string& name,
                                                               std::string& problem) const {
  problem.clear();
  std::optional<std::string> text = engine()->data().readText(name);
  if (!text) {
    problem = "the file cannot be read";
    return nullptr;
  }
  if (IsNoRecordText(*text)) return nullptr;
  return ParseRecord(*text, ReadSaveJson, CheckSaveUsable, problem);
}

void PlayerPrefsMgr::LoadFamilyJson(const std::string& name) {
  FlushDueSave();
  eng::DataFolder& data = engine()->data();
  if (!data.exists(name)) {
    eng::logError("File does not exist: " + data.pathOf(name).string());
    return;
  }
  std::string problem;
  std::shared_ptr<PlayerSaveData> save = ReadUsableSave(name, problem);
  if (save) {
    AdoptSave(std::move(save));
    return;
  }
  const bool noRecord = problem.empty();
  const std::string bakName = name + ".bak";
  std::string bakProblem;
  std::shared_ptr<PlayerSaveData> backup = data.exists(bakName) ? ReadUsableSave(bakName, bakProblem) : nullptr;
  if (backup) {
    // An empty or broken file after a crash or a full disk must not cost the
    // family while its last good copy reads well.
    RestoreBackup(name, std::move(backup), noRecord ? "the file holds no family" : problem);
    return;
  }
  newFamilyRequested = true;
  if (noRecord && !data.exists(bakName)) {
    // No family in the file: the new-family panel follows the loading screen
    // (it cannot open before the panels are bound at start-up).
    newFamilyRequested = true;
    GameContext::current().links().AskNewFamily();
    return;
  }
  // Kept aside, never overwritten: the player is told, and starts a new family.
  KeepDamagedFile(name, noRecord ? "the file holds no family, and its backup cannot be used either" : problem);
}

void PlayerPrefsMgr::AdoptSave(std::shared_ptr<PlayerSaveData> save) {
  roleSaveData = std::move(save);
  newFamilyRequested = false;
  GameContext::current().service<RecordTree>().AdoptTree(roleSaveData->roleTreeNode);
  RebuildQueueFromSave();
}

void PlayerPrefsMgr::RestoreBackup(const std::string& name, std::shared_ptr<PlayerSaveData> backup,
                                   const std::string& reason) {
  eng::DataFolder& data = engine()->data();
  std::string keptAs = MoveAside(name);
  // The backup stays where it is until the restored file is safely written.
  const std::string bakName = name + ".bak";
  if (std::optional<std::string> text = data.readText(bakName)) data.writeTextAtomic(name, *text);
  eng::logError("The file " + name + " could not be read (" + reason + "); " +
                (keptAs.empty() ? std::string("it could not be moved aside") : "it is kept as " + keptAs) +
                "; restored from " + bakName);
  keptFiles.push_back({name, keptAs, reason, FileNotice::SaveRestored, bakName});
  AdoptSave(std::move(backup));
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

void PlayerPrefsMgr::LoadAcheveJson(const std::string& name) {
  eng::DataFolder& data = engine()->data();
  if (!data.exists(name)) {
    eng::logError("File does not exist: " + data.pathOf(name).string());
    return;
  }
  std::optional<std::string> text = data.readText(name);
  if (!text) {
    KeepDamagedFile(name, "the file cannot be read");
    CreateInitAcheve();
    return;
  }
  if (IsNoRecordText(*text)) {
    CreateInitAcheve();
    return;
  }
  std::string problem;
  std::shared_ptr<PlayerAcheve> acheve = ParseRecord(*text, ReadAcheveJson, CheckAcheveUsable, problem);
  if (!acheve) {
    KeepDamagedFile(name, problem);
    CreateInitAcheve();
    return;
  }
  roleSaveAcheve = std::move(acheve);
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
  if (!data.writeTextKeepingBackup(name, text)) {
    ReportWriteFailure(name, data.lastError());
    return false;
  }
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

std::string PlayerPrefsMgr::MoveAside(const std::string& name) {
  eng::DataFolder& data = engine()->data();
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  std::string keptAs = name + ".damaged-" + stamp;
  for (int n = 2; data.exists(keptAs); ++n) keptAs = name + ".damaged-" + stamp + "-" + std::to_string(n);
  if (!data.rename(name, keptAs)) keptAs.clear();
  return keptAs;
}

void PlayerPrefsMgr::KeepDamagedFile(const std::string& name, const std::string& reason) {
  eng::DataFolder& data = engine()->data();
  std::string keptAs = MoveAside(name);
  // The last good copy goes along: the new game's second save would replace it.
  if (!keptAs.empty() && data.exists(name + ".bak")) data.rename(name + ".bak", keptAs + ".bak");
  eng::logError("The file " + name + " could not be read (" + reason + "); " +
                (keptAs.empty() ? std::string("it could not be moved aside") : "it is kept as " + keptAs));
  keptFiles.push_back({name, keptAs, reason, name == readfileacheve ? FileNotice::AcheveDamaged : FileNotice::SaveDamaged, ""});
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
      std::string second = kept.kind == FileNotice::SaveRestored ? data.pathOf(kept.restoredFrom).string()
                                                                 : kept.reason;
      if (kept.kind == FileNotice::WriteFailed) where = data.pathOf(kept.file).string();
      text = FileNoticeText(kept.kind, lang, where, second);
    }
    if (!message.empty()) message += "\n";
    message += text;
  }
  return message;
}

void PlayerPrefsMgr::ReportWriteFailure(const std::string& file, const std::string& reason) {
  if (std::find(toldWriteFailures_.begin(), toldWriteFailures_.end(), file) != toldWriteFailures_.end()) return;
  toldWriteFailures_.push_back(file);
  keptFiles.push_back({file, "", reason, FileNotice::WriteFailed, ""});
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
