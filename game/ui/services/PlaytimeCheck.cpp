/*
 * Turns playtime codes into the answers the sign-in acts on. PlaytimeAnswerFromSettings picks a
 * code from the configured list by the number of the check, and PlaytimeAnswerOf looks it up in a
 * fixed table.
 */
#include "game/ui/services/PlaytimeCheck.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace hl {

PlaytimeAnswer PlaytimeAnswerOf(int code) {
  using R = PlaytimeReaction;
  static const PlaytimeAnswer kAnswers[] = {
      {500, "防沉迷成功", "", R::Play},
      {1001, "切换账号", "Text_PlaytimeSwitch", R::SwitchAccount},
      {1030, "用户当前无法进行游戏", "Text_PlaytimeNotNow", R::Refused},
      {1050, "当前用户玩游戏时长受限", "Text_PlaytimeLimited", R::Refused},
      {9002, "", "", R::AskAgain},
  };
  for (const PlaytimeAnswer& a : kAnswers)
    if (a.code == code) return a;
  // An unlisted code is kept in the answer so that the log can show it.
  return {code, "", "", R::Unknown};
}

PlaytimeAnswer PlaytimeAnswerFromSettings(const eng::Settings& settings, int asked) {
  const std::string list = settings.getString("Login.Playtime");
  std::vector<int> codes;
  size_t from = 0;
  // An empty item, as after a trailing comma, is warned about and skipped.
  while (from <= list.size() && !list.empty()) {
    size_t comma = list.find(',', from);
    std::string item = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    while (!item.empty() && item.front() == ' ') item.erase(item.begin());
    while (!item.empty() && item.back() == ' ') item.pop_back();
    int code = 0;
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), code);
    // The whole item must be a number, so "50x" is dropped. Dropped items take no turn:
    // "9002,x,500" answers check 1 with 500.
    if (ec == std::errc() && end == item.data() + item.size() && !item.empty())
      codes.push_back(code);
    else
      eng::logWarning("Login.Playtime: \"" + item + "\" is not a code");
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (codes.empty()) return PlaytimeAnswerOf(500);
  const size_t i = asked < 0 ? 0 : static_cast<size_t>(asked);
  // A negative check number counts as the first, and one past the end gets the last code.
  return PlaytimeAnswerOf(codes[i < codes.size() ? i : codes.size() - 1]);
}

}  // namespace hl
