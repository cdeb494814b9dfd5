// PlayPart: a piece of a scripted play that runs over several frames, written as a coroutine, and
// PlayDriver, which plays such pieces one frame at a time.
//
//   PlayPart TapAt(Vector2 point) {
//     Input().PressTouch(0, point);
//     co_await NextFrame();               // the play needs a frame here
//     Input().ReleaseTouch(0);
//     co_await NextFrame();
//   }
//   PlayPart Click(...) { ...; co_await TapAt(centre); }   // plays TapAt to its end, then goes on
//
// The driver holds the outermost part. RunToFrame resumes the part that is due until one asks for a
// frame (true: the caller runs that frame, then calls RunToFrame again) or the outermost part has
// ended (false). So a play's frames can be driven by a plain loop or by a callback that runs once per
// frame (the browser's main loop), with the play's code reading as straight-line code either way.
//
// Rules:
// - A part starts when it is awaited (or, the outermost, at the first RunToFrame), never when made.
// - Awaiting an empty part (PlayPart{}, for a command that needs no frame) goes on at once.
// - A part that ends hands back to the part that awaited it, in the same RunToFrame. The driver
//   resumes parts one after another (never one inside another), so deep nesting costs no stack.
// - An exception escaping a part is thrown again where it was awaited; escaping the outermost part,
//   out of RunToFrame. The driver then has ended.
// - Parts, and what they refer to, must outlive their frames: write them as members or free
//   functions taking their arguments by value (a coroutine lambda's captures die with the lambda).
#pragma once

#include "platform/scene/Coroutine.h"

#include <exception>
#include <utility>

namespace Vexalo::App {

class PlayDriver;

/// A coroutine piece of a play (see the top of this file). Move-only; destroying it destroys its frame.
class [[nodiscard]] PlayPart {
 public:
  struct promise_type;
  using Handle = Engine::Coroutine::coroutine_handle<promise_type>;

  struct promise_type {
    Handle Caller;                 // the part awaiting this one; empty for the outermost part
    PlayDriver* Driver = nullptr;  // set when the part starts
    std::exception_ptr Error;

    PlayPart get_return_object() { return PlayPart(Handle::from_promise(*this)); }
    Engine::Coroutine::suspend_always initial_suspend() noexcept { return {}; }
    Engine::Coroutine::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }
  };

  /// A part with nothing to play.
  PlayPart() = default;
  PlayPart(PlayPart&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  PlayPart& operator=(PlayPart&& other) noexcept {
    if (this != &other) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  PlayPart(const PlayPart&) = delete;
  PlayPart& operator=(const PlayPart&) = delete;
  ~PlayPart() {
    if (_handle) _handle.destroy();
  }

  // Awaiting a part from another part: the driver resumes it next, then the awaiting part again.
  bool await_ready() const noexcept { return !_handle; }
  void await_suspend(Handle caller) noexcept;
  void await_resume() const {
    if (_handle && _handle.promise().Error) std::rethrow_exception(_handle.promise().Error);
  }

 private:
  friend class PlayDriver;
  explicit PlayPart(Handle handle) : _handle(handle) {}
  Handle _handle;
};

/// Plays an outermost part a frame at a time (see the top of this file).
class PlayDriver {
 public:
  explicit PlayDriver(PlayPart outermost) : _outermost(std::move(outermost)), _next(_outermost._handle) {
    if (_next) _next.promise().Driver = this;
  }
  PlayDriver(const PlayDriver&) = delete;
  PlayDriver& operator=(const PlayDriver&) = delete;

  /// Plays on until a part asks for a frame (true) or the outermost part has ended (false; its
  /// exception, if one escaped it, is thrown from here). After false it stays false.
  bool RunToFrame() {
    while (_next) {
      PlayPart::Handle part = _next;
      _wantsFrame = false;
      part.resume();
      if (_wantsFrame) return true;
      if (!part.done()) continue;  // it awaits another part, which is due now
      _next = part.promise().Caller;
      if (!_next && part.promise().Error) std::rethrow_exception(part.promise().Error);
    }
    return false;
  }
  /// True once the outermost part has ended.
  bool Ended() const { return !_next; }

 private:
  friend class PlayPart;
  friend struct NextFrameWait;
  PlayPart _outermost;
  PlayPart::Handle _next;  // the part to resume; empty once the outermost has ended
  bool _wantsFrame = false;
};

inline void PlayPart::await_suspend(Handle caller) noexcept {
  PlayDriver* driver = caller.promise().Driver;
  _handle.promise().Caller = caller;
  _handle.promise().Driver = driver;
  driver->_next = _handle;
}

/// What a part awaits to have a frame run before it goes on.
struct NextFrameWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(PlayPart::Handle part) const noexcept {
    part.promise().Driver->_next = part;
    part.promise().Driver->_wantsFrame = true;
  }
  void await_resume() const noexcept {}
};

/// Suspends the part until the driver's caller has run a frame.
inline NextFrameWait NextFrame() { return {}; }

}  // namespace Vexalo::App
