// Script: the text of a headless play, parsed into commands. One command a line:
//
//   wait SECONDS                      run frames until SECONDS of game time have passed
//   frames N                          run N frames
//   tap X Y                           press and release one finger at a screen point
//   drag X1 Y1 X2 Y2 [SECONDS]        press, move in a straight line over SECONDS, release
//   draw X1 Y1 X2 Y2 ... [SECONDS]    press at the first point, move along the polyline over SECONDS,
//                                     release (an odd count of numbers: the last is SECONDS)
//   hold X Y SECONDS                  press, keep the finger down SECONDS of game time, release
//   click NODEPATH                    tap the centre of a node's rectangle on screen
//   dragto NODEPATH NODEPATH [SECONDS]  drag from one node's centre to another's
//   touch ID down|move|up X Y         one finger's change; consecutive touch lines make one frame
//   key NAME                          press and release a key (A..Z, 0..9, Space, Escape, F1, ...)
//   shake                             shake the device
//   pinch X Y FROM TO [SECONDS]       two fingers about X Y, side by side FROM pixels apart, move
//                                     apart or together to TO pixels over SECONDS, then lift
//   rub X1 Y1 X2 Y2 TIMES [SECONDS]   one finger from the first point to the second and back, TIMES
//                                     times, over SECONDS in all (default 0.5 s a round trip)
//   orientation NAME                  Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, ...
//   rotate X Y RADIUS FROM TO [SECONDS]  two fingers opposite each other about X Y turn together
//                                     from FROM to TO degrees (counter-clockwise from straight up)
//   screenshot NAME                   write the screen as it is now to NAME.png
//   close-advert                      tap the close button of the advert card on screen (the window's)
//   play-level N|ID|end               from the menu, a level or its win, play level N of the list, or the
//                                     level with that id (stores the levels before it as completed), or
//                                     go past the last level (stores all completed)
//   expect-panel PANELID              the panel on top of the screen
//   expect-level N | expect-coins N | expect-hammers N    the stored values
//   expect-notifications N            the number of notifications on the schedule
//   expect-log TEXT                   some log line of this run contains TEXT
//   expect-active NODEPATH true|false the node is active in the hierarchy, or not
//   expect-text NODEPATH TEXT         the node's text label reads exactly TEXT
//   expect-position NODEPATH X Y      the node's anchored position is (X, Y), within half a unit
//   expect-location ID                the map's current location
//   expect-built ID none|L:E,...      the stages a location's save file holds (stage:choice, in order)
//   expect-animator NODEPATH STATE    the current state of the first layer of the node's Animator
//
// Words are separated by blanks. A word that starts with a double quote runs to the closing quote
// (inside it \" is a quote and \\ a backslash), so texts and node names may hold blanks and '#'. A
// word that starts with '#' outside quotes starts a comment to the end of the line. TEXT is the rest
// of the line: its words joined by single blanks (quote it to keep other spacing). Screen points are
// pixels from the bottom-left corner of the screen, y up. Parsing checks every line before anything
// runs; ParseScript reports every bad line, with its number.
#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Vector.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Vexalo::App::Commands {

/// Longest wait, hold or drag, in seconds, and most frames one command may run: a script is bounded.
inline constexpr double MaxSeconds = 3600.0;
inline constexpr std::int64_t MaxFrames = 10'000'000;
/// How long a drag takes when the script does not say.
inline constexpr double DefaultDragSeconds = 0.25;

