/*
 * Picks the dialogs to bind at start-up and sorts them by bindOrder.
 */
#include "game/ui/panels/DialogRow.h"

#include <algorithm>

namespace hl {

std::vector<const DialogRow*> DialogList::InBindOrder() const {
  // These pointers lead into rows, so growing that vector can invalidate them.
  std::vector<const DialogRow*> out;
  for (const DialogRow& r : rows)
    if (r.system && r.bindOrder > 0) out.push_back(&r);
  std::sort(out.begin(), out.end(), [](const DialogRow* a, const DialogRow* b) { return a->bindOrder < b->bindOrder; });
  return out;
}

}  // namespace hl
