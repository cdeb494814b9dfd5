// ContentLibrary: the content folder, read through a Registry.
//
// Files are named by content paths: '/'-separated, relative to the content folder ("levels/07.json").
// Each file is read and parsed once and cached, as are the templates and assets made from it.
//
// A scene or template file is a JSON object:
//   { "root": <node>, "templates": { "Name": <node>, ... } }      (either member may be left out)
// and a node is
//   { "name": "Board", "active": true, "layer": "UI", "rect": {...},
//     "components": [ {"type": "TypeName", "enabled": true, "_field": value, ...}, ... ],
//     "children": [ <node>, ... ] }
// or, to place an instance of a template, { "template": "#Slot" | "file.json" | "file.json#Slot", ...}
// with the same optional members (its name, active flag, layer and rect override the template's; its
// components and children are added). An asset file is { "type": "AssetTypeName", "_field": value, ... }.
// Field values are described in FieldCodec.h.
//
// Loading runs in two phases: the detached tree is built and plain fields are set, then references
// to nodes and components are resolved within the new instance (paths from the instance's root). A
// description with any error yields nothing: the partly built tree is freed before any hook ran. The
// caller attaches a successful tree with World::Attach, which runs the creation lifecycle. The
// references inside a placed template instance resolve within that instance; the placing file's own
// references may reach into it by path. A "rect" needs the UI layer's applier (SetRectApplier).
//
// While it reads, the library notes the texts content shows (TextUse): every localisation key a field
// names and every literal text a label shows that is not marked as not to translate, each with its
// file and JSON pointer. The translation check compares them with the translation tables.
//
// Damaged or hostile files give errors, never crashes: files over MaxFileBytes, nodes nested deeper
// than MaxDepth, instances of more than MaxNodes nodes, template cycles and paths leaving the content
// folder are all load errors.
#pragma once

#include "platform/content/ContentError.h"
#include "platform/content/ContentTemplate.h"
#include "platform/content/Registry.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

namespace Engine {

/// A text that content shows, where it is written: a localisation key, or a literal text.
struct TextUse {
  /// The file as shown in messages (ContentLibrary::DisplayName).
  std::string File;
  /// JSON pointer of the value.
  std::string Pointer;
  std::string Text;

  bool operator==(const TextUse&) const = default;
  /// Ordered by file, then place, then text. (Written out: not every standard library the game
  /// builds with compares strings with <=>.)
  bool operator<(const TextUse& other) const {
    return std::tie(File, Pointer, Text) < std::tie(other.File, other.Pointer, other.Text);
  }
};

class ContentLibrary {
 public:
  static constexpr std::size_t MaxFileBytes = 16u << 20;
  static constexpr int MaxDepth = 64;
  static constexpr std::size_t MaxNodes = 100000;

  /// `root` is the content folder; `registry` must outlive the library.
  ContentLibrary(std::filesystem::path root, const Registry& registry);
  ContentLibrary(const ContentLibrary&) = delete;
  ContentLibrary& operator=(const ContentLibrary&) = delete;

  const Registry& Types() const { return *_registry; }
  const std::filesystem::path& Root() const { return _root; }
  /// How a file is named in messages: the content folder joined with its content path.
  std::string DisplayName(std::string_view contentPath) const;

  /// Makes `contentPath` read as `text` instead of the disk (tests, fuzzing). Clears the caches.
  void SetFileText(std::string contentPath, std::string text);
  /// Forgets every parsed file, template and asset (those handed out stay valid).
  void ClearCache();

  /// The parsed JSON of a file.
  LoadResult<std::shared_ptr<const nlohmann::json>> Parse(std::string_view contentPath);

  /// Builds a detached instance of a file's root node.
  LoadResult<std::unique_ptr<SceneNode>> LoadScene(std::string_view contentPath, World& world);

  /// A template: "file.json" (its root), "file.json#Name", or "#Name" in the file `fromFile`. Only
  /// the file and the template's presence are checked here; building reports the rest.
  LoadResult<std::shared_ptr<const ContentTemplate>> GetTemplate(std::string_view reference,
                                                                 std::string_view fromFile = {});

  /// The asset in a file; its type must be registered as the C++ type A.
  template <typename A>
  LoadResult<std::shared_ptr<const A>> GetAsset(std::string_view contentPath) {
    auto loaded = GetAsset(contentPath, typeid(A));
    return {std::static_pointer_cast<const A>(loaded.Value), std::move(loaded.Errors)};
  }
  /// The asset in a file, which must be of `type` (any registered asset type for typeid(void)).
  LoadResult<std::shared_ptr<const void>> GetAsset(std::string_view contentPath, std::type_index type);

  /// Every error of one file: an asset file is loaded, and every template of a scene file (its root
  /// and its named templates) is built once in `world` and freed.
  std::vector<ContentError> Check(std::string_view contentPath, World& world);

  /// Builds a template's instance; used by ContentTemplate (cycle checks span nested instances).
  struct BuildState;
  std::unique_ptr<SceneNode> BuildInstance(const ContentTemplate& source, BuildState& state,
                                           std::vector<ContentError>& errors);

  /// Notes a localisation key read from content (one entry per file and pointer, however often read).
  void NoteKeyUse(TextUse use) { _keyUses.insert(std::move(use)); }
  /// Notes a literal text on a label that is meant to be translated.
  void NoteLiteralText(TextUse use) { _literalTexts.insert(std::move(use)); }
  /// What was noted since the library was made, sorted by file and pointer.
  const std::set<TextUse>& KeyUses() const { return _keyUses; }
  const std::set<TextUse>& LiteralTexts() const { return _literalTexts; }

  /// Reads an inline asset object ({"type": .., fields}) of `type` in the current context.
  std::shared_ptr<const void> ReadInlineAsset(const nlohmann::json& value, ReadContext& context, std::type_index type);

 private:
  struct AssetEntry {
    bool Loading = false;
    const TypeInfo* Type = nullptr;
    std::shared_ptr<const void> Value;
    std::vector<ContentError> Errors;
  };
  struct ParsedEntry {
    std::shared_ptr<const nlohmann::json> Document;
    std::vector<ContentError> Errors;
  };

  /// The normalised content path, or "" (after reporting) when it is unusable.
  std::string Normalise(std::string_view contentPath, std::vector<ContentError>& errors, std::string_view from) const;
  SceneNode* BuildNode(ReadContext& context, const nlohmann::json& description, BuildState& state, SceneNode* parent,
                       std::unique_ptr<SceneNode>& detached, const std::string& defaultName);

  std::filesystem::path _root;
  const Registry* _registry;
  std::map<std::string, std::string, std::less<>> _overrides;
  std::map<std::string, ParsedEntry, std::less<>> _parsed;
  std::map<std::string, std::shared_ptr<const ContentTemplate>, std::less<>> _templates;
  std::map<std::string, AssetEntry, std::less<>> _assets;
  std::set<TextUse> _keyUses;
  std::set<TextUse> _literalTexts;
};

}  // namespace Engine
