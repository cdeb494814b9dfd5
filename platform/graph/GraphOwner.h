// GraphOwner: the component on a level's root that runs the level's behaviour graph.
//
// It starts the graph before its first frame (Start), updates it every frame (Update), hosts the
// routines of its tasks, and stops the graph while it is disabled (a later enable enters the current
// state again). Its graph's variables are its named parameters: level components read and write
// them by name through GetParameter / SetParameter.
//
// Content: {"type": "GraphOwner", "_graph": { ...the graph, see Graph.h... }}.
#pragma once

#include "platform/graph/Graph.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string_view>

namespace Engine {

class GraphOwner : public Component {
 public:
  GraphOwner() { _graph.SetOwner(this); }
  ~GraphOwner() override;

  Graph& GetGraph() { return _graph; }
  const Graph& GetGraph() const { return _graph; }

  /// The value of a named parameter (a variable of the graph), or empty when there is none of type T.
  template <typename T>
  std::optional<T> GetParameter(std::string_view name) const {
    return _graph.Variables().Get<T>(name);
  }
  /// Sets a named parameter; false when the graph has no variable of that name and type.
  template <typename T>
  bool SetParameter(std::string_view name, const T& value) {
    return _graph.Variables().Set(name, value);
  }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  friend void RegisterGraphTypes(Registry& registry);

  Graph _graph;
  bool _started = false;
};

}  // namespace Engine
