// NDifferencesFound: the graph condition of a spot-the-difference level. In its init hook, once for
// the life of the graph, it subscribes to OnClicked of the DifferenceClickArea on each listed node
// (nodes without one are skipped), so every difference found since the graph started counts, whether
// or not the condition was active then. Check holds once TargetCount differences are found (at once
// for a TargetCount of 0).
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/scene/Connection.h"

#include <vector>

namespace Vexalo {

class NDifferencesFound : public Engine::GraphCondition {
 public:
  int TargetCount = 0;
  std::vector<Engine::GraphParam<Engine::Ref<Engine::SceneNode>>> DifferenceAreas;

  /// The differences counted so far.
  int Current() const { return _current; }

 protected:
  std::string OnInit() override;
  bool OnCheck() override;

 private:
  void Clicked() { ++_current; }

  int _current = 0;
  /// Kept for the life of the condition.
  std::vector<Engine::Connection> _subscriptions;
};

}  // namespace Vexalo
