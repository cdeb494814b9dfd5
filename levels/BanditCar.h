// BanditCar: the chase level's bandit car. It keeps its distance ahead of the police car the player
// slides (never falling back behind its start, and never backing up while the police car is dragged),
// unless a finger holds it down. When it gets past _resetPosition it has escaped: the mistake marker
// is shown once at the middle of the layer, the police car stops taking drags for _returnTiming
// seconds and is sent back, and the bandit takes its distance from it again.
#pragma once

#include "input/HorizontalSwipeObject.h"
#include "levels/LevelsTypes.h"
#include "logic/UserMistakeMarker.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiRect.h"

class BanditCar : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  /// A finger holds the bandit car still.
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;

  bool Holding() const { return _holding; }
  /// True while the chase restarts after an escape.
  bool Reseting() const { return _reseting; }

 protected:
  void Start() override;
  void Update() override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  Engine::Routine Restart();

  Engine::Ref<HorizontalSwipeObject> _policeSwipe;
  Engine::Ref<Engine::UiRect> _banditRt;
  Engine::Ref<Engine::UiRect> _policeRt;
  float _resetPosition = 0.0f;
  Engine::Ref<Vexalo::UserMistakeMarker> _mistake;
  float _returnTiming = 0.0f;
  float _minPos = 0.0f;
  float _offset = 0.0f;
  bool _holding = false;
  bool _reseting = false;
};
