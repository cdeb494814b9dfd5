/*
 * Turns the text of a play script into typed commands, and the lines it cannot read into numbered
 * errors. ParseScript cuts the text into lines and SplitWords cuts a line into words; the first
 * word picks an entry of a static table, whose parser reads the remaining words through Arguments.
 * A parser rejects its line by throwing Fail, which ParseScript catches before going on, so one
 * pass can report several bad lines. Key names, orientations and fixed words such as "down" or
 * "true" ignore ASCII case, while command names must match exactly.
 */
#include "app/Script.h"

#include "platform/scene/FloatChars.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace Vexalo::App {
namespace {

using namespace Commands;

// Folds only A to Z, whatever the locale. The sizes are compared first because std::equal reads as
// many characters from b as a has.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

// Bounds a coordinate before it is narrowed to float. Near 1e6 a float still tells apart steps of
// 1/16, so little precision is lost.
constexpr double MaxCoordinate = 1e6;

// The line's words after the command, with the error thrown as a message.
class Arguments {
 public:
  // Keeps a reference and a view, so the words and the usage text must outlive this object. The
  // list must hold at least the command itself, or Count would wrap around to a huge number.
  Arguments(const std::vector<std::string>& words, std::string_view usage) : _words(words), _usage(usage) {}

  // Leaves out the command: for "tap 10 20" Count is 2 and Word(0) is "10".
  std::size_t Count() const { return _words.size() - 1; }
  // An index past the end throws std::out_of_range, which ParseScript does not catch. Parsers
  // therefore call ExpectCount first and read optional words only after looking at Count.
  const std::string& Word(std::size_t i) const { return _words.at(i + 1); }

  // Both bounds are inclusive. The error shows the command's usage line.
  void ExpectCount(std::size_t min, std::size_t max) const {
    if (Count() < min || Count() > max) throw Fail{fmt::format("expected: {}", _usage)};
  }

  // The whole word must be a number: "12px" is refused because reading stops before its end. The
  // isfinite test is needed for NaN, which would slip through both range comparisons.
  double Number(std::size_t i, double min, double max, std::string_view what) const {
    const std::string& word = Word(i);
    double value = 0;
    const auto [end, error] = Engine::FromChars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < min || value > max)
      throw Fail{fmt::format("\"{}\" is not {} (in: {})", word, what, _usage)};
    return value;
  }

  // Same contract as Number, for integers. std::from_chars takes no leading blank or plus sign,
  // stops at the dot of "3.5", and reports a value too large for 64 bits as an error, so all of
  // these are refused.
  std::int64_t Whole(std::size_t i, std::int64_t min, std::int64_t max, std::string_view what) const {
    const std::string& word = Word(i);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < min || value > max)
      throw Fail{fmt::format("\"{}\" is not {} (in: {})", word, what, _usage)};
    return value;
  }

  // Reads words i and i + 1, so the argument after a point is at i + 2. Braces evaluate from left
  // to right, so a bad X is reported before a bad Y.
  Engine::Vector2 Point(std::size_t i) const {
    return {static_cast<float>(Number(i, -MaxCoordinate, MaxCoordinate, "a screen coordinate in pixels")),
            static_cast<float>(Number(i + 1, -MaxCoordinate, MaxCoordinate, "a screen coordinate in pixels"))};
  }

  double Seconds(std::size_t i, double min) const {
    return Number(i, min, MaxSeconds, fmt::format("a number of seconds from {} to {}", min, MaxSeconds));
  }

  // Checks the shape only: no empty path, no slash at either end and no empty part between two
  // slashes. Whether such a node exists is not looked at here.
  const std::string& Path(std::size_t i) const {
    const std::string& word = Word(i);
    if (word.empty() || word.front() == '/' || word.back() == '/' || word.find("//") != std::string::npos)
      throw Fail{fmt::format("\"{}\" is not a node path like Canvas/GameScreen/LevelCounter", word)};
    return word;
  }

  // The words from `i` on, joined by single blanks.
  std::string Rest(std::size_t i) const {
    // Blanks between words shrink to one, while those inside a quoted word stay: a   b gives "a
    // b", but "a   b" in quotes keeps its three. When i is past the last word the result is empty,
    // which expect-text relies on.
    std::string text;
    for (std::size_t w = i + 1; w < _words.size(); ++w) text += (w > i + 1 ? " " : "") + _words[w];
    return text;
  }

  // Not derived from std::exception, so a handler has to name this type to catch it.
  struct Fail {
    std::string Message;
  };

 private:
  const std::vector<std::string>& _words;
  std::string_view _usage;
};

