/*
 * Drives coroutines frame by frame. A runner owns the cores and starts them, while the scheduler
 * keeps weak references in start order and resumes those whose wait is over. Each co_await reaches
 * an awaiter below, which either lets the routine go on or records a wait on its core for the
 * scheduler to test later. A core that is running is never destroyed on the spot: a stop only
 * marks it, and the scheduler tidies up after it suspends.
 */
#include "platform/scene/Routine.h"

#include <algorithm>
#include <cassert>

namespace Engine {

RoutineCore::~RoutineCore() { DestroyFrame(); }

void RoutineCore::DestroyFrame() {
  assert(!Running && "a running routine's frame cannot be destroyed");
  if (Frame) {
    // The handle is cleared first, so destructors of the routine's locals that reach this core
    // find no frame to destroy twice.
    auto frame = std::exchange(Frame, {});
    frame.destroy();
  }
}

// The locked pointer keeps the core alive while the runner drops its own reference.
void RoutineHandle::Stop() {
  if (auto core = _core.lock(); core && core->Runner) core->Runner->Stop(*this);
}

// ---- RoutineRunner ----------------------------------------------------------------------------------

RoutineHandle RoutineRunner::Start(Routine routine) {
  assert(_scheduler && "a routine runner needs a scheduler");
  if (!routine.Valid()) return {};
  auto core = std::make_shared<RoutineCore>();
  core->Frame = routine.Release();
  core->Runner = this;
  core->Scheduler = _scheduler;
  // Must be set before the first resume, because awaiters find their core through the promise.
  core->Frame.promise().Core = core.get();
  _cores.push_back(core);
  _scheduler->Track(core);
  _scheduler->Resume(core);
  return RoutineHandle(core);
}

RoutineRunner::~RoutineRunner() {
  StopAll();
  // Routines that are running right now are tidied up by the scheduler once they suspend.
  for (auto& core : _cores) core->Runner = nullptr;
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
  auto core = handle.Core().lock();
  if (!core || core->Runner != this || core->Finished) return;
  if (core->Running) {
    core->StopRequested = true;  // tidied up by Resume once it suspends
    return;
  }
  // Set before the frame goes, so a local's destructor that calls Stop again returns early.
  core->Finished = true;
  core->DestroyFrame();
  Release(core.get());
}

void RoutineRunner::StopAll() {
  // Works on a copy because Stop erases from the runner's list.
  auto cores = _cores;
  for (auto& core : cores) Stop(RoutineHandle(core));
}

void RoutineRunner::Release(RoutineCore* core) {
  std::erase_if(_cores, [core](const std::shared_ptr<RoutineCore>& c) { return c.get() == core; });
}

// ---- RoutineScheduler -------------------------------------------------------------------------------

void RoutineScheduler::Resume(const std::shared_ptr<RoutineCore>& core) {
  if (!core->Frame || core->Finished) return;
  core->Running = true;
  core->Frame.resume();
  core->Running = false;
  // The promise lives inside the frame, so the error is taken out before the frame is destroyed
  // and rethrown only after the tidying.
  std::exception_ptr error = std::exchange(core->Frame.promise().Error, nullptr);
  if (core->Frame.done() || core->StopRequested) {
    core->Finished = true;
    core->DestroyFrame();
    if (core->Runner) core->Runner->Release(core.get());
  }
  if (error) std::rethrow_exception(error);
}

bool RoutineScheduler::Ready(const RoutineCore& core) const {
  if (core.Finished || core.StopRequested || core.Running || !core.Frame) return false;
  const RoutineWait& wait = core.Wait;
  // A wait begun in frame 10 is first ready in frame 11, even for zero seconds.
  if (Frame() <= wait.SinceFrame) return false;
  switch (wait.What) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::Seconds:
      return GameTime() >= wait.Until;
    case RoutineWait::Kind::Until:
      return wait.Predicate();
    case RoutineWait::Kind::While:
      return !wait.Predicate();
    case RoutineWait::Kind::Routine: {
      auto other = wait.Other.lock();
      // An expired core counts as ended.
      return !other || other->Finished;
    }
    case RoutineWait::Kind::EndOfFrame:
    case RoutineWait::Kind::None:
      return false;
  }
  return false;
}

