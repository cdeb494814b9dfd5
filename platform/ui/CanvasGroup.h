// CanvasGroup: settings that apply to a node and everything below it at once: a fade (alpha), whether
// its graphics can be hit by the pointer (blocks raycasts) and whether its buttons respond
// (interactable).
//
// Groups combine down the hierarchy: a node's effective alpha is the product of the alphas of the
// groups on it and its ancestors, and it blocks raycasts / is interactable only when all of them do.
// A group with IgnoreParentGroups cuts the chain: groups above its node no longer count. Only groups
// whose own enabled flag is on take part. The static helpers compute those effective values; input
// dispatch, buttons and the renderer use them.
#pragma once

#include "platform/scene/Component.h"

namespace Engine {

class SceneNode;

class CanvasGroup : public Component {
 public:
  /// Opacity multiplier for everything below, in [0, 1] (1 by default); set values are clamped and
  /// NaN is taken as 0.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);

  /// When off, no graphic under this group is hit by the pointer (touches pass through to what lies
  /// behind). On by default.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool on);

  /// When off, no button under this group responds to clicks. On by default.
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }

  /// When on, groups on the ancestors of this group's node are not taken into account. Off by default.
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool on);

  /// The product of the alphas of the groups that apply to `node` (1 with none).
  static float EffectiveAlpha(const SceneNode& node);
  /// True unless some group that applies to `node` has BlocksRaycasts off.
  static bool EffectiveBlocksRaycasts(const SceneNode& node);
  /// True unless some group that applies to `node` has Interactable off.
  static bool EffectiveInteractable(const SceneNode& node);

 private:
  friend struct UiTypes;  // registers the editor-set fields with the content registry
  float _alpha = 1.0f;
  bool _blocksRaycasts = true;
  bool _interactable = true;
  bool _ignoreParentGroups = false;
};

}  // namespace Engine
