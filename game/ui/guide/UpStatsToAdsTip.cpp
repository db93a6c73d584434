/*
 * Offers one boost for one advertisement: InitPanel shows the kind chosen in the system's ShowID,
 * a tap asks for the video, and its outcome comes back through callbacks. A completed video hands
 * the reward to the system's stored callback, then shows the feedback strip; a failed one shows
 * the strip with an error text. Both end in the timed close, while closing the video early leaves
 * the panel open.
 */
#include "game/ui/guide/UpStatsToAdsTip.h"

#include <array>

#include "engine/core/Log.h"
#include "game/model/GameConfigSetting.h"
#include "game/scene/services/AdsSDK.h"
#include "game/ui/guide/UpStatsToAdsTipSystem.h"
#include "game/ui/panels/Anim.h"
#include "game/ui/parts/DialogParts.h"

namespace hl {

namespace {

// The title and text are language keys, looked up when shown; the sprite is used as it stands.
struct Kind {
  const char* title;
  const char* text;
  const char* sprite;
};
// By AdsAddStats - 1: intelligence, charm, health, happiness, hearts, money, proficiency.
constexpr std::array<Kind, 7> kKinds{{
    {"addIntelligence", "kgghq", "icons/stat_zhis"},
    {"addCharm", "kgghq", "icons/stat_meil"},
    {"addHealth", "kgghq", "icons/stat_jiank"},
    {"addHappy", "kgghq", "icons/stat_kuail"},
    {"addLove", "kgghqsm", "icons/heart"},
    {"addjinbi", "kgghq", "icons/coin"},
    {"addProficiency", "kgghq", "icons/stat_shul"},
}};

const Kind* KindOf(int showID) {
  // Kinds count from 1 and the table from 0: 1 reads entry 0, 7 reads entry 6, while 0 and 8 give
  // null.
  return showID >= 1 && showID <= static_cast<int>(kKinds.size()) ? &kKinds[static_cast<size_t>(showID - 1)]
                                                                  : nullptr;
}

constexpr const char* kLog = "roleback/uiErrorLog";

// "+5" (appended, as g++ 12 warns falsely on "+" + a temporary string).
std::string PlusText(int amount) {
  std::string s = "+";
  s += std::to_string(amount);
  return s;
}

}  // namespace

const char* UpStatsToAdsTip::StatsSprite(int showID) {
  const Kind* k = KindOf(showID);
  return k ? k->sprite : "";
}

void UpStatsToAdsTip::onCreate() {
  addStats = GameConfigSetting::AdsAddStats;
  ui::OnTap(*node(), "roleback/btnWatch", [this] { OnBtnAdsAddStatsToRole(); });
  ui::OnTap(*node(), "roleback/btnClose", [this] { OnBtnClose(); });
}

void UpStatsToAdsTip::InitPanel() {
  // A new showing may ask again; after a reward or a failure nothing else clears the flag.
  asked_ = false;
  Hide();
  const int id = UpStatsToAdsTipSystem::Instance().ShowID;
  const eng::Node& root = *node();
  if (const Kind* k = KindOf(id)) {
    ui::SetText(root, "roleback/title/label", ui::Lang(k->title));
    ui::SetText(root, "roleback/uiDes", ui::Lang(k->text));
    ui::SetSprite(root, "roleback/uiIcon", k->sprite);
  } else {
    eng::logError(" Stats sprite id is error , id : " + std::to_string(id - 1));
  }
  ui::SetText(root, "roleback/uiAddText", PlusText(GameConfigSetting::AdsAddStats));
}

// Hides the feedback strip alone; the panel itself closes through the system's Hide.
void UpStatsToAdsTip::Hide() { ui::SetActive(*node(), kLog, false); }

void UpStatsToAdsTip::OnBtnAdsAddStatsToRole() {
  ui::Click();
  // One advertisement a showing: the reward is given once, however often the
  // button is tapped while the video or the feedback shows.
  if (asked_) return;
  asked_ = true;
  AdsSDK::Instance().ShowReward(
      [this] {
        UpStatsToAdsTipSystem& sys = UpStatsToAdsTipSystem::Instance();
        // The reward is handed over before the strip appears, so it does not depend on the timers
        // that follow.
        sys.ReflushRoleStats(sys.ShowID, addStats);
        ShowLog(true);
      },
      [this] { ShowLog(false); },
      // Closed early: nothing granted, and the panel stays for another try.
      [this] { asked_ = false; });
}

void UpStatsToAdsTip::ShowLog(bool rewarded) {
  const eng::Node& root = *node();
  ui::SetActive(root, kLog, true);
  // After a failure the strip carries text without an icon.
  ui::SetActive(root, std::string(kLog) + "/icon", rewarded);
  if (rewarded)
    ui::SetSprite(root, std::string(kLog) + "/icon", StatsSprite(UpStatsToAdsTipSystem::Instance().ShowID));
  ui::SetText(root, std::string(kLog) + "/Text", rewarded ? PlusText(addStats) : ui::Lang("ggcw"));
  WaiteHideLog();
}

void UpStatsToAdsTip::WaiteHideLog() {
  // Two waits in a row: the strip goes after 0.3 s and the panel 0.3 s later, about 0.6 s after
  // the outcome.
  anim::afterSeconds(node(), 0.3f, [this] {
    Hide();
    anim::afterSeconds(node(), 0.3f, [] { UpStatsToAdsTipSystem::Instance().Hide(); });
  });
}

void UpStatsToAdsTip::OnBtnClose() {
  ui::Click();
  UpStatsToAdsTipSystem::Instance().Hide();
}

}  // namespace hl
