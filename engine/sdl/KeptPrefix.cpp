/*
 * Plans, frame by frame, which drawing can be copied back instead of repeated. A frame goes
 * through restore, then drawing, then keep once keepsAfter agrees, then remember. restore sets
 * keepAt_ afresh each time, so a planned copy lasts one frame.
 */
#include "engine/sdl/KeptPrefix.h"

#include <SDL.h>

#include <cstring>

#include "engine/render/SameDrawing.h"

namespace eng::sdl {

namespace {

bool sameShape(const SDL_Surface* a, const SDL_Surface* b) {
  return a && b && a->w == b->w && a->h == b->h && a->pitch == b->pitch && a->format->format == b->format->format;
}

void copyPixels(const SDL_Surface* from, SDL_Surface* to) {
  std::memcpy(to->pixels, from->pixels, static_cast<size_t>(from->pitch) * static_cast<size_t>(from->h));
}

}  // namespace

std::optional<size_t> KeptPrefix::restore(const DrawList& list, SDL_Surface* image) {
  const size_t same = hasLast_ ? sameLeadingCommands(list, last_) : 0;
  keepAt_.reset();
  if (keptCount_ && *keptCount_ <= same && sameShape(kept_.get(), image)) {
    copyPixels(kept_.get(), image);
    // A whole frame unchanged is always worth keeping: the next still one is a copy.
    const bool whole = same == list.cmds.size() && same > *keptCount_;
    // With 40 commands kept and 50 of 60 the same, the old copy stays; from 56 on a new one is
    // taken.
    if (whole || same >= *keptCount_ + kWorthRetaking) keepAt_ = same;
    return keptCount_;
  }
  keptCount_.reset();
  if (same > 0) keepAt_ = same;
  return std::nullopt;
}

void KeptPrefix::keep(const SDL_Surface* image, size_t drawn) {
  if (!sameShape(kept_.get(), image))
    kept_.reset(SDL_CreateRGBSurfaceWithFormat(0, image->w, image->h, 32, image->format->format));
  // copyPixels copies whole rows by pitch, so a differing pitch means keeping nothing.
  if (!kept_ || kept_->pitch != image->pitch) {
    kept_.reset();
    keptCount_.reset();
    return;
  }
  copyPixels(image, kept_.get());
  keptCount_ = drawn;
}

void KeptPrefix::remember(const DrawList& list) {
  last_ = list;
  hasLast_ = true;
}

}  // namespace eng::sdl
