/*
 * Keeps two caches per rectangle: the size, brought up to date at once, and the world transform,
 * computed when read. A setter that changes a value stores it, marks the subtree's world state
 * stale where positions depend on it, and calls RefreshSize where the size may change. RefreshSize
 * works down through stretching children and raises events at the end; ComputeWorld works from the
 * nearest fresh ancestor down. Both rely on parents being updated before their children, since a
 * child reads its parent's cached values.
 */
#include "platform/ui/UiRect.h"

#include "platform/scene/SceneNode.h"
#include "platform/scene/World.h"

#include <cmath>
#include <vector>

namespace Engine {

namespace {

float NormalizeDegrees(float degrees) {
  // fmod keeps the sign of its input: -450 gives -90, which the next step turns into 270.
  float r = std::fmod(degrees, 360.0f);
  if (r < 0.0f) r += 360.0f;
  if (r >= 360.0f) r = 0.0f;  // -tiny + 360 rounds up to 360
  return r;
}

// The component of a vector on one axis, to read or to write.
float& On(Vector2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
float On(const Vector2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }

}  // namespace

UiRect::UiRect() = default;

UiRect& UiRect::Of(SceneNode& node) {
  if (UiRect* rect = Find(node)) return *rect;
  UiRect& rect = node.AddComponent<UiRect>();
  // Find looks only at the layout component, so until this call the children's ParentRect would
  // not see the new rectangle.
  node.SetLayoutComponent(&rect);
  rect.RefreshSize();
  return rect;
}

// Null both when the node has no layout component and when that component is of another type.
UiRect* UiRect::Find(const SceneNode& node) { return dynamic_cast<UiRect*>(node.LayoutComponent()); }

UiRect* UiRect::ParentRect() const {
  SceneNode* parent = Node().Parent();
  // The scene root counts as no parent even if it carries a rectangle itself, so top-level nodes
  // see a zero-size parent.
  if (parent == nullptr || parent == &parent->GetWorld().Root()) return nullptr;
  return Find(*parent);
}

// ---- Anchored layout ---------------------------------------------------------------------------------

void UiRect::SetAnchors(Vector2 min, Vector2 max) {
  if (min == _anchorMin && max == _anchorMax) return;
  _anchorMin = min;
  _anchorMax = max;
  // Needed even when the size stays the same: moving both anchors together shifts the reference
  // point, and RefreshSize would then return without invalidating anything.
  InvalidateWorld();
  RefreshSize();
}

void UiRect::SetPivot(Vector2 pivot) {
  if (pivot == _pivot) return;
  _pivot = pivot;
  // The size does not depend on the pivot, so no RefreshSize. The children's positions do, as they
  // are measured from this rectangle's minimum corner.
  InvalidateWorld();
}

void UiRect::SetAnchoredPosition(Vector2 position) {
  if (position == _anchoredPosition) return;
  _anchoredPosition = position;
  InvalidateWorld();
}

void UiRect::SetSizeDelta(Vector2 sizeDelta) {
  if (sizeDelta == _sizeDelta) return;
  _sizeDelta = sizeDelta;
  // SizeDelta does not enter this node's own position; RefreshSize invalidates the subtree if the
  // size really changes.
  RefreshSize();
}

// Reads the parent's cached size, so the parent must be updated first. With anchors 0 and 1,
// SizeDelta -20 and a parent 300 wide, the width is 280.
Vector2 UiRect::ComputeSize() const {
  const UiRect* parent = ParentRect();
  const Vector2 parentSize = parent != nullptr ? parent->_size : Vector2{};
  return _sizeDelta + Vector2::Scale(_anchorMax - _anchorMin, parentSize);
}

Rect UiRect::GetRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }

void UiRect::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const UiRect* parent = ParentRect();
  const float parentSize = parent != nullptr ? On(parent->_size, axis) : 0.0f;
  Vector2 sizeDelta = _sizeDelta;
  // ComputeSize solved for SizeDelta: a size of 200 with anchors 0.25 and 0.75 in a parent of 300
  // needs 200 - 150 = 50.
  On(sizeDelta, axis) = size - parentSize * (On(_anchorMax, axis) - On(_anchorMin, axis));
  SetSizeDelta(sizeDelta);
}

void UiRect::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const Axis axis = (edge == Edge::Left || edge == Edge::Right) ? Axis::Horizontal : Axis::Vertical;
  const bool farEdge = edge == Edge::Right || edge == Edge::Top;
  Vector2 min = _anchorMin;
  Vector2 max = _anchorMax;
  // Equal anchors make the span zero, so SizeDelta below is the whole size on this axis.
  On(min, axis) = On(max, axis) = farEdge ? 1.0f : 0.0f;
  Vector2 position = _anchoredPosition;
  const float pivot = On(_pivot, axis);
  // Places the pivot, not the edge. For the right edge with inset 10, size 40 and pivot 0.5 this
  // gives -30, so the rectangle runs from -50 to -10 relative to that edge.
  On(position, axis) = farEdge ? -inset - size * (1.0f - pivot) : inset + size * pivot;
  Vector2 sizeDelta = _sizeDelta;
  On(sizeDelta, axis) = size;
  // All four at once, so that listeners see one size change.
  _anchorMin = min;
  _anchorMax = max;
  _anchoredPosition = position;
  _sizeDelta = sizeDelta;
  InvalidateWorld();
  RefreshSize();
}

