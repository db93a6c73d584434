/*
 * Loads the pictures and tables at creation, then answers questions about the tables by adding the
 * game's language, random generator, family date or birth count and forwarding to ConfigTables.
 * The tables are loaded, translated and checked for playability before the slot values are
 * recorded, the save service takes over and isLoadOver is set. An error on the way ends the chain
 * and stays in loadError_. Look-ups that take a member node first find that person again in the
 * laid-out record tree.
 */
#include "game/scene/services/LoadGameCfg.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/rules/tables/PlayableTables.h"
#include "game/model/TreeLookups.h"
#include "game/rules/tables/RowTranslations.h"
#include "game/scene/RecordTree.h"
#include "game/scene/MemberNode.h"
#include "game/scene/services/GameMgr.h"
#include "game/scene/services/SaveLink.h"
#include "game/scene/services/TextLanguage.h"

namespace hl {

// The service's own engine comes first; the game context's is used when it has none.
eng::Engine& LoadGameCfg::eng() const {
  if (eng::Engine* e = engine()) return *e;
  return GameContext::current().engine();
}

void LoadGameCfg::onCreate() {
  TextLanguage::Register();
  // LoadAllUnitSprite appends to the lists, so without this a second run would hold each picture
  // twice.
  _DicUnitSprite.clear();
  LoadAllUnitSprite();
  LoadScenePictures();
  InitLoadGameConfig();
}

void LoadGameCfg::LoadAllUnitSprite() {
  eng::Engine& e = eng();
  for (int t = 1; t <= 9; ++t) {
    // Indexing creates the entry, so each type from 1 to 9 gets a list even if it stays empty.
    // Picture 1 goes in before picture 2, but if only picture 2 is found, it sits at index 0.
    std::vector<eng::SpriteRef>& list = _DicUnitSprite[static_cast<HoseUnitType>(t)];
    for (int n = 1; n <= 2; ++n) {
      std::string path = "changjing/jianzhu_" + std::to_string(t) + "_" + std::to_string(n);
      // A picture that is not shipped is skipped without a logged error.
      if (e.resources().findPicture(path).empty()) continue;
      if (eng::SpriteRef s = e.sprite(path)) list.push_back(std::move(s));
    }
  }
}

void LoadGameCfg::LoadScenePictures() {
  eng::Engine& e = eng();
  auto pic = [&](const char* path) -> eng::SpriteRef {
    // A picture that is not found leaves its field null, so code using these fields has to allow
    // for that.
    return e.resources().findPicture(path).empty() ? nullptr : e.sprite(path);
  };
  iconKaixin = pic("icons/face_happy");
  iconNoKaixin = pic("icons/face_unhappy");
  unitHui = pic("icons/unit_grey");
  unitGreen = pic("icons/unit_green");
  mZhis = pic("icons/stat_zhis");
  mMeil = pic("icons/stat_meil");
  mJiank = pic("icons/stat_jiank");
  mKuail = pic("icons/stat_kuail");
  mShul = pic("icons/stat_shul");
  mLoveImg = pic("icons/ach_love");
  mHomeImg = pic("icons/ach_home");
  mYaoJiImg = pic("icons/ach_yaoji");
  mGuanLiImg = pic("icons/ach_guanli");
  mErBabyImg = pic("icons/ach_erbaby");
  mFalvImg = pic("icons/ach_falv");
  mDianNaoImg = pic("icons/ach_diannao");
  mYinYueImg = pic("icons/ach_yinyue");
  mSanBabyImg = pic("icons/ach_sanbaby");
  mBabyImg = pic("icons/ach_baby");
}

bool LoadGameCfg::InitLoadGameConfig() {
  eng::Engine& e = eng();
  // Cleared first, so that a repeated call does not report the error of the one before.
  loadError_ = {};
  AesKey key;
  std::string keyError;
  // Without a key no table is read at all, and the reason is reported under the name "settings" in
  // place of a table's.
  bool haveKey = JsonAes::KeyFromSettings(e.settings(), key, &keyError);
  if (!haveKey) {
    loadError_ = {"settings", "tables cannot be read: " + keyError};
  } else {
    auto source = [&](const std::string& path) { return e.resources().loadText(path); };
    loadError_ = LoadTables(source, key);
    // Translation waits for a good load, because it replaces texts in the rows just read.
    if (!loadError_) translate(source, key);
  }
  if (!loadError_) {
    // Tables that read well may still give a family nothing to start with.
    std::vector<TableFault> faults = PlayableTablesFaults(*this);
    // Only the first fault is kept. One is enough to fail the load, and the others are not logged
    // here.
    if (!faults.empty()) loadError_ = {faults.front().table, faults.front().line()};
  }
  if (loadError_) {
    eng::logError(loadError_.message);
    // Leaving here keeps the slot values, the save and isLoadOver as they were.
    return false;
  }
  // Labels of panels already on screen were created before there were texts.
  std::vector<TextLanguage*> labels;
  e.canvas().getComponentsInChildren(labels, true);
  for (TextLanguage* l : labels)
    if (l->created() && !l->filled()) l->RestartText();
  recordSlotLocks();
  // Set before the hand-over, so that the save handed over and the date familyTime() reads belong
  // to the same slot.
  ReadSaveID = 1;
  savelink::HandOver(ReadSaveID);
  // Set last, so that code waiting for the flag finds the tables loaded and the hand-over already
  // made.
  GameMgr::Instance().isLoadOver = true;
  return true;
}

void LoadGameCfg::translate(const TextSource& source, const AesKey& key) {
  const LanguageType language = GameMgr::Instance().languageType;
  // A missing translation is not damage: its texts stay in Simplified Chinese.
  TranslationReport report = TranslateTables(*this, language, source, &key);
  // Problems with whole files are logged as errors and single missing texts as warnings. Neither
  // sets loadError_, so the load still goes on.
  for (const std::string& p : report.fileProblems) eng::logError(p);
  for (const UntranslatedText& t : report.missing) eng::logWarning(UntranslatedLine(t, language));
}

// A row with UnLock 1 and Money 500 stores 500; a row with UnLock 0 stores 0 whatever its Money
// is.
void LoadGameCfg::recordSlotLocks() {
  eng::Prefs& prefs = eng().prefs();
  // Once the first-game mark is no longer 0 the stored values stand, and the table does not
  // overwrite them at later starts.
  if (prefs.getInt("RoleFirstGame") != 0) return;
  // Each slot's value goes under its own key, the one the save-slot panel reads.
  for (const GameSave* row : gameSavesData)
    prefs.setInt("roleLockSaveID_" + std::to_string(row->ID), row->UnLock != 0 ? row->Money : 0);
}

int LoadGameCfg::familyTime() const {
  // The save service keeps the running date in memory between writes.
  if (auto kept = savelink::FamilyTime(ReadSaveID)) return *kept;
  // Reached when the save link gives no date. The key has to match the one FamilyPrefs writes,
  // "RoleFamilyTime_1" for slot 1.
  return eng().prefs().getInt("RoleFamilyTime_" + std::to_string(ReadSaveID));
}

int LoadGameCfg::buildBaby() const { return savelink::BuildBaby(); }

std::string LoadGameCfg::GetLanguageStr(const std::string& key) const {
  GameMgr& mgr = GameMgr::Instance();
  return ConfigTables::GetLanguageStr(key, mgr.languageType);
}

int LoadGameCfg::GetGameTime(DayType type) const { return ConfigTables::GetGameTime(type, familyTime()); }

std::string LoadGameCfg::GetFamilyRoleName(RoleSex roleSex) const {
  return ConfigTables::GetFamilyRoleName(roleSex, eng().random());
}
std::string LoadGameCfg::GetRandomFamilyName() const { return ConfigTables::GetRandomFamilyName(eng().random()); }
int LoadGameCfg::GetInitRoleYear(RoleChild roleChild, int yearnum) const {
  return ConfigTables::GetInitRoleYear(roleChild, yearnum, eng().random());
}
int LoadGameCfg::GetInitRoleOccupation() const {
  return ConfigTables::GetInitRoleOccupation(buildBaby(), eng().random());
}
int LoadGameCfg::GetInitRoleSpecialty(int professionid) const {
  return ConfigTables::GetInitRoleSpecialty(professionid, eng().random());
}
std::array<int, 4> LoadGameCfg::GetSchoolID(int educational) const {
  return ConfigTables::GetSchoolID(educational, eng().random());
}
int LoadGameCfg::GetRoleHealth(RoleChild id) const { return ConfigTables::GetRoleHealth(id, eng().random()); }
int LoadGameCfg::GetRoleIntelligence(RoleChild id) const {
  return ConfigTables::GetRoleIntelligence(id, eng().random());
}
int LoadGameCfg::GetRoleCharm(RoleChild id) const { return ConfigTables::GetRoleCharm(id, eng().random()); }
int LoadGameCfg::GetRoleHappy(RoleChild id) const { return ConfigTables::GetRoleHappy(id, eng().random()); }
int LoadGameCfg::GetRoleProficiency(RoleChild roleChild, int roleYear, int roleEducational, int roleWork) const {
  return ConfigTables::GetRoleProficiency(roleChild, roleYear, roleEducational, roleWork, eng().random());
}
int LoadGameCfg::GetRoleEconomy(RoleChild roleChild, int roleProficiency, int roleWork, int roleOccupation) const {
  return ConfigTables::GetRoleEconomy(roleChild, roleProficiency, roleWork, roleOccupation, eng().random());
}
int LoadGameCfg::GetRoleInitEconomy(RoleChild roleChild) const {
  // The family date is read at each call, so the same role can get a different result later in the
  // game.
  return ConfigTables::GetRoleInitEconomy(roleChild, familyTime(), eng().random());
}
std::vector<SchoolLogEntry> LoadGameCfg::GetRoleBasicsLog(int roleYear, const std::vector<int>& roleSchoolID,
                                                         int roleEducational, int roleOccupation) const {
  GameMgr& mgr = GameMgr::Instance();
  return ConfigTables::GetRoleBasicsLog(roleYear, roleSchoolID, roleEducational, roleOccupation, familyTime(),
                                        mgr.languageType);
}

namespace {

// The couple's tree node of the person a member node stands for, fresh from the save.
std::shared_ptr<TreeNode> coupleNode(const MemberNode* node) {
  if (!node) return nullptr;
  int id = 0;
  // On a mate node the search goes by the spouse's id, yet the node it finds is the couple's:
  // familyData is the member and mateData hangs below it. With neither record the id stays 0.
  if (node->slefMateData) id = node->slefMateData->RoleID;
  else if (node->treeNode1 && node->treeNode1->familyData) id = node->treeNode1->familyData->RoleID;
  std::shared_ptr<TreeNode> tree =
      tree::FindTreeNode(id, GameContext::current().service<RecordTree>().LaidOutTree());
  // When the tree does not give the person, the node's own treeNode1 is the fallback. If that is
  // null too, as is usual on a mate node, the callers answer 0 or nullptr.
  return tree ? tree : node->treeNode1;
}

}  // namespace

int LoadGameCfg::GetFamilyRoleEventImmobilizationID(const MemberNode* family) const {
  std::shared_ptr<TreeNode> tree = coupleNode(family);
  if (!tree || !tree->familyData) return 0;
  // The scene node only tells which of the couple is meant. The record itself comes from the tree
  // node found, and a missing spouse record there gives 0.
  const RoleBaseData* rec = family->slefMateData ? static_cast<const RoleBaseData*>(tree->familyData->mateData.get())
                                                 : tree->familyData.get();
  return rec ? ConfigTables::GetFamilyRoleEventImmobilizationID(rec->RoleYear) : 0;
}

const GameTriggerChance* LoadGameCfg::GetTriggerChanceConfig(int age, const MemberNode* node) const {
  std::shared_ptr<TreeNode> tree = coupleNode(node);
  // A null node also ends here, because coupleNode returns null for it. That is why node can be
  // used below without a check of its own.
  if (!tree) return nullptr;
  std::optional<TriggerMember> m = TriggerMemberOf(*tree, node->slefMateData != nullptr);
  return m ? ConfigTables::GetTriggerChanceConfig(age, *m) : nullptr;
}

}  // namespace hl
