#pragma once
// The small portrait with a name plate that dialogs show for each person taking
// part; a tap opens that person's info panel (or calls the dialog's own handler).
#include <functional>

#include "engine/scene/Component.h"
#include "game/ui/parts/HeadModel.h"

namespace hl {

class HeadIcon : public eng::Cloneable<HeadIcon, eng::Behaviour> {
 public:
  const char* typeName() const override { return "HeadIcon"; }

  void InitEventHeadIcon(const HeadModel& person, std::function<void(int)> onTap = {});
  const HeadModel& person() const { return person_; }
  // The person's member info panel, through the same road as a tap on the tree.
  void OnBtnShowFamilyInfoTip();

 private:
  HeadModel person_;
};

}  // namespace hl
