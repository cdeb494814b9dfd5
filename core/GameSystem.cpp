#include "core/GameSystem.h"

namespace Vexalo {

GameSystem& GameSystem::Instance() {
  static GameSystem instance;
  return instance;
}

void GameSystem::Init(std::shared_ptr<const Vexalo::GameSettings> gameSettings) {
  _gameSettings = std::move(gameSettings);
}

}  // namespace Vexalo
