#include "platform/scene/World.h"

#include "platform/scene/Log.h"

#include <algorithm>
#include <cassert>

namespace Engine {

// ---- Component ---------------------------------------------------------------------------------------

World& Component::GetWorld() const { return *_world; }
const Time& Component::GetTime() const { return _world->GetTime(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (_node == nullptr) return;
  _node->GetWorld().MarkStructureChanged();  // the own flag counts for canvas groups
  _node->GetWorld().RefreshComponent(*this);
}

void Component::MarkStructureChanged() {
  if (_node != nullptr) _node->GetWorld().MarkStructureChanged();
}

void Component::NoHookFor(std::uint8_t pass) {
  _passesWithoutHook |= pass;
  MarkStructureChanged();  // the pass's list drops this component at its next build
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Allowed from Awake too, before OnEnable: what matters is that the component is about to be enabled.
  const bool live = _node && _node->InScene() && _node->ActiveInHierarchy() && !_node->_finalizing && _enabled;
  if (!live) {
    Log::Error("Routine couldn't be started because \"{}\" is not active and enabled", _node ? _node->Path() : "");
    return {};
  }
  return Hosted().Routines.Start(std::move(routine));
}

Component::HostedState& Component::Hosted() {
  if (!_hosted) _hosted = std::make_unique<HostedState>(_world != nullptr ? &_world->Routines() : nullptr);
  return *_hosted;
}

std::unique_ptr<SceneNode> FunctionTemplate::Build(World& world) const {
  auto root = world.CreateDetached(_name);
  if (_fill) _fill(*root);
  return root;
}

// ---- World -------------------------------------------------------------------------------------------

World::World()
    : _clock(std::make_unique<SystemClock>()),
      _routines(&_time._gameTime, &_time._frameCount),
      _componentPool(std::make_unique<ComponentPool>()) {
  _root.reset(new SceneNode(*this, ""));
  _root->_inScene = true;
}

World::~World() {
  // Tear the scene down with its hooks, last top-level node first.
  while (_root->ChildCount() > 0) DestroyImmediate(_root->Child(_root->ChildCount() - 1));
  _root.reset();
  // A detached tree may still hold components; their pool stays until the last of them is freed.
  ComponentPool::LetGo(std::move(_componentPool));
}

void World::InitializeNode(SceneNode& node) {
  if (_nodeInitializer) _nodeInitializer(node);
}

SceneNode& World::CreateNode(std::string name, SceneNode* parent) {
  return Attach(CreateDetached(std::move(name)), parent);
}

std::unique_ptr<SceneNode> World::CreateDetached(std::string name) {
  std::unique_ptr<SceneNode> node(new SceneNode(*this, std::move(name)));
  node->UpdateCachedFlags();
  // The node has no parent yet and is not in the scene, so components the initializer adds stay
  // un-awoken until the node is attached.
  InitializeNode(*node);
  return node;
}

SceneNode& World::Attach(std::unique_ptr<SceneNode> tree, SceneNode* parent, int index) {
  assert(tree && tree->_parent == nullptr);
  if (parent == nullptr) parent = _root.get();
  SceneNode& node = *tree;
  auto& siblings = parent->_children;
  const auto at =
      (index < 0 || index > static_cast<int>(siblings.size())) ? siblings.size() : static_cast<std::size_t>(index);
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(tree));
  node._parent = parent;
  MarkStructureChanged();
  node.UpdateCachedFlags();
  node.NotifyParentChanged();
  // Outside the scene nothing is awake or enabled, so a tree joining a detached one (content building
  // an instance node by node) has nothing to bring up to date.
  if (node._inScene) RefreshSubtree(node);
  return node;
}

SceneNode& World::Instantiate(const Template& source, SceneNode* parent) { return Attach(source.Build(*this), parent); }

// ---- Lifecycle ---------------------------------------------------------------------------------------

void World::RefreshSubtree(SceneNode& top) {
  // A snapshot of the subtree in hierarchy order; hooks may change the tree while this runs, and each
  // component is brought to the state its flags ask for at the moment its turn comes.
  std::vector<Ref<Component>> order;
  std::vector<SceneNode*> stack{&top};
  while (!stack.empty()) {
    SceneNode* node = stack.back();
    stack.pop_back();
    for (auto& c : node->_components) order.emplace_back(c.get());
    // Pushed in reverse because the stack pops the last entry first: children A, B are pushed as
    // B, A, so A's whole subtree is listed before B.
    for (auto it = node->_children.rbegin(); it != node->_children.rend(); ++it) stack.push_back(it->get());
  }
  for (auto& c : order)
    if (c) RefreshComponent(*c);
}

void World::RefreshComponent(Component& c) {
  SceneNode& node = *c._node;
  const bool nodeLive = node._inScene && node._activeInHierarchy && !node._finalizing;
  if (nodeLive && !c._awoken) {
    c._awoken = true;
    RunHook(c, &Component::Awake);
  }
  const bool want =
      c._node->_inScene && c._node->_activeInHierarchy && !c._node->_finalizing && c._enabled && c._awoken;
  if (want == c._enabledState) return;
  c._enabledState = want;
  MarkStructureChanged();
  if (want) {
    if (!c._started && !c._startQueued) {
      c._startQueued = true;
      _pendingStarts.emplace_back(&c);
    }
    RunHook(c, &Component::OnEnable);
  } else {
    c.StopAllRoutines();
    RunHook(c, &Component::OnDisable);
    c.DropWhileEnabled();
  }
}

void World::RunPendingStarts() {
  // Components created by a Start start in this same phase, before their first Update.
  for (int round = 0; round < 64 && !_pendingStarts.empty(); ++round) {
    auto pending = std::move(_pendingStarts);
    _pendingStarts.clear();
    for (auto& ref : pending) {
      Component* c = ref.Get();
      if (c == nullptr) continue;
      c->_startQueued = false;
      if (!c->_enabledState || c->_started) continue;  // queued again at its next OnEnable
      c->_started = true;
      MarkStructureChanged();
      RunHook(*c, &Component::Start);
    }
  }
}

void World::CollectEnabled(const SceneNode& node, std::uint8_t phase, std::vector<Component*>& out) const {
  if (!node._activeInHierarchy) return;
  for (auto& c : node._components)
    if (c->_enabledState && c->_started && (c->_passesWithoutHook & phase) == 0) out.push_back(c.get());
  for (auto& child : node._children) CollectEnabled(*child, phase, out);
}

template <typename Hook>
void World::RunPass(std::uint8_t phase, Hook hook) {
  // The list is rebuilt only when the structure moved since it was built; every change that can add,
  // remove, reorder or free one of its components moves the version. Hooks that change the tree
  // during the pass only move the version: the list iterated here stays as it was when the pass
  // began (passes never nest, Step is not re-entrant), and freed components are skipped.
  // A pass of every component (the application pausing: between frames, and rare) gathers its list
  // afresh.
  std::vector<Component*> fresh;
  const std::vector<Component*>* components = &fresh;
  if (phase == EveryComponent) {
    CollectEnabled(*_root, phase, fresh);
  } else {
    PassList& pass = _passLists[phase == Component::FixedUpdatePass ? 0 : phase == Component::UpdatePass ? 1 : 2];
    if (pass.BuiltAt != _structureVersion) {
      pass.Components.clear();
      CollectEnabled(*_root, phase, pass.Components);
      pass.BuiltAt = _structureVersion;
    }
    components = &pass.Components;
  }
  _inPass = true;
  _freedDuringPass.clear();
  // The components live wherever they were allocated; fetching ahead keeps a large scene's pass from
  // waiting on memory at every component (the cost per component stays flat). A light hook takes a
  // few nanoseconds and a miss to memory about a hundred, so the fetch runs a few dozen places ahead.
  constexpr std::size_t FetchAhead = 64;
  const std::vector<Component*>& list = *components;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i + FetchAhead < list.size()) {
      const char* ahead = reinterpret_cast<const char*>(list[i + FetchAhead]);
      // The component's own part (one line, or two when it straddles) and its derived type's first fields.
      __builtin_prefetch(ahead);
      __builtin_prefetch(ahead + sizeof(Component));
    }
    Component* c = list[i];
    if (!_freedDuringPass.empty() && _freedDuringPass.count(c) != 0) continue;
    if (c->_enabledState && c->_started) hook(*c);
  }
  _inPass = false;
  _freedDuringPass.clear();
}

