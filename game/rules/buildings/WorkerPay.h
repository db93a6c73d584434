#pragma once
// What a worker earns at a business post: the pay follows the stat the post
// asks for. Used wherever a worker is placed or a worker's stats change.
#include "game/rules/GameState.h"

namespace hl::buildings {

class PeopleIndex;

// The post's stat of this person, capped at 100; 0 for a post without a stat.
int PostStat(const GameHoseGold& post, const RoleBaseData& person);
// The floor, or the stat times top/100 (whole steps) when that is more.
int WorkerPay(const GameHoseGold& post, const RoleBaseData& person);
// The pay row of post `postIndex` of a business at its current level; null
// when the level has no row or the post none.
const GameHoseGold* GetPostGoldData(const ConfigTables& t, const HoseData& hose, int postIndex);
// Sets the person's RoleEconomy to its pay at that post; false (pay kept)
// when the post has no pay row.
bool ApplyWorkerPay(const ConfigTables& t, const HoseData& hose, int postIndex, RoleBaseData& person);
// After a worker's stats changed: when the person holds a post, logs the post,
// sets its pay and recomputes its business's income. False for a non-worker.
bool ReflushWorkerPay(GameState& s, RoleBaseData& person);
// The same, finding the business's workers in a pass's index.
bool ReflushWorkerPay(GameState& s, RoleBaseData& person, const PeopleIndex& people);

}  // namespace hl::buildings
