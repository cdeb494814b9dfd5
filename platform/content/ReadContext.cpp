/*
 * Tracks where in a JSON file reading stands and gathers the errors found there. Enter appends a
 * step to one shared pointer string and its guard cuts it off again, while Error, NoteKey and
 * Defer use the string as it is at the moment of the call. Reading comes first and queues
 * resolvers; ResolveAll then runs them on the finished tree, and FindNode's index of child names
 * lasts until that run ends.
 */
#include "platform/content/ReadContext.h"

#include "platform/content/ContentLibrary.h"
#include "platform/scene/SceneNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace Engine {

namespace {

// Appends `key` as a JSON pointer token ('~' as "~0", '/' as "~1").
void AppendPointerToken(std::string& out, std::string_view key) {
  if (std::none_of(key.begin(), key.end(), [](char c) { return c == '~' || c == '/'; })) {
    out += key;
    return;
  }
  // One pass over the original characters, so a '~' written by an escape is not escaped again:
  // `a/b~` becomes `a~1b~0`.
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
}

}  // namespace

ReadContext::ReadContext(ContentLibrary& library, std::string file, bool inScene)
    : _library(&library), _file(std::move(file)), _inScene(inScene) {}

const Registry& ReadContext::Types() const { return _library->Types(); }

std::string ReadContext::DisplayFile() const { return _library->DisplayName(_file); }

std::string ReadContext::Pointer() const { return _pointer; }

// Saves the old length for PopStep: entering `children` at `/root` stores 5 and gives
// `/root/children`.
void ReadContext::PushStep(std::string_view token, bool escape) {
  _stepStarts.push_back(_pointer.size());
  _pointer += '/';
  if (escape)
    AppendPointerToken(_pointer, token);
  else
    _pointer += token;
}

// Needs an open step, and steps must close in reverse order, since only the last start is
// restored.
void ReadContext::PopStep() {
  _pointer.resize(_stepStarts.back());
  _stepStarts.pop_back();
}

ReadContext::Step ReadContext::Enter(std::string_view key) {
  PushStep(key, true);
  return Step(*this);
}

ReadContext::Step ReadContext::Enter(std::size_t index) {
  // A 64-bit index has at most 20 digits, so to_chars has room and its error code needs no check.
  char digits[24];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), index);
  PushStep(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)), false);
  return Step(*this);
}

void ReadContext::PushBase(std::string_view key) { PushStep(key, true); }

void ReadContext::Error(std::string message) { ErrorAt(Pointer(), std::move(message)); }

void ReadContext::ErrorAt(std::string pointer, std::string message) {
  _errors.push_back(ContentError{DisplayFile(), std::move(pointer), std::move(message)});
}

void ReadContext::Append(const std::vector<ContentError>& errors) {
  _errors.insert(_errors.end(), errors.begin(), errors.end());
}

void ReadContext::NoteKey(std::string key) { _library->NoteKeyUse({DisplayFile(), Pointer(), std::move(key)}); }

void ReadContext::Defer(Resolver resolver) {
  // The range is measured around the append: pointers of 7 and 9 characters become [0, 7) and [7,
  // 16).
  const std::size_t begin = _deferredPointers.size();
  _deferredPointers += _pointer;
  _deferred.push_back(Deferred{begin, _deferredPointers.size(), std::move(resolver)});
}

void ReadContext::ResolveAll(SceneNode& root) {
  // Both queues are emptied before the loop, so a resolver that calls Defer does not grow the
  // vector being walked; its entry waits for the next ResolveAll.
  auto deferred = std::move(_deferred);
  _deferred.clear();
  const std::string pointers = std::move(_deferredPointers);
  _deferredPointers.clear();
  for (auto& item : deferred) {
    std::string error = item.Resolve(root);
    if (!error.empty())
      ErrorAt(pointers.substr(item.PointerBegin, item.PointerEnd - item.PointerBegin), std::move(error));
  }
  // The index holds raw node pointers, which must not outlast a change to the tree.
  _childrenByName.clear();
}

// An empty path gives `root` itself.
SceneNode* ReadContext::FindNode(const SceneNode& root, std::string_view path) {
  // Below this many children a scan is as quick as the index.
  constexpr std::size_t IndexedChildren = 16;
  const SceneNode* node = &root;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name.empty()) continue;  // "/a" and "a//b" as SceneNode::Find takes them
    const SceneNode* next = nullptr;
    if (node->ChildCount() < IndexedChildren) {
      for (std::size_t i = 0; i < node->ChildCount() && next == nullptr; ++i)
        if (node->Child(i).Name() == name) next = &node->Child(i);
    } else {
      auto [index, made] = _childrenByName.try_emplace(node);
      // try_emplace keeps the first child of a repeated name, the same one the scan above stops
      // at.
      if (made)
        for (std::size_t i = 0; i < node->ChildCount(); ++i)
          index->second.try_emplace(node->Child(i).Name(), &node->Child(i));
      auto found = index->second.find(name);
      if (found != index->second.end()) next = found->second;
    }
    if (next == nullptr) return nullptr;
    node = next;
  }
  return const_cast<SceneNode*>(node);
}

bool ReadContext::Expect(const nlohmann::json& value, nlohmann::json::value_t type, std::string_view what) {
  // Asking for number_float accepts integers too, so 3 passes where 3.5 does; other types must
  // match exactly.
  const bool matches = value.type() == type || (type == nlohmann::json::value_t::number_float && value.is_number());
  if (!matches) Error(fmt::format("expected {}, found {}", what, value.type_name()));
  return matches;
}

}  // namespace Engine