using Fail = Arguments::Fail;

using Parser = Command (*)(const Arguments&, const PanelNames&);

// Parse is a plain function pointer, so the lambdas in the table cannot capture anything; what
// they need comes in through their two parameters. The views refer to string literals, which last
// as long as the program.
struct CommandSpec {
  std::string_view Name;
  std::string_view Usage;
  Parser Parse;
};

// The table is built at the first call and kept until the program ends, so the span stays valid. A
// new command needs one entry here, and its parser should start with ExpectCount like the others.
std::span<const CommandSpec> CommandTable() {
  static const std::vector<CommandSpec> table{{
      {"wait", "wait SECONDS",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(1, 1);
         return Wait{a.Seconds(0, 0)};
       }},
      {"frames", "frames N",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(1, 1);
         return Frames{a.Whole(0, 0, MaxFrames, fmt::format("a number of frames from 0 to {}", MaxFrames))};
       }},
      {"tap", "tap X Y",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(2, 2);
         return Tap{a.Point(0)};
       }},
      {"drag", "drag X1 Y1 X2 Y2 [SECONDS]",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(4, 5);
         // The two points use words 0 to 3, which puts the optional duration at index 4, present
         // only when the count is 5.
         return Drag{a.Point(0), a.Point(2), a.Count() == 5 ? a.Seconds(4, 0) : DefaultDragSeconds};
       }},
      {"draw", "draw X1 Y1 X2 Y2 ... [SECONDS]",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(4, std::numeric_limits<std::size_t>::max());
         // An odd count means that the last word is a duration. For "draw 0 0 50 50 2" Count is 5,
         // so coordinates is 4: two points are read and word 4 gives the seconds. With an even
         // count Draw keeps its own default duration. The minimum of 4 words guarantees at least
         // two points.
         const std::size_t coordinates = a.Count() - a.Count() % 2;
         Draw draw;
         draw.Points.reserve(coordinates / 2);
         for (std::size_t i = 0; i < coordinates; i += 2) draw.Points.push_back(a.Point(i));
         if (a.Count() % 2 == 1) draw.Seconds = a.Seconds(coordinates, 0);
         return draw;
       }},
      {"hold", "hold X Y SECONDS",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(3, 3);
         return Hold{a.Point(0), a.Seconds(2, 0)};
       }},
      {"click", "click NODEPATH",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(1, 1);
         return Click{a.Path(0)};
       }},
      {"dragto", "dragto NODEPATH NODEPATH [SECONDS]",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(2, 3);
         return DragTo{a.Path(0), a.Path(1), a.Count() == 3 ? a.Seconds(2, 0) : DefaultDragSeconds};
       }},
      {"touch", "touch ID down|move|up X Y",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(4, 4);
         // The range check comes before the cast, so narrowing to int cannot change the value.
         const int finger = static_cast<int>(a.Whole(0, 0, 31, "a finger id from 0 to 31"));
         const std::string& action = a.Word(1);
         // The starting value never reaches the command by default: either a branch below sets
         // kind or the line is refused.
         TouchAction kind = TouchAction::Down;
         if (SameName(action, "down"))
           kind = TouchAction::Down;
         else if (SameName(action, "move"))
           kind = TouchAction::Move;
         else if (SameName(action, "up"))
           kind = TouchAction::Up;
         else
           throw Fail{fmt::format("\"{}\" is not down, move or up", action)};
         return Touch{finger, kind, a.Point(2)};
       }},
      {"key", "key NAME",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(1, 1);
         const auto key = KeyByName(a.Word(0));
         if (!key)
           throw Fail{fmt::format("\"{}\" is not a key name (A..Z, 0..9, Space, Return, Escape, ...)", a.Word(0))};
         return Key{*key};
       }},
      {"shake", "shake",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(0, 0);
         return Shake{};
       }},
      {"pinch", "pinch X Y FROM TO [SECONDS]",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(4, 5);
         // Distances may be 0 but not negative, unlike the coordinates read by Point.
         const auto distance = [&](std::size_t i) {
           return a.Number(i, 0, MaxCoordinate, "a distance in pixels of 0 or more");
         };
         return Pinch{a.Point(0), distance(2), distance(3), a.Count() == 5 ? a.Seconds(4, 0) : DefaultDragSeconds};
       }},
      {"rub", "rub X1 Y1 X2 Y2 TIMES [SECONDS]",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(5, 6);
         const int times = static_cast<int>(
             a.Whole(4, 1, MaxRubTimes, fmt::format("a number of round trips from 1 to {}", MaxRubTimes)));
         // The duration covers the whole rub, not one trip. Without it the time grows with the
         // count: 3 trips take 3 times DefaultRubTripSeconds.
         const double seconds = a.Count() == 6 ? a.Seconds(5, 0) : DefaultRubTripSeconds * times;
         return Rub{a.Point(0), a.Point(2), times, seconds};
       }},
      {"orientation", "orientation NAME",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(1, 1);
         const auto orientation = OrientationByName(a.Word(0));
         if (!orientation)
           throw Fail{
               fmt::format("\"{}\" is not an orientation (Portrait, PortraitUpsideDown, LandscapeLeft, "
                           "LandscapeRight, FaceUp, FaceDown)",
                           a.Word(0))};
         return Orientation{*orientation};
       }},
      {"rotate", "rotate X Y RADIUS DEGREES_FROM DEGREES_TO [SECONDS]",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(5, 6);
         const auto radius = static_cast<float>(a.Number(2, 1, MaxCoordinate, "a radius in pixels from 1"));
         // Ten full turns either way. Angles may go past 360 so that a single command can turn
         // more than once.
         constexpr double MaxDegrees = 3600;
         const std::string degrees = fmt::format("an angle in degrees from {} to {}", -MaxDegrees, MaxDegrees);
         return Rotate{a.Point(0), radius, static_cast<float>(a.Number(3, -MaxDegrees, MaxDegrees, degrees)),
                       static_cast<float>(a.Number(4, -MaxDegrees, MaxDegrees, degrees)),
                       a.Count() == 6 ? a.Seconds(5, 0) : DefaultDragSeconds};
       }},
      {"screenshot", "screenshot NAME",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(1, 1);
         const std::string& name = a.Word(0);
         // Keeps the name to a single path component: slashes are not in the allowed set, and the
         // ban on a leading dot rules out "." and "..". Dots further on are fine, as in
         // "menu.png".
         const bool plain = !name.empty() && name.size() <= 100 && name.front() != '.' &&
                            std::all_of(name.begin(), name.end(), [](char c) {
                              // Explicit ranges instead of std::isalnum, whose answer depends on
                              // the locale and which is undefined for negative char values.
                              return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                     c == '-' || c == '_' || c == '.';
                            });
         if (!plain) throw Fail{fmt::format("\"{}\" is not a plain file name (letters, digits, - _ .)", name)};
         return Screenshot{name};
       }},
      {"close-advert", "close-advert",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(0, 0);
         return CloseAdvert{};
       }},
      {"play-level", "play-level N|ID|end",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(1, 1);
         const std::string& word = a.Word(0);
         // Level numbers start at 1, which leaves 0 free to stand for "end" here, and for "see the
         // id" in the next case.
         if (SameName(word, "end")) return PlayLevel{0};
         // The first character decides between id and number. A word starting with a digit or a
         // sign has to be a valid number, so "-3" and "12a" are reported as errors instead of
         // being taken for ids. An empty word also falls through to Whole, which refuses it.
         if (!word.empty() && (word.front() < '0' || word.front() > '9') && word.front() != '-' && word.front() != '+')
           return PlayLevel{0, word};
         return PlayLevel{static_cast<int>(a.Whole(0, 1, INT32_MAX, "a level number from 1, a level id or end"))};
       }},
      {"expect-panel", "expect-panel PANELID",
       [](const Arguments& a, const PanelNames& panels) -> Command {
         a.ExpectCount(1, 1);
         // The name is resolved while parsing, so a misspelt panel is reported before anything is
         // played. The error lists the names that panels holds.
         const auto found = panels.find(a.Word(0));
         if (found == panels.end()) {
           std::string names;
           for (const auto& [name, id] : panels) names += (names.empty() ? "" : ", ") + name;
           throw Fail{fmt::format("\"{}\" is not a panel id ({})", a.Word(0), names)};
         }
         return ExpectPanel{found->first, found->second};
       }},
      {"expect-level", "expect-level N",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(1, 1);
         // The bounds are those of a 32-bit integer, and negative values are accepted. The same
         // holds for coins and hammers, while notifications start at 0.
         return ExpectValue{StoredValue::Level, a.Whole(0, INT32_MIN, INT32_MAX, "a whole number")};
       }},
      {"expect-coins", "expect-coins N",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(1, 1);
         return ExpectValue{StoredValue::Coins, a.Whole(0, INT32_MIN, INT32_MAX, "a whole number")};
       }},
      {"expect-hammers", "expect-hammers N",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(1, 1);
         return ExpectValue{StoredValue::Hammers, a.Whole(0, INT32_MIN, INT32_MAX, "a whole number")};
       }},
      {"expect-notifications", "expect-notifications N",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(1, 1);
         return ExpectValue{StoredValue::Notifications, a.Whole(0, 0, INT32_MAX, "a number of notifications")};
       }},
      {"expect-log", "expect-log TEXT",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(1, std::numeric_limits<std::size_t>::max());
         std::string text = a.Rest(0);
         // The count check alone does not catch this: a pair of quotes with nothing between them
         // counts as one word. An empty text is contained in any line, so the expectation would
         // prove nothing.
         if (text.empty()) throw Fail{"expected: expect-log TEXT (TEXT may not be empty)"};
         return ExpectLog{std::move(text)};
       }},
      {"expect-active", "expect-active NODEPATH true|false",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(2, 2);
         const std::string& flag = a.Word(1);
         if (!SameName(flag, "true") && !SameName(flag, "false"))
           throw Fail{fmt::format("\"{}\" is not true or false", flag)};
         // The flag is known to be one of the two words by now, so anything other than "true"
         // means false.
         return ExpectActive{a.Path(0), SameName(flag, "true")};
       }},
      {"expect-text", "expect-text NODEPATH TEXT",
       [](const Arguments& a, const PanelNames&) -> Command {
         // The path alone is enough: Rest(1) is then empty, and the command expects an empty text.
         a.ExpectCount(1, std::numeric_limits<std::size_t>::max());
         return ExpectText{a.Path(0), a.Rest(1)};
       }},
      {"expect-position", "expect-position NODEPATH X Y",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(3, 3);
         constexpr double limit = 1e6;
         return ExpectPosition{a.Path(0),
                               {static_cast<float>(a.Number(1, -limit, limit, "a coordinate in anchored units")),
                                static_cast<float>(a.Number(2, -limit, limit, "a coordinate in anchored units"))}};
       }},
      {"expect-location", "expect-location ID",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(1, 1);
         return ExpectLocation{a.Word(0)};
       }},
      {"expect-built", "expect-built ID none|STAGE:CHOICE,...",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(2, 2);
         // Both words are stored as written. The list of stages and choices is not checked here,
         // so a malformed one raises no parse error.
         return ExpectBuilt{a.Word(0), a.Word(1)};
       }},
      {"expect-animator", "expect-animator NODEPATH STATE",
       [](const Arguments& a, const PanelNames&) -> Command {
         a.ExpectCount(2, 2);
         return ExpectAnimator{a.Path(0), a.Word(1)};
       }},
  }};
  return table;
}

}  // namespace

