/*
 * Reads JSON content files and turns them into node trees and assets, collecting errors instead of
 * stopping at the first. Text from an override or from disk goes through Parse, whose cached
 * document feeds GetTemplate for scenes and GetAsset for assets. A template points into its shared
 * document and calls back into the library to build, so the library must outlive it. BuildInstance
 * and BuildNode call each other when a node uses another template, sharing one BuildState that
 * bounds size and depth and detects cycles. Parsed files, templates and assets are cached by
 * normalised path until ClearCache.
 */
#include "platform/content/ContentLibrary.h"

#include "platform/content/FieldCodec.h"
#include "platform/content/JsonText.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>

namespace Engine {

namespace {

using nlohmann::json;

// Keeps the first of each group of errors with the same printed text and leaves the order
// unchanged. Repeats are normal, because a broken template reports its errors again at every place
// that uses it.
void Dedupe(std::vector<ContentError>& errors) {
  std::set<std::string> seen;
  std::vector<ContentError> unique;
  for (auto& error : errors)
    if (seen.insert(error.ToString()).second) unique.push_back(std::move(error));
  errors = std::move(unique);
}

// "ui/menu.json" gives "menu" and "a.b.json" gives "a.b": the folders and the last extension go. A
// name without a dot is returned whole.
std::string FileStem(std::string_view path) {
  const auto slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

}  // namespace

// The state of one TryBuild call, passed by reference through all nested templates. The node count
// and depth therefore cover the whole resulting tree, not each template separately.
struct ContentLibrary::BuildState {
  explicit BuildState(World& w) : world(w) {}
  World& world;
  std::vector<std::string> templateStack;  // keys of the templates being built, outermost first
  std::size_t nodes = 0;
  int depth = 0;
};

// ---- ContentTemplate ------------------------------------------------------------------------------------

ContentTemplate::ContentTemplate(ContentLibrary& library, std::string file, std::string name,
                                 std::shared_ptr<const nlohmann::json> document, const nlohmann::json& node)
    : _library(&library),
      _file(std::move(file)),
      _templateName(std::move(name)),
      _document(std::move(document)),
      _node(&node) {
  // _node points into the document, so the template holds a share of it; that keeps the pointer
  // valid after ClearCache has dropped the cached copy. The root's name is the description's own
  // "name" if that is a string, else the template's name, else the file stem.
  auto nodeName = node.is_object() ? node.find("name") : node.end();
  if (node.is_object() && nodeName != node.end() && nodeName->is_string())
    _rootName = nodeName->get<std::string>();
  else
    _rootName = _templateName.empty() ? FileStem(_file) : _templateName;
}

// Returns either a complete tree or errors, never both. A fresh BuildState is made for each call,
// so the limits start from zero for every instance.
LoadResult<std::unique_ptr<SceneNode>> ContentTemplate::TryBuild(World& world) const {
  LoadResult<std::unique_ptr<SceneNode>> result;
  ContentLibrary::BuildState state(world);
  result.Value = _library->BuildInstance(*this, state, result.Errors);
  Dedupe(result.Errors);
  if (!result.Errors.empty()) result.Value.reset();
  return result;
}

// For callers that cannot handle errors: they are logged, and an empty detached node with the
// template's root name is returned in place of the tree.
std::unique_ptr<SceneNode> ContentTemplate::Build(World& world) const {
  auto built = TryBuild(world);
  if (built.Ok()) return std::move(built.Value);
  for (const auto& error : built.Errors) Log::Error(error.ToString());
  return world.CreateDetached(_rootName);
}

// ---- ContentLibrary -------------------------------------------------------------------------------------

ContentLibrary::ContentLibrary(std::filesystem::path root, const Registry& registry)
    : _root(std::move(root)), _registry(&registry) {}

// Error messages show this form. With an empty root, as when the content comes from SetFileText
// alone, the content path is shown unchanged.
std::string ContentLibrary::DisplayName(std::string_view contentPath) const {
  if (_root.empty()) return std::string(contentPath);
  return (_root / std::filesystem::path(contentPath)).generic_string();
}

// The text takes precedence over a file on disk. The key is stored as given while Parse looks up
// the normalised path, so pass "ui/menu.json", not "ui/./menu.json". All caches are cleared
// because templates and assets of other files may have been built from the old text.
void ContentLibrary::SetFileText(std::string contentPath, std::string text) {
  _overrides[std::move(contentPath)] = std::move(text);
  ClearCache();
}

// The overrides stay. Templates and assets already handed out live on through their shared
// pointers, but later lookups read and build again.
void ContentLibrary::ClearCache() {
  _parsed.clear();
  _templates.clear();
  _assets.clear();
}

// Returns the one spelling used as a cache key, or "" after adding an error, so callers must test
// for empty. "ui/../a.json" becomes "a.json", while "../a.json" is refused. The error is filed
// under `from`, the file holding the reference, when there is one.
std::string ContentLibrary::Normalise(std::string_view contentPath, std::vector<ContentError>& errors,
                                      std::string_view from) const {
  auto fail = [&](std::string message) {
    errors.push_back(ContentError{DisplayName(from.empty() ? contentPath : from), {}, std::move(message)});
    return std::string();
  };
  if (contentPath.empty()) return fail("empty content path");
  // A backslash separates folders on some platforms and is an ordinary character on others, so it
  // is refused to give a path the same meaning everywhere.
  if (contentPath.find('\\') != std::string_view::npos || contentPath.find('\0') != std::string_view::npos)
    return fail(fmt::format("\"{}\" is not a content path ('/'-separated, relative)", contentPath));
  const std::filesystem::path path(contentPath);
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
    return fail(fmt::format("\"{}\" is not relative to the content folder", contentPath));
  const std::string normal = path.lexically_normal().generic_string();
  // After normalising, a path that climbs out still starts with "..", "ui/.." has become "." and
  // "ui/" keeps its final slash, so these tests cover all three.
  if (normal.empty() || normal == "." || normal.rfind("..", 0) == 0 || normal.back() == '/')
    return fail(fmt::format("\"{}\" leaves the content folder or names no file", contentPath));
  return normal;
}

// Yields a document whose top level is an object, which lets callers use find on it without
// checking. Failures are cached as well as successes, so a broken file is read once and gives the
// same errors until ClearCache.
LoadResult<std::shared_ptr<const nlohmann::json>> ContentLibrary::Parse(std::string_view contentPath) {
  LoadResult<std::shared_ptr<const json>> result;
  const std::string path = Normalise(contentPath, result.Errors, {});
  if (path.empty()) return result;
  if (auto cached = _parsed.find(path); cached != _parsed.end()) {
    result.Value = cached->second.Document;
    result.Errors = cached->second.Errors;
    return result;
  }
  auto fail = [&](std::string message) {
    result.Errors.push_back(ContentError{DisplayName(path), {}, std::move(message)});
  };
  std::string text;
  if (auto over = _overrides.find(path); over != _overrides.end()) {
    text = over->second;
    if (text.size() > MaxFileBytes) fail(fmt::format("file is larger than {} bytes", MaxFileBytes));
  } else {
    const auto onDisk = _root / std::filesystem::path(path);
    std::error_code error;
    // The size is checked before any memory is reserved for the text. The error_code form turns a
    // missing file into a reported error instead of an exception.
    const auto size = std::filesystem::file_size(onDisk, error);
    if (error) {
      fail("no such file");
    } else if (size > MaxFileBytes) {
      fail(fmt::format("file is larger than {} bytes", MaxFileBytes));
    } else {
      // Binary mode keeps the bytes read equal to the size on disk; translating line ends would
      // make the read come up short and fail.
      std::ifstream in(onDisk, std::ios::binary);
      text.resize(static_cast<std::size_t>(size));
      if (!in.read(text.data(), static_cast<std::streamsize>(size))) fail("cannot read the file");
    }
  }
  if (result.Errors.empty()) {
    try {
      result.Value = std::make_shared<const json>(ParseJsonText(text));
    } catch (const json::exception& error) {
      // nlohmann's message already says where: "parse error at line 3, column 7: ...".
      std::string what = error.what();
      // The library puts an identifier in brackets before its message; the text after "] " is what
      // an author needs.
      const auto bracket = what.find("] ");
      fail(fmt::format("bad JSON: {}", bracket == std::string::npos ? what : what.substr(bracket + 2)));
    }
    if (result.Value && !result.Value->is_object()) {
      fail(fmt::format("expected a JSON object at the top, found {}", result.Value->type_name()));
      result.Value.reset();
    }
  }
  // Runs for failures too, with an empty document and the errors. A path that Normalise refused
  // has returned earlier and is not stored.
  _parsed[path] = ParsedEntry{result.Value, result.Errors};
  return result;
}

// Splits the reference at the first '#': "menu.json#Row" is template "Row" of menu.json, "#Row" is
// looked up in fromFile, and "menu.json" means the file's "root" node. "menu.json#" is an error
// rather than another way to write the root.
LoadResult<std::shared_ptr<const ContentTemplate>> ContentLibrary::GetTemplate(std::string_view reference,
                                                                               std::string_view fromFile) {
  LoadResult<std::shared_ptr<const ContentTemplate>> result;
  const auto hash = reference.find('#');
  std::string_view filePart = hash == std::string_view::npos ? reference : reference.substr(0, hash);
  const std::string name(hash == std::string_view::npos ? std::string_view{} : reference.substr(hash + 1));
  if (filePart.empty()) filePart = fromFile;
  if (hash != std::string_view::npos && name.empty()) {
    result.Errors.push_back(ContentError{DisplayName(fromFile.empty() ? reference : fromFile),
                                         {},
                                         fmt::format("\"{}\" names no template after '#'", reference)});
    return result;
  }
  const std::string file = Normalise(filePart, result.Errors, fromFile);
  if (file.empty()) return result;
  // The key is made from the normalised file, so different spellings of one path share a template.
  // Failures are not stored here; a file that did not parse still gets its errors from Parse's
  // cache.
  const std::string key = name.empty() ? file : file + "#" + name;
  if (auto cached = _templates.find(key); cached != _templates.end()) {
    result.Value = cached->second;
    return result;
  }
  auto parsed = Parse(file);
  if (!parsed) {
    result.Errors = std::move(parsed.Errors);
    return result;
  }
  const json& document = *parsed.Value;
  const json* node = nullptr;
  if (name.empty()) {
    auto root = document.find("root");
    if (root == document.end()) {
      result.Errors.push_back(ContentError{DisplayName(file), {}, "the file has no \"root\" node"});
      return result;
    }
    node = &*root;
  } else {
    auto templates = document.find("templates");
    const auto found = (templates != document.end() && templates->is_object()) ? templates->find(name) : document.end();
    // The order of the tests matters: when "templates" is missing or is not an object, `found`
    // belongs to the document and must not be compared with templates->end().
    if (templates == document.end() || !templates->is_object() || found == templates->end()) {
      result.Errors.push_back(ContentError{DisplayName(file), "/templates", fmt::format("no template \"{}\"", name)});
      return result;
    }
    node = &*found;
  }
  // The document is passed along with the node because the node is a reference into it.
  auto made = std::make_shared<const ContentTemplate>(*this, file, name, parsed.Value, *node);
  _templates[key] = made;
  result.Value = std::move(made);
  return result;
}

// Takes whatever GetTemplate takes, so "menu.json#Row" builds that named template instead of the
// file's root.
LoadResult<std::unique_ptr<SceneNode>> ContentLibrary::LoadScene(std::string_view contentPath, World& world) {
  auto found = GetTemplate(contentPath);
  if (!found) return {nullptr, std::move(found.Errors)};
  return found.Value->TryBuild(world);
}

// Builds one template as a detached tree, or returns null with errors added. The context belongs
// to the template's own file, so "#Row" inside it means that file even when another file uses the
// template. The base steps make error pointers start at "/root" or "/templates/<name>". A nested
// instance resolves its references here, before it is attached to the outer tree.
std::unique_ptr<SceneNode> ContentLibrary::BuildInstance(const ContentTemplate& source, BuildState& state,
                                                         std::vector<ContentError>& errors) {
  ReadContext context(*this, source.File(), true);
  if (source.TemplateName().empty()) {
    context.PushBase("root");
  } else {
    context.PushBase("templates");
    context.PushBase(source.TemplateName());
  }
  const std::string key = source.Key();
  // A key still on the stack means the template contains itself, directly or through others, and
  // building would not end. The message shows the path, such as "a.json -> b.json -> a.json".
  if (std::find(state.templateStack.begin(), state.templateStack.end(), key) != state.templateStack.end()) {
    std::string chain;
    for (const auto& k : state.templateStack) chain += k + " -> ";
    context.Error(fmt::format("template cycle: {}{}", chain, key));
    errors.insert(errors.end(), context.Errors().begin(), context.Errors().end());
    return nullptr;
  }
  // The key is on the stack just while this template is being built, so two sibling nodes may use
  // the same template without counting as a cycle.
  state.templateStack.push_back(key);
  std::unique_ptr<SceneNode> root;
  BuildNode(context, source.Description(), state, nullptr, root, source.Name());
  state.templateStack.pop_back();
  // References are resolved even after other errors, so that one pass reports them all; the tree is
  // freed below either way.
  if (root) context.ResolveAll(*root);
  auto found = context.TakeErrors();
  errors.insert(errors.end(), found.begin(), found.end());
  // Errors of nested templates were appended to this context by BuildNode, so a fault at any level
  // frees the whole tree.
  if (!found.empty()) root.reset();
  return root;
}

// Builds one node and, through recursion, its children. With a parent, the world attaches the node
// there and `detached` is left alone; without one, `detached` receives ownership. Null means no
// node was made. Most faults inside the node are recorded and the work goes on, so one pass finds
// as many as it can.
SceneNode* ContentLibrary::BuildNode(ReadContext& context, const nlohmann::json& description, BuildState& state,
                                     SceneNode* parent, std::unique_ptr<SceneNode>& detached,
                                     const std::string& defaultName) {
  if (!context.Expect(description, json::value_t::object, "a node object")) return nullptr;
  // The root is at depth 0, so the deepest node allowed is at MaxDepth - 1.
  if (state.depth >= MaxDepth) {
    context.Error(fmt::format("nodes are nested deeper than {} levels", MaxDepth));
    return nullptr;
  }
  if (++state.nodes > MaxNodes) {
    // Reported when the count first passes the limit; nodes met after that return silently, which
    // avoids a flood of equal errors. A node with a "template" counts twice, once here and once as
    // the root of the instance.
    if (state.nodes == MaxNodes + 1) context.Error(fmt::format("an instance has more than {} nodes", MaxNodes));
    return nullptr;
  }
  // One pass over the members finds the known ones and reports the others.
  enum Member { Name, Active, Layer, Rect, Components, Children, TemplateMember, MemberCount };
  // The order must match the Member enumerators, because the index found below selects the slot:
  // "rect" is at 3, the value of Rect.
  static constexpr std::string_view known[MemberCount] = {"name",       "active",   "layer",   "rect",
                                                          "components", "children", "template"};
  // A null slot means the member is absent. Collecting first lets the steps below run in a fixed
  // order, whatever the order in the file.
  const json* members[MemberCount] = {};
  for (auto it = description.begin(); it != description.end(); ++it) {
    const std::string& key = it.key();
    const auto found = std::find(std::begin(known), std::end(known), key);
    if (found != std::end(known)) {
      members[found - std::begin(known)] = &*it;
    } else {
      auto step = context.Enter(key);
      context.Error(fmt::format("unknown node member \"{}\"", key));
    }
  }

  // The node's own "name" wins, then the default from the template, then "Node". Children get an
  // empty default.
  std::string name = defaultName.empty() ? "Node" : defaultName;
  bool named = false;
  if (const json* it = members[Name]) {
    auto step = context.Enter("name");
    if (context.Expect(*it, json::value_t::string, "a name")) {
      name = it->get<std::string>();
      named = true;
    }
  }

  // The node itself: a fresh one, or an instance of another template.
  SceneNode* node = nullptr;
  std::unique_ptr<SceneNode> instance;
  if (const json* it = members[TemplateMember]) {
    auto step = context.Enter("template");
    // Null comes back both for a JSON null, which is allowed and means no template, and for a
    // failed load, which has already been recorded.
    auto source = std::dynamic_pointer_cast<const ContentTemplate>(ReadTemplateReference(*it, context));
    if (source) {
      // The instance's root is built one level deeper, so chains of templates count against
      // MaxDepth just as nested children do.
      ++state.depth;
      std::vector<ContentError> nested;
      instance = BuildInstance(*source, state, nested);
      --state.depth;
      context.Append(nested);
      // Without a "name" of its own, the node keeps the name the template gave its root.
      if (instance && named) instance->SetName(name);
      if (instance == nullptr && nested.empty()) context.Error("the template built nothing");
    }
  }
  // Also reached when the template failed. The plain node then stands in, so that the remaining
  // members are still checked; the recorded error discards the tree later.
  if (instance == nullptr) instance = state.world.CreateDetached(name);
  if (parent != nullptr) {
    // The node joins its parent before its rect, components and children are handled, so those
    // steps already see it in place.
    node = &state.world.Attach(std::move(instance), parent);
  } else {
    detached = std::move(instance);
    node = detached.get();
  }

  // From here on, a node made from a template is the instance's root: the rect is applied to it,
  // and the components and children listed here are added to those the template built.
  if (const json* it = members[Rect]) {
    auto step = context.Enter("rect");
    if (!Types().GetRectApplier())
      context.Error("no rect support");
    else if (context.Expect(*it, json::value_t::object, "a rect object"))
      Types().GetRectApplier()(*node, *it, context);
  }

  if (const json* it = members[Components]) {
    auto listStep = context.Enter("components");
    if (context.Expect(*it, json::value_t::array, "a list of components")) {
      for (std::size_t i = 0; i < it->size(); ++i) {
        auto step = context.Enter(i);
        const json& entry = (*it)[i];
        // A bad entry is recorded and skipped, so the later components are still created and
        // checked.
        if (!context.Expect(entry, json::value_t::object, "a component object")) continue;
        auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) {
          context.Error("a component needs a \"type\"");
          continue;
        }
        const TypeInfo* info = Types().Find(type->get_ref<const std::string&>());
        if (info == nullptr || info->Kind != TypeKind::Component) {
          auto typeStep = context.Enter("type");
          context.Error(info == nullptr ? fmt::format("unknown type \"{}\"", type->get_ref<const std::string&>())
                                        : fmt::format("\"{}\" is not a component type", info->Name));
          continue;
        }
        // The component must exist before its fields can be read, since ReadFields writes into the
        // object itself.
        AddedComponent added = info->AddTo(*node);
        if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
          auto enabledStep = context.Enter("enabled");
          if (context.Expect(*enabled, json::value_t::boolean, "true or false"))
            added.AsComponent->SetEnabled(enabled->get<bool>());
        }
        // "type" and "enabled" were handled above and are passed along so that they are not
        // treated as fields of the component.
        ReadFields(*info, added.Self, entry, context, {"type", "enabled"});
      }
    }
  }

