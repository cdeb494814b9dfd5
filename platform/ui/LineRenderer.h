// LineRenderer: a polyline drawn as a strip of triangles, as wide as its width and coloured as its
// colour at each point (both go from the start value to the end value along the line's length).
//
// Points are in world space (the default) or, with UseWorldSpace off, in the node's local space. The
// strip is widened across the line in the plane the alignment picks: View faces the camera (which
// looks along +z), TransformZ lies in the plane of the node's own x and y axes. At each point the
// strip is widened across the direction from the point before to the point after it (the first and
// last points use their one segment); points on top of each other keep the direction of the point
// before. A line of fewer than two points draws nothing.
//
// Recording a stroke point by point (SetPositionCount(n + 1), SetPosition(n, p)) costs the same for
// every point however long the line is; baking and drawing cost one pass over the points.
#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vector.h"
#include "platform/ui/Mesh.h"

#include <span>
#include <vector>

namespace Engine {

class Camera;

enum class LineAlignment { View, TransformZ };

class LineRenderer final : public Component {
 public:
  int PositionCount() const { return static_cast<int>(_positions.size()); }
  /// Keeps the first `count` points (new ones at the origin); a negative count is taken as 0.
  void SetPositionCount(int count);
  /// Point `index`; an index outside the line is ignored by SetPosition and gives the origin here.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);
  std::span<const Vector3> GetPositions() const { return _positions; }
  void SetPositions(std::span<const Vector3> positions) { _positions.assign(positions.begin(), positions.end()); }

  bool UseWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool on) { _useWorldSpace = on; }
  LineAlignment Alignment() const { return _alignment; }
  void SetAlignment(LineAlignment alignment) { _alignment = alignment; }

  float StartWidth() const { return _startWidth; }
  float EndWidth() const { return _endWidth; }
  void SetStartWidth(float width) { _startWidth = width; }
  void SetEndWidth(float width) { _endWidth = width; }
  const Color& StartColor() const { return _startColor; }
  const Color& EndColor() const { return _endColor; }
  void SetStartColor(const Color& color) { _startColor = color; }
  void SetEndColor(const Color& color) { _endColor = color; }

  /// The strip as drawn, in world space, written over `mesh`: two vertices per point (right, then left
  /// of the direction of travel), u along the line from 0 to 1, v 0 on the right and 1 on the left.
  void BuildWorldMesh(Mesh& mesh) const;
  /// The strip written over `mesh` as a mesh to put on a node: with `useTransform`, in this node's
  /// local space (a mesh renderer on a node placed like this one draws it where the line is), else
  /// in world space. `camera` is the view the line faces with View alignment (null: the default view;
  /// every view of this engine looks along +z).
  void BakeMesh(Mesh& mesh, const Camera* camera, bool useTransform) const;

 private:
  friend struct UiTypes;  // registers the editor-set fields with the content registry
  std::vector<Vector3> _positions;
  bool _useWorldSpace = true;
  LineAlignment _alignment = LineAlignment::View;
  float _startWidth = 1.0f;
  float _endWidth = 1.0f;
  Color _startColor = Color::White();
  Color _endColor = Color::White();
};

}  // namespace Engine
