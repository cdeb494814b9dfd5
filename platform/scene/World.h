// World: the one scene, its clock and its frame loop.
//
// One frame (Step), in this order:
//   1. advance time (game time by the frame time times the time scale);
//   2. pending Starts;
//   3. fixed steps: as many 0.02 s steps of game time as have accumulated (at most MaxFixedSteps a
//      frame; the rest is dropped so that a long stall does not snowball), each running the systems'
//      physics step (and its callbacks) and then every FixedUpdate;
//   4. input dispatch (the systems' input handlers);
//   5. Update of every enabled, started component;
//   6. routines resume;
//   7. LateUpdate;
//   8. deferred destruction;
//   9. render (the systems' render step);
//  10. end-of-frame routines.
// Passes over components use the hierarchy order (depth first, components in node order) and a copy
// of the tree taken when the pass begins: anything created during a pass takes part from the next.
// Each pass keeps its list of components between frames and rebuilds it only when the structure
// version (StructureVersion) has moved since; a component whose type does not override a pass's
// hook leaves that pass's list after its first call (Component.h).
// Everything runs on the calling (main) thread.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentPool.h"
#include "platform/scene/LocalClock.h"
#include "platform/scene/Random.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/Template.h"
#include "platform/scene/Time.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_set>
#include <vector>

namespace Engine {

/// A part of the engine that takes part in the frame (physics, input, drawing). Owned by the world.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  /// Phase 3, once per fixed step, before FixedUpdate. `step` is the fixed step length in game seconds.
  virtual void PhysicsStep(double step) { (void)step; }
  /// Phase 4.
  virtual void DispatchInput() {}
  /// Phase 9.
  virtual void Render() {}
};

class World {
 public:
  static constexpr int MaxFixedSteps = 8;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- Scene ----
  /// The invisible root; the scene's top-level nodes are its children.
  SceneNode& Root() { return *_root; }
  /// A node by path from the root, e.g. "Canvas/GameScreen/TipButton"; null when none matches.
  SceneNode* Find(std::string_view path) const { return _root->Find(path); }

  /// Creates an empty, active node in the scene under `parent` (the root when null).
  SceneNode& CreateNode(std::string name, SceneNode* parent = nullptr);
  /// Creates a node outside the scene; it runs no hooks until attached.
  std::unique_ptr<SceneNode> CreateDetached(std::string name);
  /// Puts a detached tree under `parent` (the root when null) at `index` (or last) and runs its
  /// creation lifecycle: Awake then OnEnable, component by component, in hierarchy order.
  SceneNode& Attach(std::unique_ptr<SceneNode> tree, SceneNode* parent = nullptr, int index = -1);
  /// Builds a template afresh and attaches it under `parent`.
  SceneNode& Instantiate(const Template& source, SceneNode* parent = nullptr);

  /// Called for every node as it is created, before anything else sees it: the UI layer gives each
  /// node its rectangle here. Set it before creating nodes.
  void SetNodeInitializer(std::function<void(SceneNode&)> initializer) { _nodeInitializer = std::move(initializer); }

  // ---- Destruction ----
  /// Marks a node (with its subtree) or a component for destruction at the end of this frame. It
  /// keeps working until then; then it is disabled, destroyed (children first) and freed.
  void Destroy(Object& object);
  /// Destroys at once (for tests and teardown). Refused, with an error line, when the object is (or
  /// contains) a component whose hook or routine is running right now: freeing it would pull the
  /// code that is running out from under itself. Use Destroy there.
  void DestroyImmediate(Object& object);

  // ---- Frame ----
  /// Runs one frame that lasted `frameSeconds` of real time. Not re-entrant: a Step called from
  /// inside a frame (a hook, a routine, a system) is refused with an error line.
  void Step(double frameSeconds);
  /// Tells every enabled, started component, in hierarchy order, that the application was paused
  /// (true) or resumed, through its OnApplicationPause. The window calls it between frames; called
  /// from inside a frame or another pause it is refused with an error line.
  void ApplicationPause(bool paused);

