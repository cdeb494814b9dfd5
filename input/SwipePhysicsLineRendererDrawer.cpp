#include "input/SwipePhysicsLineRendererDrawer.h"

#include "input/CoverLineComponent.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/World.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/MeshFilter.h"
#include "platform/ui/MeshRenderer.h"
#include "platform/ui/UiRect.h"

#include <memory>
#include <vector>

void SwipePhysicsLineRendererDrawer::OnPointerUp(const Engine::PointerEvent&) {
  Engine::LineRenderer* line = GetLineRenderer();
  if (line == nullptr) return;
  Engine::World& world = GetWorld();
  Engine::SceneNode* parent = Node().Parent();

  // The mesh and the edge are in world space: the node that carries them starts at the world origin
  // with no turn or scale, so they line up with the stroke wherever the drawer's own node is.
  auto mesh = std::make_shared<Engine::Mesh>();
  line->BakeMesh(*mesh, nullptr, false);

  Engine::SceneNode& child = world.CreateNode("Child");
  Engine::UiRect& childRect = Engine::UiRect::Of(child);
  childRect.SetParent(parent, Engine::ParentMode::KeepWorldPosition);
  Engine::Vector3 local = childRect.LocalPosition();
  local.z = 0.0f;
  childRect.SetLocalPosition(local);
  child.AddComponent<Engine::MeshFilter>().SetMesh(mesh);
  auto& renderer = child.AddComponent<Engine::MeshRenderer>();
  renderer.SetMaterial(_lineMaterial);
  child.SetLayer(Engine::Layers::NameToLayer("UI"));
  auto& collider = child.AddComponent<Engine::EdgeCollider2D>();

  std::vector<Engine::Vector2> points;
  points.reserve(static_cast<std::size_t>(line->PositionCount()));
  const Engine::UiRect& drawerRect = Engine::UiRect::Of(Node());
  for (const Engine::Vector3& point : line->GetPositions())
    points.push_back(line->UseWorldSpace() ? point.XY() : drawerRect.TransformPoint(point).XY());

  Engine::SceneNode& cover = world.CreateNode("CoverLine");
  Engine::UiRect& coverRect = Engine::UiRect::Of(cover);
  coverRect.SetParent(parent, Engine::ParentMode::KeepWorldPosition);
  coverRect.SetWorldPosition(renderer.WorldBounds().Center());
  cover.AddComponent<CoverLineComponent>();
  childRect.SetParent(&cover, Engine::ParentMode::KeepWorldPosition);

  line->SetPositionCount(0);

  // The body first and the stroke's points last: the edge's fixtures (one per segment) are then built
  // once, on the falling body, instead of being built, torn down and built again.
  auto& body = cover.AddComponent<Engine::Rigidbody2D>();
  body.SetBodyType(Engine::RigidbodyType2D::Dynamic);
  collider.SetEdgeRadius(EdgeRadius);
  collider.SetPoints(std::move(points));

  OnLineCreated.Raise(cover);
}
