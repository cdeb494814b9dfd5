// Routine: a step-wise routine written as a C++20 coroutine, run by a component.
//
//   Routine Fade() {
//     canvasGroup->SetAlpha(1);
//     co_await WaitSeconds(_fadeDelay);            // game time: stands still at time scale 0
//     while (...) { ...; co_await NextFrame(); }
//   }
//   _fade = StartRoutine(Fade());
//
// Rules (the frame phases are World's):
// - A started routine runs at once, inside StartRoutine, until its first wait.
// - Waits resume in the routine phase of a later frame, never in the frame the wait began:
//   NextFrame()      the next frame;
//   WaitSeconds(n)   the first later frame whose game time is at or past (game time at the wait) + n;
//   WaitUntil(pred)  / WaitWhile(pred): the predicate is tested at the wait (no suspension when it
//                    already allows going on) and then once per frame;
//   WaitFor(handle)  until another routine has ended (finished or stopped); no suspension when it has;
//   co_await Sub()   starts the routine Sub() on the same runner and waits until it ends;
//   EndOfFrame()     the end-of-frame phase of the current frame (of the next one when already there).
// - A routine stops when stopped through its handle, when its component is disabled or destroyed,
//   or with StopAllRoutines. A stopped routine runs no further step and its locals are destroyed
//   (at once, or as soon as it suspends when it stopped itself).
// - An exception escaping a routine propagates out of the call that resumed it.
#pragma once

#include "platform/scene/Coroutine.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class RoutineRunner;
class RoutineScheduler;
struct RoutineCore;

/// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, Until, While, Routine, EndOfFrame };
  Kind What = Kind::None;
  double Until = 0.0;                // Seconds: game time to reach
  std::function<bool()> Predicate;   // Until / While
  std::weak_ptr<RoutineCore> Other;  // Routine
  std::int64_t SinceFrame = 0;       // frame in which the wait began

  static RoutineWait Of(Kind what) {
    RoutineWait wait;
    wait.What = what;
    return wait;
  }
};

/// The coroutine type. Move-only; destroying a Routine that was never started destroys its frame.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineCore* Core = nullptr;  // set when started
    std::exception_ptr Error;

    Routine get_return_object() { return Routine(Coroutine::coroutine_handle<promise_type>::from_promise(*this)); }
    Coroutine::suspend_always initial_suspend() noexcept { return {}; }
    Coroutine::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }
  };
  using Handle = Coroutine::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : _handle(handle) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (_handle) _handle.destroy();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }

  bool Valid() const { return static_cast<bool>(_handle); }
  /// Hands the coroutine frame over (to a runner).
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  Handle _handle;
};

/// The shared record of one started routine: its frame, its wait and its state.
struct RoutineCore {
  Routine::Handle Frame;
  RoutineRunner* Runner = nullptr;  // the runner owns this core; null once the runner is gone
  RoutineScheduler* Scheduler = nullptr;
  RoutineWait Wait;
  bool Running = false;        // inside resume() right now
  bool Finished = false;       // ended (ran to the end or stopped)
  bool StopRequested = false;  // stopped while running: destroy at the next suspension

  ~RoutineCore();
  void DestroyFrame();
};

/// A weak handle to a started routine; empty when StartRoutine could not start it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineCore> core) : _core(std::move(core)) {}

  /// True while the routine has neither ended nor been stopped.
  bool IsRunning() const {
    auto core = _core.lock();
    return core && !core->Finished && !core->StopRequested;
  }
  explicit operator bool() const { return !_core.expired(); }
  /// Stops the routine (nothing when it has already ended).
  void Stop();
  const std::weak_ptr<RoutineCore>& Core() const { return _core; }

 private:
  std::weak_ptr<RoutineCore> _core;
};

/// Owns the routines of one host (a component). Destroying the runner stops them all.
class RoutineRunner {
 public:
  explicit RoutineRunner(RoutineScheduler* scheduler = nullptr) : _scheduler(scheduler) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  void SetScheduler(RoutineScheduler* scheduler) { _scheduler = scheduler; }
  RoutineScheduler* Scheduler() const { return _scheduler; }

