/*
 * Reads animation curves and animator controllers from JSON and registers the animation types with
 * the content registry. A curve is a shape name, a shape object or a list of keys, and the codec
 * hands each form to its own reader. Problems are collected in the ReadContext instead of being
 * thrown, so the readers compare the error count before and after a step to learn whether it
 * succeeded, and assign the curve only if it did. A controller asset is checked by building a
 * trial controller and mapping its faults to places in the JSON; the shared controller is built on
 * first use. Checks that depend on other parts of a node are deferred.
 */
#include "platform/ui/AnimationContent.h"

#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/ui/CanvasGroup.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace Engine {
namespace {

// The named shapes, between (t0, v0) and (t1, v1). Ease-in is s², ease-out 2s − s² in the unit
// parameter s; ease-in-out is the smooth step with flat ends.
enum class CurveShape { Linear, EaseIn, EaseOut, EaseInOut };
// The one table behind both the name lookup and the list of valid names in error messages, so a
// shape added here shows up in both. MakeShape needs a matching case, as it treats whatever is
// left at its end as ease-out.
constexpr std::array<std::pair<std::string_view, CurveShape>, 4> CurveShapes{{{"linear", CurveShape::Linear},
                                                                              {"ease-in", CurveShape::EaseIn},
                                                                              {"ease-out", CurveShape::EaseOut},
                                                                              {"ease-in-out", CurveShape::EaseInOut}}};

// The match is exact and case-sensitive: "Linear" finds nothing.
std::optional<CurveShape> ShapeByName(std::string_view name) {
  for (const auto& [shapeName, shape] : CurveShapes)
    if (shapeName == name) return shape;
  return std::nullopt;
}

std::string ShapeNames() {
  std::string names;
  for (const auto& [name, shape] : CurveShapes) names += fmt::format("{}\"{}\"", names.empty() ? "" : ", ", name);
  return names;
}

AnimationCurve MakeShape(CurveShape shape, float t0, float v0, float t1, float v1) {
  // Equal times are caught here because the slope below divides by t1 - t0.
  if (t0 == t1 || shape == CurveShape::Linear) return AnimationCurve::Linear(t0, v0, t1, v1);
  if (shape == CurveShape::EaseInOut) return AnimationCurve::EaseInOut(t0, v0, t1, v1);
  // The derivative of s² at s = 1 is 2, as is that of 2s − s² at s = 0; scaling by the value range
  // over the time range turns it into a tangent. From (0, 0) to (2, 3) it is 2 · 3 / 2 = 3.
  const float slope = 2.0f * (v1 - v0) / (t1 - t0);
  // Ease-in leaves its first key flat and arrives at the last with the full slope. Ease-out below
  // is the mirror image, so the slope sits on the outgoing side of its first key. The tangents
  // facing outwards are 0 in both.
  if (shape == CurveShape::EaseIn) return AnimationCurve({Keyframe{t0, v0, 0.0f, 0.0f}, Keyframe{t1, v1, slope, 0.0f}});
  return AnimationCurve({Keyframe{t0, v0, 0.0f, slope}, Keyframe{t1, v1, 0.0f, 0.0f}});
}

// A key as written: its tangents only when the file gives them.
struct WrittenKey {
  float Time = 0.0f;
  float Value = 0.0f;
  // Empty means left out, which is not the same as 0: a written 0 makes the curve flat at the key,
  // a missing tangent is worked out from the neighbours.
  std::optional<float> In, Out;
};

// Reads one key in either form. It returns true only if the key added no error; on false the key
// may be partly filled and its Time and Value are not set.
bool ReadKey(const nlohmann::json& value, ReadContext& context, WrittenKey& key) {
  const auto before = context.Errors().size();
  const auto number = [&](const nlohmann::json& item, std::optional<float>& slot) {
    float read = 0.0f;
    const auto errors = context.Errors().size();
    FieldCodec<float>::Read(item, read, context);
    // The slot is filled only when the codec reported nothing, so an empty slot means either not
    // given or not readable.
    if (context.Errors().size() == errors) slot = read;
  };
  std::optional<float> time, valueRead;
  if (value.is_array()) {
    // Three numbers are refused, since it would be unclear which tangent is meant. The object form
    // names its members and can give just one.
    if (value.size() != 2 && value.size() != 4) {
      context.Error(fmt::format("a key is [time, value] or [time, value, inTangent, outTangent], found {} numbers",
                                value.size()));
      return false;
    }
    number(value[0], time);
    number(value[1], valueRead);
    if (value.size() == 4) {
      number(value[2], key.In);
      number(value[3], key.Out);
    }
  } else if (value.is_object()) {
    for (const auto& [name, item] : value.items()) {
      auto step = context.Enter(name);
      if (name == "time")
        number(item, time);
      else if (name == "value")
        number(item, valueRead);
      else if (name == "inTangent")
        number(item, key.In);
      else if (name == "outTangent")
        number(item, key.Out);
      else
        context.Error(fmt::format("unknown key member \"{}\" (time, value, inTangent, outTangent)", name));
    }
    // Reported only if the members themselves raised no error. Otherwise a "time" that is present
    // but not a number would be reported twice, the second time wrongly as missing.
    if (context.Errors().size() == before && (!time || !valueRead))
      context.Error("a key needs a \"time\" and a \"value\"");
  } else {
    context.Error(fmt::format("expected a key [time, value] or {{\"time\", \"value\"}}, found {}", value.type_name()));
    return false;
  }
  // Past this point both optionals hold a value: each failed number has added an error, and an
  // absent one was reported above.
  if (context.Errors().size() != before) return false;
  key.Time = *time;
  key.Value = *valueRead;
  return true;
}

// Reads a list of keys in two passes: first every key and the order of their times, then the
// tangents, which need both neighbours. The output keeps its old curve when anything is wrong.
void ReadKeyList(const nlohmann::json& value, AnimationCurve& out, ReadContext& context) {
  if (value.empty()) {
    context.Error("a curve needs at least one key");
    return;
  }
  const auto before = context.Errors().size();
  std::vector<WrittenKey> written(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    auto step = context.Enter(i);
    // A bad key does not end the loop, so the mistakes in later keys are reported in the same run.
    if (!ReadKey(value[i], context, written[i])) continue;
    // After the first error the order is no longer compared, because the previous key may have
    // failed to read and would still have the time 0.
    if (i == 0 || context.Errors().size() != before) continue;
    const float previous = written[i - 1].Time;
    if (written[i].Time == previous)
      context.Error(fmt::format("key {} has the same time ({}) as key {}", i, written[i].Time, i - 1));
    else if (written[i].Time < previous)
      context.Error(fmt::format("key {} (time {}) comes before key {} (time {}): keys are listed in time order", i,
                                written[i].Time, i - 1, previous));
  }
  // The slopes below rely on this: without errors, neighbouring keys have passed both time
  // comparisons, so the divisor is not zero.
  if (context.Errors().size() != before) return;
  // Left-out tangents follow the straight lines to the neighbours.
  const auto slope = [&](std::size_t a, std::size_t b) {
    return (written[b].Value - written[a].Value) / (written[b].Time - written[a].Time);
  };
  std::vector<Keyframe> keys;
  keys.reserve(written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    // The incoming tangent is the slope from the previous key. The first key has none and borrows
    // the slope to the next, and a single key gets 0. For keys (0, 0), (1, 2), (3, 3) the slopes
    // are 2 and 0.5: the first key gets 2 on both sides, the middle one 2 in and 0.5 out, the last
    // 0.5 on both sides.
    const float in = i > 0 ? slope(i - 1, i) : (i + 1 < written.size() ? slope(i, i + 1) : 0.0f);
    const float after = i + 1 < written.size() ? slope(i, i + 1) : in;
    // A written tangent wins over the computed one, separately for each side.
    keys.push_back(
        Keyframe{written[i].Time, written[i].Value, written[i].In.value_or(in), written[i].Out.value_or(after)});
  }
  out = AnimationCurve(std::move(keys));
}

void ReadShapeObject(const nlohmann::json& value, AnimationCurve& out, ReadContext& context) {
  const auto before = context.Errors().size();
  std::optional<CurveShape> shape;
  // Both points are time, then value. Left out, they span the unit square from (0, 0) to (1, 1),
  // the same range a bare shape name gets.
  float from[2] = {0, 0};
  float to[2] = {1, 1};
  for (const auto& [name, item] : value.items()) {
    auto step = context.Enter(name);
    if (name == "shape") {
      if (!context.Expect(item, nlohmann::json::value_t::string, "a shape name")) continue;
      shape = ShapeByName(item.get_ref<const std::string&>());
      if (!shape)
        context.Error(
            fmt::format("\"{}\" is not a curve shape ({})", item.get_ref<const std::string&>(), ShapeNames()));
    } else if (name == "from" || name == "to") {
      float* point = name == "from" ? from : to;
      ReadNumbers(item, context, point, 2, 2, "tv");
    } else {
      context.Error(fmt::format("unknown curve member \"{}\" (shape, from, to)", name));
    }
  }
  if (context.Errors().size() != before) return;
  // Checked only after the members read without errors, so a misspelt shape name is not also
  // reported as a missing one.
  if (!shape) {
    context.Error("a shaped curve needs a \"shape\"");
    return;
  }
  // Written as a negation so that NaN is refused too. Moving only the start can trip this: "from":
  // [1, 0] with the default end compares 1 with 1 and fails, although no "to" was written.
  if (!(to[0] > from[0])) {
    auto step = context.Enter("to");
    context.Error(fmt::format("the curve ends at time {}, not after its start at {}", to[0], from[0]));
    return;
  }
  out = MakeShape(*shape, from[0], from[1], to[0], to[1]);
}

}  // namespace

