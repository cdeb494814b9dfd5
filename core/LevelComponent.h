// LevelComponent: the component at the root of every level's template. It lets the level manager
// give the level's canvas the game camera, show the question, and take the level off the screen.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"

#include <string>

namespace Vexalo {

class LevelComponent final : public Engine::Component {
 public:
  /// Makes `camera` the world camera of the level's canvas, so the level is drawn and hit-tested by it.
  void SetCamera(Engine::Camera* camera);
  /// Writes the question into the question label; logs "Level question text object doesn't exist"
  /// when the level has none.
  void SetLevelQuestion(const std::string& text);
  /// Destroys the level's node (the instance and everything under it). The instance is switched off
  /// at once, so it neither runs nor takes input for the rest of the frame before it is freed.
  void Destroy();

  /// Sets the editor fields from code (levels built by code and tests).
  void Configure(Engine::Ref<Engine::Canvas> canvas, Engine::Ref<Engine::TextLabel> levelQuestion) {
    _canvas = canvas;
    _levelQuestion = levelQuestion;
  }

 private:
  friend struct CoreTypes;
  Engine::Ref<Engine::Canvas> _canvas;
  Engine::Ref<Engine::TextLabel> _levelQuestion;
};

}  // namespace Vexalo
