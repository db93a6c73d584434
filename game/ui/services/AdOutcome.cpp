/*
 * Turns the advertisement settings into an outcome and a countdown length, putting a default in
 * place of unusable values.
 */
#include "game/ui/services/AdOutcome.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace hl {

AdOutcome AdOutcomeFromSettings(const eng::Settings& settings, bool headless) {
  const std::string v = settings.getString("Ads.Outcome");
  if (v == "play") return AdOutcome::Play;
  if (v == "fail") return AdOutcome::Fail;
  if (v == "nofill") return AdOutcome::NoFill;
  if (v == "instant") return AdOutcome::Instant;
  // An empty value passes silently, an unknown one is warned about, and both then take the default
  // below.
  if (!v.empty()) eng::logWarning("Ads.Outcome \"" + v + "\" is not one of play, fail, nofill, instant");
  return headless ? AdOutcome::Instant : AdOutcome::Play;
}

int AdCountdownSeconds(const eng::Settings& settings) {
  int s = settings.getInt("Ads.Seconds", 5);
  return s > 0 ? s : 5;
}

}  // namespace hl
