/*
 * Fills dialog panels by child path, clones list items, formats texts and guards taps. A path that
 * leads to no node or component is skipped silently, so one view can serve panels that lack some
 * parts. AddHeads and CloneTemplate only append, so a list shown again needs ClearChildren first.
 */
#include "game/ui/parts/DialogParts.h"

#include <memory>

#include "engine/scene/FindComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "game/scene/services/LoadGameCfg.h"
#include "game/ui/panels/Anim.h"
#include "game/scene/services/AudioManager.h"
#include "game/model/MoneyText.h"
#include "game/ui/panels/PanelManager.h"
#include "game/ui/parts/FitText.h"
#include "game/ui/parts/HeadIcon.h"

namespace hl::ui {

void SetText(const eng::Node& root, std::string_view path, const std::string& text) {
  eng::Node* n = root.find(path);
  auto* t = n ? n->getComponent<eng::Text>() : nullptr;
  if (!t) return;
  t->text = text;
  // Fitting measures the label's current text, so it has to follow the assignment.
  if (auto* fit = n->getComponent<FitText>()) fit->Fit();
}

std::string GetText(const eng::Node& root, std::string_view path) {
  auto* t = eng::findComponent<eng::Text>(root, path);
  return t ? t->text : std::string();
}

void SetActive(const eng::Node& root, std::string_view path, bool active) {
  if (eng::Node* n = root.find(path)) n->setActive(active);
}

void SetSprite(const eng::Node& root, std::string_view path, const std::string& sprite) {
  if (auto* i = eng::findComponent<eng::Image>(root, path)) i->setSprite(sprite);
}

void OnTap(const eng::Node& root, std::string_view path, std::function<void()> fn) {
  auto* b = eng::findComponent<eng::Button>(root, path);
  if (!b) return;
  // Clearing first lets a view call this on each showing without one tap running several handlers.
  b->onClick.clear();
  b->onClick.push_back(std::move(fn));
}

eng::Node* CloneTemplate(const eng::Node* tmpl, eng::Node* parent, const std::string& name) {
  if (!tmpl || !parent) return nullptr;
  eng::Node* n = parent->addChild(tmpl->clone());
  n->setName(name);
  n->setActive(true);
  return n;
}

void ClearChildren(eng::Node* parent) {
  if (!parent) return;
  // Renamed first, so a clone made this frame under the same name is the one found.
  for (const auto& c : parent->children()) {
    c->setName(c->name() + "~");
    c->setActive(false);
    c->destroy();
  }
}

std::string Lang(const std::string& key) {
  LoadGameCfg& cfg = LoadGameCfg::Instance();
  return cfg.GetLanguageStr(key);
}

std::string WithArg(std::string text, const std::string& arg) {
  if (auto pos = text.find("{0}"); pos != std::string::npos) text.replace(pos, 3, arg);
  return text;
}

namespace {
void ReplaceAll(std::string& text, std::string_view marker, const std::string& by) {
  // The search resumes behind the inserted name. If "xx" becomes "Maxx", it continues four
  // characters on; starting again at pos would find the marker inside the name and never end.
  for (size_t pos = text.find(marker); pos != std::string::npos; pos = text.find(marker, pos + by.size()))
    text.replace(pos, marker.size(), by);
}
}  // namespace

std::string FillNameMarkers(std::string text, const std::vector<std::string>& names) {
  const std::string_view markers[] = {"xx", "po", "mz"};
  // Names pair with markers by position: names[1] replaces "po" even when names[0] is empty. Names
  // beyond the third are ignored.
  for (size_t i = 0; i < 3 && i < names.size(); ++i)
    if (!names[i].empty()) ReplaceAll(text, markers[i], names[i]);
  return text;
}

std::vector<std::string> NamesOf(const std::vector<HeadModel>& heads) {
  std::vector<std::string> names;
  // People who are not present keep their entry here, although AddHeads draws no head for them,
  // because FillNameMarkers counts by position.
  for (const auto& h : heads) names.push_back(h.name);
  return names;
}

std::string MoneyChange(long long amount, const std::string& suffix) {
  if (amount < 0)
    return "<color=#D71100>-$" + ShortMoneyText(-amount) + suffix + "</color>";
  return "<color=#07911C>+$" + ShortMoneyText(amount) + suffix + "</color>";
}

void Click() { AudioManager::Instance().PlayEffectAudio(); }

void AnswerOnce(bool& answered, const std::function<void()>& fn) {
  // The click sounds even for a tap that is then ignored. The flag belongs to the caller, who has
  // to reset it for each showing, and it is set before fn so that a tap arriving from within fn
  // can't answer again.
  Click();
  if (answered) return;
  answered = true;
  if (fn) fn();
}

void AddHeads(const eng::Node* tmpl, eng::Node* holder, const std::vector<HeadModel>& heads,
              const std::function<void(int)>& onTap) {
  if (!tmpl || !holder) return;
  // A row of many heads shrinks as a whole so it stays inside the dialog.
  std::vector<const HeadModel*> shown;
  for (const auto& h : heads)
    if (h.present) shown.push_back(&h);
  const float spacing = holder->getComponent<eng::LayoutGroup>() ? holder->getComponent<eng::LayoutGroup>()->spacing : 0;
  // Five heads 100 wide with spacing 10 need 5 * 100 + 4 * 10 = 540. In a holder 432 wide the
  // scale becomes 432 / 540 = 0.8; a row that fits keeps scale 1 and is never enlarged.
  const float width = shown.size() * tmpl->rect.size.x + (shown.size() > 1 ? (shown.size() - 1) * spacing : 0);
  const float room = eng::layout::localRect(*holder).w;
  const float s = width > room && width > 0 ? room / width : 1.0f;
  holder->scale = {s, s, 1};
  for (size_t i = 0; i < shown.size(); ++i) {
    // Numbering follows the drawn heads, so with the second of three people absent the third
    // becomes "head2".
    eng::Node* n = CloneTemplate(tmpl, holder, "head" + std::to_string(i + 1));
    if (!n) return;
    if (auto* icon = n->getComponent<HeadIcon>()) icon->InitEventHeadIcon(*shown[i], onTap);
  }
}

void BuildOneByOne(eng::Node* owner, int count, int gap, std::function<eng::Node*(int)> make) {
  // The function refers to itself through a weak pointer, since a strong one would form a cycle
  // and never be freed. Between items, the pending timer's callback is what keeps it alive. With
  // count 3 and gap 2, items are built about 1, 3 and 5 frames after the call.
  auto step = std::make_shared<std::function<void(int)>>();
  *step = [owner, count, gap, make = std::move(make), weak = std::weak_ptr(step)](int i) {
    if (i >= count) return;
    eng::Node* item = make(i);
    if (!item) return;
    PanelManager::Instance().PopInListItem(item);
    if (auto next = weak.lock()) anim::afterFrames(owner, gap, [next, i] { (*next)(i + 1); });
  };
  // The first item waits a frame, as the panel's parts settle first.
  anim::afterFrames(owner, 1, [step] { (*step)(0); });
}

}  // namespace hl::ui
