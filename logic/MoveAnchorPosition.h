// MoveAnchorPosition: a graph action that moves an element to the anchored position of another, at
// once or linearly over Duration seconds of game time, and ends with success on arrival.
//
// The move aims at the destination's position when it starts and, at the last step, jumps to where
// the destination is then. Duration 0 arrives in the frame of execute (no division). Interrupted, it
// stops its routine and the element stays where the last step put it. Both elements are expected to
// share a parent: anchored positions are copied as plain numbers.
#pragma once

#include "platform/graph/GraphTask.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiRect.h"

class MoveAnchorPosition : public Engine::GraphAction {
 public:
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> RectTransform;
  Engine::GraphParam<Engine::Ref<Engine::UiRect>> MoveTo;
  Engine::GraphParam<bool> Animate;
  Engine::GraphParam<float> Duration;

  /// "Move {0} to {1}".
  std::string Description() const override;

 protected:
  void OnExecute() override;
  void OnStop(bool interrupted) override;

 private:
  Engine::Routine MoveRoutine();
  Engine::RoutineHandle _routine;
};
