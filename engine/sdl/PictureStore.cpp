/*
 * Keeps pictures in a list whose index is the handle, and reads files only when their pixels are
 * asked for. pixels() decodes on demand and release() drops the copy again, so a file's picture
 * can go through that cycle many times. A failed read marks the entry and ends further attempts.
 */
#include "engine/sdl/PictureStore.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng::sdl {

int PictureStore::add(SurfacePtr pixels, float scale) {
  Entry e;
  e.pixels = std::move(pixels);
  e.scale = scale;
  e.decoded = true;
  entries.push_back(std::move(e));
  return static_cast<int>(entries.size()) - 1;
}

int PictureStore::addFile(const std::filesystem::path& file, float svgScale) {
  Entry e;
  e.scale = isSvg(file) ? svgScale : 1;
  e.file = file;
  e.svgScale = svgScale;
  entries.push_back(std::move(e));
  return static_cast<int>(entries.size()) - 1;
}

int PictureStore::addAnimationFile(const std::filesystem::path& file, int frames) {
  // The entries must stay adjacent and in order, since decode() steps back from a frame by its
  // index: frame 2 at handle 12 leads to the first at 10.
  const int first = static_cast<int>(entries.size());
  for (int i = 0; i < frames; ++i) {
    Entry e;
    e.file = file;
    e.frame = i;
    e.frames = frames;
    entries.push_back(std::move(e));
  }
  return first;
}

bool PictureStore::decode(Entry& e, std::string& error) {
  if (e.frame < 0) {
    Picture pic = readPicture(e.file, e.svgScale, error);
    if (!pic.pixels) return false;
    // Pixels 200 wide for a picture width of 100 give a scale of 2.
    if (pic.width > 0) e.scale = static_cast<float>(pic.pixels->w) / static_cast<float>(pic.width);
    e.pixels = std::move(pic.pixels);
    return true;
  }
  AnimationFrames anim = readAnimation(e.file, error);
  if (anim.frames.size() != static_cast<size_t>(e.frames)) {
    if (error.empty()) error = "its frames changed since it was first read";
    return false;
  }
  // One decode gives every frame: the frames not yet drawn keep theirs.
  Entry* first = &e - e.frame;
  for (int k = 0; k < e.frames; ++k) {
    Entry& f = first[k];
    // A frame decoded earlier and since released is not filled again unless it is the one asked
    // for, which saves memory.
    if (&f != &e && f.decoded) continue;
    f.pixels = std::move(anim.frames[static_cast<size_t>(k)]);
    f.decoded = true;
  }
  return true;
}

SDL_Surface* PictureStore::pixels(int handle) {
  if (handle < 0 || static_cast<size_t>(handle) >= entries.size()) return nullptr;
  Entry& e = entries[static_cast<size_t>(handle)];
  if (e.pixels || e.file.empty() || e.unreadable) return e.pixels.get();
  std::string error;
  if (!decode(e, error)) {
    e.unreadable = true;
    logWarning("Cannot read picture \"" + e.file.string() + "\": " + error);
    return nullptr;
  }
  e.decoded = true;
  return e.pixels.get();
}

void PictureStore::release(int handle) {
  if (handle < 0 || static_cast<size_t>(handle) >= entries.size()) return;
  Entry& e = entries[static_cast<size_t>(handle)];
  // Pixels handed to add() stay, as no file could give them back.
  if (!e.file.empty()) e.pixels.reset();
}

}  // namespace eng::sdl
