// The content files' JSON reader gives what nlohmann's parser gives: the same values of the same
// types for every text it accepts, and the same errors for every text it does not.
#include "platform/content/JsonText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace std::string_literals;

using namespace Engine;
using nlohmann::json;

namespace {

// Same structure, same value types (unsigned, signed and floating numbers apart) and same values.
::testing::AssertionResult Same(const json& a, const json& b, const std::string& at = "") {
  if (a.type() != b.type())
    return ::testing::AssertionFailure() << at << ": " << a.type_name() << " " << a.dump() << " against "
                                         << b.type_name() << " " << b.dump();
  if (a.is_object()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": member counts differ";
    for (auto it = a.begin(), other = b.begin(); it != a.end(); ++it, ++other) {
      if (it.key() != other.key()) return ::testing::AssertionFailure() << at << ": keys differ";
      if (auto same = Same(*it, *other, at + "/" + it.key()); !same) return same;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": lengths differ";
    for (std::size_t i = 0; i < a.size(); ++i)
      if (auto same = Same(a[i], b[i], at + "/" + std::to_string(i)); !same) return same;
    return ::testing::AssertionSuccess();
  }
  if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>()))
    return ::testing::AssertionFailure() << at << ": signs of zero differ";
  if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " against " << b.dump();
  return ::testing::AssertionSuccess();
}

}  // namespace

// Texts of the shapes content files have: the quick reader takes them itself.
TEST(JsonText, ReadsContentShapesAsNlohmannDoes) {
  const std::string texts[] = {
      R"({"root": {"name": "Level", "active": false, "children": [{"name": "A"}, {"name": "B", "children": []}]}})",
      R"({"components": [{"type": "Slot", "_index": 3, "_range": 12.5, "_offset": [1, -2], "_next": null}]})",
      R"( { "a" : [ 1 , 2 ] ,"b":{} , "c":[],"d" : true } )",
      "{\n\t\"tabs\":\r\n[0]\n}\n",
      R"({"zero": 0, "minusZero": -0, "minusZeroFloat": -0.0, "big": 123456789012345678, "small": -123456789012345678})",
      R"({"exp": 1e5, "Exp": 2E-3, "plus": 6.02e+23, "frac": 0.1, "neg": -7.25, "tiny": 5e-324})",
      R"({"escapes": "a\"b\\c\/d\be\ff\ng\rh\ti", "empty": ""})",
      R"({"utf8": "mañana ¿qué? 日本 🧩 \u00e9"})",
      R"(["top-level array", 1, "x"])",
      R"("a lone string")",
      "42",
      "null",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const json expected = json::parse(text);
    EXPECT_TRUE(Same(ParseJsonText(text), expected));
  }
  // Plain texts do not need nlohmann's parser at all (the \u escape above does).
  for (const std::string& text : {texts[0], texts[1], texts[4], texts[5], texts[6]}) {
    SCOPED_TRACE(text);
    const auto quick = ReadPlainJson(text);
    ASSERT_TRUE(quick.has_value());
    EXPECT_TRUE(Same(*quick, json::parse(text)));
  }
  EXPECT_TRUE(ReadPlainJson(R"({"utf8": "mañana 日本 🧩"})").has_value());
}

// Texts the quick reader leaves to nlohmann: what nlohmann makes of them is the answer.
TEST(JsonText, LeavesUnusualTextsToNlohmann) {
  const std::string texts[] = {
      R"({"a": 1, "a": 2})",                          // a repeated key
      "\xEF\xBB\xBF{\"bom\": true}",                  // a byte order mark
      R"({"u": "\u00e9\ud83e\udde9"})",               // \u escapes and a surrogate pair
      R"({"n": 12345678901234567890})",               // a large unsigned integer
      R"({"n": -1234567890123456789})",               // 19 digits
      R"({"n": 123456789012345678901234567890})",     // beyond 64 bits: a double
      R"({"n": 1e-400})",                             // below the smallest double
      std::string(200, '[') + std::string(200, ']'),  // deep nesting
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadPlainJson(text).has_value());
    EXPECT_TRUE(Same(ParseJsonText(text), json::parse(text)));
  }
}

// Broken texts fail with nlohmann's own message (it says where).
TEST(JsonText, ReportsErrorsAsNlohmannDoes) {
  const std::string texts[] = {
      "",
      "   ",
      "{",
      R"({"a": })",
      R"({"a": 1,})",
      R"([1, 2,])",
      R"({"a" 1})",
      R"({a: 1})",
      R"({"a": 01})",
      R"({"a": 1.})",
      R"({"a": .5})",
      R"({"a": -})",
      R"({"a": 1e})",
      R"({"a": +1})",
      R"({"a": tru})",
      R"({"a": nul})",
      R"({"a": True})",
      R"({"a": 1e400})",
      R"({"a": "unterminated})",
      "{\"a\": \"tab\there\"}",
      "{\"a\": \"nul\0here\"}"s,  // a NUL byte
      R"({"a": "\x"})",
      "{\"a\": \"\xC0\xAF\"}",          // an overlong encoding
      "{\"a\": \"\xED\xA0\x80\"}",      // a surrogate in UTF-8
      "{\"a\": \"\xF4\x90\x80\x80\"}",  // beyond U+10FFFF
      "{\"a\": \"\xE6\x97\"}",          // cut short
      R"({"a": 1} trailing)",
      R"({"a": 1}})",
      R"(// comment
      {})",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadPlainJson(text).has_value());
    std::string expected;
    try {
      const json accepted = json::parse(text);
      ADD_FAILURE() << "nlohmann accepts it: " << accepted.dump();
    } catch (const json::exception& error) {
      expected = error.what();
    }
    try {
      const json accepted = ParseJsonText(text);
      ADD_FAILURE() << "accepted: " << accepted.dump();
    } catch (const json::exception& error) {
      EXPECT_EQ(error.what(), expected);
    }
  }
}
