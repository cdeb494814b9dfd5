// Level58Bunny: a bunny that hides when a finger holds it long enough. While held, the progress
// p = held time / _timeToHide fills _fillImage and fades in _progressPanel (between p = 0.05 and
// 0.15); once p passes 1 the bunny is hidden for good and _onHide is invoked, once. Letting go
// before that loses the progress: the indicator empties and fades out.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/content/ContentEvent.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

class Level58Bunny : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
 public:
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;

  bool Hidden() const { return _hidden; }

 protected:
  void Update() override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  void ShowProgress(float fill, float alpha);

  Engine::Ref<Engine::CanvasGroup> _progressPanel;
  Engine::Ref<Engine::Image> _fillImage;
  float _timeToHide = 1.0f;
  Engine::ContentEvent<> _onHide;
  bool _hidden = false;
  bool _holding = false;
  double _timeHideStart = 0.0;
};
