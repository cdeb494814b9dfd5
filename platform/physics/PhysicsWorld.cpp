#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneNode.h"
#include "platform/ui/UiRect.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <unordered_map>
#include <utility>

namespace Engine {

namespace {

constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

b2Vec2 ToMetres(Vector2 units) {
  return {units.x / PhysicsWorld::UnitsPerMetre, units.y / PhysicsWorld::UnitsPerMetre};
}
Vector2 ToUnits(b2Vec2 metres) {
  return {metres.x * PhysicsWorld::UnitsPerMetre, metres.y * PhysicsWorld::UnitsPerMetre};
}

b2BodyType ToBox2d(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      break;
  }
  return b2_staticBody;
}

// A node's place in the plane: world position (units) and world rotation (degrees).
struct Pose {
  Vector2 Position;
  float Degrees = 0.0f;

  static Pose Of(SceneNode& node) {
    const UiRect& rect = UiRect::Of(node);
    return {rect.WorldPosition().XY(), rect.WorldRotationZ()};
  }
  bool Near(const Pose& other) const {
    const float turn = std::remainder(Degrees - other.Degrees, 360.0f);
    return Vector2::Distance(Position, other.Position) < 1e-3f && std::fabs(turn) < 1e-3f;
  }
};

float Cross(b2Vec2 a, b2Vec2 b, b2Vec2 c) { return b2Cross(b - a, c - a); }

float SignedArea(const std::vector<b2Vec2>& points) {
  float twice = 0.0f;
  for (std::size_t i = 0; i < points.size(); ++i) twice += b2Cross(points[i], points[(i + 1) % points.size()]);
  return twice * 0.5f;
}

bool IsConvex(const std::vector<b2Vec2>& ccw) {
  for (std::size_t i = 0; i < ccw.size(); ++i)
    if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) <= 0.0f) return false;
  return true;
}

// Box2D welds points closer than half a slop and refuses outlines without area: drop such points
// first so that what is left always builds.
std::vector<b2Vec2> WithoutDuplicates(std::vector<b2Vec2> points) {
  std::vector<b2Vec2> kept;
  for (const b2Vec2& p : points)
    if (kept.empty() || b2DistanceSquared(kept.back(), p) > b2_linearSlop * b2_linearSlop) kept.push_back(p);
  while (kept.size() > 1 && b2DistanceSquared(kept.front(), kept.back()) <= b2_linearSlop * b2_linearSlop)
    kept.pop_back();
  return kept;
}

// A triangle big enough for Box2D to keep (its hull computation drops slivers).
bool IsSolidTriangle(b2Vec2 a, b2Vec2 b, b2Vec2 c) { return Cross(a, b, c) > 4.0f * b2_linearSlop * b2_linearSlop; }

// Cuts a simple counter-clockwise outline into triangles by clipping ears.
std::vector<std::array<b2Vec2, 3>> Triangulate(std::vector<b2Vec2> ccw) {
  std::vector<std::array<b2Vec2, 3>> triangles;
  auto inside = [](b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
  };
  while (ccw.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < ccw.size() && !clipped; ++i) {
      const std::size_t prev = (i + ccw.size() - 1) % ccw.size();
      const std::size_t next = (i + 1) % ccw.size();
      const b2Vec2 a = ccw[prev], b = ccw[i], c = ccw[next];
      if (Cross(a, b, c) <= 0.0f) continue;  // a reflex corner is no ear
      bool empty = true;
      for (std::size_t j = 0; j < ccw.size() && empty; ++j)
        if (j != prev && j != i && j != next && inside(ccw[j], a, b, c)) empty = false;
      if (!empty) continue;
      triangles.push_back({a, b, c});
      ccw.erase(ccw.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) return {};  // self-crossing: no triangulation
  }
  if (ccw.size() == 3) triangles.push_back({ccw[0], ccw[1], ccw[2]});
  return triangles;
}

}  // namespace

struct PhysicsWorld::Impl final : b2ContactListener, b2RayCastCallback {
  // A simulated body: a Rigidbody2D's, or the static body of a collider with none above it.
  struct Body {
    b2Body* Simulated = nullptr;
    Ref<SceneNode> Node;
    // The node's pose as last written or read, to tell when code has moved the node.
    Pose Known;
  };
  // A collider in the simulation: the body it belongs to (keyed by its Rigidbody2D, or by the
  // collider itself for its own static body) and its fixtures.
  struct Attached {
    const Object* Owner = nullptr;
    std::vector<b2Fixture*> Fixtures;
  };
  struct ContactEvent {
    bool Enter = true;
    Ref<Collider2D> A;
    Ref<Collider2D> B;
    Vector2 Point;
  };
  using Pair = std::pair<const Collider2D*, const Collider2D*>;

