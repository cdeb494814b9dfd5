// GiraffeHeadDrag: the giraffe level's head, dragged up along the straight line from its rest
// position _bottomPosition to full stretch _topPosition (anchored positions; the finger's height
// drives it, clamped to the line). The mask _bodyMask that reveals the neck grows with it, reaching
// _topMaskHeight at the top. At the end of a drag the stretch, 0 at rest to 1 at the top, goes to the
// float graph variable _headVariableKey of _blackboard; the head stays where it was let go.
//
// The sizes are measured one frame after Start, when the layout is final. _topPosition must lie
// above _bottomPosition.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/graph/GraphOwner.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiRect.h"

#include <string>

class GiraffeHeadDrag : public Engine::Component, public Engine::IDragHandler, public Engine::IEndDragHandler {
 public:
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;

  /// The stretch of the head's current position: 0 at rest, 1 at the top.
  float Stretch() const;

 protected:
  void Start() override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  Engine::Routine Measure();

  Engine::Ref<Engine::UiRect> _fullscreenRt;
  Engine::Ref<Engine::UiRect> _head;
  Engine::Ref<Engine::UiRect> _bodyMask;
  Engine::Vector2 _topPosition;
  Engine::Vector2 _bottomPosition;
  float _topMaskHeight = 0.0f;
  Engine::Ref<Engine::GraphOwner> _blackboard;
  std::string _headVariableKey;
  float _heightRt = 0.0f;
  float _heightScreen = 0.0f;
  float _dragLengthY = 0.0f;
  float _dragLengthX = 0.0f;
  float _bottomMaskHeight = 0.0f;
  /// The graph variable exists (looked up when measuring).
  bool _headVariable = false;
};
