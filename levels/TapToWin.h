// TapToWin: the whole logic of the demo levels that are answered by one tap. Its button's click
// (wired in content to OnClick) wins the level: OnLevelWin is raised through the event hub, once per
// level instance, so a second tap before the level leaves the screen does not count the level twice.
// It stands in for a behaviour graph's win action in levels that need nothing more.
#pragma once

#include "platform/scene/Component.h"

namespace Vexalo {

class TapToWin final : public Engine::Component {
 public:
  /// Raises OnLevelWin on the registered hub the first time it is called; later calls do nothing.
  /// Without a hub nothing happens (and the next call tries again).
  void OnClick();

  /// True once this instance has won its level.
  bool Won() const { return _won; }

 private:
  bool _won = false;
};

}  // namespace Vexalo
