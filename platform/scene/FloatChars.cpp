/*
 * Converts float and double to text and back on top of the C library's snprintf, strtod and
 * strtof. Writing goes through Shortest, which builds its candidates in strings and copies the
 * chosen one out through Put. Reading goes through Parse, which checks the grammar itself and
 * hands ReadBack just the characters it accepted. Shortest also tests its digits with ReadBack, so
 * both directions agree on what a text means.
 */
#include "platform/scene/FloatChars.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace Engine::Portable {
namespace {

// strtod and strtof read in the C locale, which the game never changes.
template <typename T>
T ReadBack(const char* text) {
  // A float is read by strtof directly, since going through double would round twice.
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(text, nullptr);
  else
    return std::strtod(text, nullptr);
}

std::to_chars_result Put(char* first, char* last, const std::string& text) {
  // Text that does not fit leaves the buffer untouched; no terminating null is written on success
  // either.
  if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

template <typename T>
std::to_chars_result Shortest(char* first, char* last, T value) {
  if (std::isnan(value)) return Put(first, last, std::signbit(value) ? "-nan" : "nan");
  if (std::isinf(value)) return Put(first, last, value < 0 ? "-inf" : "inf");
  if (value == 0) return Put(first, last, std::signbit(value) ? "-0" : "0");

  // The fewest significant digits that read back as the value: printf rounds correctly, so the
  // first precision that round-trips gives the nearest such digits.
  const int maxDigits = std::numeric_limits<T>::max_digits10;
  char scientific[64];
  int digitsCount = 1;
  // The precision counts digits after the point, hence the minus one. At max_digits10 digits the
  // value reads back, so the loop ends by its break.
  for (; digitsCount <= maxDigits; ++digitsCount) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digitsCount - 1, static_cast<double>(value));
    if (ReadBack<T>(scientific) == value) break;
  }
  // scientific is "[-]d[.ddd]e±XX": split it into its digits and exponent.
  const bool negative = scientific[0] == '-';
  const char* at = scientific + (negative ? 1 : 0);
  std::string digits;
  for (; *at != 'e'; ++at)
    if (*at != '.') digits += *at;
  const int exponent = std::atoi(at + 1);

  std::string sci = digits.substr(0, 1);
  if (digits.size() > 1) sci += "." + digits.substr(1);
  sci += std::string(exponent < 0 ? "e-" : "e+") + (std::abs(exponent) < 10 ? "0" : "") +
         std::to_string(std::abs(exponent));

  std::string fixed;
  const int count = static_cast<int>(digits.size());
  // No digits remain after the point. Padding with zeros would not be exact: the float 134217728
  // has shortest digits 13421773 and exponent 8, which would pad to 134217730.
  if (exponent >= count - 1) {
    // An integer value: written exactly, as printf's fixed form writes it.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
    fixed = whole;
  } else if (exponent >= 0) {
    fixed = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
            digits.substr(static_cast<std::size_t>(exponent) + 1);
  } else {
    // For 0.001 the digits are "1" and the exponent is -3, so two zeros go in between.
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  // Both forms lack the sign here, so it cannot sway the choice: "0.001" ties with "1e-03" and
  // stays fixed, while "0.0001" loses to "1e-04".
  const std::string& chosen = fixed.size() <= sci.size() ? fixed : sci;
  return Put(first, last, negative ? "-" + chosen : chosen);
}

// Matches a prefix, so more text may follow; `word` must be lower-case letters.
bool SameLetters(const char* at, const char* last, const char* word) {
  for (; *word != '\0'; ++at, ++word)
    if (at == last || (*at | 0x20) != *word) return false;
  return true;
}

template <typename T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
  const char* at = first;
  const bool negative = at != last && *at == '-';
  if (negative) ++at;
  auto isDigit = [&](const char* p) { return p != last && *p >= '0' && *p <= '9'; };

  if (SameLetters(at, last, "inf")) {
    const char* end = SameLetters(at, last, "infinity") ? at + 8 : at + 3;
    value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return {end, std::errc()};
  }
  if (SameLetters(at, last, "nan")) {
    const char* end = at + 3;
    if (end != last && *end == '(') {
      const char* close = end + 1;
      while (close != last && (std::isalnum(static_cast<unsigned char>(*close)) || *close == '_')) ++close;
      // Without the closing parenthesis, just "nan" is consumed.
      if (close != last && *close == ')') end = close + 1;
    }
    value = negative ? -std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::quiet_NaN();
    return {end, std::errc()};
  }

  // `nonzero` later tells a written zero such as "0.00" from digits that underflow to 0.
  bool anyDigit = false, nonzero = false;
  for (; isDigit(at); ++at) anyDigit = true, nonzero |= *at != '0';
  if (at != last && *at == '.') {
    ++at;
    for (; isDigit(at); ++at) anyDigit = true, nonzero |= *at != '0';
  }
  if (!anyDigit) return {first, std::errc::invalid_argument};
  if (at != last && (*at == 'e' || *at == 'E')) {
    const char* exponent = at + 1;
    if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
    // In "1e+" no digit follows, so `at` stays on the 'e' and the result is 1.
    if (isDigit(exponent)) {
      at = exponent;
      while (isDigit(at)) ++at;
    }
  }
  // The copy ends the text where the grammar did: strtod would read "0x10" as hex, but here it
  // sees "0".
  const std::string text(first, at);
  const T read = ReadBack<T>(text.c_str());
  const bool overflow = std::isinf(read);
  const bool underflow = read == 0 && nonzero;
  if (overflow || underflow) return {at, std::errc::result_out_of_range};
  value = read;
  return {at, std::errc()};
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value) { return Shortest(first, last, value); }
std::to_chars_result ToChars(char* first, char* last, float value) { return Shortest(first, last, value); }
std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return Parse(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return Parse(first, last, value);
}

}  // namespace Engine::Portable
