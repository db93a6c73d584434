#pragma once
// Pictures by texture handle, shared by every target of one SdlGraphics. A
// picture read from a file is decoded when first drawn and its decoded copy
// freed once a texture holds it: another target decodes it again from the file.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/Pictures.h"

namespace eng::sdl {

struct PictureStore {
  struct Entry {
    SurfacePtr pixels;            // the decoded copy, while one is held
    float scale = 1;              // texture pixels per sprite pixel
    std::filesystem::path file;   // empty: the pixels are the only copy (animation frames)
    float svgScale = 1;           // what the file is decoded at
    int frame = -1;               // an animation's frame: its index, and how many there are
    int frames = 0;
    bool decoded = false;         // decoded at least once
    bool unreadable = false;      // said once, not tried again
  };
  std::vector<Entry> entries;  // index = handle

  int add(SurfacePtr pixels, float scale);
  // A picture decoded on first use; `scale` is what it will have once decoded.
  int addFile(const std::filesystem::path& file, float svgScale);
  // The frames of an animation file, decoded together when one is first used;
  // gives the first frame's handle (the others follow it).
  int addAnimationFile(const std::filesystem::path& file, int frames);
  // The decoded pixels, read from the file when not held; null when unreadable.
  SDL_Surface* pixels(int handle);
  // Frees the decoded copy when the file can give it again.
  void release(int handle);

 private:
  bool decode(Entry& e, std::string& error);
};

}  // namespace eng::sdl
