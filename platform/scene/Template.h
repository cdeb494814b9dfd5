// Template: a description of a node tree that can be instantiated any number of times.
//
// Build makes a fresh tree outside the scene (no hooks run); World::Instantiate attaches it, which
// runs the creation lifecycle. The content loader produces templates from files; code and tests can
// use FunctionTemplate. Templates are shared, immutable assets: hold them as shared_ptr<const Template>.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class SceneNode;
class World;

class Template {
 public:
  virtual ~Template() = default;
  /// The name given to the root of each instance.
  virtual const std::string& Name() const = 0;
  /// Builds a new, detached tree; references inside it point within the new tree.
  virtual std::unique_ptr<SceneNode> Build(World& world) const = 0;
};

/// A template whose tree is filled in by a function, given the new detached root.
class FunctionTemplate final : public Template {
 public:
  using Filler = std::function<void(SceneNode& root)>;
  FunctionTemplate(std::string name, Filler fill) : _name(std::move(name)), _fill(std::move(fill)) {}

  const std::string& Name() const override { return _name; }
  std::unique_ptr<SceneNode> Build(World& world) const override;

 private:
  std::string _name;
  Filler _fill;
};

}  // namespace Engine
