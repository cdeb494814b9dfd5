// The script language: every command's arguments, words and quotes, comments, and the message of
// each kind of bad line.
#include "app/Script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vexalo::App;
namespace C = Vexalo::App::Commands;

namespace {

// The ids leave gaps and the names are not in alphabetical order, so a lookup that returned a
// position instead of the id would show up, and so would a message that listed the names as given:
// the "Shop" case below expects them sorted.
const PanelNames Panels{{"MainMenu", 1}, {"LevelWin", 2}, {"GameScreen", 4}, {"NoMoreLevels", 6}};

// Panel names are resolved while parsing, so the table goes in with the text, and "expect-panel
// LevelWin" already holds the id 2 when the step comes out.
ParsedScript Parse(std::string_view text) { return ParseScript(text, "test.script", Panels); }

// Unpacks the command of a one-step script. The type is checked too: std::get throws when the step
// holds another command, so a call whose result is dropped, as for shake, still proves which
// command was read.
template <typename T>
T Only(const ParsedScript& parsed) {
  // The message after << is evaluated only when the check fails, that is when Errors has an
  // element, so front() is not reached on an empty list.
  EXPECT_TRUE(parsed.Errors.empty()) << parsed.Errors.front().Message;
  EXPECT_EQ(parsed.Value.Steps.size(), 1u);
  // A failed EXPECT above does not stop the function, and ASSERT cannot be used in one that
  // returns a value. With no steps, at(0) then throws and ends the test, where [0] would be
  // undefined behaviour.
  return std::get<T>(parsed.Value.Steps.at(0).Command);
}

}  // namespace