// ---- Local transform ---------------------------------------------------------------------------------

Vector2 UiRect::AnchorReference() const {
  const UiRect* parent = ParentRect();
  if (parent == nullptr) return {};
  const Vector2 parentSize = parent->_size;
  const Vector2 parentMin = -Vector2::Scale(parent->_pivot, parentSize);
  // For a parent 200 wide with its pivot at 0.5, the minimum is -100. Anchors 0 and 1 with this
  // pivot at 0.25 give the fraction 0.25, so the reference point is at -50.
  const Vector2 fraction = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
  return parentMin + Vector2::Scale(parentSize, fraction);
}

Vector3 UiRect::LocalPosition() const { return Vector3(AnchorReference() + _anchoredPosition, _localZ); }

void UiRect::SetLocalPosition(Vector3 position) {
  // Only the offset is stored. If the reference point is at -100, a local x of 30 becomes an
  // anchored x of 130.
  const Vector2 anchored = position.XY() - AnchorReference();
  if (anchored == _anchoredPosition && position.z == _localZ) return;
  _anchoredPosition = anchored;
  _localZ = position.z;
  InvalidateWorld();
}

void UiRect::SetLocalEulerAngles(Vector3 degrees) {
  if (degrees == _localEulerAngles) return;
  // World matrices use z alone, so a change to x or y leaves them valid.
  const bool transformChanges = degrees.z != _localEulerAngles.z;
  _localEulerAngles = degrees;
  if (transformChanges) InvalidateWorld();
}

void UiRect::SetLocalScale(Vector3 scale) {
  if (scale == _localScale) return;
  _localScale = scale;
  InvalidateWorld();
}

// ---- World transform ---------------------------------------------------------------------------------

void UiRect::InvalidateWorld() {
  if (_worldStale) return;  // its subtree is stale already
  // The stack only allocates when some child still holds a fresh matrix.
  std::vector<UiRect*> stack;
  auto mark = [&stack](UiRect& rect) {
    rect._worldStale = true;
    const SceneNode& node = rect.Node();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
      // A child without a rectangle ends the walk on that branch: rectangles below it have no
      // ParentRect and so do not depend on this one.
      UiRect* child = Find(node.Child(i));
      if (child != nullptr && !child->_worldStale) stack.push_back(child);
    }
  };
  mark(*this);
  while (!stack.empty()) {
    UiRect* rect = stack.back();
    stack.pop_back();
    if (!rect->_worldStale) mark(*rect);
  }
}

void UiRect::ComputeWorld() const {
  // The stale chain up to the first fresh ancestor (whose own ancestors are fresh too), then down.
  auto computeOne = [](const UiRect& rect) {
    const AffineMatrix local = AffineMatrix::TRS(rect.LocalPosition(), rect._localEulerAngles.z, rect._localScale);
    if (const UiRect* parent = rect.ParentRect()) {
      rect._localToWorld = parent->_localToWorld * local;
      rect._worldRotationZ = parent->_worldRotationZ + rect._localEulerAngles.z;
      rect._lossyScale = Vector3::Scale(parent->_lossyScale, rect._localScale);
    } else {
      rect._localToWorld = local;
      rect._worldRotationZ = rect._localEulerAngles.z;
      rect._lossyScale = rect._localScale;
    }
    rect._worldStale = false;
    // The inverse is only marked here and computed when WorldToLocal is called, so nodes that
    // never need it do not pay for it.
    rect._inverseStale = true;
  };
  const UiRect* parent = ParentRect();
  // With a fresh parent or none, one step is enough and no chain has to be allocated.
  if (parent == nullptr || !parent->_worldStale) {
    computeOne(*this);
    return;
  }
  std::vector<const UiRect*> chain;
  for (const UiRect* rect = this; rect != nullptr && rect->_worldStale; rect = rect->ParentRect())
    chain.push_back(rect);
  // The chain was gathered from this node upwards, so it is walked backwards to have each parent's
  // matrix ready for its child.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) computeOne(**it);
}

const AffineMatrix& UiRect::LocalToWorld() const {
  if (_worldStale) ComputeWorld();
  return _localToWorld;
}

const AffineMatrix& UiRect::WorldToLocal() const {
  // Must come before the inverse check, because ComputeWorld is what marks the inverse stale; the
  // other way round an outdated inverse could be returned.
  if (_worldStale) ComputeWorld();
  if (_inverseStale) {
    _worldToLocal = _localToWorld.Inverse();
    _inverseStale = false;
  }
  return _worldToLocal;
}

void UiRect::SetWorldPosition(Vector3 position) {
  const UiRect* parent = ParentRect();
  // A top-level node's parent space is world space, so its position is used unchanged.
  SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
}

