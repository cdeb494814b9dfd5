// GraphTask, GraphCondition, GraphAction: the bases of the tasks a behaviour graph runs.
//
// Tasks are made from content (GraphTypes.h registers them) and belong to one graph for their whole
// life. A task reaches its graph's blackboard (for its GraphParams), the graph's owner component (the
// scene, time, input) and the owner's routine host.
//
// Conditions: the graph calls Init once when it starts (an error text means the condition is broken:
// it is logged and the condition never holds), Enable each time the owning state is entered, Disable
// each time it is left (and when the graph stops), and Check at every evaluation while enabled. The
// invert flag of the graph file applies on top of OnCheck's result.
//
// Actions: the graph calls Execute when the action's turn in its state comes. The action ends itself
// with EndAction(success), in Execute or later (from a routine); the graph then calls OnStop(false).
// When the graph leaves the state while the action runs, it is interrupted: OnStop(true), and then
// every routine the action started through StartRoutine is stopped. An EndAction after that is ignored.
#pragma once

#include "platform/graph/Blackboard.h"
#include "platform/graph/GraphParam.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Engine {

class Graph;

class GraphTask : public Object {
 public:
  ~GraphTask() override = default;

  /// The name the task type is registered under ("IsReady").
  const std::string& Name() const { return _name; }
  /// The text shown for the task in the graph dump; the task's name unless the task defines one.
  virtual std::string Description() const { return _name; }

  /// The graph the task belongs to (null until it is placed in one).
  Graph* OwnerGraph() const { return _graph; }
  /// The graph's variables (null outside a graph).
  Blackboard* Board() const;
  /// The component that runs the graph (null outside a scene).
  Component* Owner() const;

  /// Reads and writes a parameter through this task's blackboard.
  template <typename T>
  T Read(const GraphParam<T>& param) const {
    return param.Value(Board());
  }
  template <typename T>
  void Write(GraphParam<T>& param, const T& value) {
    param.SetValue(Board(), value);
  }

  /// Runtime wiring: done by the graph loader.
  void Place(Graph& graph, std::string name) {
    _graph = &graph;
    _name = std::move(name);
  }

 private:
  std::string _name;
  Graph* _graph = nullptr;
};

class GraphCondition : public GraphTask {
 public:
  /// The invert flag of the graph file: Check returns the opposite of OnCheck.
  bool Invert() const { return _invert; }
  void SetInvert(bool invert) { _invert = invert; }
  bool IsEnabled() const { return _enabled; }

  /// Called once, when the graph starts; returns "" or an error text.
  std::string Init();
  void Enable();
  void Disable();
  /// OnCheck, inverted when the invert flag is set; false when Init failed.
  bool Check();

 protected:
  virtual std::string OnInit() { return {}; }
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual bool OnCheck() = 0;

 private:
  bool _invert = false;
  bool _enabled = false;
  bool _initialised = false;
  bool _broken = false;
};

enum class ActionStatus { Idle, Running, Succeeded, Failed, Interrupted };

class GraphAction : public GraphTask {
 public:
  ActionStatus Status() const { return _status; }
  bool IsRunning() const { return _status == ActionStatus::Running; }
  /// Ended by itself (with success or failure) or interrupted: not running any more.
  bool HasEnded() const { return _status != ActionStatus::Idle && _status != ActionStatus::Running; }

  /// Starts the action (its status becomes Running, then OnExecute runs).
  void Execute();
  /// Interrupts a running action: OnStop(true), then its remaining routines are stopped.
  void Interrupt();

 protected:
  virtual void OnExecute() = 0;
  /// After the action ended (interrupted false) or when it is interrupted (true).
  virtual void OnStop(bool interrupted) { (void)interrupted; }
  /// Ends a running action: its status becomes Succeeded or Failed, then OnStop(false). Ignored when
  /// the action is not running.
  void EndAction(bool success);
  /// Starts a routine on the owner's routine host, tracked as this action's.
  RoutineHandle StartRoutine(Routine routine);

 private:
  ActionStatus _status = ActionStatus::Idle;
  std::vector<RoutineHandle> _routines;
};

/// Fills a description format ("{0} to {1}") with the given texts.
template <typename... Texts>
std::string Describe(std::string_view format, const Texts&... texts) {
  return fmt::format(fmt::runtime(format), texts...);
}

}  // namespace Engine
