/*
 * Describes the body and collider components to the Registry, pairing each content name with a
 * pointer to the member that holds its value. PhysicsTypes is a friend of those classes, which is
 * how it reaches their private fields. Writing through such a pointer bypasses the setters and so
 * triggers no Rebuild; the value counts once the component is next attached or rebuilt.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/content/FieldCodec.h"
#include "platform/content/Registry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace Engine {

/// Reaches the private editor-set fields of the physics components.
struct PhysicsTypes {
  // Templated on the collider type because each registrar is typed by its component, while the
  // four members belong to the shared base.
  template <typename T>
  static TypeRegistrar<T>& ColliderFields(TypeRegistrar<T>& registrar) {
    return registrar.Field("_offset", &Collider2D::_offset)
        .Field("_density", &Collider2D::_density)
        .Field("_friction", &Collider2D::_friction)
        .Field("_bounciness", &Collider2D::_bounciness);
  }

  static void Register(Registry& registry) {
    // These strings are the spellings used in content files, so renaming one breaks files that
    // already use it.
    registry.Enum<RigidbodyType2D>("RigidbodyType2D")
        .Value("Dynamic", RigidbodyType2D::Dynamic)
        .Value("Kinematic", RigidbodyType2D::Kinematic)
        .Value("Static", RigidbodyType2D::Static);
    registry.Component<Rigidbody2D>("Rigidbody2D")
        .Field("_bodyType", &Rigidbody2D::_bodyType)
        .Field("_gravityScale", &Rigidbody2D::_gravityScale)
        .Field("_freezeRotation", &Rigidbody2D::_freezeRotation);
    // The type's own field goes in first, then the four shared ones.
    ColliderFields(registry.Component<BoxCollider2D>("BoxCollider2D").Field("_size", &BoxCollider2D::_size));
    ColliderFields(
        registry.Component<CircleCollider2D>("CircleCollider2D").Field("_radius", &CircleCollider2D::_radius));
    ColliderFields(
        registry.Component<PolygonCollider2D>("PolygonCollider2D").Field("_points", &PolygonCollider2D::_points));
    ColliderFields(registry.Component<EdgeCollider2D>("EdgeCollider2D")
                       .Field("_points", &EdgeCollider2D::_points)
                       .Field("_edgeRadius", &EdgeCollider2D::_edgeRadius));
  }
};

void RegisterPhysicsTypes(Registry& registry) { PhysicsTypes::Register(registry); }

}  // namespace Engine