std::string ScriptError::ToString(std::string_view scriptName) const {
  return Line > 0 ? fmt::format("{}:{}: {}", scriptName, Line, Message) : fmt::format("{}: {}", scriptName, Message);
}

// Returns the words, or a message when the quoting is wrong. A blank line or one with only a
// comment gives an empty list, which is not an error.
std::variant<std::vector<std::string>, std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  // Counting the carriage return as a blank makes scripts with Windows line ends read like any
  // other.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (i < line.size()) {
    if (blank(line[i])) {
      ++i;
      continue;
    }
    // Reached only at the start of a word, so "#" opens a comment there, but stays an ordinary
    // character in a#b or inside quotes.
    if (line[i] == '#') break;
    std::string word;
    // Quotes are special only as the first character of a word; in ab"c the quote is kept as text.
    if (line[i] == '"') {
      bool closed = false;
      for (++i; i < line.size(); ++i) {
        const char c = line[i];
        // A backslash escapes only a quote or another backslash. Before anything else it is kept,
        // so \n in a script stays two characters.
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          word += line[++i];
        } else if (c == '"') {
          closed = true;
          ++i;
          break;
        } else {
          word += c;
        }
      }
      if (!closed) return std::string("a quoted text is not closed");
      // Refuses "a"b, which could be read as one word or two. A comment directly after the closing
      // quote is refused too, since "#" is not a blank.
      if (i < line.size() && !blank(line[i])) return std::string("a closing quote must be followed by a blank");
    } else {
      while (i < line.size() && !blank(line[i])) word += line[i++];
    }
    // A pair of quotes with nothing inside is pushed as an empty word, so parsers have to expect
    // empty arguments.
    words.push_back(std::move(word));
  }
  return words;
}

