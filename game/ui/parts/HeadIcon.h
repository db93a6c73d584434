#pragma once
// The small portrait with a name plate that dialogs show for each person taking
// part; a tap asks for that person's info panel.
#include <functional>

#include "engine/scene/Component.h"
#include "game/ui/parts/HeadModel.h"

namespace hl {

class HeadIcon : public eng::Cloneable<HeadIcon, eng::Behaviour> {
 public:
  const char* typeName() const override { return "HeadIcon"; }

  void InitEventHeadIcon(const HeadModel& person, std::function<void(int)> onTap = {});
  const HeadModel& person() const { return person_; }

 private:
  HeadModel person_;
};

}  // namespace hl
