// DifferenceClickArea: one difference in one picture of a spot-the-difference level. Its button's
// click (wired in content to OnClick) marks the difference in both pictures: this area's
// _activatedObject and that of _oppositeArea, the same difference in the other picture, are shown and
// both buttons stop taking taps. One find raises exactly one OnClicked, from the area tapped, so a
// difference cannot be counted twice. When enabled the mark is hidden.
#pragma once

#include "levels/LevelsTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class DifferenceClickArea : public Engine::Component {
 public:
  /// A difference was found by a tap on this area.
  Engine::Event<> OnClicked;

  /// The area was tapped: marks both pictures and raises OnClicked (nothing once found).
  void OnClick();
  /// The same difference was found in the other picture: marks this one without raising anything.
  void Found();

  /// True once this area or its opposite has been tapped.
  bool IsFound() const { return _found; }

 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  /// Shows the mark and switches the button on this node off.
  void Mark();

  Engine::Ref<Engine::SceneNode> _activatedObject;
  Engine::Ref<DifferenceClickArea> _oppositeArea;
  bool _found = false;
};
