/*
 * Checks the conversion between floating-point numbers and text. Fixed texts pin down
 * Engine::ToChars and Engine::FromChars on every build. Where the standard library has its own
 * overloads, Engine::Portable is also compared with std::to_chars and std::from_chars, so the
 * expected results are computed rather than listed. Samples supplies the numbers for both
 * comparisons: ExpectSameText compares what is written, ExpectSameReading what is parsed.
 */
#include "platform/scene/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What a saved preference or a content number is written as and read from, on every build.
TEST(FloatChars, KnownTexts) {
  struct Case {
    double Value;
    const char* Text;
  };
  // The shorter of plain and scientific notation wins, and plain wins a tie: 0.0001 takes six
  // characters against five for "1e-04", while 0.001 takes five either way. The last value needs
  // 21 characters in plain form and 22 in scientific, so it is written with the exact digits of
  // the double.
  const Case cases[] = {{0.0, "0"},
                        {-0.0, "-0"},
                        {1.0, "1"},
                        {0.1, "0.1"},
                        {0.0001, "1e-04"},
                        {0.001, "0.001"},
                        {1e22, "1e+22"},
                        {123456.0, "123456"},
                        {2.5, "2.5"},
                        {5e-324, "5e-324"},
                        {1.2345678901234568e+20, "123456789012345683968"}};
  for (const auto& c : cases) {
    char buffer[64];
    const auto written = Engine::ToChars(buffer, buffer + sizeof buffer, c.Value);
    EXPECT_EQ(std::string(buffer, written.ptr), c.Text);
    // Starts at a number that no case uses, so a parse that leaves it untouched fails the
    // comparison below.
    double read = 7;
    const auto parsed = Engine::FromChars(c.Text, c.Text + std::strlen(c.Text), read);
    EXPECT_EQ(parsed.ec, std::errc()) << c.Text;
    // Comparing bytes tells -0.0 from 0.0, which == treats as equal.
    EXPECT_EQ(std::memcmp(&read, &c.Value, sizeof read), 0) << c.Text;
  }
  char buffer[32];
  // The float overload must be chosen: widened to double, 0.3f would need many more digits than
  // "0.3" to read back exactly.
  const auto written = Engine::ToChars(buffer, buffer + sizeof buffer, 0.3f);
  EXPECT_EQ(std::string(buffer, written.ptr), "0.3");
  float tiny = 7;
  // Less than half the smallest float above zero, about 1.4e-45, so it would round to zero. It is
  // reported as out of range and the output variable keeps its 7.
  const std::string_view underflow = "1e-46";
  EXPECT_EQ(Engine::FromChars(underflow.data(), underflow.data() + underflow.size(), tiny).ec,
            std::errc::result_out_of_range);
  EXPECT_EQ(tiny, 7);
}

// "0.125" needs five characters and is refused, while "0.5" fills the three exactly, because no
// terminator is written.
TEST(FloatChars, ANarrowBufferIsTooSmallNotOverrun) {
  char buffer[3];
  EXPECT_EQ(Engine::Portable::ToChars(buffer, buffer + sizeof buffer, 0.125).ec, std::errc::value_too_large);
  EXPECT_EQ(Engine::Portable::ToChars(buffer, buffer + sizeof buffer, 0.5).ec, std::errc());
}

// Where the standard library has the overloads, the stand-in is held to them.
#if defined(__cpp_lib_to_chars)

// The stand-in must write what the standard library writes, byte for byte.
template <typename T>
void ExpectSameText(T value) {
  char expected[64], actual[64];
  const auto want = std::to_chars(expected, expected + sizeof expected, value);
  const auto got = Engine::Portable::ToChars(actual, actual + sizeof actual, value);
  ASSERT_EQ(got.ec, std::errc());
  EXPECT_EQ(std::string(actual, got.ptr), std::string(expected, want.ptr))
      << "for bits " << std::bit_cast<std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>>(value);
}