// Each script here is a single valid line. Where a trailing time is optional, the command is read
// both with and without it, so the default and the given value are both pinned.
TEST(Script, ReadsEveryCommandWithItsArguments) {
  EXPECT_DOUBLE_EQ(Only<C::Wait>(Parse("wait 1.5")).Seconds, 1.5);
  EXPECT_EQ(Only<C::Frames>(Parse("frames 12")).Count, 12);
  EXPECT_EQ(Only<C::Tap>(Parse("tap 10 -20.5")).Point, (Engine::Vector2{10.0f, -20.5f}));
  const auto drag = Only<C::Drag>(Parse("drag 1 2 3 4"));
  EXPECT_EQ(drag.From, (Engine::Vector2{1, 2}));
  EXPECT_EQ(drag.To, (Engine::Vector2{3, 4}));
  EXPECT_DOUBLE_EQ(drag.Seconds, C::DefaultDragSeconds);
  EXPECT_DOUBLE_EQ(Only<C::Drag>(Parse("drag 1 2 3 4 0.5")).Seconds, 0.5);
  // The count of numbers decides whether a time was given: six make three points and leave the
  // default, while the seven further down make three points and 1.5 seconds. The bad lines rely on
  // the same rule: in "draw 1 2 3 4 x" the odd fifth word is a time, in "draw 1 2 3 4 5 6 x 8" the
  // x is a coordinate.
  const auto draw = Only<C::Draw>(Parse("draw 1 2 3 4 5 6"));
  EXPECT_EQ(draw.Points, (std::vector<Engine::Vector2>{{1, 2}, {3, 4}, {5, 6}}));
  EXPECT_DOUBLE_EQ(draw.Seconds, C::DefaultDragSeconds);
  const auto timedDraw = Only<C::Draw>(Parse("draw 1 2 3 4 5 6 1.5"));
  EXPECT_EQ(timedDraw.Points.size(), 3u);
  EXPECT_DOUBLE_EQ(timedDraw.Seconds, 1.5);
  EXPECT_DOUBLE_EQ(Only<C::Hold>(Parse("hold 5 6 2")).Seconds, 2.0);
  EXPECT_EQ(Only<C::Click>(Parse("click Canvas/GameScreen/TipButton")).Node, "Canvas/GameScreen/TipButton");
  const auto dragTo = Only<C::DragTo>(Parse("dragto Level/Apple Level/Basket 1"));
  EXPECT_EQ(dragTo.From, "Level/Apple");
  EXPECT_EQ(dragTo.To, "Level/Basket");
  EXPECT_DOUBLE_EQ(dragTo.Seconds, 1.0);
  const auto touch = Only<C::Touch>(Parse("touch 1 up 7 8"));
  EXPECT_EQ(touch.Finger, 1);
  EXPECT_EQ(touch.Action, C::TouchAction::Up);
  EXPECT_EQ(Only<C::Key>(Parse("key space")).Code, Engine::KeyCode::Space);
  // A digit names the key in the row above the letters, so "7" becomes Alpha7 and not a keypad
  // key.
  EXPECT_EQ(Only<C::Key>(Parse("key 7")).Code, Engine::KeyCode::Alpha7);
  EXPECT_EQ(Only<C::Key>(Parse("key F12")).Code, Engine::KeyCode::F12);
  Only<C::Shake>(Parse("shake"));
  const auto pinch = Only<C::Pinch>(Parse("pinch 270 480 100 300"));
  EXPECT_EQ(pinch.Centre, (Engine::Vector2{270, 480}));
  EXPECT_DOUBLE_EQ(pinch.DistanceFrom, 100.0);
  EXPECT_DOUBLE_EQ(pinch.DistanceTo, 300.0);
  EXPECT_DOUBLE_EQ(pinch.Seconds, C::DefaultDragSeconds);
  EXPECT_DOUBLE_EQ(Only<C::Pinch>(Parse("pinch 0 0 300 0 1.5")).Seconds, 1.5) << "fingers may come together";
  const auto rub = Only<C::Rub>(Parse("rub 100 200 300 200 4"));
  EXPECT_EQ(rub.From, (Engine::Vector2{100, 200}));
  EXPECT_EQ(rub.To, (Engine::Vector2{300, 200}));
  EXPECT_EQ(rub.Times, 4);
  // Without a time the duration grows with the round trips, here four times the default for one. A
  // given time is the total and is not multiplied: two trips with 0.1 last 0.1 seconds.
  EXPECT_DOUBLE_EQ(rub.Seconds, 4 * C::DefaultRubTripSeconds);
  EXPECT_DOUBLE_EQ(Only<C::Rub>(Parse("rub 1 2 3 4 2 0.1")).Seconds, 0.1);
  Only<C::CloseAdvert>(Parse("close-advert"));
  EXPECT_EQ(Only<C::Orientation>(Parse("orientation LandscapeLeft")).Value, Engine::DeviceOrientation::LandscapeLeft);
  const auto rotate = Only<C::Rotate>(Parse("rotate 270 480 80 -10 100 1.5"));
  EXPECT_EQ(rotate.Centre, (Engine::Vector2{270.0f, 480.0f}));
  EXPECT_FLOAT_EQ(rotate.Radius, 80.0f);
  EXPECT_FLOAT_EQ(rotate.From, -10.0f);
  EXPECT_FLOAT_EQ(rotate.To, 100.0f);
  EXPECT_DOUBLE_EQ(rotate.Seconds, 1.5);
  EXPECT_DOUBLE_EQ(Only<C::Rotate>(Parse("rotate 1 2 3 0 90")).Seconds, C::DefaultDragSeconds);
  EXPECT_EQ(Only<C::Screenshot>(Parse("screenshot level-1_win.png")).Name, "level-1_win.png");
  EXPECT_EQ(Only<C::ExpectPanel>(Parse("expect-panel LevelWin")).Id, 2);
  // The three stored-value commands share one type and differ only in Which, so that field has to
  // be checked as well as the number. Negative values are accepted.
  const auto coins = Only<C::ExpectValue>(Parse("expect-coins -3"));
  EXPECT_EQ(coins.Which, C::StoredValue::Coins);
  EXPECT_EQ(coins.Value, -3);
  EXPECT_EQ(Only<C::ExpectValue>(Parse("expect-hammers 4")).Which, C::StoredValue::Hammers);
  EXPECT_EQ(Only<C::ExpectValue>(Parse("expect-level 2")).Which, C::StoredValue::Level);
  // Unquoted words are joined by one space each, so the three spaces after "Shake" shrink to one.
  // Text whose spacing matters has to be quoted.
  EXPECT_EQ(Only<C::ExpectLog>(Parse("expect-log Shake   event detected")).Text, "Shake event detected");
  // The word for true or false is matched without regard to case, unlike command names, where
  // "Wait" is refused.
  EXPECT_FALSE(Only<C::ExpectActive>(Parse("expect-active Canvas/MainMenu FALSE")).Active);
  const auto text = Only<C::ExpectText>(Parse("expect-text Canvas/GameScreen/LevelCounter Level 1"));
  EXPECT_EQ(text.Node, "Canvas/GameScreen/LevelCounter");
  EXPECT_EQ(text.Text, "Level 1");
  // A node path alone means the label must be empty, so leaving out the text is not an error.
  // Leaving out the path as well is one, as the bad lines show.
  EXPECT_EQ(Only<C::ExpectText>(Parse("expect-text Level/Question")).Text, "") << "an empty label";
  const auto position = Only<C::ExpectPosition>(Parse("expect-position Level/Table/Cup1 -300 12.5"));
  EXPECT_EQ(position.Node, "Level/Table/Cup1");
  EXPECT_EQ(position.Position, (Engine::Vector2{-300, 12.5f}));
  // The state is a single argument, so a name with a space needs quotes. Unquoted, "Locked now"
  // counts as one argument too many and is refused below.
  const auto animator = Only<C::ExpectAnimator>(Parse("expect-animator Canvas/Map/Farm \"Open Wide\""));
  EXPECT_EQ(animator.Node, "Canvas/Map/Farm");
  EXPECT_EQ(animator.State, "Open Wide");
}