  if (const json* it = members[Children]) {
    auto listStep = context.Enter("children");
    if (context.Expect(*it, json::value_t::array, "a list of nodes")) {
      ++state.depth;
      // The loop also stops once the node limit has been passed, so an oversized list is not
      // walked to its end.
      for (std::size_t i = 0; i < it->size() && state.nodes <= MaxNodes; ++i) {
        auto step = context.Enter(i);
        // Stays empty, because a node with a parent is handed to the world instead.
        std::unique_ptr<SceneNode> unused;
        BuildNode(context, (*it)[i], state, node, unused, {});
      }
      --state.depth;
    }
  }

  if (const json* it = members[Layer]) {
    auto step = context.Enter("layer");
    if (context.Expect(*it, json::value_t::string, "a layer name such as \"UI\"")) {
      // A negative result means the name is unknown; the node then keeps the layer it has.
      const int layer = Layers::NameToLayer(it->get<std::string>());
      if (layer < 0)
        context.Error(fmt::format("unknown layer \"{}\"", it->get<std::string>()));
      else
        node->SetLayer(layer);
    }
  }
  // Applied last, when the components and children are already in place.
  if (const json* it = members[Active]) {
    auto step = context.Enter("active");
    if (context.Expect(*it, json::value_t::boolean, "true or false")) node->SetActive(it->get<bool>());
  }
  return node;
}

