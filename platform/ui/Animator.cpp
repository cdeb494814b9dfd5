/*
 * Resolves authored layers into integer indices once, in the controller's constructor, then runs
 * each animator's own layer clocks and trigger flags against that constant data. On a frame,
 * Update scales the time and Advance moves the layer clocks and follows links; EvaluateTracks then
 * rebuilds the value map and ApplyTracks copies it to the node. ResetToDefaults sizes the layer
 * and trigger vectors from the controller, so it has to run when the controller changes, or the
 * stored indices would refer to the old one. Play joins this path at evaluation, without looking
 * at links or triggers.
 */
#include "platform/ui/Animator.h"

#include "platform/scene/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Slack on "normalized time reached the exit time": summed frame times that add up to a state's
// length fall short of it by rounding (30 frames of 1/60 s sum to 0.49999999999999994).
constexpr float ExitTimeSlack = 1e-6f;

}  // namespace

// Exact, case-sensitive match. A track under another name still gets an entry in TrackValues, but
// ApplyTracks writes nothing for it.
bool IsAnimatedProperty(std::string_view property) {
  return std::find(std::begin(AnimatedProperties), std::end(AnimatedProperties), property) !=
         std::end(AnimatedProperties);
}

// ---- AnimatorController ------------------------------------------------------------------------------

AnimatorController::AnimatorController(std::string name, std::vector<AnimatorLayer> layers,
                                       std::vector<std::string> extraTriggers)
    : _name(std::move(name)), _layers(std::move(layers)) {
  // The message is copied into _problems before it is moved into the Fault; the other order would
  // store a moved-from string.
  const auto fault = [&](std::size_t layer, std::size_t index, Fault::Member what, std::string message) {
    _problems.push_back(message);
    _faults.push_back(Fault{layer, index, what, std::move(message)});
  };
  // Returns the trigger's id, or -1 for an empty name, which a Link reads as "no trigger". The
  // list only grows, so ids handed out earlier stay valid: with "Hide" declared, a transition on
  // "Build" gets 1 and a later one on "Hide" gets 0 again.
  const auto addTrigger = [&](const std::string& trigger) {
    if (trigger.empty()) return -1;
    const auto it = std::find(_triggers.begin(), _triggers.end(), trigger);
    if (it != _triggers.end()) return static_cast<int>(it - _triggers.begin());
    _triggers.push_back(trigger);
    return static_cast<int>(_triggers.size() - 1);
  };
  for (const auto& trigger : extraTriggers) addTrigger(trigger);

  _links.resize(_layers.size());
  _defaults.resize(_layers.size(), -1);
  for (std::size_t l = 0; l < _layers.size(); ++l) {
    AnimatorLayer& layer = _layers[l];
    const std::string where = fmt::format("layer {} (\"{}\")", l, layer.Name);

    for (std::size_t s = 0; s < layer.States.size(); ++s) {
      AnimatorState& state = layer.States[s];
      // FindState returns the first match, so a repeat finds a smaller index than its own: in
      // Idle, Build, Idle the state at 2 finds 0. The repeat stays in the list, keeping indices
      // unchanged, but lookups by name reach the first one.
      if (static_cast<std::size_t>(FindState(l, state.Name)) != s)
        fault(l, s, Fault::Member::StateName, fmt::format("{}: state \"{}\" is defined twice", where, state.Name));
      // The negated comparison also catches NaN, which fails every ordered comparison; isfinite
      // catches infinity.
      if (!(state.Length >= 0.0f) || !std::isfinite(state.Length)) {
        fault(l, s, Fault::Member::StateLength,
              fmt::format("{}: state \"{}\" has length {}", where, state.Name, state.Length));
        state.Length = 0.0f;
      }
      // A negative speed is accepted here: it runs the state's clock backwards, and Advance stops
      // it at 0.
      if (!std::isfinite(state.Speed)) {
        fault(l, s, Fault::Member::StateSpeed,
              fmt::format("{}: state \"{}\" has speed {}", where, state.Name, state.Speed));
        state.Speed = 1.0f;
      }
    }

    if (!layer.States.empty()) {
      _defaults[l] = layer.DefaultState.empty() ? 0 : FindState(l, layer.DefaultState);
      // Falling back to the first state keeps a layer that has states from ending up with none; -1
      // is left for layers without states, which Advance skips.
      if (_defaults[l] < 0) {
        fault(l, 0, Fault::Member::DefaultState,
              fmt::format("{}: default state \"{}\" does not exist", where, layer.DefaultState));
        _defaults[l] = 0;
      }
    } else if (!layer.DefaultState.empty()) {
      fault(l, 0, Fault::Member::DefaultState,
            fmt::format("{}: default state \"{}\" does not exist", where, layer.DefaultState));
    }

    for (std::size_t t = 0; t < layer.Transitions.size(); ++t) {
      const AnimatorTransition& transition = layer.Transitions[t];
      const std::string what = fmt::format("{}, transition {}", where, t);
      Link link;
      link.From = transition.FromAnyState ? -1 : FindState(l, transition.From);
      link.To = FindState(l, transition.To);
      // FindState's -1 for an unknown name equals the any-state marker, so the flag must be tested
      // too. Otherwise a misspelt from-state would turn into a transition out of every state.
      if (!transition.FromAnyState && link.From < 0) {
        fault(l, t, Fault::Member::From, fmt::format("{}: from-state \"{}\" does not exist", what, transition.From));
        continue;
      }
      if (link.To < 0) {
        fault(l, t, Fault::Member::To, fmt::format("{}: to-state \"{}\" does not exist", what, transition.To));
        continue;
      }
      // With neither condition, nothing in Advance would hold the link back and it would be taken
      // as soon as its from-state was current.
      if (transition.Trigger.empty() && !transition.HasExitTime) {
        fault(l, t, Fault::Member::Condition, fmt::format("{}: needs a trigger or an exit time", what));
        continue;
      }
      if (transition.HasExitTime && !(transition.ExitTime >= 0.0f && std::isfinite(transition.ExitTime))) {
        fault(l, t, Fault::Member::ExitTime, fmt::format("{}: exit time {} is not a time", what, transition.ExitTime));
        continue;
      }
      // Registered only after the checks above, so a trigger named solely by a dropped transition
      // stays unknown to TriggerId.
      link.Trigger = addTrigger(transition.Trigger);
      link.HasExitTime = transition.HasExitTime;
      link.ExitTime = transition.ExitTime;
      link.CanTransitionToSelf = transition.CanTransitionToSelf;
      _links[l].push_back(link);
    }
    // Any-state transitions are checked first; keep each group in list order.
    std::stable_partition(_links[l].begin(), _links[l].end(), [](const Link& link) { return link.From < 0; });
  }
}

