/*
 * Edits and queries one node of a tree in which a node owns its children and components. Moving,
 * detaching and switching a node share one order: change the list or flag, mark the structure
 * changed, recompute the cached flags of the whole subtree, then call RefreshSubtree. Code run by
 * that last call therefore reads flags that already describe the new tree. Moves and detaches also
 * send OnParentChanged just before it.
 */
#include "platform/scene/SceneNode.h"

#include "platform/scene/Log.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace Engine {

SceneNode::SceneNode(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

SceneNode::~SceneNode() {
  // Children go first, components after, each list moved out so nothing walks a half-torn list.
  auto children = std::move(_children);
  // The node's own components are still in place while its children are destroyed. Refs to this
  // node also still resolve, since the base destructor that clears the token runs after this body.
  children.clear();
  auto components = std::move(_components);
  components.clear();
}

// Recurses up to the parentless top, which adds nothing: under the root, A gives "A" and its child
// B gives "A/B". The top of a detached tree is left out in the same way.
std::string SceneNode::Path() const {
  if (_parent == nullptr) return "";
  std::string above = _parent->Path();
  return above.empty() ? _name : above + "/" + _name;
}

std::vector<SceneNode*> SceneNode::Children() const {
  std::vector<SceneNode*> list;
  list.reserve(_children.size());
  for (const auto& child : _children) list.push_back(child.get());
  return list;
}

int SceneNode::SiblingIndex() const {
  if (_parent == nullptr) return 0;
  const auto& siblings = _parent->_children;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void SceneNode::SetSiblingIndex(int index) {
  if (_parent == nullptr) return;
  auto& siblings = _parent->_children;
  const int from = SiblingIndex();
  // The list holds at least this node, so the upper bound is never below 0. SetAsLastSibling
  // passes the full size and relies on this clamp.
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  // The index is the final position, counted with the node already taken out: moving A to 2 in
  // A,B,C,D leaves B,C,D, then gives B,C,A,D.
  siblings.insert(siblings.begin() + to, std::move(self));
  _world->MarkStructureChanged();
}

bool SceneNode::IsSelfOrDescendantOf(const SceneNode& other) const {
  for (const SceneNode* node = this; node != nullptr; node = node->_parent)
    if (node == &other) return true;
  return false;
}

// Takes one name per turn and never backtracks: if the first child called "a" has no "b", "a/b"
// gives null even when a later "a" has one.
SceneNode* SceneNode::Find(std::string_view path) const {
  const SceneNode* node = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name.empty()) continue;  // tolerate "/a" and "a//b"
    const SceneNode* next = nullptr;
    for (const auto& child : node->_children) {
      if (child->_name == name) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    node = next;
  }
  return const_cast<SceneNode*>(node);
}

SceneNode& SceneNode::CreateChild(std::string name) {
  auto child = _world->CreateDetached(std::move(name));
  return _world->Attach(std::move(child), this);
}

void SceneNode::SetParent(SceneNode* parent, int index) {
  if (parent == nullptr) parent = &_world->Root();
  // This also refuses to move the root, as any node in its tree is the root itself or below it.
  if (parent->IsSelfOrDescendantOf(*this)) {
    Log::Error("SetParent: \"{}\" cannot be put under itself or its own descendant \"{}\"", Path(), parent->Path());
    return;
  }
  if (_parent == nullptr) {
    Log::Error("SetParent: \"{}\" is not in a tree; attach it through the world", _name);
    return;
  }
  // Take the node out and insert it in its new place without running hooks in between.
  auto& siblings = _parent->_children;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<SceneNode> self = std::move(*it);
  siblings.erase(it);
  auto& target = parent->_children;
  // Measured after the removal, so within the same parent the size is one less: for A,B,C, moving
  // A to 2 appends it to B,C.
  const auto at =
      (index < 0 || index > static_cast<int>(target.size())) ? target.size() : static_cast<std::size_t>(index);
  target.insert(target.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
  _parent = parent;
  _world->MarkStructureChanged();
  UpdateCachedFlags();
  NotifyParentChanged();
  _world->RefreshSubtree(*this);
}

std::unique_ptr<SceneNode> SceneNode::Detach() {
  if (_parent == nullptr) return nullptr;
  auto& siblings = _parent->_children;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  std::unique_ptr<SceneNode> self = std::move(*it);
  siblings.erase(it);
  _parent = nullptr;
  _world->MarkStructureChanged();
  UpdateCachedFlags();
  NotifyParentChanged();
  _world->RefreshSubtree(*this);
  return self;
}

void SceneNode::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  _world->MarkStructureChanged();
  UpdateCachedFlags();
  _world->RefreshSubtree(*this);
}

void SceneNode::UpdateCachedFlags() {
  // Reads the parent's cached flag instead of climbing the ancestors, so the parent must be up to
  // date first; the recursion below keeps that order. With no parent, the node's own flag decides.
  _activeInHierarchy = _activeSelf && (_parent == nullptr || _parent->_activeInHierarchy);
  _inScene = _parent != nullptr ? _parent->_inScene : this == &_world->Root();
  for (auto& child : _children) child->UpdateCachedFlags();
}

void SceneNode::NotifyParentChanged() {
  const Ref<SceneNode> self(this);
  auto components = GetComponents<Component>();
  std::vector<Ref<Component>> refs(components.begin(), components.end());
  for (auto& c : refs)
    if (c) _world->RunHook(*c, &Component::OnParentChanged);
  // Children as Refs taken before the hooks run: a hook may free a sibling at once.
  std::vector<Ref<SceneNode>> children;
  children.reserve(_children.size());
  for (auto& child : _children) children.emplace_back(child.get());
  for (auto& child : children) {
    if (!self) return;
    if (child) child->NotifyParentChanged();
  }
}

// Only records the pointer; ownership comes from Attach.
void SceneNode::SetLayoutComponent(Component* component) {
  _layout = component;
  _world->MarkStructureChanged();
}

ComponentPool& SceneNode::Pool() const { return *_world->_componentPool; }

Component& SceneNode::Attach(ComponentPtr component) {
  Component& ref = *component;
  // Set before RefreshComponent because hooks may call GetComponent, which goes through the node.
  // The component's constructor has already finished by now, so it cannot rely on either pointer.
  ref._node = this;
  ref._world = _world;
  if (ref._hosted) ref._hosted->Routines.SetScheduler(&_world->Routines());
  _components.push_back(std::move(component));
  _world->MarkStructureChanged();
  _world->RefreshComponent(ref);
  return ref;
}

}  // namespace Engine
