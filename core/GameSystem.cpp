/*
 * Holds the settings and builds both service adapters around one shared advertising module,
 * replacing earlier adapters in reverse order of creation.
 */
#include "core/GameSystem.h"

#include "platform/scene/Log.h"
#include "services/Advertising.h"
#include "services/AdvertisingAdapter.h"
#include "services/AnalyticsAdapter.h"

namespace Vexalo {

GameSystem::GameSystem() = default;
// Defined here because unique_ptr needs the complete adapter types to delete them, and the header
// just forward-declares them.
GameSystem::~GameSystem() = default;

GameSystem& GameSystem::Instance() {
  static GameSystem instance;
  return instance;
}

void GameSystem::Init(std::shared_ptr<const Vexalo::GameSettings> gameSettings) {
  _gameSettings = std::move(gameSettings);
  // Replacing: the advertising adapter goes first, as it was made last.
  _advertisingAdapter.reset();
  _analyticsAdapter.reset();
  auto* advertising = Modules::Advertising::Advertising::Instance();
  if (advertising == nullptr) Engine::Log::Error("GameSystem: no advertising module is registered; adverts are off");
  _analyticsAdapter = std::make_unique<Vexalo::AnalyticsAdapter>(advertising);
  _advertisingAdapter = std::make_unique<Vexalo::AdvertisingAdapter>(advertising);
  // Without settings, advertising starts from the built-in defaults: 30 seconds and level 1.
  _advertisingAdapter->InitAds(_gameSettings ? _gameSettings->AdSettings() : Vexalo::AdSettings());
}

}  // namespace Vexalo