// A name repeated in the input is repeated in the result.
std::vector<std::string> AnimatorController::UnknownTriggers(std::span<const std::string_view> triggers) const {
  std::vector<std::string> unknown;
  for (std::string_view trigger : triggers)
    if (TriggerId(trigger) < 0) unknown.emplace_back(trigger);
  return unknown;
}

int AnimatorController::TriggerId(std::string_view name) const {
  const auto it = std::find(_triggers.begin(), _triggers.end(), name);
  return it == _triggers.end() ? -1 : static_cast<int>(it - _triggers.begin());
}

int AnimatorController::FindState(std::size_t layer, std::string_view name) const {
  if (layer >= _layers.size()) return -1;
  const auto& states = _layers[layer].States;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].Name == name) return static_cast<int>(i);
  return -1;
}

// The span views the controller's own storage, so it must not outlive the controller.
std::span<const AnimatorController::Link> AnimatorController::Links(std::size_t layer) const {
  if (layer >= _links.size()) return {};
  return _links[layer];
}

// ---- Animator ----------------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  ResetToDefaults();
}

void Animator::ResetToDefaults(bool toNode) {
  // Clearing before the resize gives each layer a fresh LayerState with time 0; resizing alone
  // would keep the old clocks.
  _layers.clear();
  _triggers.clear();
  if (_controller) {
    _layers.resize(_controller->LayerCount());
    _triggers.assign(_controller->Triggers().size(), false);
    for (std::size_t l = 0; l < _layers.size(); ++l) _layers[l].State = _controller->DefaultState(l);
  }
  // Runs without a controller too: the value map is then emptied and, with toNode, the node gets
  // its rest values back.
  EvaluateTracks(toNode);
}

