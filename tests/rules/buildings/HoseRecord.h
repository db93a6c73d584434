#pragma once
// A building record as tests write one: slot, level, residents or posts, income.
#include <memory>
#include <vector>

#include "game/model/SaveRecords.h"

namespace hl::test {

inline std::shared_ptr<HoseData> Hose(int unit, int lv, std::vector<int> ids, int gold = 0) {
  auto h = std::make_shared<HoseData>();
  h->mUnitID = unit;
  h->mLeve = lv;
  h->mRoleID = std::move(ids);
  h->RiesGold = gold;
  return h;
}

}  // namespace hl::test
