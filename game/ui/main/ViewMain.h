#pragma once
// The main view: hands each frame to the game clock, and shows the date, the
// money and the stop button. The full main screen grows around it later.
#include <string>
#include <vector>

#include "game/ui/panels/BaseView.h"

namespace eng {
class Text;
class Button;
}  // namespace eng

namespace hl {

class ViewMain : public eng::Cloneable<ViewMain, BaseView> {
 public:
  const char* typeName() const override { return "ViewMain"; }

  void onCreate() override;
  void update(float dt) override;
  void InitPanel() override;

  // One frame of `dt` game seconds for the clock; the date label follows a day.
  void TickClock(float dt);
  void OnBtnClickStopDay();
  // The side panels: statistics, settings, the hearts boost and the family name.
  void OnBtnClickStatisticsTip();
  void OnBtnCLickShowSetting();
  void OnBtnCkilckAddLove();
  void OnBtnInputFamilyName();
  void OnBtnAcheve();
  void OnBtnSave();
  void ReflushAddFamilyMoney();
  // The rules' message log, newest line on top.
  void ReflushMoneyLog();
  void RefreshDateLabel();
  // The stop marker shows exactly while the clock stands.
  void RefreshStopMark();
  void WriteBalanceLabel();
  // Name, hearts, the pause mark and the income line.
  void WriteMoneyLabels();
  // The zoom slider moved (by a drag, the wheel or a pinch): zoom label and camera.
  void UpdataScrollMaxOrMin(float value);
  int iScrollMaxOrMin = 100;
  eng::Text* uiMaxOrMinProgress = nullptr;

  // Parts found by path when the view is created.
  eng::Text* txtDate = nullptr;
  eng::Text* txtGold = nullptr;
  eng::Text* monIncome = nullptr;
  eng::Text* uiLoveCount = nullptr;
  eng::Text* input = nullptr;
  eng::Text* txtLog = nullptr;
  eng::Node* stopMark = nullptr;
  eng::Button* btnStop = nullptr;
};

}  // namespace hl
