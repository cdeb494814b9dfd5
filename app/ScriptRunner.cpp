/*
 * Plays a parsed script against a running game session, one frame at a time, and turns the outcome
 * into an exit code and a message. PlayScript and ScriptRunner::Run build a ScriptPlay and call
 * Step until it returns false. A Step resumes the coroutine Play until a command wants a frame,
 * then asks the host to run that frame. Commands put touches, keys and readings into the host's
 * input feed before they await a frame, while checks look at the scene, the saves or the log
 * without taking one. A command that cannot go on throws Stop, which Step catches and keeps as the
 * result.
 */
#include "app/ScriptRunner.h"

#include "app/PlayPart.h"
#include "core/GameEvents.h"
#include "core/LevelManager.h"
#include "map/MapManager.h"
#include "persistence/LocationSaveDataRecord.h"
#include "persistence/Saves.h"
#include "persistence/Serializer.h"
#include "platform/input/ShakeBurst.h"
#include "platform/services/LocalNotifications.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "ui/PanelInterfaces.h"
#include "ui/UI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace Vexalo::App {
namespace {

using namespace Commands;

// Why a run stops before the end of the script.
struct Stop {
  // 1 when the game did not do what the script expects, a screenshot failed or the frame limit was
  // reached; 2 when the command cannot be applied to this scene, as with a node that does not
  // exist.
  int ExitCode;
  std::string Message;
};

// Joins the call operators of several lambdas, so that std::visit picks one by the command's type.
// A new type in Command without a lambda in Play does not compile.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Takes the base types from the lambdas in the braces, since their types have no names to write
// out.
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

// For messages: quotes inside the text are not escaped, so the result need not read back as a
// script word.
std::string Quote(std::string_view text) { return fmt::format("\"{}\"", text); }

}  // namespace

// Plays one script; each member plays one kind of command, as a part of the play (app/PlayPart.h)
// when it needs frames.
class ScriptPlay::Player {
 public:
  // The coroutine made here keeps `this`, so a Player must stay at one address for its whole life;
  // ScriptPlay holds it through a unique_ptr. The referenced objects must outlive it as well.
  Player(GameSession& session, ScriptHost& host, const LogRecorder& log, const PanelNames& panels, const Script& script,
         std::optional<std::int64_t> frameLimit, bool startUp)
      : _session(session),
        _host(host),
        _log(log),
        _panels(panels),
        _script(script),
        _frameLimit(frameLimit),
        _driver(Play(startUp)) {}

  // Asks the host for at most one frame a call. Returns true while the play goes on and false once
  // it has ended, after which further calls change nothing and Result() holds the outcome.
  bool Step() {
    if (_ended) return false;
    try {
      if (!_frameDue) {
        // False means that the last command is done; the default RunResult stands for a play
        // without a failure.
        if (!_driver.RunToFrame()) return End({});
        _frameDue = true;
      }
      switch (_host.Frame()) {
        case HostFrame::Ran:
          // Lets the next Step resume the script, which then sees the state this frame left
          // behind.
          _frameDue = false;
          return true;
        case HostFrame::Held:
          // The flag stays set, so the next Step asks for the same frame again and the script does
          // not move on without it.
          return true;
        case HostFrame::Closed:
          // Without a current step there is no line to name: the start-up frames were still
          // running.
          return End({1, _step == nullptr
                             ? fmt::format("{}: the window was closed before the script began", _script.Name)
                             : fmt::format("{}:{}: the window was closed before the script's end", _script.Name,
                                           _step->Line)});
      }
    } catch (const Stop& stop) {
      return End({stop.ExitCode, stop.Message});
    }
    return true;
  }
  bool Ended() const { return _ended; }
  const RunResult& Result() const { return _result; }
  const Script& PlayedScript() const { return _script; }
  GameSession& Session() const { return _session; }

 private:
  // Returns false so that Step can end the play and give its own answer in one statement.
  bool End(RunResult result) {
    _result = std::move(result);
    _ended = true;
    return false;
  }