// ---- Assets ---------------------------------------------------------------------------------------------

LoadResult<std::shared_ptr<const void>> ContentLibrary::GetAsset(std::string_view contentPath, std::type_index type) {
  LoadResult<std::shared_ptr<const void>> result;
  const std::string path = Normalise(contentPath, result.Errors, {});
  if (path.empty()) return result;
  // The type is compared for each request and a mismatch is not stored, so a wrong request leaves
  // the cached asset usable for the right one. An entry without a value skips the comparison and
  // returns its own errors.
  auto checkType = [&](const AssetEntry& entry) {
    if (entry.Value && type != std::type_index(typeid(void)) && entry.Type->Type != type) {
      const TypeInfo* wanted = Types().Find(type);
      result.Errors.push_back(ContentError{DisplayName(path), "/type",
                                           fmt::format("holds a {}, not a {}", entry.Type->Name,
                                                       wanted != nullptr ? wanted->Name : "different asset type")});
      return;
    }
    result.Value = entry.Value;
    result.Errors = entry.Errors;
  };
  if (auto cached = _assets.find(path); cached != _assets.end()) {
    if (cached->second.Loading) {
      result.Errors.push_back(ContentError{DisplayName(path), {}, "asset cycle: the asset refers back to itself"});
      return result;
    }
    checkType(cached->second);
    return result;
  }
  // Must be set before the fields are read, since they can name other assets and come back here.
  // If a.json uses b.json and b.json uses a.json, the second request for a.json finds the mark and
  // reports a cycle.
  _assets[path].Loading = true;
  AssetEntry entry;
  auto parsed = Parse(path);
  if (!parsed) {
    entry.Errors = std::move(parsed.Errors);
  } else {
    ReadContext context(*this, path, false);
    const json& document = *parsed.Value;
    auto typeName = document.find("type");
    const TypeInfo* info = nullptr;
    if (typeName == document.end() || !typeName->is_string()) {
      context.Error("an asset file needs a \"type\"");
    } else if (info = Types().Find(typeName->get_ref<const std::string&>());
               info == nullptr || info->Kind != TypeKind::Asset) {
      auto step = context.Enter("type");
      context.Error(info == nullptr ? fmt::format("unknown type \"{}\"", typeName->get_ref<const std::string&>())
                                    : fmt::format("\"{}\" is not an asset type", info->Name));
      // Cleared so that a type of the wrong kind skips the creation below.
      info = nullptr;
    }
    if (info != nullptr) {
      std::shared_ptr<void> made = info->Create();
      ReadFields(*info, made.get(), document, context, {"type"});
      // An asset with a faulty field is dropped whole; just the errors are kept.
      if (!context.HasErrors()) {
        entry.Value = std::move(made);
        entry.Type = info;
      }
    }
    entry.Errors = context.TakeErrors();
  }
  Dedupe(entry.Errors);
  // Replaces the marked entry with the finished one, which also ends the loading state, on failure
  // as well as success.
  _assets[path] = entry;
  checkType(entry);
  return result;
}

