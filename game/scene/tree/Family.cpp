/*
 * Runs one member's node in the family tree: building its children and mate, redrawing it, births,
 * marriage and taps. SetFamily() walks down the saved tree and creates the nodes that are missing,
 * registering them with FamilyMgr by role id. Births and marriages change the saved tree first,
 * then point roleData and treeNode1 at the result, and then bring the nodes in line and have the
 * save written. Layout work sits between BeginLayout() and EndLayout(), which must stay paired.
 */
#include "game/scene/tree/Family.h"

#include <cfloat>
#include <string>

#include "game/model/Saturate.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Node.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "game/model/GameConfigSetting.h"
#include "game/model/MoneyText.h"
#include "game/rules/family/FamilyRules.h"
#include "game/scene/services/EventCenter.h"
#include "game/scene/tree/FamilyLinks.h"
#include "game/scene/tree/FamilyMgr.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

using GC = GameConfigSetting;

namespace {
// Null while no family is loaded, which the callers below take as "do nothing".
PlayerSaveData* save() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  return prefs.roleSaveData.get();
}
std::shared_ptr<TreeNode> saveTree() {
  auto* s = save();
  return s ? s->roleTreeNode : nullptr;
}
// Needed after a change to the tree, so that FamilyMgr and the save keep sharing one root.
void reassignRoleData() { FamilyMgr::Instance().roleData = saveTree(); }
// The family file, or a note to write it once when a pass over many members
// (the yearly pass, a demo family growing) is deferring its writes.
void writeSave() {
  FamilyMgr& fm = FamilyMgr::Instance();
  if (fm.deferSaveWrites)
    fm.saveWritePending = true;
  else
    PlayerPrefsMgr::Instance().SaveTreeJsonToFile();
}
}  // namespace

// ---------------------------------------------------------------- creation

void Family::onCreate() { Create(); }

// Runs once per node: created_ stops a second call from adding another set of floating labels.
// Without a node it returns before setting the flag, so a later call can still do the work.
void Family::Create() {
  if (created_ || !node()) return;
  created_ = true;
  BindParts();
  eng::Node* root = node();
  if (!cubeLineRender) cubeLineRender = root->find("line");
  if (cubeLineRender) cubeLineRender->setActive(false);
  if (!uiAnimObj) uiAnimObj = root->find("Anim/num");
  _ChildFamily.clear();
  _LoopAnimObj.clear();
  if (uiAnimObj) {
    uiAnimObj->setActive(false);
    // The copies go beside the original label so they share its parent's transform; a label
    // without a parent uses the root.
    eng::Node* holder = uiAnimObj->parent() ? uiAnimObj->parent() : root;
    for (int i = 0; i < FloatLabelPoolSize; ++i) {
      eng::Node* copy = holder->addChild(uiAnimObj->clone());
      copy->setActive(false);
      _LoopAnimObj.push_back(copy);
    }
  }
  // Gathered after the label copies exist, so that they can be culled too. The link line's own
  // graphic is left out, so culling the member does not switch its line off.
  drawn.clear();
  std::vector<eng::Graphic*> all;
  root->getComponentsInChildren<eng::Graphic>(all, true);
  for (eng::Graphic* g : all)
    if (!cubeLineRender || (g->node() != cubeLineRender)) drawn.push_back(g);
}

void Family::SetCulled(bool out) {
  // Called with an unchanged state, this costs one comparison. A change switches the graphics and
  // leaves the node itself active.
  if (out == culled) return;
  culled = out;
  for (eng::Graphic* g : drawn) g->enabled = !out;
}

// 0 stands for a node that has no record yet.
int Family::RoleID() const {
  const RoleBaseData* r = record();
  return r ? r->RoleID : 0;
}

// ---------------------------------------------------------------- building