void World::ApplicationPause(bool paused) {
  // A pass inside a pass would end the outer one's record of what was freed under it.
  if (_stepping || _inPass) {
    Log::Error(
        "ApplicationPause: a pause or resume cannot be sent from inside a frame or another pause; the call is ignored");
    return;
  }
  RunPass(EveryComponent, [this, paused](Component& c) { RunHook(c, &Component::OnApplicationPause, paused); });
}

void World::Step(double frameSeconds) {
  if (_stepping) {
    Log::Error("Step: a frame cannot run inside another frame; the inner call is ignored");
    return;
  }
  _stepping = true;
  if (frameSeconds < 0.0) frameSeconds = 0.0;
  _time.BeginFrame(frameSeconds);
  RunPendingStarts();

  _fixedAccumulator += _time._deltaTime;
  int steps = 0;
  while (_fixedAccumulator >= Time::FixedDeltaTime() - 1e-9) {
    _fixedAccumulator -= Time::FixedDeltaTime();
    if (++steps > MaxFixedSteps) {
      _fixedAccumulator = 0.0;
      break;
    }
    _time._inFixedStep = true;
    for (auto& system : _systems) system->PhysicsStep(Time::FixedDeltaTime());
    RunPass(Component::FixedUpdatePass, [this](Component& c) { RunHook(c, &Component::FixedUpdate); });
    _time._inFixedStep = false;
  }

  for (auto& system : _systems) system->DispatchInput();
  RunPass(Component::UpdatePass, [this](Component& c) { RunHook(c, &Component::Update); });
  _routines.ResumeWaiting();
  RunPass(Component::LateUpdatePass, [this](Component& c) { RunHook(c, &Component::LateUpdate); });
  FlushDestroyed();
  for (auto& system : _systems) system->Render();
  _routines.ResumeEndOfFrame();
  _stepping = false;
}

