#include "platform/content/ReadContext.h"

#include "platform/content/ContentLibrary.h"

#include <fmt/format.h>

namespace Engine {

namespace {

std::string EscapePointerToken(std::string_view key) {
  std::string escaped;
  escaped.reserve(key.size());
  for (char c : key) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return escaped;
}

}  // namespace

ReadContext::ReadContext(ContentLibrary& library, std::string file, bool inScene)
    : _library(&library), _file(std::move(file)), _inScene(inScene) {}

const Registry& ReadContext::Types() const { return _library->Types(); }

std::string ReadContext::DisplayFile() const { return _library->DisplayName(_file); }

std::string ReadContext::Pointer() const {
  std::string pointer;
  for (const auto& step : _steps) {
    pointer += '/';
    pointer += step;
  }
  return pointer;
}

ReadContext::Step ReadContext::Enter(std::string_view key) {
  _steps.push_back(EscapePointerToken(key));
  return Step(*this);
}

ReadContext::Step ReadContext::Enter(std::size_t index) {
  _steps.push_back(std::to_string(index));
  return Step(*this);
}

void ReadContext::PushBase(std::string_view key) { _steps.push_back(EscapePointerToken(key)); }

void ReadContext::Error(std::string message) { ErrorAt(Pointer(), std::move(message)); }

void ReadContext::ErrorAt(std::string pointer, std::string message) {
  _errors.push_back(ContentError{DisplayFile(), std::move(pointer), std::move(message)});
}

void ReadContext::Append(const std::vector<ContentError>& errors) {
  _errors.insert(_errors.end(), errors.begin(), errors.end());
}

void ReadContext::NoteKey(std::string key) { _library->NoteKeyUse({DisplayFile(), Pointer(), std::move(key)}); }

void ReadContext::Defer(Resolver resolver) { _deferred.push_back(Deferred{Pointer(), std::move(resolver)}); }

void ReadContext::ResolveAll(SceneNode& root) {
  auto deferred = std::move(_deferred);
  _deferred.clear();
  for (auto& item : deferred) {
    std::string error = item.Resolve(root);
    if (!error.empty()) ErrorAt(item.Pointer, std::move(error));
  }
}

bool ReadContext::Expect(const nlohmann::json& value, nlohmann::json::value_t type, std::string_view what) {
  const bool matches = value.type() == type || (type == nlohmann::json::value_t::number_float && value.is_number());
  if (!matches) Error(fmt::format("expected {}, found {}", what, value.type_name()));
  return matches;
}

}  // namespace Engine