void Family::SetFamily(const std::shared_ptr<TreeNode>& treeNode, MemberNode* parentobj) {
  FamilyMgr& fm = FamilyMgr::Instance();
  if (!treeNode) return;
  // No return may be added between here and EndLayout(), or the layout would stay open.
  fm.BeginLayout();
  isTouch = false;
  isDragging = false;
  treeNode1 = treeNode;
  parentNodeObject = parentobj;

  // Starts at the number of children already shown, so a repeated call adds just the missing ones:
  // with 1 shown and 3 in the tree, indexes 1 and 2 are created.
  for (size_t i = _ChildFamily.size(); i < treeNode->Children.size(); ++i) {
    const auto& child = treeNode->Children[i];
    eng::Node* n = fm.CreaterRoleLeadingObject();
    // Stops instead of skipping, because _ChildFamily[i] must stay the node of Children[i].
    if (!n || !child || !child->familyData) break;
    AdoptChild(n->getComponent<Family>());
    int id = child->familyData->RoleID;
    n->setName(std::to_string(id));
    fm.AddDicFamilyData(id, n);
  }
  // Children get their places before the recursion below, since each child places its own mate
  // from its own position.
  if (!_ChildFamily.empty()) PlaceChildrenAtBuild();

  const FamilyData& me = *treeNode->familyData;
  if (me.RoleMate == 1 && me.mateData) {
    if (!_RoleMateObject) _RoleMateObject = MakeMateNode(me.mateData->RoleID);
    ReflushSlefMateData();
  } else if (_RoleMateObject) {
    DestroyMateNode();
  }

  for (size_t i = 0; i < _ChildFamily.size() && i < treeNode->Children.size(); ++i)
    if (auto* c = static_cast<Family*>(_ChildFamily[i])) c->SetFamily(treeNode->Children[i], this);
  if (!_ChildFamily.empty()) fm.UpdateLineRender();
  InitFamilyShowState();
  fm.EndLayout();
}

eng::Node* Family::MakeMateNode(int mateId) {
  FamilyMgr& fm = FamilyMgr::Instance();
  eng::Node* n = fm.CreaterRoleMateObject();
  if (!n) return nullptr;
  n->setName(std::to_string(mateId));
  fm.AddDicFamilyData(mateId, n);
  return n;
}

// A node already waiting for destruction is not destroyed twice; the pointer is cleared in either
// case.
void Family::DestroyMateNode() {
  if (_RoleMateObject && !_RoleMateObject->destroyPending()) _RoleMateObject->destroy();
  _RoleMateObject = nullptr;
}

// ---------------------------------------------------------------- redraw

void Family::InitFamilyShowState() {
  const RoleBaseData* r = record();
  FamilyMgr& fm = FamilyMgr::Instance();
  if (!r) return;
  // Sex 0 selects sprite 0, any other value sprite 1. A dead member gets one shared background and
  // badge instead.
  bool boy = r->RoleSex == 0;
  bool dead = r->RoleDead == 1;
  if (spriteRenderer)
    spriteRenderer->sprite = dead ? fm.iconbackground_dark : fm.iconbackground_light[boy ? 0 : 1];
  if (spriteSex) spriteSex->sprite = dead ? fm.iconbackground_dead : fm.iconbackground_liveing[boy ? 0 : 1];
  if (yearMeshpro) {
    yearMeshpro->text = std::to_string(r->RoleYear);
    yearMeshpro->color = boy ? eng::Color{0.15f, 0.57f, 0.96f, 1} : eng::Color{0.84f, 0.06f, 0.23f, 1};
  }
  if (incomeMeshpro) {
    // Widened before adding, since two large amounts can pass the int range: 2,000,000,000 +
    // 500,000,000 does not fit in 32 bits.
    long long d = static_cast<long long>(r->RoleRewardMoney) + r->RoleEconomy;
    if (!IsMateNode()) {
      // Members colour their income with tags in the text, mates through the mesh colour. The sign
      // is written by hand and the amount passed as positive: a reward of 300 with an economy of
      // -500 gives -200, shown as "-$", the short form of 200 and "/s".
      incomeMeshpro->richText = true;
      if (dead || d == 0)
        incomeMeshpro->text = "<color=#338F1A>$0/s</color>";
      else if (d > 0)
        incomeMeshpro->text = "<color=#338F1A>+$" + ShortMoneyText(d) + "/s</color>";
      else
        incomeMeshpro->text =
            "<color=#A2002A>-$" + ShortMoneyText(-d) + "/s</color>";
    } else {
      if (dead || d == 0)
        incomeMeshpro->text = "$0/s";
      else if (d > 0)
        incomeMeshpro->text = "+$" + ShortMoneyText(d) + "/s";
      else
        incomeMeshpro->text = "-$" + ShortMoneyText(-d) + "/s";
      incomeMeshpro->color = d < 0 ? eng::Color{0.8f, 0.06f, 0, 1} : eng::Color{0.2f, 0.56f, 0.1f, 1};
    }
  }
  // The portrait follows age through the role phase, so it has to be redrawn when the year changes
  // the phase.
  if (iconspriteRenderer)
    iconspriteRenderer->sprite = PlayerPrefsMgr::Instance().GetIconSpriteIndex(
        r->RoleSex, PlayerPrefsMgr::GetRolePhase(r->RoleYear), r->RoleIcon, !dead);
  if (rolename) rolename->text = r->Name;
}

