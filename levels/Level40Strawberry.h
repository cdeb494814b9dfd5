// Level40Strawberry: a fruit that grows when it is tapped or held. A short tap grows it one step when
// the finger lifts; holding grows it one step after every full _timeToMeltStep seconds and adds
// nothing at the release. Step n shows the uniform scale _sizes[n]; the step past the last entry melts
// the fruit (_onMelt, once), and nothing changes after that. It starts at the first entry (an empty
// list melts it at once).
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/content/ContentEvent.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

#include <vector>

class Level40Strawberry : public Engine::Component,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler {
 public:
  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;

  /// The growth step reached (the index into _sizes).
  int CurrentSize() const { return _currentSize; }
  bool Melted() const { return _melt; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  void ApplySize();
  double Now() const;

  float _timeToMeltStep = 1.0f;
  std::vector<float> _sizes;
  Engine::Ref<Engine::UiRect> _rt;
  Engine::ContentEvent<> _onMelt;
  int _currentSize = 0;
  bool _melt = false;
  double _meltNextTime = 0.0;
  bool _holding = false;
  bool _longTap = false;
};
