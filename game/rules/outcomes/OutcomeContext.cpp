/*
 * Carries one outcome from the tapped option to its EventResult. The handlers read the
 * participants and the result list through it, change the family through the shared state, and
 * finish with OpenResult or End, which choose the next dialog and set done.
 */
#include "game/rules/outcomes/OutcomeContext.h"
#include "game/model/Saturate.h"

#include <algorithm>

#include "game/rules/outcomes/ShortMoney.h"

namespace hl {

// The event and its list are held by reference and the result keeps a pointer to the event, so the
// event must outlive both. The participant list starts empty, and person finds nobody until it is
// filled.
OutcomeContext::OutcomeContext(const GameEvent& e, int ri, OutcomeState& s, const ChosenOption& option)
    : event(e), RI(ri), over(e.ResultIndex(ri)), st(s), coseGold(option.coseGold) {
  result.gameEvent = &e;
  result.ResultID = ri;
  result.Golde = option.coseGold;
  result.SpecialtyName = option.SpecialtyName;
  result.ProfessionName = option.ProfessionName;
}

bool OutcomeContext::isEvent(std::initializer_list<int> ids) const {
  return std::find(ids.begin(), ids.end(), event.ID) != ids.end();
}

bool OutcomeContext::riIn(std::initializer_list<int> ris) const {
  return std::find(ris.begin(), ris.end(), RI) != ris.end();
}

int OutcomeContext::element(size_t i) const {
  return i < over.size() ? ConfigTables::ParseDecimal(over[i]).value_or(0) : 0;
}

PersonRef OutcomeContext::person(size_t i) const {
  if (i >= result.RoleID.size()) return {};
  return st.Find(result.RoleID[i]);
}

void OutcomeContext::Pay(int m, const char* logPrefix) {
  if (m == 0) return;
  // Read before the payment, so the logged total is the old balance. A negative m takes money
  // away.
  int gold = st.values.ResertRoleFamilyGold();
  st.log.Add(logPrefix + std::to_string(event.ID) + " ,金币 " + std::to_string(m) + " ,总: " +
                  std::to_string(gold) + " ,简化: " + ShortMoney(gold));
  st.values.SetResertRoleFamilyGold(SatAdd(gold, m));
}

void OutcomeContext::OpenResult(int panel) {
  result.panel = panel;
  End(NextDialog::ResultPanel);
}

void OutcomeContext::End(NextDialog next) {
  result.next = next;
  // The other dialogs leave the flag as it was; it is not cleared here.
  if (next == NextDialog::Closed || next == NextDialog::BuildingScreen) result.eventFinished = true;
  done = true;
}

void OutcomeContext::Changed(const PersonRef& p) const {
  if (p) st.observer.PersonChanged(p.record->RoleID);
}

}  // namespace hl