// Good lines become steps even when other lines fail, so a caller must look at Errors before it
// plays Value. The two tests at the top give up on the whole text instead and return no steps.
ParsedScript ParseScript(std::string_view text, std::string name, const PanelNames& panels) {
  ParsedScript parsed;
  parsed.Value.Name = std::move(name);
  if (text.size() > MaxScriptBytes) {
    parsed.Errors.push_back({0, fmt::format("the script is larger than {} bytes", MaxScriptBytes)});
    return parsed;
  }
  if (text.find('\0') != std::string_view::npos) {
    parsed.Errors.push_back({0, "the script is not text (it holds a NUL byte)"});
    return parsed;
  }
  // Counts all lines, including blank ones and comments, so the numbers match what an editor
  // shows.
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack its newline. start then becomes text.size() + 1, which ends the loop;
    // a newline at the very end adds no further line.
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;

    auto split = SplitWords(line);
    if (auto* message = std::get_if<std::string>(&split)) {
      parsed.Errors.push_back({number, *message});
      continue;
    }
    // Refers into split, which lives until the end of this pass. The Arguments object made below
    // refers to the same words.
    const auto& words = std::get<std::vector<std::string>>(split);
    if (words.empty()) continue;
    const auto& table = CommandTable();
    const auto spec =
        std::find_if(table.begin(), table.end(), [&](const CommandSpec& s) { return s.Name == words.front(); });
    if (spec == table.end()) {
      parsed.Errors.push_back({number, fmt::format("unknown command \"{}\"", words.front())});
      continue;
    }
    try {
      ScriptStep step;
      step.Line = number;
      // Rebuilt from the words, so quotes, comments and extra blanks between words are gone: tap
      // 10   20 # start becomes "tap 10 20".
      for (const auto& word : words) step.Text += (step.Text.empty() ? "" : " ") + word;
      // Parse runs before the step is added, so a line that throws leaves no half-made step
      // behind.
      step.Command = spec->Parse(Arguments(words, spec->Usage), panels);
      parsed.Value.Steps.push_back(std::move(step));
    } catch (const Fail& failure) {
      parsed.Errors.push_back({number, fmt::format("{}: {}", spec->Name, failure.Message)});
    }
  }
  return parsed;
}

