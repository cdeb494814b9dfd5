// UiRect: the rectangle transform every scene node carries once the UI layer is installed
// (InstallUi). It places the node in its parent's rectangle by anchors and gives it its own
// rectangle, its local transform (position, rotation about z, scale) and its world transform.
//
// Anchored layout (the usual RectTransform rules):
// - The anchors (AnchorMin, AnchorMax) are fractions of the parent's rectangle. Equal anchors pin the
//   rectangle to one point of the parent and its size is SizeDelta; apart, they stretch it:
//       size = SizeDelta + (AnchorMax − AnchorMin) × parent size      (per axis)
// - The pivot is a fraction of this rectangle; it is the point the node's transform places, rotates
//   and scales about. GetRect() is the rectangle in local space: x = −Pivot.x × width, and so on.
// - AnchoredPosition is the pivot's offset from the anchor reference point, the pivot-weighted point
//   between the anchors:
//       local position.xy = parent rect min + parent size × (AnchorMin + (AnchorMax − AnchorMin) × Pivot)
//                           + AnchoredPosition
//   Setting the local position moves the anchored position and the other way round; the anchored
//   position is what is kept when the parent's size changes. The local z is kept on its own.
// - A node whose parent has no UiRect (a top-level node under the scene root, or the top of a
//   detached tree) sees a zero-size parent rectangle at the origin: its local position is its
//   anchored position and its size is its SizeDelta.
// - Setters keep the other values as they are (as the scripting API does): changing an anchor or the
//   pivot keeps AnchoredPosition and SizeDelta, so the rectangle may move or resize.
//
// Transform: world = parent world × translate(local position) × rotate z (local rotation z, degrees,
// counter-clockwise) × scale(local scale). Rotation about x and y is kept as data only. World matrices
// are computed lazily and cached; a change invalidates the node's subtree, stopping at parts that are
// already invalid, so moving one node and reading every node in a frame stays linear.
//
// Dimensions: the rectangle's size is cached. OnDimensionsChanged is raised when it actually changes
// (SizeDelta, anchors, the parent's size, reparenting, a canvas fitting the screen). A size change
// re-evaluates the children whose anchors stretch, and their stretching children; fixed-size children
// are not touched. Every size in the affected part is updated before any event of that change is
// raised, and the events come in hierarchy order (a parent before its children).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Vector.h"
#include "platform/ui/AffineMatrix.h"
#include "platform/ui/Rect.h"

#include <array>
#include <optional>

namespace Engine {

/// What SetParent keeps: the world placement (position, rotation, scale) or the local values.
enum class ParentMode { KeepWorldPosition, KeepLocal };

/// An axis of the rectangle.
enum class Axis { Horizontal, Vertical };

/// An edge of the parent's rectangle.
enum class Edge { Left, Right, Bottom, Top };

class UiRect final : public Component {
 public:
  /// A new rectangle's SizeDelta (with anchors and pivot at the centre: a 100 × 100 box).
  static constexpr Vector2 DefaultSizeDelta{100.0f, 100.0f};

  UiRect();

  /// The node's rectangle (its layout component). A node made before InstallUi gets one here.
  static UiRect& Of(SceneNode& node);
  /// The node's rectangle, or null when it has none.
  static UiRect* Find(const SceneNode& node);

