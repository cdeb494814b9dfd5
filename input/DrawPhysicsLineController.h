// DrawPhysicsLineController: runs a level where the player draws one line that falls onto the scene.
// When the physics drawer makes its line, the controller keeps it, sets the graph variable
// "IsLineCreated" and switches the drawer's node off, so no second line can be drawn. The level's
// content then calls, by name:
// - CheckRaycast: "IsCover" = whether a ray cast straight down from each node of
//   _checkRaycastTransforms (in order) first meets a drawn line (a collider on or under a
//   CoverLineComponent); true for an empty list;
// - ShowMistake: the mistake marker at its own node;
// - Clear: the line is destroyed, "IsLineCreated" becomes false and the drawer is switched on again.
#pragma once

#include "input/InputTypes.h"
#include "input/SwipePhysicsLineRendererDrawer.h"
#include "logic/UserMistakeMarker.h"
#include "platform/graph/GraphOwner.h"
#include "platform/scene/Component.h"

#include <vector>

class DrawPhysicsLineController : public Engine::Component {
 public:
  static constexpr const char* LineCreatedVariable = "IsLineCreated";
  static constexpr const char* CoverVariable = "IsCover";

  void ShowMistake();
  void Clear();
  void CheckRaycast();

  /// The line made from the last stroke, until Clear (null when there is none).
  Engine::SceneNode* LineObject() const { return _lineObject.Get(); }

 protected:
  void OnEnable() override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  void LineCreated(Engine::SceneNode& line);
  /// Whether the ray from `origin` straight down first meets a drawn line.
  bool RayMeetsLine(Engine::SceneNode& origin) const;

  Engine::Ref<Engine::GraphOwner> _blackboard;
  Engine::Ref<SwipePhysicsLineRendererDrawer> _swipePhysicsLineRendererDrawer;
  Engine::Ref<Vexalo::UserMistakeMarker> _userMistakeMarker;
  std::vector<Engine::Ref<Engine::SceneNode>> _checkRaycastTransforms;
  Engine::Ref<Engine::SceneNode> _lineObject;
};
