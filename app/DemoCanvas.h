#pragma once
// A small canvas standing in for the game: a date that advances a day per frame,
// Chinese and Latin labels, a picture and a button (canvas/demo/btnTap).
#include <memory>

#include "app/GameHook.h"

namespace app {

std::unique_ptr<GameHandle> bootDemoCanvas(eng::Engine& engine, const AppOptions& options);

}  // namespace app