TEST(Script, CommentsBlankLinesQuotesAndLineNumbers) {
  // The text mixes CRLF and LF endings and its last line has no ending at all, so a stray carriage
  // return or a dropped final line would fail the checks.
  const auto parsed = Parse(
      "# the road\r\n"
      "\r\n"
      "   wait 1   # a trailing comment\r\n"
      "expect-text \"Canvas/A node\" \"Tip #1:  \\\"two\\\" \\\\\"  # and a comment\n"
      "\t# indented comment\n"
      "expect-log a#b");
  // ASSERT and not EXPECT, because the lines below index the steps and must not run if some are
  // missing.
  ASSERT_TRUE(parsed.Errors.empty()) << parsed.Errors.front().Message;
  ASSERT_EQ(parsed.Value.Steps.size(), 3u);
  EXPECT_EQ(parsed.Value.Steps[0].Line, 3);
  EXPECT_EQ(parsed.Value.Steps[0].Text, "wait 1");
  EXPECT_EQ(parsed.Value.Steps[1].Line, 4);
  const auto& text = std::get<C::ExpectText>(parsed.Value.Steps[1].Command);
  EXPECT_EQ(text.Node, "Canvas/A node");
  EXPECT_EQ(text.Text, "Tip #1:  \"two\" \\");
  EXPECT_EQ(std::get<C::ExpectLog>(parsed.Value.Steps[2].Command).Text, "a#b") << "# inside a word is text";
}