// Creates an asset written directly in a field; `value` must be an object. The result is not
// cached, so each use gets its own. The type must equal the field's type exactly.
std::shared_ptr<const void> ContentLibrary::ReadInlineAsset(const nlohmann::json& value, ReadContext& context,
                                                            std::type_index type) {
  auto typeName = value.find("type");
  if (typeName == value.end() || !typeName->is_string()) {
    context.Error("an inline asset needs a \"type\"");
    return nullptr;
  }
  const TypeInfo* info = Types().Find(typeName->get_ref<const std::string&>());
  {
    // The braces end the "type" step before the fields are read, so that their errors are placed
    // under the asset object and not under its type.
    auto step = context.Enter("type");
    if (info == nullptr || info->Kind != TypeKind::Asset) {
      context.Error(info == nullptr ? fmt::format("unknown type \"{}\"", typeName->get_ref<const std::string&>())
                                    : fmt::format("\"{}\" is not an asset type", info->Name));
      return nullptr;
    }
    if (info->Type != type) {
      const TypeInfo* wanted = Types().Find(type);
      context.Error(fmt::format("expected a {}, found a {}", wanted != nullptr ? wanted->Name : "different asset type",
                                info->Name));
      return nullptr;
    }
  }
  std::shared_ptr<void> made = info->Create();
  // The context is shared with the surrounding file and may already hold errors, so the count is
  // compared: 2 before and 2 after means this asset loaded, 3 after means it did not.
  const auto before = context.Errors().size();
  ReadFields(*info, made.get(), value, context, {"type"});
  return context.Errors().size() == before ? made : nullptr;
}

