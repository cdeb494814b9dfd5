/*
 * Runs a graph of states and reads one from JSON. Start enters a state, and each Update carries on
 * its actions one after another, then tries its transitions in order and takes the first that
 * holds. Enter, Take and Stop change _entries; Update, Enter and RunActions compare it after
 * calling into tasks, since a task may have stopped the graph or moved it on. Reading goes through
 * variables, then states with their tasks, and turns state names into indices last; object
 * variables are filled later by deferred functions that receive the root node.
 */
#include "platform/graph/Graph.h"

#include "platform/graph/GraphTypes.h"
#include "platform/scene/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Engine {

// ---- Running --------------------------------------------------------------------------------------------

bool Graph::ActionsEnded() const {
  // No current state counts as ended, and so does an empty action list. With two actions the index
  // reaches 2 only after the second has stopped running.
  const GraphState* state = CurrentState();
  return state == nullptr || _actionIndex >= state->Actions.size();
}

GraphState& Graph::AddState(std::string name) {
  _states.push_back(GraphState{std::move(name), {}, {}});
  return _states.back();
}

void Graph::Start() {
  if (_running) return;
  _running = true;
  // Conditions are initialised once, on the first Start. A failure is logged and the graph starts
  // all the same.
  if (!_initialised) {
    _initialised = true;
    for (auto& state : _states)
      for (auto& transition : state.Transitions)
        for (auto& condition : transition.Conditions) {
          std::string error = condition->Init();
          if (!error.empty())
            Log::Error("Graph state \"{}\": condition {} cannot start: {}", state.Name, condition->Name(), error);
        }
    // Only the first Start goes to the start state. Stop leaves _current alone, so a later Start
    // enters that state again from its first action. A start index past the end is cut to
    // _states.size(), which stands for no state.
    _current = std::min(_start, _states.size());
  }
  if (_running && _current < _states.size()) Enter(_current);
}

void Graph::Stop() {
  if (!_running) return;
  _running = false;
  // Tells an Update, Enter or RunActions further up the call stack to return without touching the
  // state again. Testing _running alone would miss a Stop followed by a Start within the same task
  // call.
  ++_entries;
  GraphState* state = _current < _states.size() ? &_states[_current] : nullptr;
  if (state != nullptr && _actionStarted && _actionIndex < state->Actions.size())
    state->Actions[_actionIndex]->Interrupt();
  DisableConditions();
}

void Graph::Update() {
  if (!_running || _current >= _states.size()) return;
  const std::uint64_t entry = _entries;
  RunActions();
  if (entry != _entries || !_running) return;
  GraphState& state = _states[_current];
  // A transition without conditions waits for the actions to end; one with conditions needs all of
  // them to hold, but can fire while an action is still running. At most one transition is taken
  // per update.
  for (auto& transition : state.Transitions) {
    bool holds = true;
    if (transition.Conditions.empty()) {
      holds = ActionsEnded();
    } else {
      for (auto& condition : transition.Conditions) {
        const bool result = condition->Check();
        if (entry != _entries || !_running) return;
        if (!result) {
          holds = false;
          break;
        }
      }
    }
    if (holds) {
      Take(transition.Target);
      return;
    }
  }
}

void Graph::DisableConditions() {
  if (_current >= _states.size()) return;
  for (auto& transition : _states[_current].Transitions)
    for (auto& condition : transition.Conditions) condition->Disable();
}

void Graph::Take(std::size_t target) {
  GraphState& state = _states[_current];
  ++_entries;
  if (_actionStarted && _actionIndex < state.Actions.size()) state.Actions[_actionIndex]->Interrupt();
  // Works on the state at _current, so it must come before Enter replaces that index.
  DisableConditions();
  if (_running && target < _states.size()) Enter(target);
}

void Graph::Enter(std::size_t index) {
  _current = index;
  _actionIndex = 0;
  _actionStarted = false;
  // Each visit gets its own number, even when a transition leads back to the same state, so
  // callers notice that case too.
  const std::uint64_t entry = ++_entries;
  for (auto& transition : _states[index].Transitions)
    for (auto& condition : transition.Conditions) {
      // All conditions are enabled before the first action runs, and enabling one may already stop
      // the graph or change its state.
      condition->Enable();
      if (entry != _entries || !_running) return;
    }
  RunActions();
}