// A wrong number of arguments answers with the command's usage, and a bad value is quoted together
// with what was wanted. Numbers must fill the whole word and lie in range: "1s", nan and inf are
// refused, and 3000000000, too big for a 32-bit int, is reported and not wrapped.
TEST(Script, EveryBadLineIsReportedWithItsNumberAndWhy) {
  struct Case {
    const char* Line;
    // Matched as a part of the message, so a case may give just the piece that matters to it.
    const char* Message;
  };
  const std::vector<Case> cases = {
      {"clik Level/Apple", "unknown command \"clik\""},
      {"Wait 1", "unknown command \"Wait\""},
      {"wait", "wait: expected: wait SECONDS"},
      {"wait 1 2", "wait: expected: wait SECONDS"},
      {"wait -1", "wait: \"-1\" is not a number of seconds"},
      {"wait 1e9", "is not a number of seconds from 0 to 3600"},
      {"wait nan", "\"nan\" is not a number of seconds"},
      {"wait inf", "\"inf\" is not a number of seconds"},
      {"wait 1s", "\"1s\" is not a number of seconds"},
      {"frames 1.5", "\"1.5\" is not a number of frames"},
      {"frames 99999999999", "is not a number of frames from 0 to 10000000"},
      {"tap 10", "tap: expected: tap X Y"},
      {"tap x 10", "\"x\" is not a screen coordinate in pixels"},
      {"tap 1e7 0", "\"1e7\" is not a screen coordinate"},
      {"drag 1 2 3", "drag: expected: drag X1 Y1 X2 Y2 [SECONDS]"},
      {"draw 1 2 3", "draw: expected: draw X1 Y1 X2 Y2 ... [SECONDS]"},
      {"draw 1 2 3 4 x", "\"x\" is not a number of seconds"},
      {"draw 1 2 3 4 -1", "\"-1\" is not a number of seconds"},
      {"draw 1 2 3 4 5 6 x 8", "\"x\" is not a screen coordinate in pixels"},
      {"hold 1 2", "hold: expected: hold X Y SECONDS"},
      {"click", "click: expected: click NODEPATH"},
      {"click /Canvas", "\"/Canvas\" is not a node path"},
      {"click Canvas//Play", "\"Canvas//Play\" is not a node path"},
      {"dragto Level/Apple", "dragto: expected"},
      {"touch 0 press 1 2", "\"press\" is not down, move or up"},
      {"touch 32 down 1 2", "\"32\" is not a finger id from 0 to 31"},
      {"touch 0 down 1", "touch: expected: touch ID down|move|up X Y"},
      {"key Hyper", "\"Hyper\" is not a key name"},
      {"shake hard", "shake: expected: shake"},
      {"pinch 1 2 3", "pinch: expected: pinch X Y FROM TO [SECONDS]"},
      {"pinch 1 2 3 4 5 6", "pinch: expected: pinch X Y FROM TO [SECONDS]"},
      {"pinch 1 2 -3 4", "\"-3\" is not a distance in pixels of 0 or more"},
      {"pinch 1 2 3 wide", "\"wide\" is not a distance in pixels"},
      {"pinch 1 2 3 4 -1", "\"-1\" is not a number of seconds"},
      {"rub 1 2 3 4", "rub: expected: rub X1 Y1 X2 Y2 TIMES [SECONDS]"},
      {"rub 1 2 3 4 0", "\"0\" is not a number of round trips from 1 to 1000"},
      {"rub 1 2 3 4 1.5", "\"1.5\" is not a number of round trips"},
      {"rub 1 2 3 4 1001", "is not a number of round trips from 1 to 1000"},
      {"rub 1 2 3 y 2", "\"y\" is not a screen coordinate"},
      {"rub 1 2 3 4 2 forever", "\"forever\" is not a number of seconds"},
      {"close-advert now", "close-advert: expected: close-advert"},
      {"play-level 0", "\"0\" is not a level number from 1, a level id or end"},
      {"orientation Sideways", "\"Sideways\" is not an orientation"},
      {"rotate 270 480 80 0", "rotate: expected: rotate X Y RADIUS DEGREES_FROM DEGREES_TO [SECONDS]"},
      {"rotate 270 480 0 0 90", "\"0\" is not a radius in pixels from 1"},
      {"rotate 270 480 80 0 1e5", "\"1e5\" is not an angle in degrees from -3600 to 3600"},
      {"rotate 270 480 80 0 90 -1", "\"-1\" is not a number of seconds"},
      {"screenshot ../escape", "\"../escape\" is not a plain file name"},
      {"screenshot .hidden", "\".hidden\" is not a plain file name"},
      {"expect-panel Shop", "\"Shop\" is not a panel id (GameScreen, LevelWin, MainMenu, NoMoreLevels)"},
      {"expect-level one", "\"one\" is not a whole number"},
      {"expect-coins 3000000000", "\"3000000000\" is not a whole number"},
      {"expect-log", "expect-log: expected: expect-log TEXT"},
      {"expect-active Canvas yes", "\"yes\" is not true or false"},
      {"expect-text", "expect-text: expected: expect-text NODEPATH TEXT"},
      {"expect-text \"Canvas", "a quoted text is not closed"},
      {"expect-text \"Canvas\"x y", "a closing quote must be followed by a blank"},
      {"expect-position Level/Cup 10", "expected: expect-position NODEPATH X Y"},
      {"expect-position Level/Cup ten 0", "\"ten\" is not a coordinate in anchored units"},
      {"expect-animator Canvas/Map/Farm", "expect-animator: expected: expect-animator NODEPATH STATE"},
      {"expect-animator Canvas/Map/Farm Locked now", "expect-animator: expected: expect-animator NODEPATH STATE"},
      {"expect-animator Canvas//Farm Locked", "\"Canvas//Farm\" is not a node path"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Line);
    const auto parsed = Parse(std::string("frames 1\n# comment\n") + c.Line + "\nframes 2\n");
    ASSERT_EQ(parsed.Errors.size(), 1u);
    EXPECT_EQ(parsed.Errors[0].Line, 3);
    EXPECT_THAT(parsed.Errors[0].Message, ::testing::HasSubstr(c.Message));
  }
}

TEST(Script, ReportsAllBadLinesAtOnce) {
  const auto parsed = Parse("nope\nwait 1\nframes x\n");
  ASSERT_EQ(parsed.Errors.size(), 2u);
  EXPECT_EQ(parsed.Errors[0].Line, 1);
  EXPECT_EQ(parsed.Errors[1].Line, 3);
}

TEST(Script, TextThatIsNotAScriptIsOneError) {
  // The length is given because a view built from the literal alone would end at the NUL. "wait
  // 1\n" is 7 bytes, and the NUL and the \x01 make 9. Although the first line is valid, the whole
  // text yields a single error.
  const auto binary = Parse(std::string_view("wait 1\n\0\x01", 9));
  ASSERT_EQ(binary.Errors.size(), 1u);
  EXPECT_THAT(binary.Errors[0].Message, ::testing::HasSubstr("NUL"));
  // One byte over the limit, and all of it a comment, so nothing but the size can cause the error.
  const auto huge = Parse(std::string(MaxScriptBytes + 1, '#'));
  ASSERT_EQ(huge.Errors.size(), 1u);
  EXPECT_THAT(huge.Errors[0].Message, ::testing::HasSubstr("larger than"));
  // A fault of the whole script names no line; a bad line names its own.
  EXPECT_EQ(binary.Errors[0].ToString("play.script"), "play.script: the script is not text (it holds a NUL byte)");
  EXPECT_EQ(Parse("wait 1\nnope\n").Errors.at(0).ToString("play.script"), "play.script:2: unknown command \"nope\"");
}
