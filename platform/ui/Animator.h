// Animator: a small state machine of named animation states, switched by named triggers, that moves
// on game time. What a state animates is a set of property tracks (AnimationCurves keyed by a
// property name, e.g. "scale" or "alpha"); the animator evaluates them and exposes the values, and
// the renderer applies them to the node.
//
// Data: an AnimatorController, a shared, immutable asset (hold it as shared_ptr<const ...>), has one
// or more layers; each layer has states, a default state and transitions. A transition leads from
// one state (or from any state) to another when its conditions hold: its trigger is set (if it names
// one) and, if it has an exit time, the current state's normalized time has reached that exit time.
// A transition needs a trigger or an exit time (or both).
//
// Animated properties: a state's tracks name what they move on the animator's own node. "scale" sets
// the local scale's x and y, "scaleX" and "scaleY" one of them, "rotation" the local rotation about z
// (degrees), "alpha" the alpha of the node's CanvasGroup (nothing without one). The animator writes
// them after each evaluation, so drawing and hit tests see the same node; when no current state
// animates a property any more, the value the node had before the animator first moved it comes
// back (the node's rest value).
//
// Run time (the usual animator rules, which authored content expects):
// - Each frame the current state's time advances by the frame's game time (unscaled time in
//   UpdateMode::UnscaledTime) times Speed and the state's own speed; then the layer's transitions
//   are checked, those from any state first, then those from the current state, each group in list
//   order, and the first that holds is taken. At most one transition per layer per frame; it is
//   instant (no cross-fade) and the new state starts at time 0.
// - A set trigger stays set until a transition consumes it, however many frames that takes;
//   ResetTrigger clears it. Triggers are shared by the layers.
// - While no time passes (time scale 0, Speed 0) nothing moves: no time, no transitions; triggers set
//   meanwhile are kept and act once time moves again.
// - Trigger names the controller does not know, and every call made without a controller, do
//   nothing. Play with an unknown state or layer logs an error and does nothing.
// - Normalized time is the state's time over its length: 1 when a non-looping state has played
//   once; it keeps growing past 1 (for looping states its whole part counts the loops). An exit time
//   is reached once the normalized time is at or past it, within a millionth (so that frame times
//   adding up to the state's length count as reaching 1); also for looping states: a looping state
//   with exit time 0.5 leaves as soon as its first half has played and the other conditions hold.
// - Disabling the animator (or its node) returns every layer to its default state and clears the
//   triggers, unless KeepStateOnDisable is on. Triggers set while disabled are kept.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/AnimationCurve.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One animated property of a state: the curve's time is seconds since the state began.
struct AnimatorTrack {
  std::string Property;
  AnimationCurve Curve;
};

struct AnimatorState {
  std::string Name;
  /// Seconds one pass of the state lasts (negative and NaN are taken as 0; a 0-length state is at
  /// normalized time 1 at once).
  float Length = 1.0f;
  bool Loop = false;
  /// Multiplies the time this state advances by (non-finite values are taken as 1).
  float Speed = 1.0f;
  std::vector<AnimatorTrack> Tracks;
};

struct AnimatorTransition {
  /// Leaves any state (From is then ignored).
  bool FromAnyState = false;
  std::string From{};
  std::string To{};
  /// The trigger that must be set (and that taking the transition consumes); empty for none.
  std::string Trigger{};
  bool HasExitTime = false;
  /// Normalized time of the From state at which the exit-time condition holds.
  float ExitTime = 1.0f;
  /// Any-state transitions only: whether it may lead from To to To again (restarting it).
  bool CanTransitionToSelf = true;
};

struct AnimatorLayer {
  std::string Name;
  std::vector<AnimatorState> States;
  /// The state a layer starts in; empty means the first state.
  std::string DefaultState;
  std::vector<AnimatorTransition> Transitions;
};

/// The node properties a track may animate (see the top of this file).
inline constexpr std::string_view AnimatedProperties[] = {"scale", "scaleX", "scaleY", "rotation", "alpha"};
bool IsAnimatedProperty(std::string_view property);

class AnimatorController {
 public:
  /// Where a fault in the data lies: on which layer, in which state or transition, in which member.
  struct Fault {
    enum class Member { StateName, StateLength, StateSpeed, DefaultState, From, To, Condition, ExitTime };
    std::size_t Layer = 0;
    /// The state's or transition's index on the layer (unused for DefaultState).
    std::size_t Index = 0;
    Member What = Member::StateName;
    std::string Message;
  };

  /// A transition resolved to state indices and a trigger id.
  struct Link {
    int From = -1;  // -1: any state
    int To = 0;
    int Trigger = -1;  // index into Triggers(), -1: none
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    bool CanTransitionToSelf = true;
  };

