// Component: a piece of behaviour attached to a scene node.
//
// Lifecycle (World runs it; see World.h for the frame):
// - Awake        once, when the component exists in the scene on an active node: at creation, or when
//                its node first becomes active. Runs even if the component itself is disabled.
// - OnEnable     each time the component becomes "enabled": its own flag on and its node active in
//                the hierarchy. OnDisable each time that stops, and before destruction.
// - Start        once, before the component's first Update: in the start phase of the next frame
//                (or of the current one when created before that phase), while enabled.
// - FixedUpdate  every fixed step; Update and LateUpdate every frame; only while enabled and started.
// - OnDestroy    once, when the component (or its node) is freed, if it had been awake.
// - OnParentChanged: after its node (or an ancestor) moved to another parent.
// Enable and disable happen at once and synchronously, in hierarchy order. Routines started by a
// component stop when it is disabled or destroyed.
//
// A component's constructor runs before it is attached: use Awake for anything that needs its node.
//
// The per-frame hooks (FixedUpdate, Update, LateUpdate) cost nothing for a type that does not
// override them: the base hook notes that the component has none and the world leaves it out of
// that pass from then on. An override therefore never calls the base hook (it is empty anyway).
//
// Subscriptions: a component keeps the connections of the events it listens to, so none outlives it.
// - Subscribe (usually from OnEnable) keeps the connection while the component is enabled: the world
//   drops it right after OnDisable, and at destruction. Made while the component is not enabled, it
//   lasts until the next OnDisable after it is enabled (or destruction).
// - SubscribeUntilDestroyed (usually from Awake) keeps it until the component is destroyed: the world
//   drops it right after OnDestroy (and the component's destructor drops anything left).
// Either one also takes a connection made elsewhere (KeepWhileEnabled / KeepUntilDestroyed).
#pragma once

#include "platform/scene/Connection.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

#include <cstdint>
#include <memory>

namespace Engine {

class SceneNode;
class World;
class Time;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  /// The node this component is attached to.
  SceneNode& Node() const { return *_node; }
  World& GetWorld() const;
  const Time& GetTime() const;

  /// The component's own flag (the editor's checkbox).
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled in the full sense: own flag on, node active in the hierarchy, in the scene and awake.
  bool IsActiveAndEnabled() const { return _enabledState; }

  /// Shorthands for the node's component lookups.
  template <typename T>
  T* GetComponent() const;

  /// Starts a routine hosted by this component; it runs at once until its first wait. Logs an error
  /// and returns an empty handle when the component is not enabled (from Awake on, it is).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle) {
    if (_hosted) _hosted->Routines.Stop(handle);
  }
  void StopAllRoutines() {
    if (_hosted) _hosted->Routines.StopAll();
  }
  std::size_t RunningRoutineCount() const { return _hosted ? _hosted->Routines.Count() : 0; }

 protected:
  /// Listens to `event` with this component's `method` until the component is next disabled.
  template <typename T, typename... Args>
  void Subscribe(Event<Args...>& event, void (T::*method)(Args...)) {
    KeepWhileEnabled(event.Add(static_cast<T*>(this), method));
  }
  /// Listens to `event` with this component's `method` until the component is destroyed.
  template <typename T, typename... Args>
  void SubscribeUntilDestroyed(Event<Args...>& event, void (T::*method)(Args...)) {
    KeepUntilDestroyed(event.Add(static_cast<T*>(this), method));
  }
  void KeepWhileEnabled(Connection connection) { Hosted().WhileEnabled.push_back(std::move(connection)); }
  void KeepUntilDestroyed(Connection connection) { Hosted().UntilDestroyed.push_back(std::move(connection)); }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { NoHookFor(FixedUpdatePass); }
  virtual void Update() { NoHookFor(UpdatePass); }
  virtual void LateUpdate() { NoHookFor(LateUpdatePass); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnParentChanged() {}
  /// The application went to the background (true: the window was minimised) or came back.
  virtual void OnApplicationPause(bool paused) { (void)paused; }

  /// Tells the world's caches that a flag they read changed (World::MarkStructureChanged); nothing
  /// happens while the component is not attached.
  void MarkStructureChanged();

 private:
  friend class SceneNode;
  friend class World;

  // The flags the frame passes read come first, beside the object's own, so that they share a cache
  // line with the virtual table pointer and the world. Everything a pass does not read lives out of
  // line (HostedState), which keeps a component's own part to 56 bytes: a derived type's first fields
  // usually share that line too.
  bool _enabled = true;
  bool _awoken = false;
  bool _enabledState = false;  // OnEnable called and OnDisable not yet
  bool _started = false;
  bool _startQueued = false;
  // The per-frame passes, as bits of _passesWithoutHook: passes whose base hook ran for this
  // component (its type does not override them).
  static constexpr std::uint8_t FixedUpdatePass = 1, UpdatePass = 2, LateUpdatePass = 4;
  std::uint8_t _passesWithoutHook = 0;
  void NoHookFor(std::uint8_t pass);
  SceneNode* _node = nullptr;
  World* _world = nullptr;  // the node's world, kept here so the frame's hooks reach the clock in one step
  // The routines a component hosts and the connections it keeps. Made on first use: most components
  // never start a routine or subscribe to anything. Destroyed with the component, connections first.
  struct HostedState {
    explicit HostedState(RoutineScheduler* scheduler) : Routines(scheduler) {}
    RoutineRunner Routines;
    Connections WhileEnabled;
    Connections UntilDestroyed;
  };
  HostedState& Hosted();
  // Drops the connections kept while enabled (after OnDisable).
  void DropWhileEnabled() {
    if (_hosted) _hosted->WhileEnabled.clear();
  }
  bool IsResumingRoutine() const { return _hosted && _hosted->Routines.IsResuming(); }
  std::unique_ptr<HostedState> _hosted;
};

}  // namespace Engine

// Component's templates need the whole SceneNode.
#include "platform/scene/SceneNode.h"