  // ---- Caches of the tree ----
  /// A number that moves whenever something a cache of the scene may depend on changes: a node
  /// attached, detached, moved, reordered or destroyed, a component added or destroyed, an active
  /// flag, a component's enabled flag or enabled state, a Start, a node's layout component, and the
  /// flags components report through MarkStructureChanged. A cache keeps the number it was built at
  /// and rebuilds when it differs.
  std::uint64_t StructureVersion() const { return _structureVersion; }
  /// Moves the structure version: for flags outside the tree that caches read (a graphic's raycast
  /// target, a canvas group's raycast flags).
  void MarkStructureChanged() { ++_structureVersion; }

  Time& GetTime() { return _time; }
  const Time& GetTime() const { return _time; }
  Random& GetRandom() { return _random; }
  const LocalClock& Clock() const { return *_clock; }
  void SetClock(std::unique_ptr<LocalClock> clock) { _clock = std::move(clock); }
  RoutineScheduler& Routines() { return _routines; }

  /// The development-build flag: debug buttons and developer switches show only when it is on.
  bool IsDevelopmentBuild() const { return _developmentBuild; }
  void SetDevelopmentBuild(bool on) { _developmentBuild = on; }

  // ---- Systems ----
  template <typename T, typename... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    _systems.push_back(std::move(system));
    return ref;
  }
  /// The first system of type T, or null.
  template <typename T>
  T* GetSystem() const {
    for (const auto& s : _systems)
      if (auto* match = dynamic_cast<T*>(s.get())) return match;
    return nullptr;
  }

 private:
  friend class SceneNode;
  friend class Component;

  void InitializeNode(SceneNode& node);
  // Brings every component of the subtree to the state its flags ask for, in hierarchy order.
  void RefreshSubtree(SceneNode& node);
  void RefreshComponent(Component& component);
  void RunPendingStarts();
  void CollectEnabled(const SceneNode& node, std::uint8_t phase, std::vector<Component*>& out) const;
  // RunPass's phase for a pass over every enabled, started component, whatever hooks it overrides.
  static constexpr std::uint8_t EveryComponent = 0;
  template <typename Hook>
  void RunPass(std::uint8_t phase, Hook hook);
  void FlushDestroyed();
  void DestroyNodeNow(SceneNode& node);
  void DestroyComponentNow(Component& component);
  void FinalizeComponent(Component& component);
  void MarkFreed(const SceneNode& node);
  // Runs one hook of `c`, noting it as running so that an immediate destroy of it is refused. Popping
  // does not touch `c`, which DestroyImmediate refuses to free meanwhile.
  template <typename... A>
  void RunHook(Component& c, void (Component::*hook)(A...), A... args) {
    _runningHooks.push_back(&c);
    (c.*hook)(args...);
    _runningHooks.pop_back();
  }
  // The component (or subtree) whose hook or routine is running right now, or null.
  const Component* BusyComponentIn(Object& object) const;

  Time _time;
  Random _random;
  std::unique_ptr<LocalClock> _clock;
  RoutineScheduler _routines;
  std::function<void(SceneNode&)> _nodeInitializer;
  // Where the components of this world's nodes are made, in creation order (ComponentPool.h).
  std::unique_ptr<ComponentPool> _componentPool;
  std::unique_ptr<SceneNode> _root;
  std::vector<std::unique_ptr<WorldSystem>> _systems;
  std::vector<Ref<Component>> _pendingStarts;
  std::vector<Ref<Object>> _destroyQueue;
  // The components of each pass (FixedUpdate, Update, LateUpdate) in hierarchy order, and the
  // structure version each list was built at.
  struct PassList {
    std::vector<Component*> Components;
    std::uint64_t BuiltAt = ~std::uint64_t{0};
  };
  std::array<PassList, 3> _passLists;
  std::uint64_t _structureVersion = 0;
  std::unordered_set<const Component*> _freedDuringPass;
  bool _inPass = false;
  bool _stepping = false;
  std::vector<const Component*> _runningHooks;  // innermost last
  double _fixedAccumulator = 0.0;
  bool _developmentBuild = false;
};

/// Builds and attaches a template in one call and returns the T on the new root (or null).
template <typename T>
T* Instantiate(World& world, const Template& source, SceneNode* parent = nullptr) {
  return world.Instantiate(source, parent).GetComponent<T>();
}

}  // namespace Engine
