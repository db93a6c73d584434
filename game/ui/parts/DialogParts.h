#pragma once
// Small helpers the dialog views share: texts by path, template clones, the
// language look-up, "{0}" arguments, name markers and money lines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/ui/panels/BaseSystem.h"
#include "game/ui/parts/HeadModel.h"

namespace hl::ui {

void SetText(const eng::Node& root, std::string_view path, const std::string& text);
std::string GetText(const eng::Node& root, std::string_view path);
void SetActive(const eng::Node& root, std::string_view path, bool active);
void SetSprite(const eng::Node& root, std::string_view path, const std::string& sprite);
// Runs `fn` on every tap of the button at `path` (replacing listeners a clone copied).
void OnTap(const eng::Node& root, std::string_view path, std::function<void()> fn);

// A clone of the hidden template, active, appended under `parent` with `name`.
eng::Node* CloneTemplate(const eng::Node* tmpl, eng::Node* parent, const std::string& name);
// Destroys every child of `parent` (clones left from a previous showing).
void ClearChildren(eng::Node* parent);

// The current language's text of a key.
std::string Lang(const std::string& key);
// Replaces the first "{0}" of a language text.
std::string WithArg(std::string text, const std::string& arg);
// "xx", "po" and "mz" become the names of the first, second and third person; a
// marker without its person (or with an empty name) stays as it is.
std::string FillNameMarkers(std::string text, const std::vector<std::string>& names);
std::vector<std::string> NamesOf(const std::vector<HeadModel>& heads);

// "<color=#D71100>-$1.2K</color>" for a loss, "<color=#07911C>+$1.2K</color>" for a
// gain, in the short money format; `suffix` goes inside the colour ("/s").
std::string MoneyChange(long long amount, const std::string& suffix = "");

// The click every button plays first.
void Click();
// A tap that answers a dialog: the click, then `fn` unless this showing has
// answered already (a second tap during the closing fade must not act twice).
void AnswerOnce(bool& answered, const std::function<void()>& fn);

// One head per person under `holder`, cloned from `tmpl`; a tap calls onTap(roleId).
void AddHeads(const eng::Node* tmpl, eng::Node* holder, const std::vector<HeadModel>& heads,
              const std::function<void(int)>& onTap);

// Builds `count` items one after another (one frame, then every `gap` frames),
// each popping in; stops when `owner` goes away or `make` returns null (a newer
// showing has started its own list).
void BuildOneByOne(eng::Node* owner, int count, int gap, std::function<eng::Node*(int)> make);

// Hands the model to the view on the system's panel and opens the dialog; logs
// `missing` and returns false when the panel or its view is not there.
template <class View, class Model>
bool OpenWithModel(SystemBase& system, Model&& model, const std::string& missing) {
  auto* view = system.uiPanel ? system.uiPanel->getComponent<View>() : nullptr;
  if (!view) {
    eng::logError(missing);
    return false;
  }
  view->SetModel(std::forward<Model>(model));
  system.Show();
  return true;
}

}  // namespace hl::ui
