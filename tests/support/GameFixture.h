#pragma once
// Boots the whole game headless with a fixed seed and a temporary data folder,
// and drives it frame by frame: tap a button by path, read labels, files, prefs.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/shell/Game.h"

namespace hl::test {

class GameFixture : public ::testing::Test {
 protected:
  GameFixture();
  ~GameFixture() override;

  // Creates the engine (null backends) and the game. Safe to call again: it
  // shuts the running game down first and keeps the data folder (a restart).
  void start(GameOptions options = {});
  // The same, with `prepare` run on the new engine before the game boots (to
  // plant a fault in the data folder that the start-up load meets).
  void start(GameOptions options, const std::function<void(eng::Engine&)>& prepare);
  void shutdown();

  // Frames of 1/30 s.
  void step(int frames = 1);
  // Steps until pred is true or `maxFrames` pass; returns pred's last value.
  bool stepUntil(const std::function<bool()>& pred, int maxFrames = 600);
  // Boots to the running main screen (privacy accepted, loading finished).
  void startToMain(GameOptions options = {});

  eng::Node* node(const std::string& canvasPath);
  bool tap(const std::string& canvasPath);
  std::string label(const std::string& canvasPath);
  bool active(const std::string& canvasPath);

  eng::Engine& engine() { return *engine_; }
  Game& game() { return *game_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  eng::LogCapture& log() { return *log_; }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<eng::LogCapture> log_;
  std::unique_ptr<eng::Engine> engine_;
  std::unique_ptr<Game> game_;
};

}  // namespace hl::test
