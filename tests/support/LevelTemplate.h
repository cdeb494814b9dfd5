// A level template for tests of the game flow: the root carries a canvas and a LevelComponent wired to
// a "Question" label below it. Header-only, since the support library does not link the game: include
// it from test executables that do.
#pragma once

#include "core/LevelComponent.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"

#include <memory>
#include <string>

namespace Vexalo::Testing {

inline std::shared_ptr<const Engine::Template> QuestionLevelTemplate(std::string name = "Level") {
  return std::make_shared<Engine::FunctionTemplate>(std::move(name), [](Engine::SceneNode& root) {
    auto& canvas = root.AddComponent<Engine::Canvas>();
    auto& question = root.CreateChild("Question").AddComponent<Engine::TextLabel>();
    root.AddComponent<LevelComponent>().Configure(&canvas, &question);
  });
}

}  // namespace Vexalo::Testing
