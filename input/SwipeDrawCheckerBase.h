// SwipeDrawCheckerBase: the base of the components that judge a stroke recorded by a
// SwipeLineRendererDrawer. While enabled it listens to the drawer's begin, step and end; a checker
// invokes OnSuccess or OnMistake when it has judged a stroke (DrawSwipeCondition and SwipeDrawMistake
// listen to them). The base does nothing with the stroke, and CheckConditions holds.
#pragma once

#include "input/InputTypes.h"
#include "input/SwipeLineRendererDrawer.h"
#include "platform/input/PointerEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class SwipeDrawCheckerBase : public Engine::Component {
 public:
  /// Subscribers add themselves to these directly.
  Engine::Event<> OnMistake;
  Engine::Event<> OnSuccess;

 protected:
  void OnEnable() override;

  virtual void SwipeLineRendererDrawerOnDrawBegin(const Engine::PointerEvent& eventData);
  virtual void SwipeLineRendererDrawerOnDraw(const Engine::PointerEvent& eventData);
  virtual void SwipeLineRendererDrawerOnDrawEnded(const Engine::PointerEvent& eventData);
  /// Whether the finished stroke is right; `eventData` is the release.
  virtual bool CheckConditions(const Engine::PointerEvent& eventData);

  const SwipeLineRendererDrawer* Drawer() const { return _swipeLineRendererDrawer.Get(); }

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Ref<SwipeLineRendererDrawer> _swipeLineRendererDrawer;
};