  b2World Simulation{ToMetres(DefaultGravity)};
  std::unordered_map<const Object*, Body> Bodies;
  std::unordered_map<const Collider2D*, Attached> Colliders;
  // Touching fixture pairs per collider pair, and each pair's enter point.
  std::map<Pair, std::pair<int, Vector2>> Touching;
  std::deque<ContactEvent> Events;
  bool Delivering = false;

  // Ray cast state.
  b2Fixture* RayFixture = nullptr;
  b2Vec2 RayPoint;
  b2Vec2 RayNormal;
  float RayFraction = 1.0f;

  Impl() { Simulation.SetContactListener(this); }
  ~Impl() override { Simulation.SetContactListener(nullptr); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  static Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
  }

  static Pair PairOf(b2Contact* contact) {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    return a < b ? Pair{a, b} : Pair{b, a};
  }

  // Box2D calls these inside the step (and when a touching shape is destroyed): only note them.
  void BeginContact(b2Contact* contact) override {
    const Pair pair = PairOf(contact);
    if (pair.first == pair.second) return;
    auto& [count, point] = Touching[pair];
    if (count++ > 0) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    point = contact->GetManifold()->pointCount > 0 ? ToUnits(manifold.points[0]) : Vector2{};
    Events.push_back({true, const_cast<Collider2D*>(pair.first), const_cast<Collider2D*>(pair.second), point});
  }

