/*
 * Reads both parameters when the action runs and passes the node on with an empty callback,
 * succeeding even without a marker.
 */
#include "logic/ShowMistake.h"

namespace Vexalo {

std::string ShowMistake::Description() const {
  return Engine::Describe("Show {0} at {1}", marker.Display(), target.Display());
}

void ShowMistake::OnExecute() {
  UserMistakeMarker* shown = Read(marker).Get();
  Engine::SceneNode* at = Read(target).Get();
  if (shown != nullptr && at != nullptr) shown->ShowMarker(*at, {});
  EndAction(true);
}

}  // namespace Vexalo
