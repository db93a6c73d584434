#pragma once
// The boost panel's view: the kind's title, text and icon; the watch button
// asks the advertising facade for a rewarded video, and a completed one gives
// its reward once. Either way a short feedback strip shows and the panel closes.
#include "engine/scene/Component.h"
#include "game/ui/panels/BaseView.h"

namespace hl {

class UpStatsToAdsTip : public eng::Cloneable<UpStatsToAdsTip, BaseView> {
 public:
  const char* typeName() const override { return "UpStatsToAdsTip"; }

  int addStats = 5;  // the amount granted

  void onCreate() override;
  void InitPanel() override;
  void Hide() override;

  void OnBtnAdsAddStatsToRole();
  void OnBtnClose();

  // The picture of a kind (1..7); empty for another.
  static const char* StatsSprite(int showID);

 private:
  void ShowLog(bool rewarded);
  void WaiteHideLog();
  bool asked_ = false;  // this showing has asked for its advertisement
};

}  // namespace hl
