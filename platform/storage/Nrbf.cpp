/*
 * Copies names and classes into blocks that are only ever added to, so earlier pointers stay
 * valid, and finds an object's value through its member's position in the class.
 */
#include "platform/storage/Nrbf.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Engine::Nrbf {

Text Document::Keep(std::string_view text) {
  if (text.empty()) return {};
  char* at = nullptr;
  if (text.size() <= _keptRoom.size()) {
    at = _keptRoom.data();
    _keptRoom = _keptRoom.subspan(text.size());
  } else if (text.size() > KeptBlockBytes / 4) {
    // Over 256 bytes, the text gets a block of its exact size and _keptRoom stays as it was, so
    // later short names still fill the current shared block.
    at = _kept.emplace_back(std::unique_ptr<char[]>(new char[text.size()])).get();
  } else {
    at = _kept.emplace_back(std::unique_ptr<char[]>(new char[KeptBlockBytes])).get();
    _keptRoom = std::span<char>(at + text.size(), KeptBlockBytes - text.size());
  }
  std::copy(text.begin(), text.end(), at);
  return Text::Lasting(std::string_view(at, text.size()));
}

const ClassInfo* Document::AddClass(ClassInfo type) {
  if (_classRoom == 0) {
    // Default-initialised: value-initialising would zero every slot before it is assigned.
    std::unique_ptr<ClassInfo[]> block(new ClassInfo[ClassBlockSize]);
    _classes.push_back(std::move(block));
    _classRoom = ClassBlockSize;
  }
  // With 4 slots free this picks index 0, with 3 free index 1.
  ClassInfo& slot = _classes.back()[ClassBlockSize - _classRoom--];
  slot = std::move(type);
  return &slot;
}

std::optional<std::size_t> ClassInfo::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < Members.size(); ++i)
    if (Members[i].Name == name) return i;
  return std::nullopt;
}

const Value* ClassObject::Find(std::string_view name) const {
  const std::optional<std::size_t> index = Class->IndexOf(name);
  // Values may hold fewer entries than the class has members, so the index is checked against it.
  return index && *index < Values.size() ? &Values[*index] : nullptr;
}

// Casting const away is sound here because this object is itself non-const.
Value* ClassObject::Find(std::string_view name) { return const_cast<Value*>(std::as_const(*this).Find(name)); }

}  // namespace Engine::Nrbf
