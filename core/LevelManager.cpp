#include "core/LevelManager.h"

#include "core/GameEvents.h"
#include "persistence/Saves.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/services/Localization.h"

namespace Vexalo {

// Lookups use this copy, so a later SetAllLevels does not affect them; SetLevels does.
void LevelManager::Awake() { _currentLevels = _levels; }

void LevelManager::Start() {
  GameEvents* hub = GameEvents::Instance();
  if (hub == nullptr) return;
  SubscribeUntilDestroyed(hub->OnLoadLevel, &LevelManager::LoadLevel);
  SubscribeUntilDestroyed(hub->OnDestroyLevel, &LevelManager::DestroyLevel);
  SubscribeUntilDestroyed(hub->OnLevelWin, &LevelManager::LevelComplete);
}

void LevelManager::LoadLevel() {
  // Runs before the lookup, so the old level disappears even when there is no next one to load.
  DestroyLevel();
  const std::int32_t index = Saves::LevelComplete().Value();
  std::shared_ptr<const Level> level;
  // With three levels, indexes 0 to 2 are found. Any other index, or a null entry in the list,
  // leaves the pointer empty and is reported as no more levels.
  if (index >= 0 && static_cast<std::size_t>(index) < _currentLevels.size()) level = _currentLevels[index];
  GameEvents* hub = GameEvents::Instance();
  if (!level) {
    if (hub) hub->OnNoMoreLevelsAvailable.Raise();
    return;
  }
  if (!level->LevelComponent()) {
    Engine::Log::Error("{} missing level prefab", level->Id());
    return;
  }
  Engine::SceneNode& instance = GetWorld().Instantiate(*level->LevelComponent());
  auto* component = instance.GetComponent<LevelComponent>();
  if (component == nullptr) {
    // A template whose root is not a level cannot be played; treat it like a missing one.
    Engine::Log::Error("{} missing level prefab", level->Id());
    // The instance already exists at this point, so it is removed here; _level was never set and
    // DestroyLevel could not reach it.
    GetWorld().Destroy(instance);
    return;
  }
  _level = component;
  component->SetCamera(_camera.Get());
  component->SetLevelQuestion(level->TargetQuestion().Text(GetWorld().GetSystem<Engine::Localization>()));

  auto info = std::make_shared<LevelInfo>();
  info->Level = level;
  info->LevelNumber = index + 1;
  info->StartTime = info->FinishTime = GetWorld().Clock().Now();
  // Stored before the event, so a listener that asks for CurrentLevelInfo already gets the new
  // record.
  _levelInfo = info;
  if (hub) hub->OnLevelStart.Raise(info);
}

void LevelManager::DestroyLevel() {
  if (_level) _level->Destroy();
  _level = nullptr;
}

void LevelManager::LevelComplete() {
  if (!_levelInfo) return;
  _levelInfo->FinishTime = GetWorld().Clock().Now();
  // A copy, not the member: a subscriber may load the next level (a skip does) and so replace the
  // member, and every later subscriber must still see the completed level's record.
  const LevelInfoPtr completed = _levelInfo;
  RaiseOnHub(&GameEvents::OnLevelComplete, completed);
}

}  // namespace Vexalo
