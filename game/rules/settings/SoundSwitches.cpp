/*
 * Reads and flips the two sound settings held in FamilyValues; Toggle judges the old value through
 * IsOn, so a stored 5 flips to 1.
 */
#include "game/rules/settings/SoundSwitches.h"

namespace hl::settings {

bool IsOn(const FamilyValues& v, SoundSwitch which) {
  return (which == SoundSwitch::Sound ? v.ResertRoleSettingAudio() : v.ResertRoleSettingMusic()) == 1;
}

bool Toggle(FamilyValues& v, SoundSwitch which) {
  const int next = IsOn(v, which) ? 0 : 1;
  if (which == SoundSwitch::Sound)
    v.SetResertRoleSettingAudio(next);
  else
    v.SetResertRoleSettingMusic(next);
  return next == 1;
}

}  // namespace hl::settings
