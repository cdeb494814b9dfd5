// AnimationContent: animation curves and animator controllers as content writes them.
//
// A curve (an AnimationCurve field, or a state's track) is one of
//   "linear" | "ease-in" | "ease-out" | "ease-in-out"      from 0 to 1 over the times 0..1
//   {"shape": "ease-in-out", "from": [t0, v0], "to": [t1, v1]}   one of those shapes between two keys
//   [[t, v], [t, v, inTangent, outTangent], {"time": t, "value": v, "inTangent": .., "outTangent": ..}, ...]
// Keys are listed in time order, each later than the one before (unsorted or repeated times are
// errors, never silently reordered); a curve has at least one key. A key that leaves out its
// tangents gets the slopes of the straight lines to its neighbours, so a list of [t, v] pairs is a
// polyline. Tangents are value units per time unit, as AnimationCurve takes them.
//
// An animator controller is an asset, in its own file (shared by every animator that names the file)
// or inline:
//   { "type": "AnimatorController", "_name": "Building", "_triggers": ["Hide"],
//     "_layers": [ { "_name": "Base", "_defaultState": "Idle",
//                    "_states": [ { "_name": "Build", "_length": 0.6, "_loop": false, "_speed": 1,
//                                   "_tracks": { "scale": <curve>, "alpha": <curve> } }, ... ],
//                    "_transitions": [ { "_fromAnyState": true, "_to": "Build", "_trigger": "Build" },
//                                      { "_from": "Build", "_to": "Completed", "_exitTime": 1 }, ... ] } ] }
// with the meaning of Animator.h. `_triggers` declares triggers no transition uses. A transition
// has an exit time exactly when it names one. Track names are the animated properties of Animator.h.
// Faults the controller finds in the data (unknown states, repeated state names, a transition with
// neither trigger nor exit time, bad numbers) are errors at the member that causes them. An Animator
// names its controller in its `_controller` field.
#pragma once

#include "platform/content/FieldCodec.h"
#include "platform/ui/AnimationCurve.h"
#include "platform/ui/Animator.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Registry;

/// The content form of an AnimatorController: its data as the file gives it, made into the shared
/// controller on first use.
class AnimatorControllerAsset {
 public:
  /// The controller every animator naming this asset shares. Built once, on the first call (content
  /// is read on the main thread).
  const std::shared_ptr<const AnimatorController>& Controller() const;

 private:
  friend struct AnimationContent;
  std::string _name;
  std::vector<std::string> _triggers;
  std::vector<AnimatorLayer> _layers;
  mutable std::shared_ptr<const AnimatorController> _controller;
};

/// Registers the controller asset, its layer, state and transition records and the Animator's
/// `_controller` field (called by RegisterUiTypes).
void RegisterAnimationTypes(Registry& registry);

template <>
struct FieldCodec<AnimationCurve> {
  static void Read(const nlohmann::json& value, AnimationCurve& out, ReadContext& context);
};

template <>
struct FieldCodec<std::shared_ptr<const AnimatorController>> {
  static void Read(const nlohmann::json& value, std::shared_ptr<const AnimatorController>& out, ReadContext& context);
};

/// For a component's Check: once the content's references are resolved, reports at the current
/// pointer when the animator that `find` returns has a controller that lacks one of `triggers`, or
/// (when `firstLayerState` is given) has no such state on its first layer. Without an animator or a
/// controller there is nothing to check: the component's triggers then do nothing.
void CheckAnimatorKnows(ReadContext& context, std::function<const Animator*()> find,
                        std::span<const std::string_view> triggers, std::string_view firstLayerState = {});

}  // namespace Engine
