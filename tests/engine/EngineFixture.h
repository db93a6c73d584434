/*
 * Gives engine tests a fresh engine per test, with its assets and data in a temporary folder that
 * is removed afterwards. Time moves only when a test calls frames or a tap helper, in steps of
 * 1/30 s, which makes waits countable.
 */
#pragma once
// An engine on temporary folders with the headless backends, for engine tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"

namespace enginetest {

inline std::filesystem::path makeTempDir(const std::string& tag) {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / ("hl-" + tag + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::setLogEcho(std::getenv("HEARTHLINE_LOG") != nullptr);
    root_ = makeTempDir("engine");
    std::filesystem::create_directories(root_ / "assets");
    engine_ = makeEngine();
  }
  void TearDown() override {
    // The engine goes first, so it no longer uses the folder being deleted. The error_code
    // overload keeps a failed removal from throwing.
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::unique_ptr<eng::Engine> makeEngine() {
    eng::EngineConfig cfg;
    cfg.assetsRoot = root_ / "assets";
    cfg.dataRoot = root_ / "data";
    return std::make_unique<eng::Engine>(std::move(cfg));
  }
  void writeAsset(const std::string& rel, const std::string& text) {
    // Parent folders are created as needed, and binary mode keeps the text byte for byte.
    auto p = root_ / "assets" / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(1.0f / 30);
  }
  // A tap at the centre of a canvas node, over two frames.
  void tap(const eng::Node& n) { tapAt(engine_->events().screenPointOf(n)); }
  // Press and release fall in separate frames, so the engine sees the pointer down before it sees
  // it up.
  void tapAt(eng::Vec2 p) {
    engine_->input().pointerPress(p);
    frames(1);
    engine_->input().pointerRelease(p);
    frames(1);
  }
  eng::Engine& engine() { return *engine_; }

  std::filesystem::path root_;
  std::unique_ptr<eng::Engine> engine_;
  eng::LogCapture log_;
};

}  // namespace enginetest
