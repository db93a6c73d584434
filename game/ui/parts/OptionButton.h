#pragma once
// One option button of the event dialog and the job interview: its text, the
// advertisement look, the chance pill and the money it costs.
#include <functional>

#include "engine/scene/Node.h"
#include "game/ui/parts/EventDialogModel.h"

namespace hl {

void ShowOption(eng::Node& button, const EventOptionModel& option, std::function<void()> onTap);

}  // namespace hl
