// SceneNode: an object of the scene hierarchy.
//
// Ownership: a node owns its children and its components (unique_ptr down the tree; a component
// through ComponentPtr, whose block goes back to the world's ComponentPool); the world owns the root. Anything kept
// across frames refers to nodes and components through Ref<T>.
//
// A node is "in the scene" when it hangs below the world's root. A node built outside the scene
// (World::CreateDetached, templates) runs no hooks until it is attached; attaching runs the creation
// lifecycle of its whole subtree.
//
// Active flags: ActiveSelf is the node's own flag; ActiveInHierarchy is true when the node and every
// ancestor are active. Changing either runs OnEnable / OnDisable at once, in hierarchy order.
//
// Sibling index: the position under the parent, which is also the drawing order (later on top).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentPool.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class World;

/// Whether a component lookup also looks at nodes that are not active in the hierarchy. Components
/// are found whether their own flag is on or not.
enum class Search { ActiveOnly, IncludeInactive };

class SceneNode final : public Object {
 public:
  ~SceneNode() override;

  // ---- Identity ----
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  World& GetWorld() const { return *_world; }
  /// Names from the scene root down to this node, joined by '/' (the root itself is "").
  std::string Path() const;
  /// The layer the node is on (Layers.h), 0 ("Default") at first. Out-of-range numbers are ignored.
  int Layer() const { return _layer; }
  void SetLayer(int layer) {
    if (layer >= 0 && layer < Layers::Count) _layer = layer;
  }

  // ---- Hierarchy ----
  SceneNode* Parent() const { return _parent; }
  std::size_t ChildCount() const { return _children.size(); }
  SceneNode& Child(std::size_t index) const { return *_children.at(index); }
  /// The children, in sibling order; a copy, so it stays valid if the hierarchy changes.
  std::vector<SceneNode*> Children() const;
  int SiblingIndex() const;
  /// Moves the node among its siblings; out-of-range indices are clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(_parent ? _parent->_children.size() : 0)); }
  /// True when this node is `other` or below it.
  bool IsSelfOrDescendantOf(const SceneNode& other) const;
  /// The node at a '/'-separated path of names below this one ("" is this node), active or not;
  /// null when no node matches. The first child with a matching name is taken at each step.
  SceneNode* Find(std::string_view path) const;

  /// Creates an active, empty child (last sibling).
  SceneNode& CreateChild(std::string name);
  /// Moves this node under `parent` (at `index`, or last), keeping its local values. A null parent
  /// means the scene root. Refused (with an error log line) for its own descendants.
  void SetParent(SceneNode* parent, int index = -1);
  /// Takes this node out of the tree and hands it over; the caller owns it. Its hooks run as when it
  /// leaves the scene (OnDisable).
  std::unique_ptr<SceneNode> Detach();

  // ---- Active flags ----
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  bool InScene() const { return _inScene; }

  // ---- Components ----
  /// Constructs a component on this node. On an active node in the scene, its Awake and OnEnable
  /// run before this returns.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);

  /// The first component of type T on this node (enabled or not), or null.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  /// The first T on this node or its ancestors, nearest first.
  template <typename T>
  T* GetComponentInParent(Search search = Search::ActiveOnly) const;
  /// The first T on this node or below it, in hierarchy order.
  template <typename T>
  T* GetComponentInChildren(Search search = Search::ActiveOnly) const;
  /// Every T on this node and below it, in hierarchy order.
  template <typename T>
  std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const;

  std::size_t ComponentCount() const { return _components.size(); }
  Component& ComponentAt(std::size_t index) const { return *_components.at(index); }

  /// The component that lays this node out (the UI layer's rectangle), or null. It cannot be
  /// destroyed on its own.
  Component* LayoutComponent() const { return _layout; }
  void SetLayoutComponent(Component* component);

 private:
  friend class World;
  friend class Component;
  SceneNode(World& world, std::string name);

  Component& Attach(ComponentPtr component);
  ComponentPool& Pool() const;  // the world's, where this node's components are made
  void UpdateCachedFlags();     // this subtree's ActiveInHierarchy / InScene from the parent
  void NotifyParentChanged();
  template <typename T, typename F>
  bool VisitPreorder(Search search, F&& visit) const;  // stops when visit returns true

  World* _world;
  std::string _name;
  SceneNode* _parent = nullptr;
  std::vector<std::unique_ptr<SceneNode>> _children;
  std::vector<ComponentPtr> _components;
  Component* _layout = nullptr;
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _inScene = false;
  bool _finalizing = false;  // being destroyed: nothing in it may be enabled again
};

// ---- Templates ---------------------------------------------------------------------------------------

template <typename T, typename... Args>
T& SceneNode::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes components");
  return static_cast<T&>(Attach(Pool().Make<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* SceneNode::GetComponent() const {
  for (const auto& c : _components)
    if (auto* match = dynamic_cast<T*>(c.get())) return match;
  return nullptr;
}

template <typename T>
std::vector<T*> SceneNode::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : _components)
    if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
  return found;
}

template <typename T>
T* SceneNode::GetComponentInParent(Search search) const {
  for (const SceneNode* node = this; node != nullptr; node = node->_parent) {
    if (search == Search::ActiveOnly && !node->_activeInHierarchy) continue;
    for (const auto& c : node->_components)
      if (auto* match = dynamic_cast<T*>(c.get())) return match;
  }
  return nullptr;
}

template <typename T, typename F>
bool SceneNode::VisitPreorder(Search search, F&& visit) const {
  if (search == Search::ActiveOnly && !_activeInHierarchy) return false;
  for (const auto& c : _components)
    if (auto* match = dynamic_cast<T*>(c.get()); match && visit(match)) return true;
  for (const auto& child : _children)
    if (child->VisitPreorder<T>(search, visit)) return true;
  return false;
}

template <typename T>
T* SceneNode::GetComponentInChildren(Search search) const {
  T* found = nullptr;
  VisitPreorder<T>(search, [&](T* match) {
    found = match;
    return true;
  });
  return found;
}

template <typename T>
std::vector<T*> SceneNode::GetComponentsInChildren(Search search) const {
  std::vector<T*> found;
  VisitPreorder<T>(search, [&](T* match) {
    found.push_back(match);
    return false;
  });
  return found;
}

template <typename T>
T* Component::GetComponent() const {
  return _node->GetComponent<T>();
}

}  // namespace Engine
