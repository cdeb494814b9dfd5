#include "platform/storage/Nrbf.h"

#include <algorithm>

namespace Engine::Nrbf {

Text Document::Keep(std::string_view text) {
  if (text.empty()) return {};
  char* at = nullptr;
  if (text.size() <= _keptRoom.size()) {
    at = _keptRoom.data();
    _keptRoom = _keptRoom.subspan(text.size());
  } else if (text.size() > KeptBlockBytes / 4) {
    at = _kept.emplace_back(std::unique_ptr<char[]>(new char[text.size()])).get();
  } else {
    at = _kept.emplace_back(std::unique_ptr<char[]>(new char[KeptBlockBytes])).get();
    _keptRoom = std::span<char>(at + text.size(), KeptBlockBytes - text.size());
  }
  std::copy(text.begin(), text.end(), at);
  return Text::Lasting(std::string_view(at, text.size()));
}

const Member* ClassObject::Find(std::string_view name) const {
  for (const Member& member : Members)
    if (member.Name == name) return &member;
  return nullptr;
}

}  // namespace Engine::Nrbf
