#pragma once
// Developer option: grows the current family to a given number of people
// (members and spouses) through the game's own birth and marriage operations.

namespace hl {

// Needs a running main screen (a save and its nodes); `seed` fixes who marries
// and how many children each couple has.
void GrowDemoFamily(int n, unsigned seed = 20261223u);
// Points the camera at the middle of the family, zoomed out as far as it goes.
void FrameDemoFamily();

}  // namespace hl