  // The whole play: the start-up frames, then one command after another.
  PlayPart Play(bool startUp) {
    // Awaits NextFrame() and not Frame(): Frame() reads _step for its message, and _step is still
    // null here. The frame limit goes to StartUpDue instead.
    if (startUp)
      for (std::int64_t ran = 0; _session.StartUpDue(ran, _frameLimit); ++ran) co_await NextFrame();
    const auto& steps = _script.Steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      _step = &steps[i];
      // Looks one command ahead, so that a run of touch lines shares a frame.
      const bool nextIsTouch = i + 1 < steps.size() && std::holds_alternative<Touch>(steps[i + 1].Command);
      // The chosen lambda runs first and does its checks and immediate input; the part it returns
      // is then awaited for the frames it needs. An empty PlayPart needs none, so checks in a row
      // all look at the same state.
      co_await std::visit(
          Overloaded{
              [&](const Wait& c) { return WaitSeconds(c.Seconds); },
              [&](const Frames& c) { return RunFrames(c.Count); },
              [&](const Tap& c) { return TapAt(c.Point); },
              [&](const Drag& c) {
                // StrokeAlong takes its points by value, so the list lives in the coroutine and
                // outlasts this lambda.
                return StrokeAlong({c.From, c.To}, c.Seconds);
              },
              [&](const Draw& c) { return StrokeAlong(c.Points, c.Seconds); },
              [&](const Hold& c) { return HoldAt(c.Point, c.Seconds); },
              [&](const Click& c) { return TapAt(CentreOf(OnScreen(c.Node))); },
              [&](const DragTo& c) {
                // Both centres are read before the finger goes down. A missing or inactive node
                // therefore stops the script with nothing pressed, and a target that moves during
                // the drag is not followed.
                const Engine::Vector2 from = CentreOf(OnScreen(c.From));
                return StrokeAlong({from, CentreOf(OnScreen(c.To))}, c.Seconds);
              },
              [&](const Touch& c) {
                if (c.Action == TouchAction::Down) {
                  Input().PressTouch(c.Finger, c.Point);
                } else {
                  // A release goes to its point first, so the finger lifts at the point the line
                  // gives and not where it was last.
                  Input().MoveTouch(c.Finger, c.Point);
                  if (c.Action == TouchAction::Up) Input().ReleaseTouch(c.Finger);
                }
                // For "touch 0 down", "touch 1 down", "wait 1", the first line takes no frame and
                // the second takes one, so both fingers land together.
                return nextIsTouch ? PlayPart() : OneFrame();
              },
              [&](const Key& c) { return PressKey(c.Code); },
              [&](const Shake&) { return ShakeDevice(); },
              [&](const Pinch& c) { return PinchAbout(c); },
              [&](const Rub& c) { return RubBetween(c); },
              [&](const Orientation& c) {
                Input().SetDeviceOrientation(c.Value);
                return OneFrame();
              },
              [&](const Rotate& c) { return TurnFingers(c); },
              [&](const Screenshot& c) {
                try {
                  const auto file = _host.Screenshot(c.Name);
                  Engine::Log::Info("screenshot {}: wrote {}", c.Name, file.string());
                } catch (const std::runtime_error& error) {
                  // Rethrown as a Stop so that the message names the script line and the run ends
                  // with a result instead of an exception.
                  throw Stop{1, fmt::format("{}: {}", Where(), error.what())};
                }
                return PlayPart();
              },
              [&](const CloseAdvert&) { return CloseAdvertCard(); },
              [&](const PlayLevel& c) { return PlayLevelFromMenu(c); },
              [&](const ExpectPanel& c) {
                ExpectPanelOnTop(c);
                return PlayPart();
              },
              [&](const ExpectValue& c) {
                ExpectStored(c);
                return PlayPart();
              },
              [&](const ExpectLog& c) {
                if (!_log.AnyContains(c.Text))
                  Fail(fmt::format("a log line containing {}", Quote(c.Text)),
                       _log.Count() == 0
                           ? std::string("no log lines")
                           : fmt::format("none among {} lines (the last: {})", _log.Count(), Quote(_log.Newest())));
                return PlayPart();
              },
              [&](const ExpectActive& c) {
                // Resolve and not OnScreen, because an inactive node must be found for the check
                // to expect "false".
                const bool active = Resolve(c.Node).ActiveInHierarchy();
                if (active != c.Active) Fail(c.Active ? "active" : "not active", active ? "active" : "not active");
                return PlayPart();
              },
              [&](const ExpectText& c) {
                Engine::SceneNode& node = Resolve(c.Node);
                auto* label = node.GetComponent<Engine::TextLabel>();
                if (label == nullptr) Error(fmt::format("{} has no TextLabel", Quote(c.Node)));
                if (label->Text() != c.Text) Fail(Quote(c.Text), Quote(label->Text()));
                return PlayPart();
              },
              [&](const ExpectPosition& c) {
                const Engine::Vector2 at = Engine::UiRect::Of(Resolve(c.Node)).AnchoredPosition();
                // A difference of exactly the tolerance still passes: for an expected x of 100,
                // 100.5 is accepted and 100.75 is not.
                if (std::abs(at.x - c.Position.x) > PositionTolerance ||
                    std::abs(at.y - c.Position.y) > PositionTolerance)
                  Fail(fmt::format("({}, {})", c.Position.x, c.Position.y), fmt::format("({}, {})", at.x, at.y));
                return PlayPart();
              },
              [&](const ExpectLocation& c) {
                const auto* map = _session.World().Root().GetComponentInChildren<MapManager>();
                if (map == nullptr) Error("the scene has no MapManager");
                const std::string current = map->GetCurrentLocationId();
                if (current != c.Id) Fail(Quote(c.Id), Quote(current));
                return PlayPart();
              },
              [&](const ExpectBuilt& c) {
                // Compared as one text, so the same entries in another order do not match.
                const std::string built = BuiltStages(c.Id);
                if (built != c.Built) Fail(c.Built, built);
                return PlayPart();
              },
              [&](const ExpectAnimator& c) {
                const auto* animator = Resolve(c.Node).GetComponent<Engine::Animator>();
                if (animator == nullptr) Error(fmt::format("{} has no Animator", Quote(c.Node)));
                // Reported as an error of its own, apart from a state that merely has another
                // name.
                if (!animator->Controller()) Error(fmt::format("the Animator of {} has no controller", Quote(c.Node)));
                const std::string& state = animator->CurrentStateName(0);
                if (state != c.State) Fail(Quote(c.State), Quote(state));
                return PlayPart();
              },
          },
          _step->Command);
    }
  }

  Engine::InputFeed& Input() { return _host.Feed(); }

  // The start of a failure message, such as "a.txt:12: tap 5 5". Needs a command to be playing, as
  // it reads _step.
  std::string Where() const { return fmt::format("{}:{}: {}", _script.Name, _step->Line, _step->Text); }
  // For a game that is not in the state the script expects; ends the play with exit code 1.
  [[noreturn]] void Fail(const std::string& expected, const std::string& found) const {
    throw Stop{1, fmt::format("{}: expected {}, found {}", Where(), expected, found)};
  }
  // For a command that cannot be carried out or checked at all; ends the play with exit code 2.
  [[noreturn]] void Error(const std::string& message) const { throw Stop{2, fmt::format("{}: {}", Where(), message)}; }
  // What a part awaits to have the next frame run, once the frame limit allows it.
  NextFrameWait Frame() const {
    // Checked before the frame is asked for: with a limit of 100, a script that needs exactly 100
    // frames finishes, and the request for one more stops it. The count is the session's, not the
    // script's own.
    if (_frameLimit && _session.FramesRun() >= *_frameLimit)
      throw Stop{1, fmt::format("{}:{}: stopped after {} frames (--frames) before the script's end", _script.Name,
                                _step->Line, *_frameLimit)};
    return NextFrame();
  }
  PlayPart OneFrame() { co_await Frame(); }
  PlayPart RunFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) co_await Frame();
  }
  // Waits on the game's clock and not on a frame count. A wait of 0 seconds runs no frame, as its
  // end already lies just behind the current time.
  PlayPart WaitSeconds(double seconds) {
    const Engine::Time& time = _session.World().GetTime();
    const double until = time.GameTime() + seconds - 1e-9;  // 60 frames of 1/60 s make one second
    // The frames the wait takes when a frame adds its full time, plus a margin: 2 s at 1/60 s a
    // frame gives about 120 and MaxStillFrames more. Without this bound a paused game would keep
    // the wait going until the frame limit, or for ever without one.
    const auto budget =
        static_cast<std::int64_t>(std::ceil(seconds / _session.FrameTime())) + ScriptRunner::MaxStillFrames;
    for (std::int64_t frames = 0; time.GameTime() < until; ++frames) {
      if (frames >= budget)
        Fail(fmt::format("{} s of game time to pass", seconds),
             fmt::format("game time standing still at {:.3f} s (time scale {})", time.GameTime(), time.TimeScale()));
      co_await Frame();
    }
  }
  // The press and the release get a frame each, so the game sees the finger down before it lifts.
  // The second frame lets it handle the release before the next command begins.
  PlayPart TapAt(Engine::Vector2 point) {
    Input().PressTouch(0, point);
    co_await Frame();
    Input().ReleaseTouch(0);
    co_await Frame();
  }
  PlayPart HoldAt(Engine::Vector2 point, double seconds) {
    Input().PressTouch(0, point);
    co_await Frame();
    // The time starts after the press has had its frame, so the finger is down for that frame and
    // `seconds` more.
    co_await WaitSeconds(seconds);
    Input().ReleaseTouch(0);
    co_await Frame();
  }
  // Down for one frame and up for the next, so that the game sees both changes.
  PlayPart PressKey(Engine::KeyCode code) {
    Input().SetKey(code, true);
    co_await Frame();
    Input().SetKey(code, false);
    co_await Frame();
  }
  // Feeds the burst's readings in order, one a frame, so the command takes ShakeBurst::Frames
  // frames.
  PlayPart ShakeDevice() {
    for (int frame = 0; frame < Engine::ShakeBurst::Frames; ++frame) {
      Input().SetAcceleration(Engine::ShakeBurst::Reading(frame));
      co_await Frame();
    }
  }
  // How many frames a move of `seconds` takes (at least one).
  std::int64_t MovesOver(double seconds) const {
    // 0.25 s at 1/60 s a frame gives 15 moves. 0 s gives 1, so that the finger still reaches its
    // target.
    return std::max<std::int64_t>(1, std::llround(seconds / _session.FrameTime()));
  }
  // Finger 0, already down at `from`, moves in a straight line to `to` in `moves` frames.
  PlayPart MoveFinger(Engine::Vector2 from, Engine::Vector2 to, std::int64_t moves) {
    // Starts at 1 because the finger is at `from` already. Four moves from x 0 to x 100 go to 25,
    // 50, 75 and 100. Each point is worked out from the start, so rounding does not build up along
    // the way.
    for (std::int64_t i = 1; i <= moves; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      Input().MoveTouch(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      co_await Frame();
    }
  }
  // One finger pressed at the first point, moved once a frame along the polyline, released at the
  // last. The frames of SECONDS are shared out over the segments by their lengths; every segment
  // gets at least one move and ends exactly on its corner, so a stroke never cuts a corner.
  PlayPart StrokeAlong(std::vector<Engine::Vector2> points, double seconds) {
    // The points must not be empty, since the first one is pressed.
    const auto moves = MovesOver(seconds);
    double length = 0;
    for (std::size_t k = 1; k < points.size(); ++k) length += Engine::Vector2::Distance(points[k - 1], points[k]);
    const auto segments = static_cast<double>(points.size() - 1);
    Input().PressTouch(0, points.front());
    co_await Frame();
    for (std::size_t k = 1; k < points.size(); ++k) {
      const Engine::Vector2 from = points[k - 1], to = points[k];
      // With 15 moves over segments 300 and 100 long, the shares are 0.75 and 0.25, which round to
      // 11 and 4 moves. When all points coincide the length is 0, and equal shares avoid a
      // division by zero.
      const double share = length > 0 ? Engine::Vector2::Distance(from, to) / length : 1.0 / segments;
      // Rounding and the minimum of one can change the total: 20 equal segments over 15 moves take
      // 20 frames, so the stroke lasts longer than asked.
      co_await MoveFinger(from, to, std::max<std::int64_t>(1, std::llround(static_cast<double>(moves) * share)));
    }
    Input().ReleaseTouch(0);
    co_await Frame();
  }

  // Where two fingers are at a share (0 to 1) of their move.
  using FingersAt = std::function<std::pair<Engine::Vector2, Engine::Vector2>(float)>;
  // Fingers 0 and 1 go down in one frame at fingersAt(0), move in step to fingersAt(1) over `moves`
  // frames and lift in one frame.
  PlayPart MoveTwoFingers(FingersAt fingersAt, std::int64_t moves) {
    // fingersAt is held by value, so the function and what it captured stay alive between frames.
    const std::pair<Engine::Vector2, Engine::Vector2> start = fingersAt(0.0f);
    Input().PressTouch(0, start.first);
    Input().PressTouch(1, start.second);
    co_await Frame();
    for (std::int64_t i = 1; i <= moves; ++i) {
      const std::pair<Engine::Vector2, Engine::Vector2> now =
          fingersAt(static_cast<float>(i) / static_cast<float>(moves));
      // Both fingers move before the frame is awaited; a frame between them would show the game
      // one finger ahead of the other.
      Input().MoveTouch(0, now.first);
      Input().MoveTouch(1, now.second);
      co_await Frame();
    }
    Input().ReleaseTouch(0);
    Input().ReleaseTouch(1);
    co_await Frame();
  }
  // Side by side about the centre, their distance going from DistanceFrom to DistanceTo.
  PlayPart PinchAbout(const Pinch& pinch) {
    // Captures a copy of the pinch, because the lambda is called again on later frames.
    return MoveTwoFingers(
        [pinch](float t) {
          // From 100 to 300 pixels, half-way (t = 0.5) the distance is 200, which puts the fingers
          // 100 pixels to the left and right of the centre.
          const double distance = pinch.DistanceFrom + (pinch.DistanceTo - pinch.DistanceFrom) * t;
          const float half = static_cast<float>(distance / 2.0);
          return std::pair{Engine::Vector2{pinch.Centre.x - half, pinch.Centre.y},
                           Engine::Vector2{pinch.Centre.x + half, pinch.Centre.y}};
        },
        MovesOver(pinch.Seconds));
  }
  // One press, then legs to the far point and back at an even pace, then the release.
  PlayPart RubBetween(Rub rub) {
    // Times must be at least 1, since the time is divided by the legs. 3 round trips over 1.5 s
    // make 6 legs of 0.25 s, or 15 moves each at 1/60 s a frame. A leg has at least one move, so a
    // very short rub takes longer than its seconds.
    const std::int64_t legs = 2 * static_cast<std::int64_t>(rub.Times);
    const auto movesPerLeg = MovesOver(rub.Seconds / static_cast<double>(legs));
    Input().PressTouch(0, rub.From);
    co_await Frame();
    for (std::int64_t leg = 0; leg < legs; ++leg) {
      // Even legs go out and odd ones come back. The number of legs is even, so the finger lifts
      // where it was pressed.
      if (leg % 2 == 0)
        co_await MoveFinger(rub.From, rub.To, movesPerLeg);
      else
        co_await MoveFinger(rub.To, rub.From, movesPerLeg);
    }
    Input().ReleaseTouch(0);
    co_await Frame();
  }

  // Fingers 0 and 1 on opposite sides of the centre, turned together one step a frame.
  PlayPart TurnFingers(const Rotate& turn) {
    return MoveTwoFingers(
        [turn](float t) {
          // The point of one finger at an angle; finger 1 is half a turn further on.
          const auto at = [&turn](float degrees, int finger) {
            const float radians = (degrees + (finger == 0 ? 0.0f : 180.0f)) * std::numbers::pi_v<float> / 180.0f;
            // Sine is subtracted from x to turn counter-clockwise with y up: finger 0 is straight
            // above the centre at 0 degrees and straight to its left at 90.
            return Engine::Vector2{turn.Centre.x - turn.Radius * std::sin(radians),
                                   turn.Centre.y + turn.Radius * std::cos(radians)};
          };
          // The angle runs evenly from From to To and takes no shorter way round: 0 to 720 makes
          // two full turns, and 350 to 10 turns 340 degrees clockwise.
          const float degrees = turn.From + (turn.To - turn.From) * t;
          return std::pair{at(degrees, 0), at(degrees, 1)};
        },
        MovesOver(turn.Seconds));
  }

  // The window's advert card closes as the player closes it: a tap on its close button.
  PlayPart CloseAdvertCard() {
    const auto button = _host.AdvertCloseButton();
    if (!button) Fail("an advert card on screen", "none (a card shows in the window only, when --ads is not given)");
    // The command does not wait for the countdown; a script has to wait before it closes the card.
    if (!button->CanClose) Fail("an advert that may be closed", "its countdown still running");
    return TapAt(button->Centre);
  }

  // The play (or next-level) button, aimed at another level: what the player has completed is
  // stored as the level before it, and the hub plays it (over the level on screen, as a restart
  // does), by its place in the list or its id. Number 0 stores every level as completed, so playing on reaches the end
  // of the levels. Scripts use it to start on a later level without playing every level before it.
  PlayPart PlayLevelFromMenu(const PlayLevel& play) {
    const auto* levels = _session.World().Root().GetComponentInChildren<LevelManager>();
    if (levels == nullptr) Error("the scene has no LevelManager");
    const auto& list = levels->Levels();
    const auto count = static_cast<int>(list.size());
    int number = play.Number;
    if (!play.Id.empty()) {
      const auto found =
          std::find_if(list.begin(), list.end(), [&](const auto& level) { return level->Id() == play.Id; });
      if (found == list.end()) Error(fmt::format("no level has the id {}", Quote(play.Id)));
      // Levels are numbered from 1, so the first in the list is number 1.
      number = static_cast<int>(found - list.begin()) + 1;
    }
    if (number > count) Error(fmt::format("there are {} levels", count));
    const auto top = TopPanel();
    const auto* id = std::get_if<long long>(&top);
    // Without a panel, TopPanel gives a description, which goes into the message as what was
    // found.
    const std::string found = id != nullptr ? PanelName(*id) : std::get<std::string>(top);
    if (found != "MainMenu" && found != "GameScreen" && found != "LevelWin")
      Fail("the main menu, the game screen or the win panel on top", found);
    // Stored before the event is raised, so that the hub starts from the new value, and after the
    // checks, so that a refused command leaves the save as it was. In a list of 40 levels, 7
    // stores 6, 1 stores 0 and "end" stores 40.
    Saves::LevelComplete().SetValue(number == 0 ? count : number - 1);
    RaiseOnHub(&GameEvents::OnPlayLevel);
    return OneFrame();
  }

  // A path that leads to no node ends the play with exit code 2, so callers get a node and need no
  // null check.
  Engine::SceneNode& Resolve(const std::string& path) const {
    Engine::SceneNode* node = _session.FindNode(path);
    if (node == nullptr) Error(fmt::format("no node {}", Quote(path)));
    return *node;
  }
  // A node the player can touch: one that is active.
  Engine::SceneNode& OnScreen(const std::string& path) const {
    // An inactive node is a failed expectation (exit code 1), unlike a missing one: the node
    // exists, but the game does not show it now.
    Engine::SceneNode& node = Resolve(path);
    if (!node.ActiveInHierarchy()) Fail(fmt::format("{} on screen", Quote(path)), "it is not active");
    return node;
  }
  // The screen point over the centre of a node's rectangle, seen through its canvas's camera.
  Engine::Vector2 CentreOf(const Engine::SceneNode& node) const {
    const Engine::UiRect* rect = Engine::UiRect::Find(node);
    if (rect == nullptr) Error("the node has no rectangle");
    const Engine::Canvas* canvas = Engine::RootCanvasOf(node);
    // A node under no canvas is seen through the view the Camera gives for no particular camera.
    const Engine::CameraView view =
        canvas != nullptr ? canvas->View() : Engine::Camera::ViewOf(nullptr, _session.World());
    // Goes from the rectangle's own coordinates to the world and from there to screen pixels, the
    // units that touches use.
    return view.WorldToScreenPoint(rect->TransformPoint(Engine::Vector3(rect->GetRect().Center()))).XY();
  }

  std::string PanelName(long long id) const {
    // Searches by value, since the map is keyed by name. An id that is not listed still gets a
    // readable text, such as "panel 42".
    for (const auto& [name, value] : _panels)
      if (value == id) return name;
    return fmt::format("panel {}", id);
  }
  // The id of the panel on top of the screen, or a description of why there is none.
  std::variant<long long, std::string> TopPanel() const {
    auto* ui = Modules::UI::UI::Instance();
    if (ui == nullptr) return std::string("no panel stack");
    if (ui->StackDepth() == 0) return std::string("no panel open");
    const auto stackTop = static_cast<long long>(ui->CurrentPanelId());
    // The stack's top is the answer unless a later panel replaces it, also when that panel is not
    // among the active ones found below.
    long long top = stackTop;
    bool pastStackTop = false;
    // The last active panel found after the stack's top wins. With 5 on top of the stack, panels
    // found in the order 3, 5, 9 give 9, while 9, 3, 5 give 5.
    for (auto* panel : ui->Node().GetComponentsInChildren<Modules::UI::IPanel>(Engine::Search::ActiveOnly)) {
      const auto id = static_cast<long long>(panel->Id());
      if (id == stackTop) {
        pastStackTop = true;
        top = stackTop;
      } else if (pastStackTop) {
        top = id;  // a pop-up drawn over the stack's top panel
      }
    }
    return top;
  }
  void ExpectPanelOnTop(const ExpectPanel& expect) const {
    const auto top = TopPanel();
    if (const auto* why = std::get_if<std::string>(&top)) Fail(expect.Name, *why);
    if (std::get<long long>(top) != expect.Id) Fail(expect.Name, PanelName(std::get<long long>(top)));
  }
  /// The entries of a location's save file as "stage:choice,...", "none" without a file, "unreadable"
  /// for a file that does not load.
  static std::string BuiltStages(const std::string& id) {
    // Asked before loading, to tell a location without a file from one whose file does not load. A
    // file that holds no entries gives an empty text, not "none".
    if (!Serializer::IsFileExist(id)) return "none";
    const auto record = Serializer::Load<LocationSaveData>(id);
    if (!record) return "unreadable";
    std::string built;
    for (const EntitySaveData& entry : record->Data)
      built += fmt::format("{}{}:{}", built.empty() ? "" : ",", entry.Level, entry.EntityId);
    return built;
  }
  // Brings the four kinds of value to one 64-bit number, so that a single comparison and message
  // serve them all.
  void ExpectStored(const ExpectValue& expect) const {
    std::int64_t value = 0;
    switch (expect.Which) {
      case StoredValue::Level:
        value = Saves::LevelComplete().Value();
        break;
      case StoredValue::Coins:
        value = Saves::SoftCurrency().Value();
        break;
      case StoredValue::Hammers:
        value = Saves::Hammer().Value();
        break;
      case StoredValue::Notifications: {
        const auto* notifications = Engine::LocalNotifications::Find(_session.World());
        // A scene without a notifications object counts as 0 planned, so expecting 0 passes there.
        value = notifications != nullptr ? static_cast<std::int64_t>(notifications->Scheduled().size()) : 0;
        break;
      }
    }
    if (value != expect.Value) Fail(std::to_string(expect.Value), std::to_string(value));
  }

  // References, not copies: the caller keeps these objects alive until the play is destroyed.
  GameSession& _session;
  ScriptHost& _host;
  const LogRecorder& _log;
  const PanelNames& _panels;
  const Script& _script;
  std::optional<std::int64_t> _frameLimit;
  const ScriptStep* _step = nullptr;  // the command playing; null during the start-up frames
  // Must stay declared after the members that Play reads: members are initialised in the order of
  // their declaration, and this one is made from the coroutine.
  PlayDriver _driver;
  bool _frameDue = false;  // the play asked for a frame that has not run yet
  bool _ended = false;
  RunResult _result;
};

