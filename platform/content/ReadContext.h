// ReadContext: the state a field codec reads a JSON value with.
//
// It knows the file being read and the JSON pointer of the current value (Enter pushes a key or an
// index for the life of the returned guard), collects errors at that pointer, and holds the deferred
// steps of the second loading phase: references to nodes and components are recorded while the tree
// is built and resolved once the whole instance exists, against the instance's root.
#pragma once

#include "platform/content/ContentError.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class ContentLibrary;
class Registry;
class SceneNode;

class ReadContext {
 public:
  /// Resolves one reference within the finished instance; returns an error message, or "" on success.
  using Resolver = std::function<std::string(SceneNode& root)>;

  /// `inScene` is true while reading a scene or template file (node and component references are
  /// allowed) and false for settings assets.
  ReadContext(ContentLibrary& library, std::string file, bool inScene);

  ContentLibrary& Library() const { return *_library; }
  const Registry& Types() const;
  /// The content path of the file being read, e.g. "levels/07.json".
  const std::string& File() const { return _file; }
  /// The file as shown in messages (content folder + content path).
  std::string DisplayFile() const;
  /// The JSON pointer of the value being read.
  std::string Pointer() const;
  bool InScene() const { return _inScene; }

  /// Pops its pointer step when it goes out of scope.
  class Step {
   public:
    explicit Step(ReadContext& context) : _context(&context) {}
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step() { _context->PopStep(); }

   private:
    ReadContext* _context;
  };
  [[nodiscard]] Step Enter(std::string_view key);
  [[nodiscard]] Step Enter(std::size_t index);
  /// Adds a pointer step for the rest of the context's life (where in the file its reading starts).
  void PushBase(std::string_view key);

  /// Records an error at the current pointer.
  void Error(std::string message);
  void ErrorAt(std::string pointer, std::string message);
  /// Takes over errors reported elsewhere (another file's, a nested instance's).
  void Append(const std::vector<ContentError>& errors);
  const std::vector<ContentError>& Errors() const { return _errors; }
  std::vector<ContentError> TakeErrors() { return std::move(_errors); }
  bool HasErrors() const { return !_errors.empty(); }

  /// Notes a localisation key at the current pointer (ContentLibrary::KeyUses).
  void NoteKey(std::string key);

  /// Queues a reference for the second phase; its error, if any, is reported at the current pointer.
  void Defer(Resolver resolver);
  /// Runs every queued resolver against `root` (in the order they were queued) and clears the queue.
  void ResolveAll(SceneNode& root);
  /// For resolvers: the node at `path` below `root`, found as SceneNode::Find finds it. Long lists of
  /// children are looked up through an index of their names, built on first use and dropped when
  /// ResolveAll ends (the tree does not change while references resolve), so that many references
  /// into a long list of siblings cost time in proportion to their number, not to the list's length.
  SceneNode* FindNode(const SceneNode& root, std::string_view path);

  /// Checks that a value has the JSON type a codec expects; reports "expected <what>" if not.
  bool Expect(const nlohmann::json& value, nlohmann::json::value_t type, std::string_view what);

 private:
  // A queued reference: its pointer is the range [PointerBegin, PointerEnd) of _deferredPointers.
  struct Deferred {
    std::size_t PointerBegin, PointerEnd;
    Resolver Resolve;
  };
  void PushStep(std::string_view escapedOrPlain, bool escape);
  void PopStep();

  ContentLibrary* _library;
  std::string _file;
  bool _inScene;
  // The current JSON pointer ("/root/children/3"), and where each of its steps begins: entering and
  // leaving a value appends and truncates, so reading a file builds no string per value.
  std::string _pointer;
  std::vector<std::size_t> _stepStarts;
  std::string _deferredPointers;  // the queued references' pointers, one after the other
  std::vector<ContentError> _errors;
  std::vector<Deferred> _deferred;
  // The first child of each name, for nodes with many children (FindNode).
  std::unordered_map<const SceneNode*, std::unordered_map<std::string_view, SceneNode*>> _childrenByName;
};

}  // namespace Engine
