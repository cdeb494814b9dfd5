// The command line: good values, and a one-line error naming the option with exit code 2.
#include "app/CommandLine.h"

#include <ctime>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vexalo::App;

namespace {
// Puts a program name in front, as the first entry of argv, so that the tests list options only.
// The vector is taken by value, which leaves the caller's list unchanged.
std::variant<Options, Exit> Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "vexalo");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}
}  // namespace

TEST(CommandLine, ReadsEveryOption) {
  auto parsed = Parse({"--data-dir", "/tmp/v", "--lang", "Spanish", "--dev", "--seed", "42", "--headless", "--frames",
                       "10", "--frame-time", "0.02", "--ads", "no-reward", "--api-level", "30", "--check-content"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<Exit>(parsed).Text;
  const auto& o = std::get<Options>(parsed);
  EXPECT_EQ(o.DataDir, std::filesystem::path("/tmp/v"));
  EXPECT_EQ(o.Language, "Spanish");
  EXPECT_TRUE(o.Development);
  EXPECT_EQ(o.Seed, 42u);
  EXPECT_TRUE(o.Headless);
  EXPECT_EQ(o.Frames, 10);
  EXPECT_DOUBLE_EQ(o.FrameTime, 0.02);
  EXPECT_EQ(o.Ads, AdPolicy::NoReward);
  EXPECT_EQ(o.ApiLevel, 30);
  // The option stands last with nothing after it: it counts as given, with an empty value.
  ASSERT_TRUE(o.CheckContent.has_value());
  EXPECT_TRUE(o.CheckContent->empty());
}

TEST(CommandLine, DefaultsWithNoArguments) {
  const auto parsed = Parse({});
  // If parsing had given an Exit, std::get would throw and the test would fail here.
  const auto& o = std::get<Options>(parsed);
  EXPECT_FALSE(o.Headless);
  EXPECT_FALSE(o.CheckContent.has_value());
  EXPECT_DOUBLE_EQ(o.FrameTime, 1.0 / 60.0);
  EXPECT_FALSE(o.Ads.has_value());  // headless: reward; in the window: the card, as in play
}

TEST(CommandLine, BadValuesGiveOneLineNamingTheOptionAndExitCode2) {
  // The faulty option comes first in each case, because args[0] is what the message must contain.
  // The "--now" cases cover a well-formed date that does not exist (30 February), plain words, a
  // space in place of the T, and a character left over after a good time.
  const std::vector<std::vector<const char*>> cases = {
      {"--frames", "ten"},
      {"--frames", "-3"},
      {"--frame-time", "0"},
      {"--ads", "sometimes"},
      {"--seed", "x"},
      {"--script", "/no/such/file"},
      {"--bogus"},
      {"--now", "2026-02-30T10:00"},
      {"--now", "tomorrow"},
      {"--now", "2026-06-01 20:00"},
      {"--now", "2026-06-01T20:00x"},
      {"--data-dir", ""},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args[0]);
    auto parsed = Parse(args);
    ASSERT_TRUE(std::holds_alternative<Exit>(parsed));
    const Exit& exit = std::get<Exit>(parsed);
    EXPECT_EQ(exit.Code, 2);
    EXPECT_THAT(exit.Text, ::testing::HasSubstr(args[0]));
    EXPECT_EQ(std::count(exit.Text.begin(), exit.Text.end(), '\n'), 1) << exit.Text;
  }
}

TEST(CommandLine, NowIsALocalTimeWithOrWithoutSeconds) {
  // tm_year counts from 1900 and tm_mon from 0, so 5 is June. With tm_isdst at -1, mktime decides
  // about summer time itself, so the expected value follows the time zone of the machine that runs
  // the test.
  std::tm expected{};
  expected.tm_year = 2026 - 1900;
  expected.tm_mon = 5;
  expected.tm_mday = 1;
  expected.tm_hour = 20;
  expected.tm_isdst = -1;
  const auto eight = std::chrono::system_clock::from_time_t(std::mktime(&expected));
  EXPECT_EQ(ParseLocalTime("2026-06-01T20:00"), eight);
  EXPECT_EQ(ParseLocalTime("2026-06-01T20:00:30"), eight + std::chrono::seconds(30));
  EXPECT_EQ(ParseLocalTime("2028-02-29T00:00").has_value(), true) << "a leap day";
  EXPECT_EQ(ParseLocalTime("2027-02-29T00:00"), std::nullopt);
  const auto parsed = Parse({"--now", "2026-06-01T20:00"});
  ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << std::get<Exit>(parsed).Text;
  EXPECT_EQ(std::get<Options>(parsed).Now, eight);
}

// Both flags end through the same Exit alternative as an error does; only the code tells them
// apart.
TEST(CommandLine, HelpAndVersionExitWithZero) {
  for (const char* flag : {"--help", "--version"}) {
    auto parsed = Parse({flag});
    ASSERT_TRUE(std::holds_alternative<Exit>(parsed));
    EXPECT_EQ(std::get<Exit>(parsed).Code, 0);
  }
}