struct Wait {
  double Seconds = 0;
};
struct Frames {
  std::int64_t Count = 0;
};
struct Tap {
  Engine::Vector2 Point;
};
struct Drag {
  Engine::Vector2 From, To;
  double Seconds = DefaultDragSeconds;
};
/// A stroke of one finger along a polyline of two or more points.
struct Draw {
  std::vector<Engine::Vector2> Points;
  double Seconds = DefaultDragSeconds;
};
struct Hold {
  Engine::Vector2 Point;
  double Seconds = 0;
};
struct Click {
  std::string Node;
};
struct DragTo {
  std::string From, To;
  double Seconds = DefaultDragSeconds;
};
enum class TouchAction { Down, Move, Up };
struct Touch {
  int Finger = 0;
  TouchAction Action = TouchAction::Down;
  Engine::Vector2 Point;
};
struct Key {
  Engine::KeyCode Code = Engine::KeyCode::None;
};
struct Shake {};
/// Fingers 0 and 1 at (Centre.x ∓ distance / 2, Centre.y), pressed in one frame.
struct Pinch {
  Engine::Vector2 Centre;
  double DistanceFrom = 0;
  double DistanceTo = 0;
  double Seconds = DefaultDragSeconds;
};
struct Rub {
  Engine::Vector2 From, To;
  int Times = 1;
  double Seconds = 0;  // for all round trips
};
/// How long one round trip of a rub takes when the script does not say.
inline constexpr double DefaultRubTripSeconds = 0.5;
/// Most round trips one rub may make.
inline constexpr int MaxRubTimes = 1000;
struct Orientation {
  Engine::DeviceOrientation Value = Engine::DeviceOrientation::Portrait;
};
/// Two fingers RADIUS pixels from Centre on opposite sides: finger 0 at From degrees counter-clockwise
/// from straight up, finger 1 half a turn further; both press, turn together to To over Seconds, and
/// lift.
struct Rotate {
  Engine::Vector2 Centre;
  float Radius = 0;
  float From = 0, To = 0;
  double Seconds = DefaultDragSeconds;
};
struct Screenshot {
  std::string Name;
};
struct CloseAdvert {};
/// Jumps to a level from the main menu, the game screen or the win panel, as the debug replay does:
/// the stored completed-level number becomes Number - 1 and the level is played. Number 0 is "end":
/// every level counts as completed, and playing on shows the end of the levels. A non-empty Id names
/// the level by its asset's id instead of its place in the list.
struct PlayLevel {
  int Number = 1;
  std::string Id{};
};
struct ExpectPanel {
  std::string Name;
  long long Id = 0;
};
/// Level, coins and hammers are saved values; Notifications counts the planned notifications.
enum class StoredValue { Level, Coins, Hammers, Notifications };
struct ExpectValue {
  StoredValue Which = StoredValue::Level;
  std::int64_t Value = 0;
};
struct ExpectLog {
  std::string Text;
};
struct ExpectActive {
  std::string Node;
  bool Active = true;
};
struct ExpectText {
  std::string Node;
  std::string Text;
};
/// The anchored position of a node (in its parent's units), within PositionTolerance on each axis.
struct ExpectPosition {
  std::string Node;
  Engine::Vector2 Position;
};
inline constexpr float PositionTolerance = 0.5f;
struct ExpectLocation {
  std::string Id;
};
/// Built: the entries as "stage:choice" joined by commas, "none" for no save file.
struct ExpectBuilt {
  std::string Id;
  std::string Built;
};

struct ExpectAnimator {
  std::string Node;
  std::string State;
};

using Command =
    std::variant<Wait, Frames, Tap, Drag, Draw, Hold, Click, DragTo, Touch, Key, Shake, Pinch, Rub, Orientation, Rotate,
                 Screenshot, CloseAdvert, PlayLevel, ExpectPanel, ExpectValue, ExpectLog, ExpectActive, ExpectText,
                 ExpectPosition, ExpectLocation, ExpectBuilt, ExpectAnimator>;

}  // namespace Vexalo::App::Commands

namespace Vexalo::App {

struct ScriptStep {
  /// 1-based line number in the script file.
  int Line = 0;
  /// The line as written, without its comment and outer blanks (for messages).
  std::string Text;
  Commands::Command Command;
};

struct ScriptError {
  /// 1-based line number of the bad line; 0 for a fault of the whole script (too large, not text).
  int Line = 0;
  std::string Message;

  /// "script:line: message", or "script: message" for a fault of the whole script.
  std::string ToString(std::string_view scriptName) const;
};

struct Script {
  /// How messages name the script (its file name as given).
  std::string Name;
  std::vector<ScriptStep> Steps;
};

struct ParsedScript {
  Script Value;
  /// Every bad line, in line order; when any, Value must not be run.
  std::vector<ScriptError> Errors;
};

/// Panel names and their ids, as the content registry lists PanelId.
using PanelNames = std::map<std::string, long long, std::less<>>;

/// Parses a script's text. Lines may end in "\n" or "\r\n". A text with a NUL byte, or over
/// MaxScriptBytes, is one error.
ParsedScript ParseScript(std::string_view text, std::string name, const PanelNames& panels);
inline constexpr std::size_t MaxScriptBytes = 4u << 20;

/// The words of one line (see the top of this file), or an error message.
std::variant<std::vector<std::string>, std::string> SplitWords(std::string_view line);

/// Key and orientation names, as the script language spells them (case-insensitive when parsing).
std::optional<Engine::KeyCode> KeyByName(std::string_view name);
std::optional<Engine::DeviceOrientation> OrientationByName(std::string_view name);

}  // namespace Vexalo::App