// ---------------------------------------------------------------- births

void Family::ShowChildToWorld() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  auto tree = saveTree();
  if (!tree || !treeNode1 || !treeNode1->familyData) return;
  auto child = prefs.CreaterEmptyFamily();
  child->familyData->RoleCreater = 1;
  auto mine = family_rules::AddChild(GameContext::current().state(), treeNode1->familyData->RoleID, child);
  // A refused birth ends here, before anything is drawn or written.
  if (!mine) return;
  reassignRoleData();
  // The returned node replaces the held one, as the new child has to be visible through treeNode1
  // when the nodes are built next.
  treeNode1 = mine;

  ReflushAddChildToWord();
  family_links::HoseAddHomeRoleID(child->familyData->RoleID, true);
  writeSave();
  prefs.SaveAcheveJsonToFile();
}

void Family::ReflushAddChildToWord() {
  FamilyMgr& fm = FamilyMgr::Instance();
  if (!treeNode1) return;
  fm.BeginLayout();
  // Remembered before the loop, because AdoptChild() makes the list grow; it marks where the
  // newborns start.
  size_t oldCount = _ChildFamily.size();
  for (size_t i = oldCount; i < treeNode1->Children.size(); ++i) {
    const auto& child = treeNode1->Children[i];
    eng::Node* n = fm.CreaterRoleLeadingObject();
    if (!n || !child || !child->familyData) break;
    int id = child->familyData->RoleID;
    n->setName(std::to_string(id));
    AdoptChild(n->getComponent<Family>());
    fm.AddDicFamilyData(id, n);
  }
  PlaceChildrenAfterBirth(oldCount);
  if (_ChildFamily.size() > oldCount) {
    // Just the new nodes are built. Children that were already shown keep their subtrees and are
    // merely placed again.
    for (size_t i = oldCount; i < _ChildFamily.size(); ++i)
      if (auto* c = static_cast<Family*>(_ChildFamily[i])) c->SetFamily(treeNode1->Children[i], this);
    fm.UpdateLineRender();
  }
  fm.EndLayout();
}

// ---------------------------------------------------------------- marriage

void Family::ShowMateToWorld() {
  PlayerPrefsMgr& prefs = PlayerPrefsMgr::Instance();
  FamilyMgr& fm = FamilyMgr::Instance();
  auto tree = saveTree();
  if (!tree || !treeNode1 || !treeNode1->familyData) return;
  // Looked up afresh by id, so the marriage is written into the tree that gets saved and not into
  // a node held from earlier.
  auto mine = FamilyMgr::FindNode(treeNode1->familyData->RoleID, tree);
  if (!mine) return;
  prefs.AddMainRoleEmptyFamily(mine);
  FamilyData& me = *mine->familyData;
  // Set before writeSave() so that the file holds the value.
  if (me.mateData) me.mateData->RoleCreater = 0;
  reassignRoleData();
  treeNode1 = mine;
  writeSave();
  GameContext::current().state().log.Add("创建配偶 主角年龄:" + std::to_string(me.RoleYear) +
                                        ",配偶:" + std::to_string(me.mateData ? me.mateData->RoleYear : 0));
  if (me.RoleMate == 1 && me.mateData) {
    int mateId = me.mateData->RoleID;
    // The previous mate's node goes first; otherwise overwriting the pointer would leave it on the
    // tree with no owner here.
    if (_RoleMateObject) DestroyMateNode();
    eng::Node* mate = MakeMateNode(mateId);
    _RoleMateObject = mate;
    ReflushSlefMateData();
    // Registered even when the id was refused above as a duplicate.
    if (mate) fm._DicFamily.replace(mateId, mate);
    family_links::HoseAddHomeRoleID(mateId, true);
  } else if (_RoleMateObject) {
    DestroyMateNode();
  }
}