void FieldCodec<AnimationCurve>::Read(const nlohmann::json& value, AnimationCurve& out, ReadContext& context) {
  if (value.is_string()) {
    const auto shape = ShapeByName(value.get_ref<const std::string&>());
    if (!shape) {
      context.Error(fmt::format("\"{}\" is not a curve shape ({})", value.get_ref<const std::string&>(), ShapeNames()));
      return;
    }
    // A bare name gives the curve from (0, 0) to (1, 1), so "ease-in" ends with an incoming
    // tangent of 2.
    out = MakeShape(*shape, 0.0f, 0.0f, 1.0f, 1.0f);
  } else if (value.is_array()) {
    ReadKeyList(value, out, context);
  } else if (value.is_object()) {
    ReadShapeObject(value, out, context);
  } else {
    context.Error(
        fmt::format("expected a curve: a shape name, {{\"shape\", \"from\", \"to\"}} or a list of keys, "
                    "found {}",
                    value.type_name()));
  }
}

// Built on the first call and then kept, so everything that refers to this asset shares one
// immutable controller. The fields must be complete by then: later changes to them do not reach a
// controller that already exists.
const std::shared_ptr<const AnimatorController>& AnimatorControllerAsset::Controller() const {
  if (!_controller) _controller = std::make_shared<const AnimatorController>(_name, _layers, _triggers);
  return _controller;
}

