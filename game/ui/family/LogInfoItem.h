#pragma once
// One row of the member panel's life log: the date, the entry and its detail
// (a school, and a college's major).
#include "engine/scene/Component.h"
#include "game/ui/family/MemberInfoModel.h"

namespace hl {

class LogInfoItem : public eng::Cloneable<LogInfoItem, eng::Behaviour> {
 public:
  const char* typeName() const override { return "LogInfoItem"; }
  void InitLogData(const MemberLogRow& row);
};

}  // namespace hl
