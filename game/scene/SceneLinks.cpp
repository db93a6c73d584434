/*
 * Stands in for the panels when there are none: each request it cannot carry out becomes one log
 * line and has no other effect.
 */
#include "game/scene/SceneLinks.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace hl {

namespace {
void dropped(const std::string& what) { eng::logInfo("no panels: " + what + " dropped"); }
}  // namespace

void NullSceneLinks::ShowMemberInfo(eng::Node* memberNode) {
  // A null node is accepted and logged as "no node".
  dropped("the member info panel for " + (memberNode ? memberNode->name() : std::string("no node")));
}

void NullSceneLinks::RecordsReady() { dropped("binding the panels"); }

void NullSceneLinks::AskNewFamily() { dropped("the new-family panel"); }

void NullSceneLinks::Notice(const std::string& text) { dropped("the notice \"" + text + "\""); }

}  // namespace hl
