/*
 * Registers a factory for each dialog component under its type name, so that the scene loader can
 * create these components when a scene names them.
 */
#include "game/ui/services/DialogViewTypes.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "game/ui/achievements/ViewAch.h"
#include "game/ui/careers/WorkInterViewTip.h"
#include "game/ui/careers/WorkTuiXiuTip.h"
#include "game/ui/events/FitText.h"
#include "game/ui/events/HeadIcon.h"
#include "game/ui/events/WorkJiLieTip.h"
#include "game/ui/events/WorkResultChildStats.h"
#include "game/ui/events/WorkResultTip.h"
#include "game/ui/services/AdOverlay.h"

namespace hl {

namespace {
template <class T>
void plain(const char* name) {
  // A name that is already registered keeps its factory, so the registration can be run again
  // without replacing anything. The factory ignores the field reader, which suits only types that
  // take no values from the scene data.
  if (!eng::SceneLoader::hasType(name))
    eng::SceneLoader::registerType(name, [](eng::FieldReader&) { return std::make_unique<T>(); });
}
}  // namespace

void RegisterDialogViewTypes() {
  plain<WorkJiLieTip>("WorkJiLieTip");
  plain<WorkResultTip>("WorkResultTip");
  plain<WorkResultChildStats>("WorkResultChildStats");
  plain<HeadIcon>("HeadIcon");
  plain<WorkInterViewTip>("WorkInterViewTip");
  plain<WorkTuiXiuTip>("WorkTuiXiuTip");
  plain<ViewAch>("ViewAch");
  plain<AdOverlay>("AdOverlay");
  // FitText cannot go through plain because its two size limits are read from the scene data.
  if (!eng::SceneLoader::hasType("FitText"))
    eng::SceneLoader::registerType("FitText", [](eng::FieldReader& r) {
      auto c = std::make_unique<FitText>();
      r.getInt("maxSize", c->maxSize);
      r.getInt("minSize", c->minSize);
      return c;
    });
}

}  // namespace hl
