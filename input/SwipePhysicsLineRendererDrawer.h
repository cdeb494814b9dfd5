// SwipePhysicsLineRendererDrawer: a stroke drawer whose finished stroke becomes a solid object that
// falls onto the level (to cover something, to roll something away). It records the stroke like
// SwipeLineRendererDrawer; at the release, instead of clearing the line later, it turns the line
// at once into a "CoverLine" node beside the drawer (a CoverLineComponent, a dynamic Rigidbody2D with
// automatic mass, placed at the centre of the stroke) holding a "Child" node that draws the baked
// stroke with _lineMaterial on the "UI" layer and collides through an EdgeCollider2D along the
// stroke's points (edge radius 0.1). OnLineCreated hands over the "CoverLine" node; OnDrawEnded is
// not raised.
//
// The line lies where the stroke was drawn wherever the drawer's node is: the stroke is baked into a
// mesh in world space, and the edge follows the stroke's world points, both on a "Child" node that
// starts at the world origin with no turn or scale (it moves and turns with the falling "CoverLine").
#pragma once

#include "input/SwipeLineRendererDrawer.h"
#include "platform/ui/Material.h"

class SwipePhysicsLineRendererDrawer : public SwipeLineRendererDrawer {
 public:
  static constexpr float EdgeRadius = 0.1f;

  /// The "CoverLine" node made from a finished stroke.
  Engine::Event<Engine::SceneNode&> OnLineCreated;

  /// Turns the stroke into a falling line and raises OnLineCreated.
  void OnPointerUp(const Engine::PointerEvent& eventData) override;

 private:
  friend void Vexalo::RegisterInputTypes(Engine::Registry&);

  Engine::Material _lineMaterial;
};