  // ---- Anchored layout ----
  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }
  /// Sets both anchors with one size evaluation.
  void SetAnchors(Vector2 min, Vector2 max);
  /// The pivot as a fraction of the rectangle; (0.5, 0.5) is the centre.
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot);
  /// The pivot's offset from the anchor reference point, in the parent's local units.
  Vector2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 position);
  /// The size beyond what the anchors span: the whole size for equal anchors.
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 sizeDelta);

  /// The rectangle's size (cached; see the header comment).
  Vector2 Size() const { return _size; }
  /// The rectangle in local space: its minimum corner is −Pivot × Size.
  Rect GetRect() const;
  /// Sets SizeDelta on one axis so that the size on that axis becomes `size`, anchors unchanged.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors the rectangle to one edge of the parent on that edge's axis, `inset` units inside it,
  /// with `size` across that axis; the other axis is unchanged.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // ---- Local transform ----
  /// The pivot's position in the parent's local space; xy follows from the anchored layout.
  Vector3 LocalPosition() const;
  void SetLocalPosition(Vector3 position);
  /// Euler angles in degrees. Only z takes part in the transform; x and y are kept as data.
  Vector3 LocalEulerAngles() const { return _localEulerAngles; }
  void SetLocalEulerAngles(Vector3 degrees);
  void SetLocalRotationZ(float degrees) { SetLocalEulerAngles({_localEulerAngles.x, _localEulerAngles.y, degrees}); }
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale);

  // ---- World transform ----
  /// The local-to-world matrix (cached until something above or here changes).
  const AffineMatrix& LocalToWorld() const;
  /// Its inverse (cached as well: pointer raycasts ask for it for every target on every move).
  const AffineMatrix& WorldToLocal() const;
  /// The pivot's world position.
  Vector3 WorldPosition() const { return LocalToWorld().Translation; }
  /// Moves the node so that its pivot lands on `position`, through the local position.
  void SetWorldPosition(Vector3 position);
  /// The sum of the local z rotations from the top down, in [0, 360).
  float WorldRotationZ() const;
  /// Sets the local z rotation so that WorldRotationZ becomes `degrees` (normalised to [0, 360)).
  void SetWorldRotationZ(float degrees);
  /// The product, axis by axis, of the local scales from the top down. Exact unless an ancestor
  /// with a non-uniform scale is rotated against a descendant: the world matrix then shears, which no
  /// per-axis scale can express. Mirroring (negative scales) keeps its sign.
  Vector3 LossyScale() const;

  Vector3 TransformPoint(Vector3 localPoint) const { return LocalToWorld().MultiplyPoint(localPoint); }
  Vector3 InverseTransformPoint(Vector3 worldPoint) const { return WorldToLocal().MultiplyPoint(worldPoint); }
  Vector3 TransformVector(Vector3 localVector) const { return LocalToWorld().MultiplyVector(localVector); }
  Vector3 InverseTransformVector(Vector3 worldVector) const { return WorldToLocal().MultiplyVector(worldVector); }

  /// The rectangle's corners in local space (z = 0): bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  /// The same corners in world space, same order.
  std::array<Vector3, 4> GetWorldCorners() const;

  // ---- Hierarchy ----
  /// The parent's rectangle, or null for a top-level node (see the header comment).
  UiRect* ParentRect() const;
  /// Moves the node under `parent` (the scene root when null), as the last child, through
  /// SceneNode::SetParent. KeepWorldPosition then recomputes the local position, rotation and scale
  /// from the new parent's world transform so that the world position, rotation and lossy scale stay
  /// (SizeDelta and anchors are kept, so a stretching rectangle takes the new parent's size);
  /// KeepLocal keeps every local value. A refused move (under its own descendant) changes nothing.
  /// The new local values are set in this rect's OnParentChanged, before the size is re-evaluated
  /// and before the handlers of later components and of the children run (InstallUi makes the rect
  /// a node's first component); a root canvas that fits itself there has the last word.
  void SetParent(SceneNode* parent, ParentMode mode);

  /// Raised after the rectangle's size changed (see the header comment).
  Event<> OnDimensionsChanged;

 protected:
  void OnParentChanged() override;

 private:
  Vector2 ComputeSize() const;
  Vector2 AnchorReference() const;  // in the parent's local space
  bool Stretches() const { return _anchorMin.x != _anchorMax.x || _anchorMin.y != _anchorMax.y; }
  // Re-evaluates the size here and in the stretching part below; raises the events of what changed.
  void RefreshSize();
  // Marks the world matrices of this subtree as stale.
  void InvalidateWorld();
  void ComputeWorld() const;

  // A world placement kept across a move by SetParent.
  struct Placement {
    Vector3 Position;
    float RotationZ = 0.0f;
    Vector3 Scale;
  };
  void ApplyPlacement(const Placement& placement);

  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition;
  Vector2 _sizeDelta = DefaultSizeDelta;
  float _localZ = 0.0f;
  Vector3 _localEulerAngles;
  Vector3 _localScale = Vector3::One();

  Vector2 _size = DefaultSizeDelta;  // cached: sizeDelta + anchor span × parent size

  // Lazily computed world state. Invariant: a stale node has only stale descendants.
  mutable AffineMatrix _localToWorld;
  mutable float _worldRotationZ = 0.0f;  // sum of local z rotations, not normalised
  mutable Vector3 _lossyScale = Vector3::One();
  mutable bool _worldStale = true;
  mutable AffineMatrix _worldToLocal;  // the inverse of _localToWorld once _inverseStale is false
  mutable bool _inverseStale = true;

  std::optional<Placement> _pendingPlacement;  // set only while SetParent moves the node
};

}  // namespace Engine