float UiRect::WorldRotationZ() const {
  if (_worldStale) ComputeWorld();
  // The cached sum is not wrapped, so 350 above and 20 here are stored as 370 and returned as 10.
  return NormalizeDegrees(_worldRotationZ);
}

void UiRect::SetWorldRotationZ(float degrees) {
  const UiRect* parent = ParentRect();
  float above = 0.0f;
  if (parent != nullptr) {
    // The field is read directly, without an accessor that would refresh it, so a stale parent has
    // to be computed first.
    if (parent->_worldStale) parent->ComputeWorld();
    above = parent->_worldRotationZ;
  }
  SetLocalRotationZ(NormalizeDegrees(degrees - above));
}

Vector3 UiRect::LossyScale() const {
  if (_worldStale) ComputeWorld();
  return _lossyScale;
}

std::array<Vector3, 4> UiRect::GetLocalCorners() const {
  const Rect r = GetRect();
  return {Vector3(r.XMin(), r.YMin()), Vector3(r.XMin(), r.YMax()), Vector3(r.XMax(), r.YMax()),
          Vector3(r.XMax(), r.YMin())};
}

std::array<Vector3, 4> UiRect::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  const AffineMatrix& world = LocalToWorld();
  for (Vector3& corner : corners) corner = world.MultiplyPoint(corner);
  return corners;
}

// ---- Hierarchy ---------------------------------------------------------------------------------------

void UiRect::SetParent(SceneNode* parent, ParentMode mode) {
  SceneNode* target = parent != nullptr ? parent : &GetWorld().Root();
  // The world placement is applied from OnParentChanged, as soon as the node hangs under its new
  // parent: later OnParentChanged handlers (a canvas fitting itself, the children) see the final
  // local values.
  if (mode == ParentMode::KeepWorldPosition)
    _pendingPlacement = Placement{WorldPosition(), WorldRotationZ(), LossyScale()};
  // Handlers run during the move and may destroy this rectangle, so the member is touched
  // afterwards only if the reference still holds.
  const Ref<UiRect> self(this);
  Node().SetParent(target);
  if (self) _pendingPlacement.reset();  // a refused move never reached OnParentChanged
}

void UiRect::ApplyPlacement(const Placement& placement) {
  Vector3 local = _localScale;
  if (const UiRect* above = ParentRect()) {
    // A zero scale above cannot be divided out; that axis keeps its local value.
    const Vector3 parentScale = above->LossyScale();
    // The local scale is what remains after the parent's: to keep 3 under a parent scaled by 2, it
    // becomes 1.5.
    if (parentScale.x != 0.0f) local.x = placement.Scale.x / parentScale.x;
    if (parentScale.y != 0.0f) local.y = placement.Scale.y / parentScale.y;
    if (parentScale.z != 0.0f) local.z = placement.Scale.z / parentScale.z;
  } else {
    local = placement.Scale;
  }
  SetLocalScale(local);
  SetWorldRotationZ(placement.RotationZ);
  SetWorldPosition(placement.Position);
}

void UiRect::OnParentChanged() {
  // Drops matrices built on the old parent, and keeps the rule that a stale node has only stale
  // descendants when a fresh subtree lands under a stale parent.
  InvalidateWorld();
  if (_pendingPlacement) {
    const Placement placement = *_pendingPlacement;
    // Cleared before use, so that one move applies the placement once.
    _pendingPlacement.reset();
    ApplyPlacement(placement);
  }
  // The size may follow the new parent, but it does not enter this node's local position, so the
  // placement just restored stays valid.
  RefreshSize();
}

// ---- Dimensions --------------------------------------------------------------------------------------

void UiRect::RefreshSize() {
  if (ComputeSize() == _size) return;
  // First bring every affected size up to date, then tell the listeners, parents first.
  std::vector<UiRect*> changed;
  std::vector<UiRect*> stack{this};
  while (!stack.empty()) {
    UiRect* rect = stack.back();
    stack.pop_back();
    const Vector2 size = rect->ComputeSize();
    // An unchanged size cannot affect anything below, so the walk stops on this branch.
    if (size == rect->_size) continue;
    // Stored before the children are pushed, since their ComputeSize reads it.
    rect->_size = size;
    rect->InvalidateWorld();  // the children's local positions follow this size
    changed.push_back(rect);
    const SceneNode& node = rect->Node();
    // Pushed last to first, so the first child is popped first and the events follow hierarchy
    // order.
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
      UiRect* child = Find(node.Child(i));
      if (child != nullptr && child->Stretches()) stack.push_back(child);
    }
  }
  if (changed.empty()) return;
  // A listener may destroy rectangles that are still waiting for their event, so they are held as
  // references and tested before each call.
  std::vector<Ref<UiRect>> listeners(changed.begin(), changed.end());
  for (const Ref<UiRect>& rect : listeners)
    if (rect) rect->OnDimensionsChanged.Raise();
}

}  // namespace Engine
