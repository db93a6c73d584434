#pragma once
// How a local advertisement ends, chosen by the setting "Ads.Outcome" so tests
// and scripted play reach every path: "play" shows the overlay and its countdown,
// "fail" shows it and then fails, "nofill" has none to show, "instant" completes
// at once. Unset, headless runs complete at once and windows play.
#include <string>

namespace eng {
class Settings;
}

namespace hl {

enum class AdOutcome { Play, Fail, NoFill, Instant };

AdOutcome AdOutcomeFromSettings(const eng::Settings& settings, bool headless);
// Length of the countdown in seconds ("Ads.Seconds", 5 when unset or not positive).
int AdCountdownSeconds(const eng::Settings& settings);

}  // namespace hl
