/*
 * Turns the rules' event runs and result records into plain models that the dialogs can draw.
 * People are looked up in the family tree by id and copied into heads, so a model holds no pointer
 * to a tree record. The builders only read the run and the result, and fill texts, heads, options
 * and rows. They set no tap callbacks; EventFlow adds those it needs before it shows a dialog.
 */
#include "game/ui/events/EventDialogModels.h"

#include "game/model/TreeLookups.h"
#include "game/rules/careers/InterviewRoll.h"
#include "game/rules/events/FamilyRoster.h"
#include "game/rules/love/LoveOffers.h"
#include "game/rules/outcomes/ResultRows.h"
#include "game/rules/outcomes/TextMarkers.h"
#include "game/scene/services/PlayerPrefsMgr.h"

namespace hl {

namespace {

// A tree node stands for a couple, so the id may belong to the family member or to the mate: an id
// that is not the member's own gets the mate's record. Null when there is no node, no member
// record or no mate. The pointer is borrowed from the tree, so use it at once and do not store it.
const RoleBaseData* recordOf(int roleId, const std::shared_ptr<TreeNode>& tree) {
  auto couple = tree::FindTreeNode(roleId, tree);
  if (!couple || !couple->familyData) return nullptr;
  if (couple->familyData->RoleID == roleId) return couple->familyData.get();
  return couple->familyData->mateData.get();
}

}  // namespace

// An id without a record still gives a head, with its id and present == false, so the caller needs
// no error path.
HeadModel HeadOf(int roleId, const std::shared_ptr<TreeNode>& tree) {
  HeadModel h;
  h.roleId = roleId;
  h.present = false;
  if (const RoleBaseData* r = recordOf(roleId, tree)) {
    h.present = true;
    h.name = r->Name;
    h.sex = r->RoleSex;
    // The portrait's own age phases, not the draw's: a newborn is a baby, not an old man.
    h.phase = PlayerPrefsMgr::GetRolePhase(r->RoleYear);
    h.icon = r->RoleIcon;
    h.alive = r->RoleDead == 0;
  }
  return h;
}

// Keeps the order and length of the id list: heads[i] belongs to roleIds[i], even for unknown or
// repeated ids.
std::vector<HeadModel> HeadsOf(const std::vector<int>& roleIds, const std::shared_ptr<TreeNode>& tree) {
  std::vector<HeadModel> heads;
  for (int id : roleIds) heads.push_back(HeadOf(id, tree));
  return heads;
}

EventDialogModel BuildEventDialogModel(const rules::EventRun& run, const std::shared_ptr<TreeNode>& tree) {
  EventDialogModel m;
  const GameEvent* ev = run.event();
  using F = rules::EventForm;
  switch (run.form()) {
    case F::GameOver: m.form = EventDialogForm::GameOver; break;
    case F::CrowdedHome: m.form = EventDialogForm::CrowdedHome; break;
    case F::Promotion: m.form = EventDialogForm::Promotion; break;
    default: m.form = EventDialogForm::Options; break;
  }
  // Without an event only the form is set; title, text and options stay empty.
  if (!ev) return m;
  m.title = ev->Title;
  const auto& ids = run.participants();
  if (m.form == EventDialogForm::Options) {
    m.text = FillNameMarkers(ev->EventText, ids, tree);
    m.participants = HeadsOf(ids, tree);
    for (const auto& o : run.options()) {
      EventOptionModel om;
      om.label = FillNameMarkers(o.label, ids, tree);
      // -1 stands for no chance to show, which keeps a real chance of 0 apart from it. A missing
      // chance row also gives -1, even if the option asks for its chance.
      om.chance = o.view.showChance && !o.view.chanceRowMissing ? o.view.btnLv : -1;
      // An amount named in the text is already shown there, in its colour.
      om.cost = o.view.hasMoney ? 0 : -o.view.coseGold;
      om.ad = o.view.showAds;
      om.mark = o.matchesMajor;
      m.options.push_back(std::move(om));
    }
  } else if (m.form == EventDialogForm::Promotion) {
    m.text = FillNameMarkers(ev->EventText, ids, tree);
    m.participants = HeadsOf(ids, tree);
    const PromotionRaise& p = run.promotion();
    m.promotion = {p.oldOccupation, p.newOccupation, p.economy, p.raise, p.proficiency};
    for (const auto& label : ev->EventOptions) m.options.push_back({label});
  } else {
    // The special forms show their text as it is and their option texts as button labels.
    m.text = ev->EventText;
    for (const auto& label : ev->EventOptions) m.options.push_back({label});
  }
  return m;
}

InterviewModel BuildInterviewModel(const rules::EventRun& run, const ConfigTables& cfg,
                                   const std::shared_ptr<TreeNode>& tree) {
  InterviewModel m;
  const GameEvent* ev = run.event();
  if (!ev) return m;
  m.title = ev->Title;
  m.text = ev->EventText;
  m.member = HeadOf(run.roleId(), tree);
  m.offer = run.interviewOffer();
  const RoleBaseData* member = recordOf(run.roleId(), tree);
  for (size_t i = 0; i < ev->EventOptions.size(); ++i) {
    EventOptionModel om;
    om.label = ev->EventOptions[i];
    // -1 again means no chance, here because the member has no record to work it out from.
    om.chance = member ? InterviewButtonChance(*ev, static_cast<int>(i), *member, cfg) : -1;
    // BAds may be shorter than the option list; an option beyond its end needs no advertisement.
    om.ad = i < ev->BAds.size() && ev->BAds[i] >= 1;
    m.options.push_back(std::move(om));
  }
  return m;
}

ResultDialogModel BuildResultDialogModel(const EventResult& r, const ConfigTables& cfg,
                                         const std::shared_ptr<TreeNode>& tree, LanguageType language) {
  // A bought love offer shows in the same dialog, from its own row.
  ResultView v = r.loveEvent ? BuildLoveResultView(r, tree) : BuildResultView(r, cfg, tree, language);
  ResultDialogModel m;
  m.panel = v.panel;
  m.title = v.title;
  m.text = v.text;
  m.heads = HeadsOf(v.heads, tree);
  for (const auto& row : v.rows) {
    if (row.separator) {
      // A separator is no row of its own but a flag on the row before it: A, separator, B becomes
      // A with separatorAfter, then B. One that comes before the first row is dropped.
      if (!m.rows.empty()) m.rows.back().separatorAfter = true;
      continue;
    }
    if (m.panel == 5) {
      // A love offer's gains apply to the whole family: one row per stat, no person.
      m.gains.push_back({row.statType, row.change});
      continue;
    }
    StatRowModel s;
    s.statType = row.statType;
    // The value after the change. The row view works out its start from the two: value 60 with
    // change 5 counts up from 55.
    s.value = row.to;
    s.change = row.change;
    s.withIcon = row.withIcon;
    s.showHead = row.showHead;
    s.person = HeadOf(row.roleId, tree);
    m.rows.push_back(std::move(s));
  }
  m.incomeLine = v.incomeShown;
  // There is one line for both uses: income wins over money, and with neither shown it is empty.
  m.moneyLine = v.incomeShown ? v.incomeLine : (v.moneyShown ? v.moneyLine : std::string());
  m.celebrate = r.BabyNum > 0;
  return m;
}

}  // namespace hl