  /// Builds the controller. `extraTriggers` declares triggers no transition uses (so setting them is
  /// not an unknown name). Faults in the data (unknown states in transitions or as default state,
  /// duplicate state names, transitions without a trigger or exit time, bad numbers) are listed in
  /// Problems(); the faulty transitions are left out and bad numbers replaced, so the controller is
  /// always safe to run.
  AnimatorController(std::string name, std::vector<AnimatorLayer> layers, std::vector<std::string> extraTriggers = {});

  const std::string& Name() const { return _name; }
  std::span<const AnimatorLayer> Layers() const { return _layers; }
  std::size_t LayerCount() const { return _layers.size(); }
  /// Every trigger name, transitions' and declared ones, each once.
  std::span<const std::string> Triggers() const { return _triggers; }
  /// The trigger's id, or -1 for an unknown name.
  int TriggerId(std::string_view name) const;
  /// The index of the state named `name` on `layer`, or -1.
  int FindState(std::size_t layer, std::string_view name) const;
  /// The default state's index on `layer`; -1 when the layer has no states.
  int DefaultState(std::size_t layer) const { return layer < _defaults.size() ? _defaults[layer] : -1; }
  std::span<const Link> Links(std::size_t layer) const;
  /// What was wrong with the data given to the constructor; empty when nothing was.
  const std::vector<std::string>& Problems() const { return _problems; }
  /// The same faults with where each lies, in the same order.
  const std::vector<Fault>& Faults() const { return _faults; }
  /// The names in `triggers` that this controller does not know, in the order given.
  std::vector<std::string> UnknownTriggers(std::span<const std::string_view> triggers) const;

 private:
  std::string _name;
  std::vector<AnimatorLayer> _layers;
  std::vector<std::vector<Link>> _links;
  std::vector<int> _defaults;
  std::vector<std::string> _triggers;
  std::vector<std::string> _problems;
  std::vector<Fault> _faults;
};

class Animator : public Component {
 public:
  enum class UpdateMode { GameTime, UnscaledTime };

  const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
  /// Sets the controller and starts every layer in its default state, with no trigger set.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  // ---- Triggers ----
  /// Sets a trigger; it stays set until a transition consumes it. Unknown names do nothing.
  void SetTrigger(std::string_view name);
  /// Clears a trigger. Unknown names do nothing.
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // ---- States ----
  /// Switches `layer` to `state` at once, at `normalizedTime` of it. Logs an error and does nothing
  /// for an unknown state or layer.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
  /// The current state's name on `layer`; empty without a controller or for a layer it lacks.
  const std::string& CurrentStateName(int layer = 0) const;
  bool IsInState(int layer, std::string_view name) const;
  /// The current state's normalized time on `layer` (0 without a controller).
  float NormalizedTime(int layer = 0) const;
  /// Seconds the current state on `layer` has played.
  double StateTime(int layer = 0) const;

  // ---- Property tracks ----
  /// The value of the property the current states animate, or nothing when none does. When several
  /// layers animate it, the last layer wins.
  std::optional<float> TrackValue(std::string_view property) const;
  /// Every animated property and its value, for the renderer.
  const std::map<std::string, float, std::less<>>& TrackValues() const { return _trackValues; }

  // ---- Settings ----
  /// Multiplies the time the animator advances by (1 by default; negative and NaN are taken as 0).
  float Speed() const { return _speed; }
  void SetSpeed(float speed);
  UpdateMode Mode() const { return _updateMode; }
  void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }
  bool KeepStateOnDisable() const { return _keepStateOnDisable; }
  void SetKeepStateOnDisable(bool on) { _keepStateOnDisable = on; }

  /// Moves the animator on by `seconds` (already scaled) as one frame does; Update calls it with
  /// the frame's time. Zero, negative and NaN seconds do nothing.
  void Advance(double seconds);

 protected:
  /// Writes the current states' tracks to the node, so that the frame the animator appears in
  /// already shows them (a trigger set now acts on the next frame).
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct LayerState {
    int State = -1;
    double Time = 0.0;
  };
  friend struct AnimationContent;
  const AnimatorState* StateOf(int layer) const;
  float NormalizedTimeOf(std::size_t layer) const;
  /// Every layer to its default state, no trigger set; the default states' tracks are written to the
  /// node unless `toNode` is false (content: the node's own values are not all read yet).
  void ResetToDefaults(bool toNode = true);
  void Enter(std::size_t layer, int state, double time);
  void EvaluateTracks(bool toNode = true);
  /// Writes the animated properties to the node and restores the ones no longer animated.
  void ApplyTracks();

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<LayerState> _layers;
  std::vector<bool> _triggers;
  std::map<std::string, float, std::less<>> _trackValues;
  // The node's values before the animator first moved them: scale x, scale y, rotation, alpha.
  static constexpr std::size_t RestSlots = 4;
  std::optional<float> _rest[RestSlots];
  float _speed = 1.0f;
  UpdateMode _updateMode = UpdateMode::GameTime;
  bool _keepStateOnDisable = false;
};

}  // namespace Engine
