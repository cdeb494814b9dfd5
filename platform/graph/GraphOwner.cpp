#include "platform/graph/GraphOwner.h"

namespace Engine {

GraphOwner::~GraphOwner() {
  // The tasks die with the graph; their routines must not outlive them.
  StopAllRoutines();
}

void GraphOwner::OnEnable() {
  if (_started) _graph.Start();
}

void GraphOwner::Start() {
  _started = true;
  _graph.Start();
}

void GraphOwner::Update() { _graph.Update(); }

void GraphOwner::OnDisable() { _graph.Stop(); }

}  // namespace Engine
