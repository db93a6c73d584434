#pragma once
// The member info panel: opens on a member node (a tap on the tree or on a head
// in a dialog), holds the clock while it is open, and hands a boost's reward
// to the rules.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/ui/panels/BaseSystem.h"

namespace hl {

class FamilyInfoTip;

class FamilyInfoTipSystem : public BaseSystem<FamilyInfoTipSystem> {
 public:
  const char* className() const override { return "FamilyInfoTipSystem"; }

  // The member node shown; null while closed.
  eng::Node* family = nullptr;

  // The card opens with the scale animation; the dimming behind it does not.
  void InitData(eng::Node* panel) override { BindPanel(panel, "roleback"); }
  // Opening needs a member: without one it logs and nothing opens.
  void Show() override { Show(nullptr); }
  void Show(eng::Node* memberNode);
  void Hide() override;

  // The person shown (a spouse on a mate node); 0 while closed.
  int ShownRoleID() const { return family ? shownRoleId_ : 0; }
  // A boost's reward (an AdsAddStats kind and its amount) for the person shown.
  void ReflushStatsInfo(int showID, int addStats);
  // The shown values again from the records, when the panel is open.
  void ReflushStats();
  FamilyInfoTip* view() const;

  static eng::Color GetStatsColor(int num);
  static std::string GetPetText(int rolePet);
  static std::string GetOccupationText(int roleOccupation);
  static std::string GetLogTypeText(int logType);

 private:
  int shownRoleId_ = 0;
};

}  // namespace hl
