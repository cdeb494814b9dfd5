// Helpers for tests: a headless world stepped with a fixed frame time, and a component that records
// the hooks it receives into a shared journal.
#pragma once

#include "platform/scene/World.h"

#include <string>
#include <vector>

namespace Engine::Testing {

/// A world stepped by hand with a fixed frame time.
class TestWorld : public World {
 public:
  static constexpr double FrameTime = 1.0 / 60.0;
  /// Runs `count` frames of FrameTime each.
  void Frames(int count = 1, double frameTime = FrameTime) {
    for (int i = 0; i < count; ++i) Step(frameTime);
  }
  /// Runs frames until `seconds` of real time have passed.
  void RunFor(double seconds, double frameTime = FrameTime);
};

/// Receives every hook and writes "<name>.<Hook>" into the journal.
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string name) : _journal(&journal), _name(std::move(name)) {}
  const std::string& Label() const { return _name; }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { _journal->push_back(_name + "." + hook); }
  std::vector<std::string>* _journal;
  std::string _name;
};

}  // namespace Engine::Testing
