/*
 * Keeps the player's progress: small values live in the engine's preferences, most of them under a
 * key for each save slot, while the family and the achievements are JSON files. LoadGameSaveFile
 * reads or creates both records, writes them back and starts HandOver, which waits for them before
 * the panels are set up. ReadSaveID selects the slot, so code that delays a write remembers the
 * slot or file it was meant for. Family saves are gathered and written once at the end of the
 * frame. A file that cannot be used is moved aside and listed in keptFiles until the player has
 * been told.
 */
#include "game/save/PlayerPrefsMgr.h"

#include <algorithm>
#include <ctime>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/config/LoadGameCfg.h"
#include "game/core/GameConfigSetting.h"
#include "game/core/GameMgr.h"
#include "game/core/PanelManager.h"
#include "game/events/EventCenter.h"
#include "game/family/FamilyMgr.h"
#include "game/save/CreaterFamilySystem.h"
#include "game/save/SaveJson.h"
#include "game/save/SaveNoticeSystem.h"
#include "game/services/AdsSDK.h"

namespace hl {

// ---------------------------------------------------------------- creation

void PlayerPrefsMgr::onCreate() {
  _RoleIconSprite.clear();
  LoadRoleIconSprite();
  StartAdsTimer();
}

void PlayerPrefsMgr::StartAdsTimer() {
  // Real time: the interstitial keeps its rhythm while the game clock is stopped.
  float period = GameConfigSetting::INTER_ADS_MILLISECONDS / 1000.0f;
  engine()->sequences().everyRealSeconds(node(), period, [] {
    eng::logInfo("Timer ticked every 3 minutes!");
    // Looked up at each tick, so a tick without the ad service is simply skipped.
    if (auto* ads = AdsSDK::Instance()) ads->ShowInter();
  });
}

// ---------------------------------------------------------------- key-value properties

bool PlayerPrefsMgr::ResertRoleFirstGame() const { return engine()->prefs().getInt(RoleFirstGame) == 0; }
void PlayerPrefsMgr::SetResertRoleFirstGame(bool value) {
  engine()->prefs().setInt(RoleFirstGame, value ? 1 : 0);
}

// Reading has a side effect: a slot without a name draws one and stores it, so later reads give
// the same name. Without the configuration the name stays empty and the next read tries again.
std::string PlayerPrefsMgr::ResertRoleFamilyName() {
  eng::Prefs& prefs = engine()->prefs();
  std::string key = SlotKey(RoleFamilyName);
  if (prefs.getString(key).empty()) {
    std::string name;
    if (auto* cfg = LoadGameCfg::Instance()) name = cfg->GetRandomFamilyName();
    prefs.setString(key, name);
  }
  return prefs.getString(key);
}

void PlayerPrefsMgr::SetResertRoleFamilyName(const std::string& value) {
  eng::Prefs& prefs = engine()->prefs();
  std::string key = SlotKey(RoleFamilyName);
  if (prefs.getString(key) != value) prefs.setString(key, value);
}

int PlayerPrefsMgr::ResertRoleFamilyTime() const { return GetRoleFamilyTime(ReadSaveID); }
// A date kept in memory for this slot is dropped first; otherwise GetRoleFamilyTime would go on
// returning it instead of the value stored here.
void PlayerPrefsMgr::SetResertRoleFamilyTime(int v) {
  if (keptFamilyTimeSlot_ == ReadSaveID) keptFamilyTimeSlot_ = 0;
  engine()->prefs().setInt(SlotKey(RoleFamilyTime), v);
}
// Holds the date in memory only, until StoreRoleFamilyTime writes it with the next save, on a
// change of slot or when this object is destroyed. Slot 0 stands for "nothing kept".
void PlayerPrefsMgr::KeepRoleFamilyTime(int v) {
  // A date kept for another slot is written before this one takes its place.
  if (keptFamilyTimeSlot_ != 0 && keptFamilyTimeSlot_ != ReadSaveID) StoreRoleFamilyTime();
  keptFamilyTime_ = v;
  keptFamilyTimeSlot_ = ReadSaveID;
}
// Uses the slot remembered with the date, not ReadSaveID, which may have changed since: a date
// kept for slot 1 goes to slot 1 even if slot 2 is now selected.
void PlayerPrefsMgr::StoreRoleFamilyTime() {
  if (keptFamilyTimeSlot_ == 0) return;
  engine()->prefs().setInt(RoleFamilyTime + std::to_string(keptFamilyTimeSlot_), keptFamilyTime_);
  keptFamilyTimeSlot_ = 0;
}
// The callback set for the end of the frame does nothing once this object is gone, so a save still
// due has to be written here.
void PlayerPrefsMgr::onDestroy() {
  StoreRoleFamilyTime();
  FlushDueSave();
}
int PlayerPrefsMgr::ResertRoleFamilyGold() const { return engine()->prefs().getInt(SlotKey(RoleFamilyGold)); }
void PlayerPrefsMgr::SetResertRoleFamilyGold(int v) { engine()->prefs().setInt(SlotKey(RoleFamilyGold), v); }
int PlayerPrefsMgr::ResertRoleFamilyLove() const { return engine()->prefs().getInt(SlotKey(RoleFamilyLove)); }
void PlayerPrefsMgr::SetResertRoleFamilyLove(int v) { engine()->prefs().setInt(SlotKey(RoleFamilyLove), v); }
// The audio and music settings use the bare key, so all slots share them.
int PlayerPrefsMgr::ResertRoleSettingAudio() const { return engine()->prefs().getInt(RoleSettingAudio); }
void PlayerPrefsMgr::SetResertRoleSettingAudio(int v) { engine()->prefs().setInt(RoleSettingAudio, v); }
int PlayerPrefsMgr::ResertRoleSettingMusic() const { return engine()->prefs().getInt(RoleSettingMusic); }
void PlayerPrefsMgr::SetResertRoleSettingMusic(int v) { engine()->prefs().setInt(RoleSettingMusic, v); }
int PlayerPrefsMgr::RestartSaveFileState() const { return engine()->prefs().getInt(SlotKey(savefileState)); }
int PlayerPrefsMgr::GetSaveFileState(int id) const {
  return engine()->prefs().getInt(savefileState + std::to_string(id));
}
// A kept date is newer than the stored one and wins, but only for its own slot.
int PlayerPrefsMgr::GetRoleFamilyTime(int saveID) const {
  if (keptFamilyTimeSlot_ != 0 && keptFamilyTimeSlot_ == saveID) return keptFamilyTime_;
  return engine()->prefs().getInt(RoleFamilyTime + std::to_string(saveID));
}
int PlayerPrefsMgr::GetRoleFamilGold(int saveID) const {
  return engine()->prefs().getInt(RoleFamilyGold + std::to_string(saveID));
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
  // Writing back at once gives newly created records a file. The family call does nothing when
  // there is no family record.
  SaveTreeJsonToFile();
  SaveAcheveJsonToFile();
  StartHandOver();
}

namespace {

// Reads a record and checks the game can run on it; null with the reason when not.
template <class Read, class Check>
auto ParseRecord(const std::string& text, Read read, Check check, std::string& problem) -> decltype(read(text)) {
  // Two kinds of failure end the same way: text that cannot be parsed throws SaveFormatError, and
  // a parsed record that fails the check returns its reason. Other exceptions pass through to the
  // caller.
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

// Only a record that parses and passes CheckSaveUsable replaces roleSaveData. An unreadable, empty
// or unusable file sets newFamilyRequested instead, which is what lets HandOver continue without a
// family. A missing file is only logged; LoadGameSaveFile tests for that case beforehand.
void PlayerPrefsMgr::LoadFamilyJson(const std::string& name) {
  FlushDueSave();
  eng::DataFolder& data = engine()->data();
  if (!data.exists(name)) {
    eng::logError("File does not exist: " + data.pathOf(name).string());
    return;
  }
  std::optional<std::string> text = data.readText(name);
  if (!text) {
    KeepDamagedFile(name, "the file cannot be read");
    newFamilyRequested = true;
    return;
  }
  if (IsNoRecordText(*text)) {
    // No family in the file: the new-family panel follows the loading screen
    // (it cannot open before the panels are bound at start-up).
    newFamilyRequested = true;
    CreaterFamilySystem& panel = CreaterFamilySystem::Instance();
    if (panel.uiPanel) panel.Show();
    return;
  }
  std::string problem;
  std::shared_ptr<PlayerSaveData> save = ParseRecord(*text, ReadSaveJson, CheckSaveUsable, problem);
  if (!save) {
    // Kept aside, never overwritten: the player is told, and starts a new family.
    KeepDamagedFile(name, problem);
    newFamilyRequested = true;
    return;
  }
  roleSaveData = std::move(save);
  newFamilyRequested = false;
  if (auto* fm = FamilyMgr::Instance()) fm->roleData = roleSaveData->roleTreeNode;
  RebuildQueueFromSave();
}

// Fills the event queue from the saved list and tidies that list on the way. Needs roleSaveData to
// be set.
void PlayerPrefsMgr::RebuildQueueFromSave() {
  auto* queue = EventCenter::Instance();
  auto& saved = roleSaveData->triggerEventDatas;
  // Walks a copy: handing an entry to the queue may mirror it into the saved list.
  std::vector<std::shared_ptr<TriggerEventData>> entries(saved.begin(), saved.end());
  for (const auto& entry : entries) {
    // Entries with RoleID 0 name no person and are queued without a look-up.
    if (entry->RoleID != 0) {
      const RoleBaseData* person = FamilyMgr::FindPerson(entry->RoleID, roleSaveData->roleTreeNode);
      if (!person) continue;  // kept in the save, not queued
      // An event of a dead member can no longer happen, so it leaves the save as well as the
      // queue.
      if (person->RoleDead == 1) {
        saved.erase(std::remove(saved.begin(), saved.end(), entry), saved.end());
        continue;
      }
    }
    if (queue) queue->AddEventTrigger(entry);
  }
  // The queue mirrors what it takes into the saved list; an entry that is
  // already there must not come out twice.
  std::unordered_set<const TriggerEventData*> seen;
  // Keeps the first occurrence of each pointer: if A and B are mirrored, the list A, B, A, B
  // shrinks to A, B. Pointers are compared, not contents, so two separate entries with equal
  // values both stay. `seen` is captured by reference because the algorithm may copy the
  // predicate.
  saved.erase(
      std::remove_if(saved.begin(), saved.end(), [&](const auto& e) { return !seen.insert(e.get()).second; }),
      saved.end());
}

// Unlike the family, achievements need no choice by the player, so an unreadable, empty or
// unusable file is replaced by a fresh record straight away.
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

// Inside a frame this only marks the save as due, and true then means "scheduled": a later write
// failure shows up in the log, not in this result. False means there is no family, or that an
// immediate write failed.
bool PlayerPrefsMgr::SaveTreeJsonToFile() {
  // Without a family there is nothing to write, and writing "null" would wipe
  // the last good save on disk.
  if (!roleSaveData) return false;
  StoreRoleFamilyTime();  // the save and its date go together
  // A save of another record or slot still due goes first.
  if (dueSave_ && (dueSave_ != roleSaveData || dueSaveFile_ != SaveFileName())) FlushDueSave();
  // The same record is already waiting for the same file. It is turned into text only when
  // flushed, so that one write will include changes made since the first call.
  if (dueSave_) return true;
  dueSave_ = roleSaveData;
  // The file name is fixed now, so a change of slot before the frame ends cannot send this family
  // to another slot's file.
  dueSaveFile_ = SaveFileName();
  // Outside a frame (start-up, a test's direct call) the file is written now.
  if (!engine()->inStep()) return FlushDueSave();
  // The callback may outlive this object, so it checks the node's token before it touches `this`.
  engine()->atFrameEnd([this, alive = node()->token()] {
    auto tok = alive.lock();
    if (tok && tok->alive) FlushDueSave();
  });
  return true;
}

// Writes the due save now; true also when nothing was due. The save stops being due whether or not
// the write succeeds, and the next SaveTreeJsonToFile call makes it due again.
bool PlayerPrefsMgr::FlushDueSave() {
  if (!dueSave_) return true;
  std::shared_ptr<PlayerSaveData> save = std::move(dueSave_);
  dueSave_.reset();
  if (engine()->data().writeTextKeepingBackup(dueSaveFile_, WriteSaveJson(*save))) return true;
  eng::logError("Cannot write the save " + dueSaveFile_);
  return false;
}

// Written at once, not at the end of the frame, and to one file name that does not depend on the
// slot.
bool PlayerPrefsMgr::SaveAcheveJsonToFile() {
  if (!roleSaveAcheve) return false;
  return engine()->data().writeTextKeepingBackup(readfileacheve, WriteAcheveJson(*roleSaveAcheve));
}

// Gives each row of the achievements table an entry with default progress. Without the
// configuration the record is empty but still set, which HandOver waits for.
void PlayerPrefsMgr::CreateInitAcheve() {
  auto acheve = std::make_shared<PlayerAcheve>();
  if (auto* cfg = LoadGameCfg::Instance()) {
    for (const auto& row : cfg->gameAcheve.datas) {
      auto d = std::make_shared<AcheveData>();
      d->AcheveID = row.ID;
      acheve->acheveDatas.push_back(std::move(d));
    }
  }
  roleSaveAcheve = std::move(acheve);
}

// Moves a file out of the way so that the next save cannot overwrite it, and notes it for the
// player.
void PlayerPrefsMgr::KeepDamagedFile(const std::string& name, const std::string& reason) {
  eng::DataFolder& data = engine()->data();
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  std::string keptAs = name + ".damaged-" + stamp;
  // Two files of the same name set aside within one second would share a stamp, so the later one
  // gets "-2", then "-3".
  for (int n = 2; data.exists(keptAs); ++n) keptAs = name + ".damaged-" + stamp + "-" + std::to_string(n);
  // An empty keptAs records that the move failed; the log line and KeptFilesMessage then speak of
  // the original name.
  if (!data.rename(name, keptAs)) keptAs.clear();
  // The last good copy goes along: the new game's second save would replace it.
  if (!keptAs.empty() && data.exists(name + ".bak")) data.rename(name + ".bak", keptAs + ".bak");
  eng::logError("The file " + name + " could not be read (" + reason + "); " +
                (keptAs.empty() ? std::string("it could not be moved aside") : "it is kept as " + keptAs));
  keptFiles.push_back({name, keptAs, reason});
}

namespace {

// The notice must reach the player even before its texts are in the tables.
std::string BuiltInNotice(bool isSave) {
  auto* gm = GameMgr::Instance();
  // Simplified Chinese is used when the language is not known yet, and for every language other
  // than EN and FCN.
  LanguageType lang = gm ? gm->languageType : LanguageType::CN;
  if (lang == LanguageType::EN)
    return isSave
               ? "The save could not be read. It has been kept as {0}. A new family begins."
               : "The achievements record could not be read. It has been kept as {0}, and a new record has "
                 "been started.";
  if (lang == LanguageType::FCN)
    return isSave ? "存檔無法讀取，已另存為 {0}。將開始新的家族。"
                  : "成就記錄無法讀取，已另存為 {0}，並已重新開始記錄。";
  return isSave ? "存档无法读取，已另存为 {0}。将开始新的家族。"
                : "成就记录无法读取，已另存为 {0}，并已重新开始记录。";
}

}  // namespace

// Builds one line for each kept file. The language table's text comes first, and the built-in text
// fills in when the table or the key gives nothing.
std::string PlayerPrefsMgr::KeptFilesMessage() const {
  std::string message;
  auto* cfg = LoadGameCfg::Instance();
  for (const auto& kept : keptFiles) {
    bool isSave = kept.file != readfileacheve;
    const char* key = isSave ? "cundangsunhuai" : "chengjiusunhuai";
    std::string text = cfg ? cfg->GetLanguageStr(key) : "";
    if (text.empty()) text = BuiltInNotice(isSave);
    std::string where = kept.keptAs.empty() ? kept.file : kept.keptAs;
    // Replaces the first "{0}" only; a text without the mark is shown as it stands.
    if (auto pos = text.find("{0}"); pos != std::string::npos) text.replace(pos, 3, where);
    if (!message.empty()) message += "\n";
    message += text;
  }
  return message;
}

// ---------------------------------------------------------------- hand-over

void PlayerPrefsMgr::StartHandOver() { engine()->sequences().start(node(), HandOver()); }

// Runs over several frames as a coroutine on this object's node. The panels are set up only after
// both records are settled, and the notice about damaged files comes last.
eng::Sequence PlayerPrefsMgr::HandOver() {
  co_await eng::seconds(0.4f);
  // A save that could not be used counts as "no save": the panels start anyway
  // and the main screen opens the new-family panel.
  co_await eng::until([this] { return roleSaveAcheve && (roleSaveData || newFamilyRequested); });
  if (auto* pm = PanelManager::Instance()) pm->InitPanelMgr();
  if (keptFiles.empty()) co_return;
  // Told once the loading screen has given way to the first screen, so the
  // notice is on top of it.
  co_await eng::until([] {
    auto* pm = PanelManager::Instance();
    // Without a panel manager there is no screen to wait for, so the wait ends at once.
    if (!pm) return true;
    bool loading = pm->uiLoading && pm->uiLoading->activeSelf();
    bool shown = (pm->uiMain && pm->uiMain->activeSelf()) ||
                 (pm->uiCreaterFamily && pm->uiCreaterFamily->activeSelf());
    // Both conditions are needed: between hiding the loading screen and showing the next one,
    // there may be no screen for the notice to cover.
    return !loading && shown;
  });
  TellKeptFiles();
}

// Clearing the list means each kept file is announced once.
void PlayerPrefsMgr::TellKeptFiles() {
  if (keptFiles.empty()) return;
  SaveNoticeSystem::Instance().ShowMessage(KeptFilesMessage());
  keptFiles.clear();
}

// ---------------------------------------------------------------- portraits

void PlayerPrefsMgr::LoadRoleIconSprite() {
  eng::Engine* e = engine();
  for (int n = 1; n <= 5; ++n) {
    std::vector<RoleIconImg> list;
    for (int p = 1; p <= 5; ++p) {
      RoleIconImg img;
      img.ID = n;
      std::string tail = std::to_string(n) + "_" + std::to_string(p) + "_";
      img.BoyLiveing = e->sprite("touxiang/nan/nan_" + tail + "1");
      img.BoyDead = e->sprite("touxiang/nan/nan_" + tail + "2");
      img.GirlLiveing = e->sprite("touxiang/nv/nv_" + tail + "1");
      img.GirlDead = e->sprite("touxiang/nv/nv_" + tail + "2");
      list.push_back(std::move(img));
    }
    _RoleIconSprite[n] = std::move(list);
  }
}

// rolePhase counts from 0, as GetRolePhase returns it, while the file names count from 1, so phase
// 0 shows the picture with "_1_" in the middle. Sex 0 selects the boy's pictures and any other
// value the girl's. An unknown portrait ID is logged and gives null; a phase out of range gives
// null silently.
eng::SpriteRef PlayerPrefsMgr::GetIconSpriteIndex(int roleSex, int rolePhase, int roleSpriteId,
                                                  bool bLiveing) const {
  auto it = _RoleIconSprite.find(roleSpriteId);
  if (it == _RoleIconSprite.end()) {
    eng::logError("角色头像 id 错误, " + std::to_string(roleSpriteId));
    return nullptr;
  }
  if (rolePhase < 0 || rolePhase >= static_cast<int>(it->second.size())) return nullptr;
  const RoleIconImg& img = it->second[static_cast<size_t>(rolePhase)];
  if (roleSex == 0) return bLiveing ? img.BoyLiveing : img.BoyDead;
  return bLiveing ? img.GirlLiveing : img.GirlDead;
}

// Ages 0 to 5 give phase 0, 6 to 17 phase 1, 18 to 21 phase 2, 22 to 59 phase 3, and 60 or more
// phase 4. Only the third test includes its limit, so 21 is still phase 2. The results must stay
// within the five phases LoadRoleIconSprite loads.
int PlayerPrefsMgr::GetRolePhase(int roleyear) {
  if (roleyear < 6) return 0;
  if (roleyear < 18) return 1;
  if (roleyear <= 21) return 2;
  if (roleyear < 60) return 3;
  return 4;
}

std::shared_ptr<TreeNode> PlayerPrefsMgr::FindNode(int roleid, const std::shared_ptr<TreeNode>& treeNode) {
  return FamilyMgr::FindNode(roleid, treeNode);
}

}  // namespace hl