// Null is returned without an error for a JSON null, and with one when the reference fails. The
// context's file is passed on so that "#Name" is found in the file being read.
std::shared_ptr<const Template> ReadTemplateReference(const nlohmann::json& value, ReadContext& context) {
  if (value.is_null()) return nullptr;
  if (!context.Expect(value, json::value_t::string,
                      "a template reference (\"#Name\", \"file.json\" or \"file.json#Name\")"))
    return nullptr;
  const auto& reference = value.get_ref<const std::string&>();
  auto found = context.Library().GetTemplate(reference, context.File());
  if (!found) {
    // The first error marks the place of use and quotes the cause; the errors appended after it
    // point into the template's file.
    context.Error(fmt::format("template \"{}\" cannot be loaded: {}", reference, found.Errors.front().Message));
    context.Append(found.Errors);
    return nullptr;
  }
  return found.Value;
}

// Accepts null for no asset, an object for an inline asset, or a string for a shared asset file.
// As with templates, a null result counts as a failure just when an error was added.
std::shared_ptr<const void> ReadAssetReference(const nlohmann::json& value, ReadContext& context,
                                               std::type_index type) {
  if (value.is_null()) return nullptr;
  if (value.is_object()) return context.Library().ReadInlineAsset(value, context, type);
  if (!context.Expect(value, json::value_t::string, "an asset file path or an inline asset object")) return nullptr;
  const auto& path = value.get_ref<const std::string&>();
  const TypeInfo* wanted = context.Types().Find(type);
  if (wanted == nullptr || wanted->Kind != TypeKind::Asset) {
    context.Error("this field's type is not registered as an asset");
    return nullptr;
  }
  auto found = context.Library().GetAsset(path, type);
  if (!found) {
    context.Error(fmt::format("asset \"{}\" cannot be loaded: {}", path, found.Errors.front().Message));
    context.Append(found.Errors);
    return nullptr;
  }
  return found.Value;
}

