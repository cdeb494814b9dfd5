#include "levels/ChangeTextValueButton.h"

#include "platform/ui/Button.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::optional<int> ChangeTextValueButton::ParseWholeNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // from_chars takes digits only here (the sign is read above), and reports a value out of range.
  long long magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size() || magnitude < 0) return std::nullopt;
  const long long value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

void ChangeTextValueButton::OnEnable() {
  if (auto* button = GetComponent<Engine::Button>()) Subscribe(button->OnClick, &ChangeTextValueButton::Clicked);
}

void ChangeTextValueButton::Clicked() {
  Engine::TextLabel* label = _label.Get();
  if (label == nullptr) return;
  const std::optional<int> value = ParseWholeNumber(label->Text());
  if (!value) return;
  // In 64 bits, so a sum past the range of an int is still written exactly.
  label->SetText(std::to_string(static_cast<long long>(*value) + _deltaValue));
}
