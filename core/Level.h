// Level: the description of one puzzle level, an authored settings asset: its identifier, the scene
// template that plays it, its question and its tips. A level's place in the level manager's list is
// its number.
#pragma once

#include "platform/scene/Template.h"
#include "platform/services/Localization.h"

#include <memory>
#include <string>
#include <vector>

namespace Vexalo {

class Level {
 public:
  Level() = default;
  Level(std::string id, std::shared_ptr<const Engine::Template> levelComponent, Engine::LocalizedText target,
        std::vector<Engine::LocalizedText> hints = {})
      : _id(std::move(id)),
        _levelComponent(std::move(levelComponent)),
        _target(std::move(target)),
        _hints(std::move(hints)) {}

  /// Used in log texts and analytics.
  const std::string& Id() const { return _id; }
  /// The template whose root carries the LevelComponent; null for a level without one.
  const std::shared_ptr<const Engine::Template>& LevelComponent() const { return _levelComponent; }
  const Engine::LocalizedText& TargetQuestion() const { return _target; }
  /// The tips, in the order they are revealed.
  const std::vector<Engine::LocalizedText>& Hints() const { return _hints; }

 private:
  friend struct CoreTypes;
  std::string _id;
  std::shared_ptr<const Engine::Template> _levelComponent;
  Engine::LocalizedText _target;
  std::vector<Engine::LocalizedText> _hints;
};

}  // namespace Vexalo