// ---- Destruction -------------------------------------------------------------------------------------

void World::Destroy(Object& object) {
  if (&object == _root.get()) {
    Log::Error("Destroy: the scene root cannot be destroyed");
    return;
  }
  if (auto* c = dynamic_cast<Component*>(&object); c && c->_node && c->_node->_layout == c) {
    Log::Error("Destroy: the rectangle of \"{}\" cannot be destroyed on its own", c->_node->Path());
    return;
  }
  // Covers repeated calls and also a child of a node already marked, which will be freed with that
  // node and needs no queue entry.
  if (object._destroyPending) return;
  object._destroyPending = true;
  if (auto* node = dynamic_cast<SceneNode*>(&object)) {
    // Mark the subtree, so IsDestroyPending answers for every node and component in it.
    std::vector<SceneNode*> stack{node};
    while (!stack.empty()) {
      SceneNode* n = stack.back();
      stack.pop_back();
      n->_destroyPending = true;
      for (auto& c : n->_components) c->_destroyPending = true;
      for (auto& child : n->_children) stack.push_back(child.get());
    }
  }
  _destroyQueue.emplace_back(&object);
}

void World::FlushDestroyed() {
  // OnDestroy handlers may destroy more; each queued object is resolved again, so a node freed with
  // its parent is simply skipped.
  while (!_destroyQueue.empty()) {
    // Moved to a local so that a Destroy call from a hook does not grow the vector being iterated.
    auto queue = std::move(_destroyQueue);
    _destroyQueue.clear();
    for (auto& ref : queue)
      if (Object* object = ref.Get()) DestroyImmediate(*object);
  }
}