void FieldCodec<std::shared_ptr<const AnimatorController>>::Read(const nlohmann::json& value,
                                                                 std::shared_ptr<const AnimatorController>& out,
                                                                 ReadContext& context) {
  // Cleared first, so a reference that cannot be resolved leaves null and not the controller from
  // before.
  out = nullptr;
  // The static cast does no check of its own; it relies on the type passed to ReadAssetReference.
  auto asset = std::static_pointer_cast<const AnimatorControllerAsset>(
      ReadAssetReference(value, context, typeid(AnimatorControllerAsset)));
  if (asset) out = asset->Controller();
}

void CheckAnimatorKnows(ReadContext& context, std::function<const Animator*()> find,
                        std::span<const std::string_view> triggers, std::string_view firstLayerState) {
  // The animator is looked up when the deferred check runs, not now, as it may not be set yet. The
  // state name is copied, but the trigger names are kept as views: their characters must live
  // until the check has run, as string literals do.
  context.Defer([find = std::move(find), wanted = std::vector<std::string_view>(triggers.begin(), triggers.end()),
                 state = std::string(firstLayerState)](SceneNode&) -> std::string {
    const Animator* animator = find();
    // Without an animator or controller there is nothing to compare with, and the empty text
    // stands for no complaint.
    if (animator == nullptr || !animator->Controller()) return {};
    const AnimatorController& controller = *animator->Controller();
    std::string missing;
    for (const auto& trigger : controller.UnknownTriggers(wanted))
      missing += fmt::format("{}\"{}\"", missing.empty() ? "" : ", ", trigger);
    if (!missing.empty())
      return fmt::format("the animator's controller \"{}\" has no trigger {}", controller.Name(), missing);
    // An empty state name means that the caller asks for no particular state. The 0 is the index
    // of the first layer; states on other layers do not count.
    if (!state.empty() && controller.FindState(0, state) < 0)
      return fmt::format("the animator's controller \"{}\" has no state \"{}\" on its first layer", controller.Name(),
                         state);
    return {};
  });
}

