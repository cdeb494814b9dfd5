// FloatChars: std::to_chars / std::from_chars for float and double, on every standard library the
// game builds with. Saved preferences, content numbers and script arguments go through these, so a
// value reads and writes the same text everywhere.
//
// Where the library has the floating-point overloads (libstdc++, newer libc++), these are those
// overloads. Where it lacks them (the libc++ of the WebAssembly toolchain), the Portable versions
// stand in. They give the same results:
// - ToChars: the shortest text that reads back as the same value, written the shorter of fixed and
//   scientific ("1e-04", "0.001", "1e+22"), fixed on a tie, with an integer value written exactly in
//   fixed; "inf", "-inf", "nan", "-0".
// - FromChars: the general format: an optional '-', digits with an optional point, an optional
//   exponent (consumed only when complete), or "inf", "infinity", "nan", "nan(chars)" in any case; no
//   blanks, no '+', no hex. A value beyond the type's range, or one that rounds to 0 from nonzero
//   digits, is result_out_of_range and leaves the value alone; denormals are fine.
#pragma once

#include <charconv>

namespace Engine {

namespace Portable {
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
}  // namespace Portable

#if defined(__cpp_lib_to_chars)
inline std::to_chars_result ToChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }
inline std::to_chars_result ToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
inline std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
#else
using Portable::FromChars;
using Portable::ToChars;
#endif

}  // namespace Engine
