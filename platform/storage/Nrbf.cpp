#include "platform/storage/Nrbf.h"

namespace Engine::Nrbf {

Text Document::Keep(std::string_view text) {
  if (text.empty()) return {};
  if (!_kept) _kept = std::make_unique<std::deque<std::string>>();
  return Text::Lasting(_kept->emplace_back(text));
}

std::optional<std::int32_t> Value::AsInt32() const {
  if (Kind != ValueKind::Primitive || Type != PrimitiveType::Int32) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits));
}

const Member* ClassObject::Find(std::string_view name) const {
  for (const Member& member : Members)
    if (member.Name == name) return &member;
  return nullptr;
}

Value Document::Add(Object object) {
  Objects.push_back(std::move(object));
  return Value::Object(static_cast<ObjectIndex>(Objects.size() - 1));
}

namespace {

template <typename T>
const T* At(const Document& document, const Value& value) {
  if (value.Kind != ValueKind::Object || value.Bits >= document.Objects.size()) return nullptr;
  return std::get_if<T>(&document.Objects[value.Bits]);
}

}  // namespace

const ClassObject* Document::ClassAt(const Value& value) const { return At<ClassObject>(*this, value); }
const StringObject* Document::StringAt(const Value& value) const { return At<StringObject>(*this, value); }
const ArrayObject* Document::ArrayAt(const Value& value) const { return At<ArrayObject>(*this, value); }

}  // namespace Engine::Nrbf