// Undoes a marriage in the record, the home, the member table and the scene. When the record says
// there is no mate, just a leftover node is removed and nothing is saved.
void Family::RemoveMateData() {
  FamilyMgr& fm = FamilyMgr::Instance();
  auto tree = saveTree();
  if (!tree || !treeNode1 || !treeNode1->familyData) return;
  auto mine = FamilyMgr::FindNode(treeNode1->familyData->RoleID, tree);
  if (!mine) return;
  FamilyData& me = *mine->familyData;
  if (me.RoleMate == 1) {
    // The id is copied out now because mateData is cleared further down, while the home and the
    // table still need it.
    int mateId = me.mateData ? me.mateData->RoleID : 0;
    eng::Node* mateNode = fm._DicFamily.find(mateId);
    // Checked before any change, so a failed lookup leaves the record, home and table as they
    // were.
    if (!mateNode) {
      eng::logError("配偶节点查找失败！");
      return;
    }
    family_links::HoseAddHomeRoleID(mateId, false);
    fm.RemoveDicFamilyData(mateId);
    me.RoleMate = 0;
    me.mateData = nullptr;
    treeNode1 = mine;
    reassignRoleData();
    _RoleMateObject = nullptr;
    if (!mateNode->destroyPending()) mateNode->destroy();
    writeSave();
  } else if (_RoleMateObject) {
    DestroyMateNode();
  }
}

// Creates the mate's node if needed, places it and redraws it. It expects a married member:
// calling it for an unmarried one logs an error, while a missing mate record returns silently.
void Family::ReflushSlefMateData() {
  if (!treeNode1 || !treeNode1->familyData || treeNode1->familyData->RoleMate != 1) {
    eng::logError(" Reflush SlefMate Point Error !");
    return;
  }
  const FamilyData& me = *treeNode1->familyData;
  if (!me.mateData) return;
  if (!_RoleMateObject) _RoleMateObject = MakeMateNode(me.mateData->RoleID);
  if (!_RoleMateObject) return;
  PlaceMate();
  if (auto* mate = _RoleMateObject->getComponent<Family>()) {
    // The mate's node has to hold its record before it is redrawn from it.
    mate->slefMateData = me.mateData;
    mate->InitFamilyShowState();
  }
}

void Family::PlaceMate() {
  if (!_RoleMateObject || !treeNode1 || !treeNode1->familyData || treeNode1->familyData->RoleMate != 1)
    return;
  // Taken from this node's position at the time of the call, so it must run again after the member
  // moves. The mate shares the member's z, stands beside it in x and has a fixed y.
  const eng::Vec3 p = node()->position;
  _RoleMateObject->position = {p.x + GC::RoleMatePositionX, GC::RoleMatePositionY, p.z};
}

// ---------------------------------------------------------------- touch

void Family::update(float) {
  eng::Engine& e = GameContext::current().engine();
  eng::Input& in = e.input();
  eng::Vec2 pos = in.pointerPosition();
  if (in.pointerDown()) {
    EventCenter& ec = EventCenter::Instance();
    if (!GameContext::current().links().DialogOpen() && !ec.triggerEvent) {
      prevMousePosition = pos;
      float h = e.graphics().outputSize().y;
      // Pointer y counts from the top, so it is turned over: at height 1000, y 900 gives 0.1 and
      // is ignored, y 500 gives 0.5 and is accepted. The band lets presses from y 170 to 865
      // through. Without a height, 0.5 accepts the press.
      float fromBottom = h > 0 ? (h - pos.y) / h : 0.5f;
      if (fromBottom >= 0.135f && fromBottom <= 0.83f) {
        FamilyMgr& fm = FamilyMgr::Instance();
        if (fm.PressedMemberNode() == node() && !isTouch) {
          isTouch = true;
          isDragging = false;
        }
      }
    }
  } else if (in.pointerHeld() && isTouch) {
    eng::Vec2 d = pos - prevMousePosition;
    // Practically any movement makes the press a drag; even one pixel gives 1, far above FLT_MIN.
    // The flag stays set until release, so moving back to the start does not turn it into a tap
    // again.
    if (d.x * d.x + d.y * d.y > FLT_MIN) {
      isDragging = true;
      prevMousePosition = pos;
    }
  }
  // A separate test and not another else branch, so a press and release within one frame still
  // count as a tap.
  if (in.pointerUp() && isTouch) {
    if (!isDragging) OpenOtherTipPanel();
    isTouch = false;
    isDragging = false;
  }
}

// The member panel pauses the clock itself when it opens; a tap that opens
// nothing must leave the clock running.
void Family::OpenOtherTipPanel() {
  // While a member panel is open, a tap does not open another one.
  if (!family_links::MemberInfoOpen()) family_links::ShowMemberInfo(node());
}

}  // namespace hl
