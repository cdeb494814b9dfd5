/*
 * Checks how a caption is split into runs of text and sprites, and how sprite runs find their
 * sprites. ParseRuns splits a string without needing a label, so the parsing tests compare its
 * result with lists built by Text, Named and Indexed. A label adds the sprite list, the rich text
 * switch and the font size. A sprite run keeps its whole source tag as text, beside a name or an
 * index.
 */
#include "platform/ui/TextLabel.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// Kind, name and index keep their defaults, which is what the parser must produce for plain text.
TextRun Text(std::string text) {
  TextRun run;
  run.Text = std::move(text);
  return run;
}

TextRun Named(std::string tag, std::string name) {
  TextRun run;
  run.Type = TextRun::Kind::Sprite;
  run.Text = std::move(tag);
  run.SpriteName = std::move(name);
  return run;
}

TextRun Indexed(std::string tag, int index) {
  TextRun run;
  run.Type = TextRun::Kind::Sprite;
  run.Text = std::move(tag);
  run.SpriteIndex = index;
  return run;
}

}  // namespace

TEST(TextLabel, SplitsSpriteTagsOutOfTheText) {
  const struct {
    const char* Text;
    std::vector<TextRun> Runs;
  } cases[] = {
      {"+25 <sprite name=\"coin\">", {Text("+25 "), Named("<sprite name=\"coin\">", "coin")}},
      {"Build <sprite=0>", {Text("Build "), Indexed("<sprite=0>", 0)}},
      {"<sprite name=coin>x<sprite index=12>",
       {Named("<sprite name=coin>", "coin"), Text("x"), Indexed("<sprite index=12>", 12)}},
      {"<SPRITE NAME='coin' tint=1>", {Named("<SPRITE NAME='coin' tint=1>", "coin")}},
      {"<sprite=\"Icons\" name=\"coin\">", {Named("<sprite=\"Icons\" name=\"coin\">", "coin")}},
      {"a<sprite=1><sprite=2>b", {Text("a"), Indexed("<sprite=1>", 1), Indexed("<sprite=2>", 2), Text("b")}},
      {"", {}},
  };
  // Order and number of runs count: neighbouring tags have no empty run between them, and an empty
  // string gives no runs. Names may be in single, double or no quotes, tag words may be upper
  // case, and an extra attribute such as tint stays in the tag text only.
  for (const auto& c : cases) EXPECT_EQ(TextLabel::ParseRuns(c.Text), c.Runs) << c.Text;
}

TEST(TextLabel, LeavesAnythingButAWellFormedSpriteTagAsText) {
  const char* const literal[] = {
      "<sprite>",
      "<sprite=-1>",
      "<sprite=1x>",
      "<sprite name=\"coin>",
      "<sprite name=>",
      "<sprite name=\"\">",
      "<sprite index=a>",
      "<sprite name=a index=1>",
      "<b>bold</b>",
      "<sprites name=coin>",
      "1 < 2 > 0",
      "<sprite name=\"coin\"",
      "<<<<",
      "<sprite=99999999999>",
      "<sprite name=coin name=cup>",
  };
  // Each input must come back whole as one text run. That covers negative or oversized indices
  // (99999999999 does not fit a 32-bit int), trailing characters after a number, empty names, and
  // tags giving two names or both a name and an index.
  for (const char* text : literal) EXPECT_EQ(TextLabel::ParseRuns(text), std::vector<TextRun>{Text(text)}) << text;

  // A malformed tag before a good one does not swallow it.
  EXPECT_EQ(TextLabel::ParseRuns("<sprite <sprite=3>"),
            (std::vector<TextRun>{Text("<sprite "), Indexed("<sprite=3>", 3)}));
}

TEST(TextLabel, UnclosedTagsInLongTextStayText) {
  // Each '<' could open a tag. Looking ahead to the end from every one would take about 100,000² /
  // 2, or 5 billion, steps.
  std::string text(100000, '<');
  text += "<sprite=0>";
  const auto runs = TextLabel::ParseRuns(text);
  ASSERT_EQ(runs.size(), 2u);
  // The failed openings are gathered into one run, not 100,000 single ones.
  EXPECT_EQ(runs[0].Text.size(), 100000u);
  EXPECT_EQ(runs[1].SpriteIndex, 0);

  // A tag longer than MaxTagLength is not a tag.
  const std::string longName = "<sprite name=" + std::string(TextLabel::MaxTagLength, 'a') + ">";
  // The name alone has MaxTagLength characters, so the brackets and attribute take the tag over
  // the limit.
  EXPECT_EQ(TextLabel::ParseRuns(longName).front().Type, TextRun::Kind::Text);
}

TEST(TextLabel, RunsHonourTheRichTextFlagAndResolveSprites) {
  TestWorld world;
  auto& label = world.CreateNode("Caption").AddComponent<TextLabel>();
  auto coin = Sprite::FromEmoji("coin", U"\U0001FA99", {136, 128});
  auto star = Sprite::FromEmoji("star", U"\u2B50", {136, 128});
  // The order sets the indices: star is 0 and coin is 1.
  label.SetSprites({star, coin});
  label.SetText("+5 <sprite name=\"coin\"> <sprite=0> <sprite=7> <sprite name=\"cup\">");

  const auto runs = label.Runs();
  // Four text pieces alternate with four tags, which puts the sprite runs at 1, 3, 5 and 7.
  ASSERT_EQ(runs.size(), 8u);
  EXPECT_EQ(label.ResolveSprite(runs[1]), coin);
  EXPECT_EQ(label.ResolveSprite(runs[3]), star);
  // Index 7 is past the two sprites, the name cup is not in the list, and run 0 is text; all three
  // resolve to null.
  EXPECT_EQ(label.ResolveSprite(runs[5]), nullptr);
  EXPECT_EQ(label.ResolveSprite(runs[7]), nullptr);
  EXPECT_EQ(label.ResolveSprite(runs[0]), nullptr);

  // With rich text off the same caption, tags included, is one text run.
  label.SetRichText(false);
  EXPECT_EQ(label.Runs(), std::vector<TextRun>{Text(label.Text())});
}

TEST(TextLabel, FontSizeIsNeverNegative) {
  TestWorld world;
  auto& label = world.CreateNode("Caption").AddComponent<TextLabel>();
  EXPECT_FLOAT_EQ(label.FontSize(), 36.0f);
  label.SetFontSize(-3.0f);
  EXPECT_FLOAT_EQ(label.FontSize(), 0.0f);
  // NaN is treated like a negative size and becomes zero.
  label.SetFontSize(std::nanf(""));
  EXPECT_FLOAT_EQ(label.FontSize(), 0.0f);
  label.SetFontSize(48.0f);
  EXPECT_FLOAT_EQ(label.FontSize(), 48.0f);
}