/// Reaches the private members of the controller asset and the Animator.
struct AnimationContent {
  // Where a fault the controller found lies in the asset's JSON, below the asset.
  static void ReportFaults(const AnimatorControllerAsset& asset, ReadContext& context) {
    // Ends here, since without layers there is nothing further to examine.
    if (asset._layers.empty()) {
      auto step = context.Enter("_layers");
      context.Error("a controller needs at least one layer");
      return;
    }
    // Each layer without states is reported, and the trial build below still runs to find the
    // faults of the others.
    for (std::size_t l = 0; l < asset._layers.size(); ++l)
      if (asset._layers[l].States.empty()) {
        auto layers = context.Enter("_layers");
        auto layer = context.Enter(l);
        context.Error(fmt::format("layer {} has no state: a layer needs at least one", l));
      }
    using Member = AnimatorController::Fault::Member;
    // A throwaway controller, built only for the faults its construction records. Using
    // asset.Controller() would instead fill the asset's cache during the check.
    const AnimatorController built(asset._name, asset._layers, asset._triggers);
    for (const auto& fault : built.Faults()) {
      auto layers = context.Enter("_layers");
      auto layer = context.Enter(fault.Layer);
      // A default state belongs to the layer itself, so it is handled before the code below that
      // needs an index into a list.
      if (fault.What == Member::DefaultState) {
        auto step = context.Enter("_defaultState");
        context.Error(fault.Message);
        continue;
      }
      const bool isState =
          fault.What == Member::StateName || fault.What == Member::StateLength || fault.What == Member::StateSpeed;
      // The index counts within the list chosen here. A From fault with layer 0 and index 2 is
      // reported at _layers, 0, _transitions, 2, _from.
      auto list = context.Enter(isState ? "_states" : "_transitions");
      auto item = context.Enter(fault.Index);
      // Stays null for a condition fault, which has no single member to point to and is reported
      // at the transition as a whole.
      const char* member = nullptr;
      switch (fault.What) {
        case Member::StateName:
          member = "_name";
          break;
        case Member::StateLength:
          member = "_length";
          break;
        case Member::StateSpeed:
          member = "_speed";
          break;
        case Member::From:
          member = "_from";
          break;
        case Member::To:
          member = "_to";
          break;
        case Member::ExitTime:
          member = "_exitTime";
          break;
        // Default-state faults have already left the loop through continue; the label is here so
        // that the switch names this enumerator too.
        case Member::DefaultState:
        case Member::Condition:
          break;
      }
      if (member == nullptr) {
        context.Error(fault.Message);
      } else {
        auto step = context.Enter(member);
        context.Error(fault.Message);
      }
    }
  }