// Makes the folder if needed and returns the file to write: folder "shots" with name "menu" or
// "menu.png" gives shots/menu.png. An empty folder means the current directory. Throws
// std::runtime_error when there is no folder to write to.
std::filesystem::path ScreenshotFile(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : folder;
  std::error_code ec;
  std::filesystem::create_directories(where, ec);
  // The second test catches a path that exists but is not a folder.
  if (ec || !std::filesystem::is_directory(where, ec))
    throw std::runtime_error(fmt::format("the screenshot folder {} cannot be made", where.string()));
  // The name must be longer than the ending itself, and case counts: "a.PNG" becomes "a.PNG.png".
  const bool hasExtension = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
  return where / (hasExtension ? name : name + ".png");
}

HeadlessHost::HeadlessHost(GameSession& session, std::filesystem::path screenshotFolder)
    : _session(session), _folder(std::move(screenshotFolder)), _feed(session.Input()) {}

HeadlessHost::~HeadlessHost() = default;

// Runs the frame at once; without a window nothing holds it back or closes the play.
HostFrame HeadlessHost::Frame() {
  _session.Frame();
  return HostFrame::Ran;
}

std::filesystem::path HeadlessHost::Screenshot(const std::string& name) {
  const std::filesystem::path file = ScreenshotFile(_folder, name);
  // Made for the first screenshot and kept for later ones, so a script that takes none does not
  // create a renderer.
  if (_offscreen == nullptr) _offscreen = std::make_unique<Engine::OffscreenRenderer>(_session.Content().Root());
  std::string error;
  // The world is drawn before the picture is written. An empty error text is reported as nothing
  // drawn, which covers a failed Draw, as that call is not given the text to fill.
  if (!_offscreen->Draw(_session.World()) || !_offscreen->Screenshot(file, &error))
    throw std::runtime_error(fmt::format("screenshot {}: {}", name, error.empty() ? "nothing could be drawn" : error));
  return file;
}

