// CageBar: the cage level's two bars, each a PersistentSwipe the player slides. A bar counts as bent
// once slid strictly past _bendPart, and shows its bent look instead of its straight one (and back
// while it is not). When both are bent the cage is open for good: the bars are no longer watched and
// their looks stay as they are.
#pragma once

#include "input/PersistentSwipe.h"
#include "levels/LevelsTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Connection.h"

class CageBar : public Engine::Component {
 public:
  /// True once both bars have been bent.
  bool Complete() const { return _complete; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void Vexalo::RegisterLevelsTypes(Engine::Registry&);

  void Dragged(float swipePart);
  static bool ShowBent(const PersistentSwipe& bar, float bendPart, Engine::SceneNode* straight,
                       Engine::SceneNode* bent);

  Engine::Ref<PersistentSwipe> _bar1;
  Engine::Ref<PersistentSwipe> _bar2;
  Engine::Ref<Engine::SceneNode> _bar1Straight;
  Engine::Ref<Engine::SceneNode> _bar1Bent;
  Engine::Ref<Engine::SceneNode> _bar2Straight;
  Engine::Ref<Engine::SceneNode> _bar2Bent;
  float _bendPart = 0.0f;
  bool _complete = false;
  /// To both bars' OnDragged while enabled and not complete.
  Engine::Connection _bar1Dragged;
  Engine::Connection _bar2Dragged;
};