  static void Register(Registry& registry) {
    registry.Record<AnimatorState>("AnimatorState")
        .Field("_name", &AnimatorState::Name)
        .Field("_length", &AnimatorState::Length)
        .Field("_loop", &AnimatorState::Loop)
        .Field("_speed", &AnimatorState::Speed)
        .FieldReadBy("_tracks", [](AnimatorState& state, const nlohmann::json& value, ReadContext& context) {
          // Read as a map first, so the tracks end up sorted by property name, whatever their
          // order in the file.
          std::map<std::string, AnimationCurve> tracks;
          FieldCodec<std::map<std::string, AnimationCurve>>::Read(value, tracks, context);
          state.Tracks.clear();
          for (auto& [property, curve] : tracks) {
            // An unknown property is reported and skipped, while the remaining ones are still
            // added.
            if (!IsAnimatedProperty(property)) {
              auto step = context.Enter(property);
              std::string known;
              for (std::string_view name : AnimatedProperties)
                known += fmt::format("{}{}", known.empty() ? "" : ", ", name);
              context.Error(fmt::format("an animator cannot animate \"{}\" ({})", property, known));
              continue;
            }
            state.Tracks.push_back(AnimatorTrack{property, std::move(curve)});
          }
        });
    registry.Record<AnimatorTransition>("AnimatorTransition")
        .Field("_fromAnyState", &AnimatorTransition::FromAnyState)
        .Field("_from", &AnimatorTransition::From)
        .Field("_to", &AnimatorTransition::To)
        .Field("_trigger", &AnimatorTransition::Trigger)
        .FieldReadBy("_exitTime",
                     [](AnimatorTransition& transition, const nlohmann::json& value, ReadContext& context) {
                       const auto before = context.Errors().size();
                       FieldCodec<float>::Read(value, transition.ExitTime, context);
                       // An exit time counts only if its number was read without an error. A
                       // transition that omits the member keeps its initial HasExitTime, because
                       // this reader fills it in only when given a value.
                       transition.HasExitTime = context.Errors().size() == before;
                     })
        .Field("_canTransitionToSelf", &AnimatorTransition::CanTransitionToSelf)
        .Check([](const AnimatorTransition& transition, ReadContext& context) {
          // The two ways to name a source exclude each other: with any state as the source, a
          // named one would be contradictory.
          if (transition.FromAnyState && !transition.From.empty()) {
            auto step = context.Enter("_from");
            context.Error("a transition from any state names no \"_from\"");
          } else if (!transition.FromAnyState && !transition.CanTransitionToSelf) {
            auto step = context.Enter("_canTransitionToSelf");
            context.Error("only a transition from any state can lead to its own state");
          }
        });
    registry.Record<AnimatorLayer>("AnimatorLayer")
        .Field("_name", &AnimatorLayer::Name)
        .Field("_defaultState", &AnimatorLayer::DefaultState)
        .Field("_states", &AnimatorLayer::States)
        .Field("_transitions", &AnimatorLayer::Transitions);
    registry.Asset<AnimatorControllerAsset>("AnimatorController")
        .Field("_name", &AnimatorControllerAsset::_name)
        .Field("_triggers", &AnimatorControllerAsset::_triggers)
        .Field("_layers", &AnimatorControllerAsset::_layers)
        .Check([](const AnimatorControllerAsset& asset, ReadContext& context) { ReportFaults(asset, context); });
    registry.Component<Animator>("Animator")
        .FieldReadBy("_controller", &ReadController)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Check([](const Animator& animator, ReadContext& context) {
          // A CanvasGroup added after the animator is there once the node is whole.
          context.Defer([&animator](SceneNode&) -> std::string {
            // The lambda holds the animator by reference, so the animator must still exist when
            // the deferred check runs. Only the first "alpha" track is reported, as one
            // CanvasGroup on the node settles all of them.
            if (!animator.Controller() || animator.GetComponent<CanvasGroup>() != nullptr) return {};
            for (const auto& layer : animator.Controller()->Layers())
              for (const auto& state : layer.States)
                for (const auto& track : state.Tracks)
                  if (track.Property == "alpha")
                    return fmt::format("state \"{}\" animates \"alpha\", which needs a CanvasGroup on the node",
                                       state.Name);
            return {};
          });
        });
  }

  static void ReadController(Animator& animator, const nlohmann::json& value, ReadContext& context) {
    // Read into a local first, then moved into the animator. After a failed read this is null,
    // which also replaces a controller set earlier.
    std::shared_ptr<const AnimatorController> controller;
    FieldCodec<std::shared_ptr<const AnimatorController>>::Read(value, controller, context);
    animator._controller = std::move(controller);
    // The node's rect may not be read yet: its values are taken as the rest values on the first frame.
    animator.ResetToDefaults(false);
  }
};

// The entry point for the registry: the animator's components and records can be read from content
// only after this call.
void RegisterAnimationTypes(Registry& registry) { AnimationContent::Register(registry); }

}  // namespace Engine
