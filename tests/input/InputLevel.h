// InputLevel: a small level for the input tests, built the way content builds one. Its nodes are made
// under an inactive "Level" node, components get their editor-set fields through the content registry
// (so the registrations are exercised too), references resolve by path from the level node, and
// Play() activates the level and runs its first frame.
//
// Geometry: the default 540 × 960 screen shows the 1080 × 1920 canvas at 0.5 pixels per unit, the
// canvas centred on the world origin. "Canvas/Full" stretches over the whole canvas, so the local
// position of a child of Full (anchored at the centre) is its world position, and ScreenAt turns it
// into pixels.
#pragma once

#include "input/InputTypes.h"
#include "logic/LogicTypes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ReadContext.h"
#include "platform/content/Registry.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace InputTesting {

using Engine::Vector2;
using Engine::Vector3;

/// The screen pixel over a world point (x, y) of the level's canvas.
inline Vector2 ScreenAt(Vector2 world) { return {world.x * 0.5f + 270.0f, world.y * 0.5f + 480.0f}; }

class InputLevel {
 public:
  InputLevel();

  Engine::Testing::TestWorld World;
  Engine::Testing::InputDriver Driver{World};
  Engine::Registry Types;
  Engine::ContentLibrary Library{".", Types};
  Engine::ReadContext Context{Library, "test-level.json", true};
  Engine::SceneNode* Root = nullptr;
  Engine::SceneNode* CanvasNode = nullptr;
  /// "Canvas/Full": the full-screen rectangle.
  Engine::SceneNode* Full = nullptr;

  Engine::EventSystem& Events() const { return *Engine::EventSystem::Current(World); }

  /// A node under `parent` (Full when null) anchored at the parent's centre, at `position` with `size`.
  Engine::SceneNode& Node(const std::string& name, Vector2 position, Vector2 size = {100, 100},
                          Engine::SceneNode* parent = nullptr);
  /// A node with a graphic that catches touches.
  Engine::SceneNode& Picture(const std::string& name, Vector2 position, Vector2 size = {100, 100},
                             Engine::SceneNode* parent = nullptr);

  /// Adds a T to `node` and reads its fields from `fields` through the registry. Call before Play().
  template <typename T>
  T& Add(Engine::SceneNode& node, const nlohmann::json& fields = nlohmann::json::object()) {
    T& component = node.AddComponent<T>();
    const Engine::TypeInfo* type = Types.Find<T>();
    EXPECT_NE(type, nullptr) << "not registered";
    if (type != nullptr) Engine::ReadFields(*type, &component, fields, Context);
    return component;
  }

  /// Resolves the references, activates the level and runs one frame (the Starts).
  void Play();

  /// The local position (= world position) of a node under Full.
  static Vector2 At(const Engine::SceneNode& node) { return Engine::UiRect::Find(node)->LocalPosition().XY(); }
};

/// Positions that went through the finger-point conversion carry float rounding.
inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-2f) {
  if (std::abs(actual.x - expected.x) <= tolerance && std::abs(actual.y - expected.y) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near (" << expected.x << ", "
                                       << expected.y << ")";
}
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-2f) {
  if (std::abs(actual.z - expected.z) > tolerance)
    return ::testing::AssertionFailure() << "z " << actual.z << " is not near " << expected.z;
  return Near(actual.XY(), expected.XY(), tolerance);
}

/// Appends "<label>" to a journal each time an event is raised.
class Journal {
 public:
  template <typename... Args>
  void Listen(Engine::Event<Args...>& event, std::string label) {
    Kept.push_back(event.Add([this, label](Args...) { Lines.push_back(label); }));
  }
  int Count(const std::string& label) const;
  std::vector<std::string> Lines;
  Engine::Connections Kept;  // dropped with the journal
};

}  // namespace InputTesting