// And read what it reads: the same outcome, the same length read, the same bits.
template <typename T>
void ExpectSameReading(const std::string& text) {
  // Both start at the same 7, so after a failed parse the byte comparison also shows that the
  // output was left alone.
  T expected = T(7), actual = T(7);
  const auto want = std::from_chars(text.data(), text.data() + text.size(), expected);
  const auto got = Engine::Portable::FromChars(text.data(), text.data() + text.size(), actual);
  EXPECT_EQ(got.ec, want.ec) << text;
  // Offsets show where parsing stopped: "1e5x" is read for three characters and "12abc" for two.
  EXPECT_EQ(got.ptr - text.data(), want.ptr - text.data()) << text;
  // The bits of a NaN may differ between implementations, so it is enough that both results are
  // NaN.
  if (std::isnan(expected))
    EXPECT_TRUE(std::isnan(actual)) << text;
  else
    EXPECT_EQ(std::memcmp(&actual, &expected, sizeof(T)), 0) << text << ": " << actual << " vs " << expected;
}

template <typename T>
std::vector<T> Samples() {
  using Limits = std::numeric_limits<T>;
  std::vector<T> values = {T(0),
                           -T(0),
                           T(1),
                           T(-1),
                           T(0.1),
                           T(0.001),
                           T(0.0001),
                           T(100),
                           T(123456),
                           T(1e15),
                           T(1e16),
                           T(1e21),
                           T(1e22),
                           T(0.3),
                           T(2.5),
                           Limits::min(),
                           Limits::max(),
                           Limits::lowest(),
                           Limits::denorm_min(),
                           Limits::epsilon(),
                           T(1) / T(3),
                           Limits::infinity(),
                           -Limits::infinity()};
  // The fixed seed repeats the same random sequence on each run, so a failure can be reproduced.
  std::mt19937_64 random(20270101);
  using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;
  for (int i = 0; i < 20000; ++i) {
    // Random bits spread the samples over the whole exponent range, subnormals included. For float
    // the cast keeps the low 32 bits.
    const T value = std::bit_cast<T>(static_cast<Bits>(random()));
    if (!std::isnan(value)) values.push_back(value);
  }
  // Values people type and games store: short decimals and whole numbers.
  for (int i = 0; i < 5000; ++i)
    values.push_back(static_cast<T>(static_cast<double>(static_cast<std::int64_t>(random() % 2000001) - 1000000) /
                                    std::pow(10.0, static_cast<double>(random() % 9))));
  return values;
}

TEST(FloatChars, WritesWhatTheStandardLibraryWrites) {
  for (double value : Samples<double>()) ExpectSameText(value);
  for (float value : Samples<float>()) ExpectSameText(value);
  // Samples leaves NaN out, so it is checked here, once with each sign.
  ExpectSameText(std::numeric_limits<double>::quiet_NaN());
  ExpectSameText(-std::numeric_limits<float>::quiet_NaN());
}

TEST(FloatChars, ReadsWhatTheStandardLibraryReads) {
  const std::vector<std::string> texts = {
      "0",
      "-0",
      "1",
      "1.5",
      ".5",
      "5.",
      "1e5",
      "1E-5",
      "1e",
      "1e+",
      "1e-",
      "+1",
      " 1",
      "",
      "-",
      ".",
      "-.",
      "0x1p3",
      "inf",
      "-INF",
      "Infinity",
      "infinit",
      "nan",
      "NaN(12a_b)",
      "nan(",
      "nan(1",
      "1e-400",
      "1e-310",
      "1e400",
      "-1e400",
      "1.5e-45",
      "1e-46",
      "3.4e39",
      "3.4e38",
      "007",
      "1..2",
      "1e5x",
      "12abc",
      "0.000000000000000000000000000001e-300",
      "179769313486231570000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
      "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"};
  for (const auto& text : texts) {
    // Reading each text as both types moves the limits: "3.4e39" fits a double but overflows a
    // float.
    ExpectSameReading<double>(text);
    ExpectSameReading<float>(text);
  }
  for (double value : Samples<double>()) {
    char buffer[64];
    // Seventeen digits after the point make 18 significant ones, more than the shortest form ever
    // needs, so the parser has to round correctly.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 17).ptr;
    ExpectSameReading<double>(std::string(buffer, end));
    ExpectSameReading<float>(std::string(buffer, end));
  }
}

#endif

}  // namespace