void Animator::SetTrigger(std::string_view name) {
  if (!_controller) return;
  const int id = _controller->TriggerId(name);
  if (id >= 0) _triggers[static_cast<std::size_t>(id)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (!_controller) return;
  const int id = _controller->TriggerId(name);
  if (id >= 0) _triggers[static_cast<std::size_t>(id)] = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  if (!_controller) return false;
  const int id = _controller->TriggerId(name);
  return id >= 0 && _triggers[static_cast<std::size_t>(id)];
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  if (!_controller) {
    Log::Error("Animator has no controller; can't play state \"{}\"", state);
    return;
  }
  if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) {
    Log::Error("Animator \"{}\" has no layer {}; can't play state \"{}\"", _controller->Name(), layer, state);
    return;
  }
  const auto l = static_cast<std::size_t>(layer);
  const int index = _controller->FindState(l, state);
  if (index < 0) {
    Log::Error("Animator \"{}\" has no state \"{}\" on layer {}", _controller->Name(), state, layer);
    return;
  }
  const float length = _controller->Layers()[l].States[static_cast<std::size_t>(index)].Length;
  // Converts to seconds: 0.5 of a 2 s state starts at 1 s. Values above 1 are kept, so 2.5 starts
  // at 5 s; negative and non-finite ones start at 0.
  const double start = std::isfinite(normalizedTime) && normalizedTime > 0.0f ? double(normalizedTime) * length : 0.0;
  Enter(l, index, start);
  EvaluateTracks();
}

// The shared guard for the queries below: null without a controller, for a bad layer, or for a
// layer without states. The pointer leads into the controller's data and is valid only while that
// controller lives.
const AnimatorState* Animator::StateOf(int layer) const {
  if (!_controller || layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) return nullptr;
  const int state = _layers[static_cast<std::size_t>(layer)].State;
  if (state < 0) return nullptr;
  return &_controller->Layers()[static_cast<std::size_t>(layer)].States[static_cast<std::size_t>(state)];
}

const std::string& Animator::CurrentStateName(int layer) const {
  // Returned by reference, so the empty name needs storage that outlasts the call.
  static const std::string none;
  const AnimatorState* state = StateOf(layer);
  return state ? state->Name : none;
}

bool Animator::IsInState(int layer, std::string_view name) const {
  const AnimatorState* state = StateOf(layer);
  return state != nullptr && state->Name == name;
}

float Animator::NormalizedTimeOf(std::size_t layer) const {
  const AnimatorState* state = StateOf(static_cast<int>(layer));
  if (state == nullptr) return 0.0f;
  // Avoids dividing by zero. It also means a 0-length state can meet an exit time of 1 on its
  // first Advance, but never one of 2.
  if (state->Length <= 0.0f) return 1.0f;
  return static_cast<float>(_layers[layer].Time / state->Length);
}

float Animator::NormalizedTime(int layer) const {
  if (layer < 0) return 0.0f;
  return NormalizedTimeOf(static_cast<std::size_t>(layer));
}

double Animator::StateTime(int layer) const {
  if (StateOf(layer) == nullptr) return 0.0;
  return _layers[static_cast<std::size_t>(layer)].Time;
}

std::optional<float> Animator::TrackValue(std::string_view property) const {
  const auto it = _trackValues.find(property);
  // Empty is distinct from a value of 0: ApplyTracks takes it as the sign to restore the rest
  // value.
  if (it == _trackValues.end()) return std::nullopt;
  return it->second;
}

// Infinity becomes 0 as well, which pauses the animator.
void Animator::SetSpeed(float speed) { _speed = (speed > 0.0f && std::isfinite(speed)) ? speed : 0.0f; }

// Changes only the state and its clock; callers run EvaluateTracks afterwards to refresh the
// values and the node.
void Animator::Enter(std::size_t layer, int state, double time) {
  _layers[layer].State = state;
  _layers[layer].Time = time;
}

void Animator::Advance(double seconds) {
  // Written as a negation so that NaN returns here too.
  if (!_controller || !(seconds > 0.0)) return;
  for (std::size_t l = 0; l < _layers.size(); ++l) {
    LayerState& layer = _layers[l];
    if (layer.State < 0) continue;
    const AnimatorState& state = _controller->Layers()[l].States[static_cast<std::size_t>(layer.State)];
    layer.Time += seconds * state.Speed;
    if (layer.Time < 0.0) layer.Time = 0.0;

    // Belongs to the state being left, so it may not be used once Enter has switched the layer.
    const float normalized = NormalizedTimeOf(l);
    for (const AnimatorController::Link& link : _controller->Links(l)) {
      if (link.From >= 0 && link.From != layer.State) continue;
      if (link.From < 0 && !link.CanTransitionToSelf && link.To == layer.State) continue;
      if (link.Trigger >= 0 && !_triggers[static_cast<std::size_t>(link.Trigger)]) continue;
      // With the slack, a normalized time of 0.9999995 already meets an exit time of 1.
      if (link.HasExitTime && normalized + ExitTimeSlack < link.ExitTime) continue;
      // Consumed only once all conditions hold, so a trigger set early waits for the exit time.
      // Layers run in index order on shared flags: when layer 0 takes a trigger, layer 1 no longer
      // sees it this frame.
      if (link.Trigger >= 0) _triggers[static_cast<std::size_t>(link.Trigger)] = false;
      // Time past the exit point is dropped: a 1 s state going from 0.9 to 1.2 s starts its
      // successor at 0, not 0.2.
      Enter(l, link.To, 0.0);
      break;
    }
  }
  EvaluateTracks();
}