std::optional<Engine::KeyCode> KeyByName(std::string_view name) {
  using Engine::KeyCode;
  // Built once, at the first call. The loops add an offset to the first code of a group, so they
  // rely on the enum numbering A to Z, Alpha0 to Alpha9 and F1 to F12 without gaps.
  static const std::vector<std::pair<std::string, KeyCode>> names = [] {
    std::vector<std::pair<std::string, KeyCode>> list;
    for (int i = 0; i < 26; ++i)
      list.emplace_back(std::string(1, static_cast<char>('A' + i)),
                        static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i));
    // A digit key has two names: both "7" and "Alpha7" give KeyCode::Alpha7.
    for (int i = 0; i < 10; ++i) {
      const auto code = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i);
      list.emplace_back(std::to_string(i), code);
      list.emplace_back("Alpha" + std::to_string(i), code);
    }
    for (int i = 0; i < 12; ++i)
      list.emplace_back("F" + std::to_string(i + 1), static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i));
    for (auto [text, code] :
         std::initializer_list<std::pair<const char*, KeyCode>>{{"Space", KeyCode::Space},
                                                                {"Return", KeyCode::Return},
                                                                {"Enter", KeyCode::Return},
                                                                {"Escape", KeyCode::Escape},
                                                                {"Backspace", KeyCode::Backspace},
                                                                {"Tab", KeyCode::Tab},
                                                                {"Delete", KeyCode::Delete},
                                                                {"LeftArrow", KeyCode::LeftArrow},
                                                                {"RightArrow", KeyCode::RightArrow},
                                                                {"UpArrow", KeyCode::UpArrow},
                                                                {"DownArrow", KeyCode::DownArrow},
                                                                {"LeftShift", KeyCode::LeftShift},
                                                                {"RightShift", KeyCode::RightShift},
                                                                {"LeftControl", KeyCode::LeftControl},
                                                                {"RightControl", KeyCode::RightControl},
                                                                {"LeftAlt", KeyCode::LeftAlt},
                                                                {"RightAlt", KeyCode::RightAlt}})
      list.emplace_back(text, code);
    return list;
  }();
  // Letter case does not matter, so "enter" matches "Enter" and gives KeyCode::Return, the same
  // code as "Return". An unlisted name gives nullopt, and the key command turns that into an
  // error.
  for (const auto& [text, code] : names)
    if (SameName(text, name)) return code;
  return std::nullopt;
}

std::optional<Engine::DeviceOrientation> OrientationByName(std::string_view name) {
  using Engine::DeviceOrientation;
  // "Unknown" is itself a listed name and gives DeviceOrientation::Unknown, whereas a text that
  // matches no entry gives nullopt.
  for (auto [text, value] : std::initializer_list<std::pair<std::string_view, DeviceOrientation>>{
           {"Portrait", DeviceOrientation::Portrait},
           {"PortraitUpsideDown", DeviceOrientation::PortraitUpsideDown},
           {"LandscapeLeft", DeviceOrientation::LandscapeLeft},
           {"LandscapeRight", DeviceOrientation::LandscapeRight},
           {"FaceUp", DeviceOrientation::FaceUp},
           {"FaceDown", DeviceOrientation::FaceDown},
           {"Unknown", DeviceOrientation::Unknown}})
    if (SameName(text, name)) return value;
  return std::nullopt;
}

}  // namespace Vexalo::App
