/*
 * Holds one drawn line and reports its state to the level graph. The drawer's event leads to
 * LineCreated, which keeps the line and blocks further drawing; Clear undoes both. CheckRaycast
 * tests the listed nodes through RayMeetsLine and writes one combined result.
 */
#include "input/DrawPhysicsLineController.h"

#include "input/CoverLineComponent.h"
#include "input/GraphFlag.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/World.h"
#include "platform/ui/UiRect.h"

void DrawPhysicsLineController::OnEnable() {
  if (SwipePhysicsLineRendererDrawer* drawer = _swipePhysicsLineRendererDrawer.Get())
    Subscribe(drawer->OnLineCreated, &DrawPhysicsLineController::LineCreated);
}

void DrawPhysicsLineController::LineCreated(Engine::SceneNode& line) {
  _lineObject = &line;
  Vexalo::SetGraphFlag(_blackboard.Get(), LineCreatedVariable, true, Node());
  if (SwipePhysicsLineRendererDrawer* drawer = _swipePhysicsLineRendererDrawer.Get()) drawer->Node().SetActive(false);
}

void DrawPhysicsLineController::ShowMistake() {
  if (Vexalo::UserMistakeMarker* marker = _userMistakeMarker.Get()) marker->ShowMarker(marker->Node(), {});
}

void DrawPhysicsLineController::Clear() {
  if (SwipePhysicsLineRendererDrawer* drawer = _swipePhysicsLineRendererDrawer.Get()) drawer->Node().SetActive(true);
  // The line may be gone already; the flag and the drawer are reset all the same.
  if (Engine::SceneNode* line = _lineObject.Get()) GetWorld().Destroy(*line);
  _lineObject = nullptr;
  Vexalo::SetGraphFlag(_blackboard.Get(), LineCreatedVariable, false, Node());
}

bool DrawPhysicsLineController::RayMeetsLine(Engine::SceneNode& origin) const {
  const Engine::PhysicsWorld* physics = Engine::PhysicsWorld::Of(GetWorld());
  // Without a physics world no ray can hit, so the node counts as uncovered.
  if (physics == nullptr) return false;
  const Engine::Vector3 from = Engine::UiRect::Of(origin).WorldPosition();
  const auto hit = physics->Raycast(from.XY(), {0.0f, -1.0f});
  const Engine::Collider2D* collider = hit ? hit->Collider.Get() : nullptr;
  return collider != nullptr && collider->Node().GetComponentInParent<CoverLineComponent>() != nullptr;
}

void DrawPhysicsLineController::CheckRaycast() {
  bool cover = true;
  for (const auto& node : _checkRaycastTransforms) {
    // An empty reference counts as uncovered, and the first failure settles the result, so later
    // nodes are not tested.
    if (!node || !RayMeetsLine(*node)) {
      cover = false;
      break;
    }
  }
  Vexalo::SetGraphFlag(_blackboard.Get(), CoverVariable, cover, Node());
}