void World::DestroyImmediate(Object& object) {
  if (&object == _root.get()) return;
  if (const Component* busy = BusyComponentIn(object)) {
    Log::Error(
        "DestroyImmediate: \"{}\" is running one of its hooks or routines and cannot be freed from inside "
        "it; use Destroy to free it at the end of the frame",
        busy->_node != nullptr ? busy->_node->Path() : "");
    return;
  }
  if (auto* node = dynamic_cast<SceneNode*>(&object))
    DestroyNodeNow(*node);
  else if (auto* c = dynamic_cast<Component*>(&object))
    DestroyComponentNow(*c);
}

const Component* World::BusyComponentIn(Object& object) const {
  const auto busy = [this](const Component& c) {
    return std::find(_runningHooks.begin(), _runningHooks.end(), &c) != _runningHooks.end() || c.IsResumingRoutine();
  };
  if (auto* c = dynamic_cast<Component*>(&object)) return busy(*c) ? c : nullptr;
  auto* node = dynamic_cast<SceneNode*>(&object);
  if (node == nullptr) return nullptr;
  std::vector<const SceneNode*> stack{node};
  while (!stack.empty()) {
    const SceneNode* n = stack.back();
    stack.pop_back();
    for (auto& c : n->_components)
      if (busy(*c)) return c.get();
    for (auto& child : n->_children) stack.push_back(child.get());
  }
  return nullptr;
}

void World::FinalizeComponent(Component& c) {
  if (c._enabledState) {
    c._enabledState = false;
    c.StopAllRoutines();
    RunHook(c, &Component::OnDisable);
  }
  c.DropWhileEnabled();
  if (c._awoken) RunHook(c, &Component::OnDestroy);
  c.DropWhileEnabled();  // subscriptions an OnDestroy made
  if (c._hosted) c._hosted->UntilDestroyed.clear();
  c.StopAllRoutines();  // routines an OnDisable/OnDestroy started
}

void World::MarkFreed(const SceneNode& node) {
  if (!_inPass) return;
  for (auto& c : node._components) _freedDuringPass.insert(c.get());
  for (auto& child : node._children) MarkFreed(*child);
}

void World::DestroyNodeNow(SceneNode& node) {
  const Ref<SceneNode> self(&node);
  // Nothing in the subtree may be enabled again while it is being torn down.
  std::vector<SceneNode*> stack{&node};
  while (!stack.empty()) {
    SceneNode* n = stack.back();
    stack.pop_back();
    n->_finalizing = true;
    for (auto& child : n->_children) stack.push_back(child.get());
  }
  // Children first, then the node's own components. The children are held as Refs taken before any
  // hook runs: an OnDestroy may free a later sibling at once, which is then skipped.
  std::vector<Ref<SceneNode>> children;
  children.reserve(node._children.size());
  for (auto& child : node._children) children.emplace_back(child.get());
  for (auto& child : children) {
    if (child) DestroyNodeNow(*child);
    if (!self) return;
  }
  std::vector<Ref<Component>> components;
  for (auto& c : node._components) components.emplace_back(c.get());
  for (auto& c : components)
    if (c) FinalizeComponent(*c);
  if (!self) return;
  MarkFreed(node);
  MarkStructureChanged();
  if (node._parent != nullptr) {
    auto& siblings = node._parent->_children;
    std::erase_if(siblings, [&node](const std::unique_ptr<SceneNode>& c) { return c.get() == &node; });
  }
}

void World::DestroyComponentNow(Component& c) {
  SceneNode& node = *c._node;
  const Ref<Component> self(&c);
  FinalizeComponent(c);
  if (!self) return;
  if (_inPass) _freedDuringPass.insert(&c);
  if (node._layout == &c) node._layout = nullptr;
  MarkStructureChanged();
  std::erase_if(node._components, [&c](const ComponentPtr& p) { return p.get() == &c; });
}

}  // namespace Engine