  /// Runs the routine until its first wait and keeps it; returns a handle to it.
  RoutineHandle Start(Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAll();
  /// Routines started and not yet ended.
  std::size_t Count() const { return _cores.size(); }
  /// True while one of these routines is running its body right now.
  bool IsResuming() const {
    for (const auto& core : _cores)
      if (core->Running) return true;
    return false;
  }

 private:
  friend class RoutineScheduler;
  friend struct RoutineCore;
  void Release(RoutineCore* core);

  RoutineScheduler* _scheduler;
  std::vector<std::shared_ptr<RoutineCore>> _cores;
};

/// Resumes every started routine in start order when its wait is over. The world owns one.
class RoutineScheduler {
 public:
  /// Reads game time and the frame count from these.
  RoutineScheduler(const double* gameTime, const std::int64_t* frameCount)
      : _gameTime(gameTime), _frameCount(frameCount) {}

  /// The routine phase of a frame.
  void ResumeWaiting();
  /// The end-of-frame phase.
  void ResumeEndOfFrame();

  std::int64_t Frame() const { return *_frameCount; }
  double GameTime() const { return *_gameTime; }
  bool InEndOfFramePhase() const { return _inEndOfFrame; }

  /// Runs a core's frame until its next suspension and tidies up after it.
  void Resume(const std::shared_ptr<RoutineCore>& core);
  void Track(const std::shared_ptr<RoutineCore>& core) { _live.push_back(core); }

 private:
  bool Ready(const RoutineCore& core) const;

  const double* _gameTime;
  const std::int64_t* _frameCount;
  std::vector<std::weak_ptr<RoutineCore>> _live;
  bool _inEndOfFrame = false;
};

// ---- Awaitables ------------------------------------------------------------------------------------

namespace Detail {
/// Common part: records the wait on the routine's core and suspends.
struct WaitAwaiter {
  RoutineWait Wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle);
  void await_resume() const noexcept {}
};
}  // namespace Detail

/// Resume in the next frame.
inline Detail::WaitAwaiter NextFrame() { return {RoutineWait::Of(RoutineWait::Kind::NextFrame)}; }

/// Resume once `seconds` of game time have passed (and never in the same frame).
inline Detail::WaitAwaiter WaitSeconds(double seconds) {
  Detail::WaitAwaiter a{RoutineWait::Of(RoutineWait::Kind::Seconds)};
  a.Wait.Until = seconds;  // made absolute when the wait begins
  return a;
}

/// Resume in the end-of-frame phase.
inline Detail::WaitAwaiter EndOfFrame() { return {RoutineWait::Of(RoutineWait::Kind::EndOfFrame)}; }

namespace Detail {
struct PredicateAwaiter {
  RoutineWait Wait;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle handle);  // false (go on at once) when the predicate allows it
  void await_resume() const noexcept {}
};

struct RoutineAwaiter {
  std::weak_ptr<RoutineCore> Other;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle handle);  // false when the other routine has already ended
  void await_resume() const noexcept {}
};

/// co_await on a Routine: start it on the awaiting routine's runner, then wait for it.
struct SubRoutineAwaiter {
  Routine Sub;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle handle);  // false when the sub-routine ended without waiting
  void await_resume() const noexcept {}
};
}  // namespace Detail

/// Resume once the predicate holds (tested now, then once per frame).
inline Detail::PredicateAwaiter WaitUntil(std::function<bool()> predicate) {
  Detail::PredicateAwaiter a{RoutineWait::Of(RoutineWait::Kind::Until)};
  a.Wait.Predicate = std::move(predicate);
  return a;
}
/// Resume once the predicate no longer holds (tested now, then once per frame).
inline Detail::PredicateAwaiter WaitWhile(std::function<bool()> predicate) {
  Detail::PredicateAwaiter a{RoutineWait::Of(RoutineWait::Kind::While)};
  a.Wait.Predicate = std::move(predicate);
  return a;
}
/// Resume once another routine has ended or been stopped.
inline Detail::RoutineAwaiter WaitFor(const RoutineHandle& other) { return {other.Core()}; }

inline Detail::SubRoutineAwaiter operator co_await(Routine&& sub) { return {std::move(sub)}; }

}  // namespace Engine
