#pragma once
// The playtime and identity check after sign-in, as the local service plays
// it: "Login.Playtime" lists the codes it answers, in turn ("9002,500": first
// ask again, then pass), the last one repeated; unset, it passes (500).
#include <string>

namespace eng {
class Settings;
}

namespace hl {

enum class PlaytimeReaction {
  Play,         // 500: passed, the game may start
  SwitchAccount,  // 1001: sign in again (the login button comes back)
  Refused,      // 1030, 1050: the player may not play now; the loading screen says why
  AskAgain,     // 9002: the check runs again
  Unknown,      // any other code: logged, nothing else
};

struct PlaytimeAnswer {
  int code = 500;
  std::string message;   // the service's text, logged with the code
  std::string noticeKey; // language key of what the loading screen shows ("" none)
  PlaytimeReaction reaction = PlaytimeReaction::Play;
};

// The answer to check number `asked` (0 for the first).
PlaytimeAnswer PlaytimeAnswerFromSettings(const eng::Settings& settings, int asked);
PlaytimeAnswer PlaytimeAnswerOf(int code);

}  // namespace hl