  void EndContact(b2Contact* contact) override {
    const Pair pair = PairOf(contact);
    auto found = Touching.find(pair);
    if (found == Touching.end()) return;
    if (--found->second.first > 0) return;
    Events.push_back(
        {false, const_cast<Collider2D*>(pair.first), const_cast<Collider2D*>(pair.second), found->second.second});
    Touching.erase(found);
  }

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    RayFixture = fixture;
    RayPoint = point;
    RayNormal = normal;
    RayFraction = fraction;
    return fraction;  // clip the ray here: only nearer shapes are reported from now on
  }

  b2Body* CreateBody(const Object& owner, SceneNode& node, b2BodyType type, float gravityScale, bool fixedRotation) {
    const Pose pose = Pose::Of(node);
    b2BodyDef definition;
    definition.type = type;
    definition.position = ToMetres(pose.Position);
    definition.angle = pose.Degrees / DegreesPerRadian;
    definition.gravityScale = gravityScale;
    definition.fixedRotation = fixedRotation;
    b2Body* body = Simulation.CreateBody(&definition);
    Bodies[&owner] = Body{body, &node, pose};
    return body;
  }

  void DestroyBody(const Object& owner) {
    auto found = Bodies.find(&owner);
    if (found == Bodies.end()) return;
    b2Body* body = found->second.Simulated;
    Bodies.erase(found);
    Simulation.DestroyBody(body);  // ends its contacts (EndContact) first
  }

  // The enabled Rigidbody2D a collider on `node` belongs to: the nearest on the node or above it.
  const Rigidbody2D* OwnerBodyOf(const SceneNode& node) const {
    for (const SceneNode* at = &node; at != nullptr; at = at->Parent())
      for (const Rigidbody2D* rigidbody : at->GetComponents<Rigidbody2D>())
        if (rigidbody->IsActiveAndEnabled() && Bodies.count(rigidbody) != 0) return rigidbody;
    return nullptr;
  }

  void Attach(Collider2D& collider) {
    Detach(collider);
    const Rigidbody2D* rigidbody = OwnerBodyOf(collider.Node());
    const Object* owner = rigidbody != nullptr ? static_cast<const Object*>(rigidbody) : &collider;
    b2Body* body = rigidbody != nullptr ? Bodies.at(rigidbody).Simulated
                                        : CreateBody(collider, collider.Node(), b2_staticBody, 1.0f, false);
    Attached attached{owner, {}};
    BuildFixtures(collider, *body, attached.Fixtures);
    Colliders[&collider] = std::move(attached);
  }

  void Detach(const Collider2D& collider) {
    auto found = Colliders.find(&collider);
    if (found == Colliders.end()) return;
    Attached attached = std::move(found->second);
    Colliders.erase(found);
    if (attached.Owner == &collider) {
      DestroyBody(collider);
    } else if (HoldsOnly(*Bodies.at(attached.Owner).Simulated, attached.Fixtures.size())) {
      EmptyBody(Bodies.at(attached.Owner));
    } else {
      b2Body* body = Bodies.at(attached.Owner).Simulated;
      for (b2Fixture* fixture : attached.Fixtures) body->DestroyFixture(fixture);
    }
  }

  // Whether `body` has exactly `count` fixtures.
  static bool HoldsOnly(b2Body& body, std::size_t count) {
    std::size_t fixtures = 0;
    for (const b2Fixture* f = body.GetFixtureList(); f != nullptr && fixtures <= count; f = f->GetNext()) ++fixtures;
    return fixtures == count;
  }

  // Takes every fixture off a body by putting a fixtureless copy of it (same pose, motion and
  // settings) in its place. Box2D works out the mass again after each fixture it destroys, which
  // costs as much as the fixtures left; a body's own destruction does not, so a long drawn line (one
  // fixture per segment) leaves at once. The fixtures' contacts end as they would one by one.
  void EmptyBody(Body& entry) {
    b2Body* old = entry.Simulated;
    b2BodyDef definition;
    definition.type = old->GetType();
    definition.position = old->GetPosition();
    definition.angle = old->GetAngle();
    definition.linearVelocity = old->GetLinearVelocity();
    definition.angularVelocity = old->GetAngularVelocity();
    definition.linearDamping = old->GetLinearDamping();
    definition.angularDamping = old->GetAngularDamping();
    definition.allowSleep = old->IsSleepingAllowed();
    definition.awake = old->IsAwake();
    definition.fixedRotation = old->IsFixedRotation();
    definition.bullet = old->IsBullet();
    definition.enabled = old->IsEnabled();
    definition.gravityScale = old->GetGravityScale();
    definition.userData = old->GetUserData();
    entry.Simulated = Simulation.CreateBody(&definition);
    Simulation.DestroyBody(old);
  }

  // The collider's fixtures on `body`. They are made without density and given it at the end, so
  // that the body's mass is worked out once for the collider rather than again after each fixture (a
  // long drawn line on a dynamic body has one fixture per segment).
  void BuildFixtures(const Collider2D& collider, b2Body& body, std::vector<b2Fixture*>& out) {
    const std::size_t first = out.size();
    BuildMasslessFixtures(collider, body, out);
    const float density = std::max(collider.Density(), 0.0f);
    if (!(density > 0.0f) || out.size() == first) return;
    for (std::size_t i = first; i < out.size(); ++i) out[i]->SetDensity(density);
    body.ResetMassData();
  }

  void BuildMasslessFixtures(const Collider2D& collider, b2Body& body, std::vector<b2Fixture*>& out) {
    const ColliderShape shape = collider.Shape();
    UiRect& rect = UiRect::Of(collider.Node());
    const b2Transform frame = body.GetTransform();
    std::vector<b2Vec2> local;
    for (const Vector2& p : shape.Points)
      local.push_back(b2MulT(frame, ToMetres(rect.TransformPoint(Vector3(p)).XY())));
    const Vector3 scaleX = rect.TransformVector({1.0f, 0.0f, 0.0f});
    const Vector3 scaleY = rect.TransformVector({0.0f, 1.0f, 0.0f});
    const float scale = std::max(scaleX.XY().Magnitude(), scaleY.XY().Magnitude());
    const float radius = shape.Radius * scale / UnitsPerMetre;

    b2FixtureDef definition;
    definition.density = 0.0f;
    definition.friction = std::max(collider.Friction(), 0.0f);
    definition.restitution = std::max(collider.Bounciness(), 0.0f);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    auto add = [&](const b2Shape& built) {
      definition.shape = &built;
      out.push_back(body.CreateFixture(&definition));
    };
    auto fail = [&](const char* what) {
      Log::Error("collider on \"{}\": {}; it takes no part in the physics", collider.Node().Path(), what);
    };

    switch (shape.ShapeKind) {
      case ColliderShape::Kind::Circle: {
        if (local.empty() || !(radius > b2_linearSlop)) return fail("the circle's radius is too small");
        b2CircleShape circle;
        circle.m_p = local.front();
        circle.m_radius = radius;
        add(circle);
        return;
      }
      case ColliderShape::Kind::Polygon: {
        std::vector<b2Vec2> outline = WithoutDuplicates(local);
        if (outline.size() < 3 || std::fabs(SignedArea(outline)) < 4.0f * b2_linearSlop * b2_linearSlop)
          return fail("the outline has no area");
        if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
        if (outline.size() <= b2_maxPolygonVertices && IsConvex(outline)) {
          b2PolygonShape polygon;
          polygon.Set(outline.data(), static_cast<int32>(outline.size()));
          add(polygon);
          return;
        }
        const auto triangles = Triangulate(outline);
        if (triangles.empty()) return fail("the outline crosses itself");
        for (const auto& triangle : triangles) {
          if (!IsSolidTriangle(triangle[0], triangle[1], triangle[2])) continue;
          b2PolygonShape polygon;
          polygon.Set(triangle.data(), 3);
          add(polygon);
        }
        return;
      }
      case ColliderShape::Kind::Edges: {
        const bool solid = body.GetType() == b2_dynamicBody;
        int built = 0;
        for (std::size_t i = 1; i < local.size(); ++i) {
          const b2Vec2 a = local[i - 1], b = local[i];
          const float length = b2Distance(a, b);
          if (length <= b2_linearSlop) continue;
          if (solid) {
            b2PolygonShape segment;
            const b2Vec2 along = b - a;
            segment.SetAsBox(length * 0.5f, std::max(radius, b2_linearSlop), 0.5f * (a + b),
                             std::atan2(along.y, along.x));
            add(segment);
          } else {
            b2EdgeShape segment;
            segment.SetTwoSided(a, b);
            segment.m_radius = std::max(radius, b2_polygonRadius);
            add(segment);
          }
          ++built;
        }
        if (built == 0) fail("the edge has no segment of any length");
        return;
      }
    }
  }

  // Colliders on the node of `rigidbody` and below it that should now belong to another body.
  void ReattachBelow(const SceneNode& node) {
    for (Collider2D* collider : node.GetComponentsInChildren<Collider2D>())
      if (collider->IsActiveAndEnabled() && !collider->IsDestroyPending()) Attach(*collider);
  }

  // Moves to their nodes the bodies whose nodes were moved from code since the last step.
  void PullMovedNodes() {
    for (auto& [owner, body] : Bodies) {
      SceneNode* node = body.Node.Get();
      if (node == nullptr) continue;
      const Pose now = Pose::Of(*node);
      if (now.Near(body.Known)) continue;
      body.Simulated->SetTransform(ToMetres(now.Position), now.Degrees / DegreesPerRadian);
      body.Simulated->SetAwake(true);
      body.Known = now;
    }
  }

  // Dynamic and kinematic bodies move their nodes.
  void PushPoses() {
    for (auto& [owner, body] : Bodies) {
      SceneNode* node = body.Node.Get();
      if (node == nullptr || body.Simulated->GetType() == b2_staticBody || !body.Simulated->IsAwake()) continue;
      UiRect& rect = UiRect::Of(*node);
      const Vector2 position = ToUnits(body.Simulated->GetPosition());
      rect.SetWorldPosition({position.x, position.y, rect.WorldPosition().z});
      rect.SetWorldRotationZ(body.Simulated->GetAngle() * DegreesPerRadian);
      body.Known = Pose::Of(*node);
    }
  }

  // Hands the noted enters and exits to the components of both colliders' nodes. What a handler does
  // may end contacts (a destroyed collider): those exits join the queue and are handed out too.
  void Deliver() {
    if (Delivering) return;
    Delivering = true;
    while (!Events.empty()) {
      const ContactEvent event = Events.front();
      Events.pop_front();
      DeliverTo(event.Enter, event.A, event.B, event.Point);
      DeliverTo(event.Enter, event.B, event.A, event.Point);
    }
    Delivering = false;
  }

  static void DeliverTo(bool enter, const Ref<Collider2D>& self, const Ref<Collider2D>& other, Vector2 point) {
    Collider2D* collider = self.Get();
    if (collider == nullptr) return;
    std::vector<Ref<Component>> handlers;
    for (Component* component : collider->Node().GetComponents<Component>())
      if (dynamic_cast<ICollisionHandler*>(component) != nullptr) handlers.emplace_back(component);
    const Collision2D collision{self, other, point};
    for (const Ref<Component>& ref : handlers) {
      Component* component = ref.Get();
      if (component == nullptr || !component->IsActiveAndEnabled()) continue;
      auto* handler = dynamic_cast<ICollisionHandler*>(component);
      if (enter)
        handler->OnCollisionEnter2D(collision);
      else
        handler->OnCollisionExit2D(collision);
    }
  }
};

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Install(World& world) {
  if (auto* existing = world.GetSystem<PhysicsWorld>()) return *existing;
  return world.AddSystem<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Of(const World& world) { return world.GetSystem<PhysicsWorld>(); }

Vector2 PhysicsWorld::Gravity() const { return ToUnits(_impl->Simulation.GetGravity()); }
void PhysicsWorld::SetGravity(Vector2 gravity) { _impl->Simulation.SetGravity(ToMetres(gravity)); }

int PhysicsWorld::BodyCount() const { return _impl->Simulation.GetBodyCount(); }

std::optional<RaycastHit2D> PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance) const {
  const float length = direction.Magnitude();
  if (!(length > 0.0f) || !(distance > 0.0f) || !std::isfinite(distance)) return std::nullopt;
  const Vector2 end = origin + direction * (distance / length);
  Impl& impl = *_impl;
  impl.RayFixture = nullptr;
  impl.Simulation.RayCast(&impl, ToMetres(origin), ToMetres(end));
  if (impl.RayFixture == nullptr) return std::nullopt;
  const Vector2 normal{impl.RayNormal.x, impl.RayNormal.y};
  return RaycastHit2D{Impl::ColliderOf(impl.RayFixture), ToUnits(impl.RayPoint), normal, impl.RayFraction * distance};
}

