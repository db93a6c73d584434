#include "game/shell/GameTypes.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "game/scene/services/TextLanguage.h"
#include "game/ui/main/TreeFitButton.h"
#include "game/ui/main/ViewLoad.h"
#include "game/ui/main/ViewMain.h"
#include "game/ui/panels/AnimatedImage.h"
#include "game/ui/panels/BaseView.h"
#include "game/ui/panels/ImageEventHide.h"
#include "game/shell/DialogViewTypes.h"

namespace hl {

namespace {
template <class T>
void plain(const char* name) {
  RegisterPlainType<T>(name);
}
}  // namespace

// Each subsystem registers its own types; this is the core's list, and it calls
// the hooks of the others.
void RegisterGameComponentTypes() {
  plain<PlainView>("PlainView");
  plain<ViewMain>("ViewMain");
  plain<ViewLoad>("ViewLoad");
  plain<TreeFitButton>("TreeFitButton");
  plain<AnimatedImage>("AnimatedImage");
  TextLanguage::Register();
  RegisterDialogViewTypes();
  if (!eng::SceneLoader::hasType("ImageEventHide"))
    eng::SceneLoader::registerType("ImageEventHide", [](eng::FieldReader& r) {
      auto c = std::make_unique<ImageEventHide>();
      r.getString("hideRoot", c->hideRootPath);
      return c;
    });
}

}  // namespace hl