// Runs actions until one stays busy. With SetBool, a Wait of 2 seconds and another SetBool, the
// first call executes actions 0 and 1 and returns at index 1. Later calls only poll the wait, and
// the one that finds it ended also executes action 2.
void Graph::RunActions() {
  const std::uint64_t entry = _entries;
  GraphState& state = _states[_current];
  while (_running && entry == _entries && _actionIndex < state.Actions.size()) {
    GraphAction& action = *state.Actions[_actionIndex];
    if (!_actionStarted) {
      // Set before Execute, so that a Stop called from inside the action still interrupts it.
      _actionStarted = true;
      action.Execute();
      if (entry != _entries || !_running) return;
    }
    if (action.IsRunning()) return;
    ++_actionIndex;
    _actionStarted = false;
  }
}

// ---- Reading --------------------------------------------------------------------------------------------

namespace {

using nlohmann::json;

// Reports every unlisted key instead of stopping at the first. The step object keeps the key in
// the context's path while the error is made.
void RejectUnknown(const json& object, ReadContext& context, std::initializer_list<std::string_view> known,
                   std::string_view what) {
  for (const auto& [key, value] : object.items()) {
    (void)value;
    if (std::find(known.begin(), known.end(), key) == known.end()) {
      auto step = context.Enter(key);
      context.Error(fmt::format("unknown {} member \"{}\"", what, key));
    }
  }
}

template <typename T>
void ReadValue(const json& value, Variable& variable, ReadContext& context) {
  FieldCodec<T>::Read(value, static_cast<ValueVariable<T>&>(variable).Value, context);
}

// ReadVariables chooses the variable's class by testing plain types, then registered types, then
// object types. The tests here must keep that order, because the casts below and in ReadValue are
// unchecked.
void ReadVariableValue(const json& value, Variable& variable, ReadContext& context) {
  const std::string& type = variable.TypeName();
  if (type == "bool") return ReadValue<bool>(value, variable, context);
  if (type == "int") return ReadValue<int>(value, variable, context);
  if (type == "float") return ReadValue<float>(value, variable, context);
  if (type == "string") return ReadValue<std::string>(value, variable, context);
  if (type == "Vector2") return ReadValue<Vector2>(value, variable, context);
  if (type == "Vector3") return ReadValue<Vector3>(value, variable, context);
  if (const VariableType* registered = context.Types().FindVariableType(type))
    return registered->Read(value, variable, context);
  auto& object = static_cast<ObjectVariable&>(variable);
  // Null is a valid initial value and leaves the reference empty.
  if (value.is_null()) return;
  ObjectReference reference;
  if (!ReadObjectReference(value, context, reference, false)) return;
  const TypeInfo* declared = object.Declared();
  if (declared != nullptr && declared->Kind == TypeKind::Node) {
    if (reference.Type != nullptr && reference.Type->Kind != TypeKind::Node) {
      context.Error("a SceneNode variable holds a node: give its path");
      return;
    }
    // The path can be looked up only once there is a root node. The variable is captured by
    // reference, which holds because the blackboard keeps it on the heap through a unique_ptr; the
    // local reference record has to be copied.
    context.Defer([&object, reference](SceneNode& root) -> std::string {
      SceneNode* node = root.Find(reference.Path);
      if (node == nullptr) return fmt::format("no node \"{}\"", reference.Path);
      object.Value = Ref<Object>(static_cast<Object*>(node));
      return {};
    });
    return;
  }
  if (reference.Type != nullptr && reference.Type->Kind != TypeKind::Component &&
      reference.Type->Kind != TypeKind::Interface) {
    context.Error(fmt::format("\"{}\" is not a component type", reference.Type->Name));
    return;
  }
  context.Defer([&object, reference](SceneNode& root) -> std::string {
    SceneNode* node = root.Find(reference.Path);
    if (node == nullptr) return fmt::format("no node \"{}\"", reference.Path);
    // The reference may come without a type, so Accepts also tests candidates against the
    // variable's declared type.
    Component* found =
        FindComponent(*node, reference.Type, [&object](Component& component) { return object.Accepts(&component); });
    if (found == nullptr) return fmt::format("no {} on node \"{}\"", object.TypeName(), reference.Path);
    object.Value = Ref<Object>(static_cast<Object*>(found));
    return {};
  });
}

void ReadVariables(const json& value, Graph& graph, ReadContext& context) {
  if (!context.Expect(value, json::value_t::object, "an object of named variables")) return;
  for (const auto& [name, declaration] : value.items()) {
    auto step = context.Enter(name);
    if (name.empty()) {
      context.Error("a variable needs a name");
      continue;
    }
    if (!context.Expect(declaration, json::value_t::object, "{\"type\": .., \"value\": ..}")) continue;
    RejectUnknown(declaration, context, {"type", "value"}, "variable");
    auto type = declaration.find("type");
    if (type == declaration.end() || !type->is_string()) {
      context.Error("a variable needs a \"type\"");
      continue;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    std::unique_ptr<Variable> made = MakeValueVariable(name, typeName);
    if (made == nullptr)
      if (const VariableType* registered = context.Types().FindVariableType(typeName)) made = registered->Make(name);
    if (made == nullptr) {
      const TypeInfo* info = typeName == "Component" ? nullptr : context.Types().Find(typeName);
      const bool objectType = typeName == "Component" ||
                              (info != nullptr && (info->Kind == TypeKind::Component ||
                                                   info->Kind == TypeKind::Interface || info->Kind == TypeKind::Node));
      if (!objectType) {
        auto typeStep = context.Enter("type");
        context.Error(fmt::format("unknown variable type \"{}\"", typeName));
        continue;
      }
      made = std::make_unique<ObjectVariable>(name, typeName, info);
    }
    Variable* variable = graph.Variables().Add(std::move(made));
    if (auto initial = declaration.find("value"); initial != declaration.end()) {
      auto valueStep = context.Enter("value");
      ReadVariableValue(*initial, *variable, context);
    }
  }
}

// Makes and reads one task; null (after reporting) when it cannot be made.
std::unique_ptr<GraphTask> ReadTask(const json& value, ReadContext& context, Graph& graph, TaskKind wanted) {
  if (!context.Expect(value, json::value_t::object, "a task object")) return nullptr;
  auto type = value.find("type");
  if (type == value.end() || !type->is_string()) {
    context.Error("a task needs a \"type\"");
    return nullptr;
  }
  const std::string& typeName = type->get_ref<const std::string&>();
  const TypeInfo* info = context.Types().Find(typeName);
  const TaskKind kind = info != nullptr ? TaskKindOf(*info) : TaskKind::None;
  if (kind != wanted) {
    auto step = context.Enter("type");
    const bool condition = wanted == TaskKind::Condition;
    // A name that is no task at all is reported as unknown; a task of the other kind, such as Wait
    // in a list of conditions, is reported as not a condition.
    if (kind == TaskKind::None)
      context.Error(fmt::format("unknown {} \"{}\"", condition ? "condition" : "action", typeName));
    else
      context.Error(fmt::format("\"{}\" is not {}", typeName, condition ? "a condition" : "an action"));
    return nullptr;
  }
  // The cast is unchecked and rests on TaskKindOf having recognised the type.
  auto made = std::static_pointer_cast<GraphTaskMaker>(info->Create());
  // Ownership moves, but the task stays at its address, so made->Self can still be used to fill in
  // the fields below.
  std::unique_ptr<GraphTask> task = std::move(made->Task);
  task->Place(graph, info->Name);
  if (kind == TaskKind::Condition) {
    if (auto invert = value.find("invert"); invert != value.end()) {
      auto step = context.Enter("invert");
      bool flag = false;
      FieldCodec<bool>::Read(*invert, flag, context);
      static_cast<GraphCondition&>(*task).SetInvert(flag);
    }
    ReadFields(*info, made->Self, value, context, {"type", "invert"});
  } else {
    ReadFields(*info, made->Self, value, context, {"type"});
  }
  return task;
}

template <typename T>
void ReadTasks(const json& list, ReadContext& context, Graph& graph, TaskKind kind,
               std::vector<std::unique_ptr<T>>& out) {
  if (!context.Expect(list, json::value_t::array, "a list of tasks")) return;
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto step = context.Enter(i);
    std::unique_ptr<GraphTask> task = ReadTask(list[i], context, graph, kind);
    // A failed task leaves no entry, so the result can be shorter than the list. The downcast
    // needs T to match kind, since ReadTask returns only tasks of the kind asked for.
    if (task != nullptr) out.push_back(std::unique_ptr<T>(static_cast<T*>(task.release())));
  }
}

}  // namespace

