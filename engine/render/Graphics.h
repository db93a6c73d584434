#pragma once
// The renderer interface. Two backends: headless (no drawing, or software drawing
// into an image for screenshots) and the window. Text measuring lives here too,
// because only the backend knows the font.
#include <filesystem>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace eng {

class IGraphics {
 public:
  virtual ~IGraphics() = default;

  // Size of the output in pixels (window drawable or screenshot image).
  virtual Vec2 outputSize() const = 0;
  // Null when the file cannot be read as a picture (the caller logs).
  virtual SpriteRef loadSprite(const std::filesystem::path& file) = 0;
  virtual AnimationRef loadAnimation(const std::filesystem::path& file) = 0;

  // Width in pixels of one line of text (no tags) at a pixel size and face.
  virtual float textWidth(std::string_view utf8, int pixelSize, int face) = 0;
  // Height of one line box at that size.
  virtual float lineHeight(int pixelSize, int face) = 0;

  virtual void draw(const DrawList& list) = 0;
  virtual void present() = 0;
  // Writes the last drawn frame as PNG; false (with a logged reason) when it cannot.
  virtual bool saveScreenshot(const std::filesystem::path& file) = 0;
};

// Draws nothing; measures text with fixed advances (CJK one em, others 0.55 em) so
// layout logic works in tests without fonts.
class NullGraphics : public IGraphics {
 public:
  explicit NullGraphics(Vec2 size = {720, 1280}) : size_(size) {}
  Vec2 outputSize() const override { return size_; }
  SpriteRef loadSprite(const std::filesystem::path& file) override;
  AnimationRef loadAnimation(const std::filesystem::path& file) override;
  float textWidth(std::string_view utf8, int pixelSize, int face) override;
  float lineHeight(int pixelSize, int) override { return pixelSize * 1.3f; }
  void draw(const DrawList& list) override { last_ = list; }
  void present() override {}
  bool saveScreenshot(const std::filesystem::path& file) override;
  const DrawList& lastFrame() const { return last_; }

 private:
  Vec2 size_;
  DrawList last_;
  int nextTexture_ = 1;
};

}  // namespace eng