void PhysicsWorld::PhysicsStep(double step) {
  Impl& impl = *_impl;
  impl.PullMovedNodes();
  impl.Simulation.Step(static_cast<float>(step), VelocityIterations, PositionIterations);
  impl.PushPoses();
  impl.Deliver();
}

// ---- What the components ask ---------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D& rigidbody) {
  if (_impl->Bodies.count(&rigidbody) != 0) return;
  _impl->CreateBody(rigidbody, rigidbody.Node(), ToBox2d(rigidbody.BodyType()), rigidbody.GravityScale(),
                    rigidbody.FreezeRotation());
  _impl->ReattachBelow(rigidbody.Node());
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rigidbody) {
  if (_impl->Bodies.count(&rigidbody) == 0) return;
  std::vector<Collider2D*> orphans;
  for (auto& [collider, attached] : _impl->Colliders)
    if (attached.Owner == &rigidbody) orphans.push_back(const_cast<Collider2D*>(collider));
  for (Collider2D* collider : orphans) _impl->Colliders.erase(collider);
  _impl->DestroyBody(rigidbody);  // its fixtures go with it
  for (Collider2D* collider : orphans)
    if (collider->IsActiveAndEnabled() && !collider->IsDestroyPending()) _impl->Attach(*collider);
}

void PhysicsWorld::RefreshBody(Rigidbody2D& rigidbody) {
  auto found = _impl->Bodies.find(&rigidbody);
  if (found == _impl->Bodies.end()) return;
  found->second.Simulated->SetGravityScale(rigidbody.GravityScale());
  found->second.Simulated->SetFixedRotation(rigidbody.FreezeRotation());
  found->second.Simulated->SetAwake(true);
}

