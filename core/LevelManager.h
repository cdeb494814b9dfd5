// LevelManager: owns the ordered list of puzzle levels and the one level instance on screen.
//
// The level to load is always the one whose zero-based index is the stored completed-level number;
// the manager never writes that number. It answers three hub events (subscribed before its first
// frame, removed when destroyed):
//   OnLoadLevel    → LoadLevel: destroy the level on screen, instantiate the next one, raise OnLevelStart
//                    (or OnNoMoreLevelsAvailable when the list is exhausted);
//   OnDestroyLevel → DestroyLevel;
//   OnLevelWin     → LevelComplete: stamp the finish time, raise OnLevelComplete.
// At most one level instance exists; only LoadLevel creates it and only DestroyLevel destroys it.
#pragma once

#include "core/Level.h"
#include "core/LevelComponent.h"
#include "core/LevelInfo.h"
#include "platform/scene/Component.h"
#include "platform/ui/Camera.h"

#include <memory>
#include <vector>

namespace Vexalo {

class LevelManager final : public Engine::Component {
 public:
  using LevelList = std::vector<std::shared_ptr<const Level>>;

  /// Every level in play order (the editor's list).
  const LevelList& AllLevels() const { return _levels; }
  void SetAllLevels(LevelList levels) { _levels = std::move(levels); }
  /// The list lookups use: a copy of AllLevels made on creation.
  const LevelList& Levels() const { return _currentLevels; }
  void SetLevels(LevelList levels) { _currentLevels = std::move(levels); }
  /// The game camera handed to each level.
  void SetCamera(Engine::Ref<Engine::Camera> camera) { _camera = camera; }

  /// The level on screen, or null.
  LevelComponent* CurrentLevel() const { return _level.Get(); }
  /// The record of the level on screen (kept after the level is destroyed), or null.
  const LevelInfoPtr& CurrentLevelInfo() const { return _levelInfo; }

  void LoadLevel();
  void DestroyLevel();
  void LevelComplete();

 protected:
  void Awake() override;
  void Start() override;

 private:
  friend struct CoreTypes;
  LevelList _levels;
  Engine::Ref<Engine::Camera> _camera;
  LevelList _currentLevels;
  Engine::Ref<LevelComponent> _level;
  LevelInfoPtr _levelInfo;
};

}  // namespace Vexalo
