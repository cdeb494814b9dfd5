// Graph: a behaviour graph — a state machine over a blackboard of typed variables — as a level's
// owner component runs it (GraphOwner.h).
//
// Rules of a run:
// - Start: the first time, every condition of every state is initialised (once for the graph's life);
//   then the current state (the start state at first) is entered.
// - Entering a state enables the conditions of its transitions, in order, and then runs its actions
//   one after another: the next starts when the previous has ended. Actions that end at once all run
//   within the call that entered the state; an action that ends later (from a routine) lets the next
//   one start at the next Update.
// - Update (once per frame): moves the action sequence on, then checks the transitions in order. A
//   transition with conditions holds when all of them hold (checked in order, stopping at the first
//   that does not: conditions that consume a latch when checked are only asked while the earlier
//   ones hold); one without conditions holds once every action of the state has ended. The first
//   that holds is taken: the running action is interrupted, the old state's conditions are disabled,
//   the new state is entered (a transition to the same state enters it again). At most one
//   transition is taken per Update, so a cycle of always-true transitions cannot hang a frame.
// - Stop (the owner disabled or destroyed): the running action is interrupted and the current state's
//   conditions are disabled. A later Start enters the current state again.
//
// Graph file format: the value of the owner component's "_graph" member.
//   { "variables": { "Name": {"type": "UiRect", "value": <value>}, ... },      (optional)
//     "start": "StateName",                                      (optional: the first state)
//     "states": [ { "name": "Wait",
//                   "actions": [ {"type": "TaskName", "Param": value | {"var": "Name"}, ...}, ... ],
//                   "transitions": [ {"to": "Win", "conditions": [ {"type": "TaskName", "invert": false,
//                                                                     ...parameters} ]} ] }, ... ] }
// Variable types are listed in Blackboard.h; a variable's "value" is read like a field of that type
// (node and component references resolve within the level instance) and may be left out. State names
// are unique and non-empty. Unknown members, unknown task types, an action where a condition belongs
// (and the other way round), parameters of the wrong type, bindings to undeclared variables or to
// variables of another type, and transitions to states that do not exist are load errors with the
// file and the JSON path.
#pragma once

#include "platform/content/FieldCodec.h"
#include "platform/graph/Blackboard.h"
#include "platform/graph/GraphTask.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct GraphTransition {
  /// The target state's name, and its index in the graph's states.
  std::string To;
  std::size_t Target = 0;
  std::vector<std::unique_ptr<GraphCondition>> Conditions;
};

struct GraphState {
  std::string Name;
  std::vector<std::unique_ptr<GraphAction>> Actions;
  std::vector<GraphTransition> Transitions;
};

class Graph {
 public:
  Graph() = default;
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  Blackboard& Variables() { return _variables; }
  const Blackboard& Variables() const { return _variables; }
  const std::vector<GraphState>& States() const { return _states; }
  /// The index of the state a run starts in.
  std::size_t StartState() const { return _start; }

  /// The component that runs the graph and hosts its routines.
  Component* Owner() const { return _owner; }
  void SetOwner(Component* owner) { _owner = owner; }

  // ---- Running ----
  void Start();
  void Update();
  void Stop();
  bool IsRunning() const { return _running; }
  /// The current state (null for a graph without states).
  const GraphState* CurrentState() const { return _current < _states.size() ? &_states[_current] : nullptr; }
  /// The current state's name, "" without states.
  std::string CurrentStateName() const { return CurrentState() != nullptr ? CurrentState()->Name : std::string(); }
  /// True once every action of the current state has ended.
  bool ActionsEnded() const;

  // ---- Building (the loader, tests) ----
  /// Adds a state; returns it. Tasks added to it must be placed with GraphTask::Place.
  GraphState& AddState(std::string name);
  void SetStartState(std::size_t index) { _start = index; }

 private:
  friend struct FieldCodec<Graph>;

  void Enter(std::size_t index);
  void RunActions();
  void Take(std::size_t target);
  void DisableConditions();

  Blackboard _variables;
  std::vector<GraphState> _states;
  std::size_t _start = 0;
  Component* _owner = nullptr;

  std::size_t _current = 0;
  std::size_t _actionIndex = 0;
  bool _actionStarted = false;
  bool _running = false;
  bool _initialised = false;
  std::uint64_t _entries = 0;  // counts state entries, so a run interrupted from inside can tell
};

template <>
struct FieldCodec<Graph> {
  static void Read(const nlohmann::json& value, Graph& out, ReadContext& context);
};

}  // namespace Engine