// ---- Checking -------------------------------------------------------------------------------------------

std::vector<ContentError> ContentLibrary::Check(std::string_view contentPath, World& world) {
  std::vector<ContentError> errors;
  auto parsed = Parse(contentPath);
  if (!parsed) return parsed.Errors;
  const json& document = *parsed.Value;
  if (document.contains("type")) return GetAsset(contentPath, typeid(void)).Errors;
  const std::string file = Normalise(contentPath, errors, {});
  for (const auto& [key, value] : document.items()) {
    (void)value;
    if (key != "root" && key != "templates")
      errors.push_back(ContentError{DisplayName(file), "/" + key, fmt::format("unknown member \"{}\"", key)});
  }
  // The built tree is owned by the lambda's local result and is freed when the call ends, before
  // the next template is built.
  auto check = [&](std::string_view reference) {
    auto found = GetTemplate(reference, file);
    if (!found) {
      errors.insert(errors.end(), found.Errors.begin(), found.Errors.end());
      return;
    }
    auto built = found.Value->TryBuild(world);
    errors.insert(errors.end(), built.Errors.begin(), built.Errors.end());
  };
  // A file may hold named templates alone, so a missing "root" is not an error here.
  if (document.contains("root")) check(file);
  if (auto templates = document.find("templates"); templates != document.end()) {
    if (!templates->is_object()) {
      errors.push_back(
          ContentError{DisplayName(file), "/templates",
                       fmt::format("expected an object of named templates, found {}", templates->type_name())});
    } else {
      for (const auto& [name, node] : templates->items()) {
        (void)node;
        // The leading '#' makes GetTemplate look in this file, which was passed as the origin.
        check("#" + name);
      }
    }
  }
  // A template used by its siblings is built again inside them and repeats its errors, so the
  // repeats are removed across the whole file.
  Dedupe(errors);
  return errors;
}

}  // namespace Engine