// Plays without a window, on a host of its own that writes screenshots to the current directory.
// _host refers to *_ownHost, so _ownHost has to be declared before it.
ScriptRunner::ScriptRunner(GameSession& session, const LogRecorder& log, PanelNames panels)
    : _session(session),
      _ownHost(std::make_unique<HeadlessHost>(session, std::filesystem::path())),
      _host(*_ownHost),
      _log(log),
      _panels(std::move(panels)) {}

// Plays on the caller's host, which must outlive the runner.
ScriptRunner::ScriptRunner(GameSession& session, ScriptHost& host, const LogRecorder& log, PanelNames panels)
    : _session(session), _host(host), _log(log), _panels(std::move(panels)) {}

ScriptRunner::~ScriptRunner() = default;

ScriptPlay::ScriptPlay(GameSession& session, ScriptHost& host, const LogRecorder& log, const PanelNames& panels,
                       const Script& script, std::optional<std::int64_t> frameLimit, bool startUp)
    : _player(std::make_unique<Player>(session, host, log, panels, script, frameLimit, startUp)) {}

// Defined here because Player is complete in this file, which the unique_ptr needs in order to
// delete it.
ScriptPlay::~ScriptPlay() = default;

bool ScriptPlay::Step() { return _player->Step(); }

bool ScriptPlay::Ended() const { return _player->Ended(); }