void Animator::EvaluateTracks(bool toNode) {
  // Starting empty makes properties that no current state animates disappear from the map, which
  // is what lets ApplyTracks restore them.
  _trackValues.clear();
  if (!_controller) {
    if (toNode) ApplyTracks();
    return;
  }
  for (std::size_t l = 0; l < _layers.size(); ++l) {
    const AnimatorState* state = StateOf(static_cast<int>(l));
    if (state == nullptr || state->Tracks.empty()) continue;
    // At 5 s, a 2 s state is sampled at 1 s when looping and at 2 s when not. A 0-length state
    // uses its raw time, since fmod by zero would give NaN.
    double time = _layers[l].Time;
    if (state->Length > 0.0f)
      time = state->Loop ? std::fmod(time, double(state->Length)) : std::min(time, double(state->Length));
    for (const AnimatorTrack& track : state->Tracks)
      _trackValues.insert_or_assign(track.Property, track.Curve.Evaluate(static_cast<float>(time)));
  }
  if (toNode) ApplyTracks();
}

void Animator::ApplyTracks() {
  UiRect& rect = UiRect::Of(Node());
  CanvasGroup* group = GetComponent<CanvasGroup>();
  // The single-axis track beats "scale" whichever layer either comes from: "scale" 2 with "scaleX"
  // 3 gives x 3 and y 2.
  const auto either = [&](std::string_view own, std::string_view both) {
    auto value = TrackValue(own);
    return value ? value : TrackValue(both);
  };
  // What moves each slot of _rest: the scale's x and y, the rotation, the alpha.
  const std::optional<float> animated[RestSlots] = {either("scaleX", "scale"), either("scaleY", "scale"),
                                                    TrackValue("rotation"), TrackValue("alpha")};
  const auto current = [&](std::size_t slot) -> std::optional<float> {
    switch (slot) {
      case 0:
        return rect.LocalScale().x;
      case 1:
        return rect.LocalScale().y;
      case 2:
        return rect.LocalEulerAngles().z;
      default:
        // Without a group there is no rest value, so the loop below skips alpha; a group added
        // later is captured on the next evaluation.
        return group != nullptr ? std::optional<float>(group->Alpha()) : std::nullopt;
    }
  };
  const auto write = [&](std::size_t slot, float value) {
    // Read afresh on each call, so that writing y keeps the x written just before.
    const Vector3 scale = rect.LocalScale();
    switch (slot) {
      case 0:
        rect.SetLocalScale({value, scale.y, scale.z});
        break;
      case 1:
        rect.SetLocalScale({scale.x, value, scale.z});
        break;
      case 2:
        rect.SetLocalRotationZ(value);
        break;
      default:
        if (group != nullptr) group->SetAlpha(value);
        break;
    }
  };
  for (std::size_t slot = 0; slot < RestSlots; ++slot) {
    if (animated[slot]) {
      // Captured once, before the first write; capturing again would save an animated value as the
      // rest value. A node at alpha 0.8 keeps 0.8 here throughout a fade and gets it back when the
      // track ends.
      if (!_rest[slot]) _rest[slot] = current(slot);
      if (_rest[slot]) write(slot, *animated[slot]);
    } else if (_rest[slot]) {
      write(slot, *_rest[slot]);
      // Forgetting the value lets the next animation capture whatever the node holds by then,
      // including changes made in between.
      _rest[slot].reset();
    }
  }
}

void Animator::Update() {
  const Time& time = GetTime();
  const double frame = _updateMode == UpdateMode::GameTime ? time.DeltaTime() : time.UnscaledDeltaTime();
  // The state's own speed is multiplied in by Advance: a 0.1 s frame at animator speed 0.5 moves a
  // state of speed 2 by 0.1 s.
  Advance(frame * _speed);
}

// Does not reset anything; clearing triggers here would lose those set while disabled.
void Animator::OnEnable() { EvaluateTracks(); }

void Animator::OnDisable() {
  // The reset also writes the default state's tracks, so rest values return only for properties
  // that state does not animate.
  if (!_keepStateOnDisable) ResetToDefaults();
}

}  // namespace Engine
