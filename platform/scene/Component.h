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
  void StopRoutine(const RoutineHandle& handle) { _routines.Stop(handle); }
  void StopAllRoutines() { _routines.StopAll(); }
  std::size_t RunningRoutineCount() const { return _routines.Count(); }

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
  void KeepWhileEnabled(Connection connection) { _whileEnabled.push_back(std::move(connection)); }
  void KeepUntilDestroyed(Connection connection) { _untilDestroyed.push_back(std::move(connection)); }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnParentChanged() {}
  /// The application went to the background (true: the window was minimised) or came back.
  virtual void OnApplicationPause(bool paused) { (void)paused; }

 private:
  friend class SceneNode;
  friend class World;

  SceneNode* _node = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _enabledState = false;  // OnEnable called and OnDisable not yet
  bool _started = false;
  bool _startQueued = false;
  RoutineRunner _routines;
  Connections _whileEnabled;
  Connections _untilDestroyed;
};

}  // namespace Engine

// Component's templates need the whole SceneNode.
#include "platform/scene/SceneNode.h"