const RunResult& ScriptPlay::Result() const { return _player->Result(); }

// Meant for a play that has ended. A failure prints its message to `err` and returns its code; a
// success prints one summary line to `out` and returns 0.
int ScriptPlay::Report(std::FILE* out, std::FILE* err) const {
  const RunResult& result = Result();
  if (result.ExitCode != 0) {
    fmt::print(err, "{}\n", result.Message);
    return result.ExitCode;
  }
  const Script& script = _player->PlayedScript();
  const GameSession& session = _player->Session();
  fmt::print(out, "{}: finished ({} commands, {} frames, {:.2f} s of game time)\n", script.Name, script.Steps.size(),
             session.FramesRun(), session.World().GetTime().GameTime());
  return 0;
}

// Plays the script from the session's present state, without start-up frames, and hands the result
// back without printing it. The play lives for this call, so the script need not outlive it.
RunResult ScriptRunner::Run(const Script& script, std::optional<std::int64_t> frameLimit) {
  ScriptPlay play(_session, _host, _log, _panels, script, frameLimit, /*startUp=*/false);
  while (play.Step()) {
  }
  return play.Result();
}

// Runs the start-up frames, then the script, and reports the outcome. The return value is the exit
// code: 0 when the script played to its end.
int PlayScript(GameSession& session, ScriptHost& host, const LogRecorder& log, const PanelNames& panels,
               const Script& script, std::optional<std::int64_t> frameLimit, std::FILE* out, std::FILE* err) {
  ScriptPlay play(session, host, log, panels, script, frameLimit, /*startUp=*/true);
  while (play.Step()) {
  }
  return play.Report(out, err);
}

}  // namespace Vexalo::App