bool PhysicsWorld::HasBody(const Rigidbody2D& rigidbody) const { return _impl->Bodies.count(&rigidbody) != 0; }

Vector2 PhysicsWorld::VelocityOf(const Rigidbody2D& rigidbody) const {
  auto found = _impl->Bodies.find(&rigidbody);
  return found == _impl->Bodies.end() ? Vector2{} : ToUnits(found->second.Simulated->GetLinearVelocity());
}

void PhysicsWorld::SetVelocityOf(Rigidbody2D& rigidbody, Vector2 velocity) {
  auto found = _impl->Bodies.find(&rigidbody);
  if (found != _impl->Bodies.end()) found->second.Simulated->SetLinearVelocity(ToMetres(velocity));
}

float PhysicsWorld::AngularVelocityOf(const Rigidbody2D& rigidbody) const {
  auto found = _impl->Bodies.find(&rigidbody);
  return found == _impl->Bodies.end() ? 0.0f : found->second.Simulated->GetAngularVelocity() * DegreesPerRadian;
}

void PhysicsWorld::SetAngularVelocityOf(Rigidbody2D& rigidbody, float degreesPerSecond) {
  auto found = _impl->Bodies.find(&rigidbody);
  if (found != _impl->Bodies.end()) found->second.Simulated->SetAngularVelocity(degreesPerSecond / DegreesPerRadian);
}

float PhysicsWorld::MassOf(const Rigidbody2D& rigidbody) const {
  auto found = _impl->Bodies.find(&rigidbody);
  return found == _impl->Bodies.end() ? 0.0f : found->second.Simulated->GetMass();
}

void PhysicsWorld::AttachCollider(Collider2D& collider) { _impl->Attach(collider); }
void PhysicsWorld::DetachCollider(Collider2D& collider) { _impl->Detach(collider); }

}  // namespace Engine
