// ContentTemplate: a template described in a content file (a file's root, or one of its named
// templates).
//
// Each Build makes the tree afresh from the parsed description, so two instances share nothing and
// the references inside each resolve within that instance. Made and cached by a ContentLibrary, which
// must outlive it.
#pragma once

#include "platform/content/ContentError.h"
#include "platform/scene/Template.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace Engine {

class ContentLibrary;

class ContentTemplate final : public Template {
 public:
  /// `name` is the template's name within its file ("" for the file's root).
  ContentTemplate(ContentLibrary& library, std::string file, std::string name,
                  std::shared_ptr<const nlohmann::json> document, const nlohmann::json& node);

  /// The name given to each instance's root: the node's "name", else the template's name, else the
  /// file name without its extension.
  const std::string& Name() const override { return _rootName; }
  /// Builds a detached instance. A description with errors logs each error and yields an empty node
  /// with the template's name (use TryBuild to see the errors instead).
  std::unique_ptr<SceneNode> Build(World& world) const override;
  /// Builds a detached instance, or reports every error of the description and builds nothing.
  LoadResult<std::unique_ptr<SceneNode>> TryBuild(World& world) const;

  /// The content path of the file that describes it.
  const std::string& File() const { return _file; }
  /// The name within that file, "" for the root.
  const std::string& TemplateName() const { return _templateName; }
  /// "file" or "file#name": the key templates are cached and cycle-checked by.
  std::string Key() const { return _templateName.empty() ? _file : _file + "#" + _templateName; }
  const nlohmann::json& Description() const { return *_node; }

 private:
  ContentLibrary* _library;
  std::string _file;
  std::string _templateName;
  std::string _rootName;
  std::shared_ptr<const nlohmann::json> _document;  // keeps _node alive
  const nlohmann::json* _node;
};

}  // namespace Engine
