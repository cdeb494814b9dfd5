// CollectAppleButton: the tap that collects an apple (its button's click is wired in content to
// ClickHandler). The tap hides the apple's tap area, adds 1 to the int graph variable _applesVarName
// and sends a picture of the apple flying from where the apple is at that moment (_rt, turned by
// _rotation degrees and scaled by _scale) to the next free place of the counter row.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/graph/GraphOwner.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

#include <string>

namespace Vexalo {

class ApplesCounter;

class CollectAppleButton final : public Engine::Component {
 public:
  /// Collects the apple (see the file comment). A graph without an int variable _applesVarName gets
  /// an error in the log and no count; the rest happens all the same.
  void ClickHandler();
  /// True once the apple was collected.
  bool Collected() const { return _collected; }

 private:
  friend void RegisterLevelsTypes(Engine::Registry&);

  Engine::Ref<Engine::GraphOwner> _blackboard;
  std::string _applesVarName;
  Engine::Ref<ApplesCounter> _counter;
  Engine::Ref<Engine::UiRect> _rt;
  float _rotation = 0.0f;
  float _scale = 1.0f;
  bool _collected = false;
};

}  // namespace Vexalo
