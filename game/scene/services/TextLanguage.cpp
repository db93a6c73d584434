#include "game/scene/services/TextLanguage.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "game/scene/services/LoadGameCfg.h"

namespace hl {

void TextLanguage::RestartText() {
  eng::Text* text = node() ? node()->getComponent<eng::Text>() : nullptr;
  if (!text || NameStr.empty()) return;
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  std::string s = cfg.GetLanguageStr(NameStr);
  if (s.empty()) return;
  text->text = std::move(s);
  filled_ = true;
}

void TextLanguage::Register() {
  if (eng::SceneLoader::hasType("TextLanguage")) return;
  eng::SceneLoader::registerType("TextLanguage", [](eng::FieldReader& r) {
    auto c = std::make_unique<TextLanguage>();
    r.getString("NameStr", c->NameStr);
    return c;
  });
}

namespace {
// Panel files are read before any service starts; the type must be known by then.
const bool kRegistered = (TextLanguage::Register(), true);
}  // namespace

}  // namespace hl
