#include "game/ui/services/PlaytimeCheck.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace hl {

PlaytimeAnswer PlaytimeAnswerOf(int code) {
  PlaytimeAnswer a;
  a.code = code;
  switch (code) {
    case 500:
      a.message = "防沉迷成功";
      break;
    case 1001:
      a.message = "切换账号";
      a.noticeKey = "Text_PlaytimeSwitch";
      a.reaction = PlaytimeReaction::SwitchAccount;
      break;
    case 1030:
      a.message = "用户当前无法进行游戏";
      a.noticeKey = "Text_PlaytimeNotNow";
      a.reaction = PlaytimeReaction::Refused;
      break;
    case 1050:
      a.message = "当前用户玩游戏时长受限";
      a.noticeKey = "Text_PlaytimeLimited";
      a.reaction = PlaytimeReaction::Refused;
      break;
    case 9002:
      a.reaction = PlaytimeReaction::AskAgain;
      break;
    default:
      a.reaction = PlaytimeReaction::Unknown;
      break;
  }
  return a;
}

PlaytimeAnswer PlaytimeAnswerFromSettings(const eng::Settings& settings, int asked) {
  const std::string list = settings.getString("Login.Playtime");
  std::vector<int> codes;
  size_t from = 0;
  while (from <= list.size() && !list.empty()) {
    size_t comma = list.find(',', from);
    std::string item = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    while (!item.empty() && item.front() == ' ') item.erase(item.begin());
    while (!item.empty() && item.back() == ' ') item.pop_back();
    int code = 0;
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), code);
    if (ec == std::errc() && end == item.data() + item.size() && !item.empty())
      codes.push_back(code);
    else
      eng::logWarning("Login.Playtime: \"" + item + "\" is not a code");
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (codes.empty()) return PlaytimeAnswerOf(500);
  const size_t i = asked < 0 ? 0 : static_cast<size_t>(asked);
  return PlaytimeAnswerOf(codes[i < codes.size() ? i : codes.size() - 1]);
}

}  // namespace hl