// Only a record type that can be created counts as a task, and the first matching interface name
// decides its kind.
TaskKind TaskKindOf(const TypeInfo& type) {
  if (type.Kind != TypeKind::Record || !type.Create) return TaskKind::None;
  for (const auto& name : type.Interfaces) {
    if (name == "GraphCondition") return TaskKind::Condition;
    if (name == "GraphAction") return TaskKind::Action;
  }
  return TaskKind::None;
}

void FieldCodec<Graph>::Read(const nlohmann::json& value, Graph& out, ReadContext& context) {
  if (!context.Expect(value, json::value_t::object, "a graph object")) return;
  RejectUnknown(value, context, {"variables", "start", "states"}, "graph");
  if (auto variables = value.find("variables"); variables != value.end()) {
    auto step = context.Enter("variables");
    ReadVariables(*variables, out, context);
  }

  // A transition may name a state further down the list, so names are resolved after all states
  // are read. If the first state's first transition leads to the second state, State and
  // Transition are 0 and Target becomes 1.
  struct PendingTarget {
    std::string Pointer;
    std::size_t State;
    std::size_t Transition;
  };
  std::vector<PendingTarget> targets;
  if (auto states = value.find("states"); states != value.end()) {
    auto listStep = context.Enter("states");
    if (context.Expect(*states, json::value_t::array, "a list of states")) {
      // Deferred references point into the tasks, which live on the heap: the states may move.
      out._states.reserve(states->size());
      std::set<std::string> names;
      for (std::size_t i = 0; i < states->size(); ++i) {
        auto step = context.Enter(i);
        const json& description = (*states)[i];
        // Added even when the entry turns out malformed, so that position i in a fresh graph
        // matches the list and pending targets find their state. Transitions are added early for
        // the same reason.
        GraphState& state = out.AddState({});
        if (!context.Expect(description, json::value_t::object, "a state object")) continue;
        RejectUnknown(description, context, {"name", "actions", "transitions"}, "state");
        auto name = description.find("name");
        {
          auto nameStep = context.Enter("name");
          if (name == description.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
            context.Error("a state needs a non-empty \"name\"");
          else if (!names.insert(name->get<std::string>()).second)
            context.Error(fmt::format("a second state named \"{}\"", name->get_ref<const std::string&>()));
          else
            state.Name = name->get<std::string>();
        }
        if (auto actions = description.find("actions"); actions != description.end()) {
          auto actionsStep = context.Enter("actions");
          ReadTasks(*actions, context, out, TaskKind::Action, state.Actions);
        }
        if (auto transitions = description.find("transitions"); transitions != description.end()) {
          auto transitionsStep = context.Enter("transitions");
          if (!context.Expect(*transitions, json::value_t::array, "a list of transitions")) continue;
          for (std::size_t t = 0; t < transitions->size(); ++t) {
            auto transitionStep = context.Enter(t);
            const json& item = (*transitions)[t];
            GraphTransition& transition = state.Transitions.emplace_back();
            if (!context.Expect(item, json::value_t::object, "{\"to\": .., \"conditions\": [..]}")) continue;
            RejectUnknown(item, context, {"to", "conditions"}, "transition");
            auto to = item.find("to");
            if (to == item.end() || !to->is_string()) {
              context.Error("a transition needs \"to\": a state name");
            } else {
              auto toStep = context.Enter("to");
              transition.To = to->get<std::string>();
              // The pointer is saved now because the context has left this path by the time an
              // unresolved name is reported.
              targets.push_back(PendingTarget{context.Pointer(), i, t});
            }
            if (auto conditions = item.find("conditions"); conditions != item.end()) {
              auto conditionsStep = context.Enter("conditions");
              ReadTasks(*conditions, context, out, TaskKind::Condition, transition.Conditions);
            }
          }
        }
      }
    }
  }
  // Returns _states.size() when nothing matches, an index that Start and Take never enter.
  auto indexOf = [&out](const std::string& name) -> std::size_t {
    for (std::size_t i = 0; i < out._states.size(); ++i)
      if (!out._states[i].Name.empty() && out._states[i].Name == name) return i;
    return out._states.size();
  };
  for (const auto& pending : targets) {
    GraphTransition& transition = out._states[pending.State].Transitions[pending.Transition];
    transition.Target = indexOf(transition.To);
    if (transition.Target == out._states.size())
      context.ErrorAt(pending.Pointer, fmt::format("no state \"{}\"", transition.To));
  }
  // Without this member _start keeps the value it already had.
  if (auto start = value.find("start"); start != value.end()) {
    auto step = context.Enter("start");
    std::string name;
    FieldCodec<std::string>::Read(*start, name, context);
    out._start = indexOf(name);
    if (out._start == out._states.size()) context.Error(fmt::format("no state \"{}\"", name));
  }
}

}  // namespace Engine
