#pragma once
// The software image after a frame's leading commands, kept while the next
// frames begin with the same ones: such a frame copies it back and draws only
// from its first change on. Every pixel ends as if the whole list were drawn,
// because the same commands on the same clear drew it the same way. A dialog
// over a still screen then costs one copy.
#include <cstddef>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/sdl/PictureStore.h"

struct SDL_Surface;

namespace eng::sdl {

class KeptPrefix {
 public:
  // How many leading commands of `list` the image already holds, once the kept
  // image is copied back into it; none when nothing kept is of use (draw all).
  std::optional<size_t> restore(const DrawList& list, SDL_Surface* image);
  // Whether the image is to be kept once `drawn` commands of this frame are drawn.
  bool keepsAfter(size_t drawn) const { return keepAt_ && *keepAt_ == drawn; }
  void keep(const SDL_Surface* image, size_t drawn);
  // The frame just drawn, to compare the next one with.
  void remember(const DrawList& list);

 private:
  // A kept image is taken again only when it would skip this many more commands.
  static constexpr size_t kWorthRetaking = 16;
  DrawList last_;
  bool hasLast_ = false;
  SurfacePtr kept_;
  std::optional<size_t> keptCount_;
  std::optional<size_t> keepAt_;
};

}  // namespace eng::sdl
