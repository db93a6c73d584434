#include "game/ui/guide/ViewSetting.h"

#include "game/rules/settings/SoundSwitches.h"
#include "game/ui/guide/SettingSystem.h"
#include "game/ui/parts/DialogParts.h"

namespace hl {

namespace {
constexpr const char* kAudioOff = "roleback/rowAudio/btnAudio/uiAudioOff";
constexpr const char* kMusicOff = "roleback/rowMusic/btnMusic/uiMusicOff";

void Switch(settings::SoundSwitch which) {
  GameContext::current().Apply(PlayerAction::Of(ActionKind::SwitchSetting, static_cast<int>(which)));
}
}  // namespace

void ViewSetting::onCreate() {
  ui::OnTap(*node(), "roleback/rowAudio/btnAudio", [this] { OnBtnOnOrOffAudio(); });
  ui::OnTap(*node(), "roleback/rowMusic/btnMusic", [this] { OnBtnOnOrOffMusic(); });
  ui::OnTap(*node(), "roleback/btnYSZC", [this] { OnBtnYSZC(); });
  ui::OnTap(*node(), "roleback/btnBuy", [this] { OnBtnBuy(); });
  ui::OnTap(*node(), "roleback/btnClose", [this] { OnBtnClose(); });
}

void ViewSetting::InitPanel() {
  const FamilyValues& v = GameContext::current().state().values;
  ui::SetActive(*node(), kAudioOff, !settings::IsOn(v, settings::SoundSwitch::Sound));
  ui::SetActive(*node(), kMusicOff, !settings::IsOn(v, settings::SoundSwitch::Music));
}

// No click first: the action plays it after the switch, so it is heard only
// when the sound was just switched on.
void ViewSetting::OnBtnOnOrOffAudio() {
  Switch(settings::SoundSwitch::Sound);
  InitPanel();
}

// The action starts or stops the music at once.
void ViewSetting::OnBtnOnOrOffMusic() {
  ui::Click();
  Switch(settings::SoundSwitch::Music);
  InitPanel();
}

void ViewSetting::OnBtnYSZC() { ui::Click(); }

void ViewSetting::OnBtnBuy() { ui::Click(); }

void ViewSetting::OnBtnClose() {
  ui::Click();
  SettingSystem::Instance().Hide();
}

}  // namespace hl
