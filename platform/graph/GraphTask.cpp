/*
 * Runs the hooks of conditions and actions behind small state guards, with the enabled flag and
 * the action status set before the hook is called, so that a nested call from the hook finds the
 * new state.
 */
#include "platform/graph/GraphTask.h"

#include "platform/graph/Graph.h"

namespace Engine {

Blackboard* GraphTask::Board() const { return _graph != nullptr ? &_graph->Variables() : nullptr; }

Component* GraphTask::Owner() const { return _graph != nullptr ? _graph->Owner() : nullptr; }

std::string GraphCondition::Init() {
  if (_initialised) return {};
  _initialised = true;
  std::string error = OnInit();
  _broken = !error.empty();
  return error;
}

void GraphCondition::Enable() {
  if (_enabled) return;
  _enabled = true;
  OnEnable();
}

void GraphCondition::Disable() {
  if (!_enabled) return;
  _enabled = false;
  OnDisable();
}

bool GraphCondition::Check() {
  // Tested before the invert flag: a broken condition stays false even when inverted.
  if (_broken) return false;
  return OnCheck() != _invert;
}

void GraphAction::Execute() {
  _routines.clear();
  _status = ActionStatus::Running;
  OnExecute();
}

void GraphAction::Interrupt() {
  if (_status != ActionStatus::Running) return;
  _status = ActionStatus::Interrupted;
  OnStop(true);
  // Taken after OnStop, so a routine started there is stopped too; the local list cannot change
  // while Stop runs.
  auto routines = std::move(_routines);
  _routines.clear();
  for (auto& routine : routines) routine.Stop();
}

void GraphAction::EndAction(bool success) {
  if (_status != ActionStatus::Running) return;
  _status = success ? ActionStatus::Succeeded : ActionStatus::Failed;
  OnStop(false);
}

RoutineHandle GraphAction::StartRoutine(Routine routine) {
  Component* owner = Owner();
  if (owner == nullptr) return {};
  // Finished routines are dropped at each start, which keeps the list short in an action that
  // starts many.
  std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  RoutineHandle handle = owner->StartRoutine(std::move(routine));
  if (handle.IsRunning()) _routines.push_back(handle);
  return handle;
}

}  // namespace Engine