void RoutineScheduler::ResumeWaiting() {
  const std::size_t count = _live.size();  // routines started during this pass wait for the next one
  // Indexing is needed because a resumed routine may start others, which grows the list.
  for (std::size_t i = 0; i < count; ++i) {
    auto core = _live[i].lock();
    if (core && core->Wait.What != RoutineWait::Kind::EndOfFrame && Ready(*core)) Resume(core);
  }
  // A routine waiting on one that ended in this pass goes on in this frame too, even if it came
  // earlier in the list (an outer routine waiting on its inner one, for instance).
  for (bool progress = true; progress;) {
    progress = false;
    // If an outer routine at index 0 waits on an inner one at index 1 that ended above, the outer
    // resumes here. The loop repeats for longer chains and comes to an end because a wait begun
    // now is not ready in this frame.
    for (std::size_t i = 0; i < count && i < _live.size(); ++i) {
      auto core = _live[i].lock();
      if (core && core->Wait.What == RoutineWait::Kind::Routine && Ready(*core)) {
        Resume(core);
        progress = true;
      }
    }
  }
  std::erase_if(_live, [](const std::weak_ptr<RoutineCore>& weak) {
    auto core = weak.lock();
    return !core || core->Finished;
  });
}

void RoutineScheduler::ResumeEndOfFrame() {
  // Read by BeginWait to tell whether a new end-of-frame wait means this frame or the next.
  _inEndOfFrame = true;
  const std::size_t count = _live.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto core = _live[i].lock();
    if (!core || core->Finished || core->StopRequested || core->Running) continue;
    if (core->Wait.What == RoutineWait::Kind::EndOfFrame && Frame() > core->Wait.SinceFrame) Resume(core);
  }
  _inEndOfFrame = false;
}

// ---- Awaiters ---------------------------------------------------------------------------------------

namespace {
RoutineCore& CoreOf(Routine::Handle handle) {
  RoutineCore* core = handle.promise().Core;
  assert(core && core->Scheduler && "awaiting outside a started routine");
  return *core;
}

void BeginWait(RoutineCore& core, RoutineWait wait) {
  const RoutineScheduler& scheduler = *core.Scheduler;
  wait.SinceFrame = scheduler.Frame();
  // Turns a duration into a moment: 2 seconds awaited at game time 12.5 gives 14.5.
  if (wait.What == RoutineWait::Kind::Seconds) wait.Until += scheduler.GameTime();
  // Waiting for the end of the frame from outside that phase means this frame's end.
  if (wait.What == RoutineWait::Kind::EndOfFrame && !scheduler.InEndOfFramePhase()) wait.SinceFrame -= 1;
  core.Wait = std::move(wait);
}
}  // namespace

namespace Detail {

// A routine that was stopped while running suspends at its next wait, whatever the wait, and its
// frame is then destroyed; it runs no further step.

void WaitAwaiter::await_suspend(Routine::Handle handle) { BeginWait(CoreOf(handle), std::move(Wait)); }

bool PredicateAwaiter::await_suspend(Routine::Handle handle) {
  RoutineCore& core = CoreOf(handle);
  // Suspending without recording a wait is enough, since Resume then destroys the frame.
  if (core.StopRequested) return true;
  const bool value = Wait.Predicate();
  if (Wait.What == RoutineWait::Kind::Until ? value : !value) return false;
  BeginWait(core, std::move(Wait));
  return true;
}

bool RoutineAwaiter::await_suspend(Routine::Handle handle) {
  RoutineCore& core = CoreOf(handle);
  if (core.StopRequested) return true;
  auto other = Other.lock();
  if (!other || other->Finished) return false;
  RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::Routine);
  wait.Other = Other;
  BeginWait(core, std::move(wait));
  return true;
}

bool SubRoutineAwaiter::await_suspend(Routine::Handle handle) {
  RoutineCore& core = CoreOf(handle);
  if (core.StopRequested || core.Runner == nullptr) return true;
  // The sub-routine runs here, nested in the outer one's resume, up to its first wait. An
  // exception from that first run surfaces at the outer routine's co_await.
  RoutineHandle started = core.Runner->Start(std::move(Sub));
  // Checked again because the sub-routine may have stopped the outer one during that run.
  if (core.StopRequested) return true;
  if (!started.IsRunning()) return false;
  RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::Routine);
  wait.Other = started.Core();
  BeginWait(core, std::move(wait));
  return true;
}

}  // namespace Detail
}  // namespace Engine
