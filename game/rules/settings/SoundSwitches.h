#pragma once
// The player's two switches, sound effects and background music: kept for
// every slot alike, 1 on and anything else off.
#include "game/rules/FamilyValues.h"

namespace hl::settings {

enum class SoundSwitch { Sound = 0, Music = 1 };

bool IsOn(const FamilyValues& v, SoundSwitch which);
// On becomes off (0) and anything else on (1); returns whether it is on now.
bool Toggle(FamilyValues& v, SoundSwitch which);

}  // namespace hl::settings
