// LocationComponent: the location screen. It shows one location as built so far and lets the player
// build its next stage: the stage's choices as buttons, the selected one previewed in place, and the
// build button that spends the stage's hammers (and, for a premium choice, a rewarded video), places
// the chosen objects, hides the earlier stages the new one replaces, saves the location's record and
// moves the progress bar on. When no further stage is affordable it shows the way back to the puzzle
// levels; when the last stage is built it shows the way to the next location (or back to the levels
// on the last location).
//
// The record comes from the location's save file; without a readable one the screen starts from the
// free first stage, in memory (map/LocationStages.h). Saving happens after every purchase. When a
// save fails the building stays built on screen and in the record, the hammers are spent, one error
// line is logged, and the next purchase saves the whole record again.
#pragma once

#include "map/BuildButtonComponent.h"
#include "map/BuildingComponent.h"
#include "map/BuildingProgressBar.h"
#include "map/ILocationScreen.h"
#include "map/LocationSaveData.h"
#include "map/SelectEntityButton.h"
#include "platform/scene/Component.h"
#include "platform/scene/Connection.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vexalo {

class LocationComponent final : public Engine::Component, public ILocationScreen {
 public:
  /// The editor fields, for scenes built by code and tests.
  struct Parts {
    Engine::Ref<Engine::Canvas> Canvas;
    Engine::Ref<Engine::SceneNode> ButtonGroup;
    std::shared_ptr<const Engine::Template> SelectEntityButton;
    Engine::Ref<BuildButtonComponent> BuildButton;
    Engine::Ref<Engine::SceneNode> NextLevelButton;
    Engine::Ref<Engine::SceneNode> NextLocationButton;
    Engine::Ref<Engine::SceneNode> Parent;
    Engine::Ref<BuildingProgressBar> ProgressBar;
  };
  void Configure(const Parts& parts);

  /// Opens the screen on `location` (see the top of this file).
  void CreateLocation(Engine::Camera* camera, LocationPtr location, bool isNextLocationAvailable) override;
  /// Bound to the build button: builds the selected choice, through a rewarded video when premium.
  void BuildEntities();
  /// Selects the choice `id` of the next stage and previews it.
  void SelectEntity(std::int32_t id);
  /// Bound to the next-location button: raises OnShowNextLocation.
  void ShowNextLocation();

  /// The location's record as the screen holds it.
  const LocationSaveData& SaveData() const { return _saveData; }
  /// The live choice buttons.
  const std::vector<Engine::Ref<SelectEntityButton>>& Buttons() const { return _buttons; }
  /// The placed objects of each built stage.
  const std::map<std::int32_t, std::vector<Engine::Ref<BuildingComponent>>>& Entities() const { return _entities; }
  /// The objects of the choice being previewed.
  const std::vector<Engine::Ref<BuildingComponent>>& PreviewEntities() const { return _previewEntities; }

 protected:
  void OnDisable() override;

 private:
  friend struct MapTypes;
  /// Offers the next stage's choices, or shows the way on; then moves the progress bar.
  void UpdateScreen();
  void CreateButtons();
  void DestroyButtons();
  void DestroyPreview();
  /// Places the objects of `choice` under the parent, each with `trigger` applied.
  std::vector<Engine::Ref<BuildingComponent>> Place(const EntityData& choice, void (BuildingComponent::*trigger)());
  /// Deactivates the objects of the stages `hidden` names.
  void HideStages(const std::vector<HideEntityData>& hidden);
  /// The selected choice in the next stage, or null.
  const EntityData* SelectedChoice() const;
  void FinishBuild();
  void SaveRecord();
  Engine::Routine LocationComplete();

  Engine::Ref<Engine::Canvas> _canvas;
  Engine::Ref<Engine::SceneNode> _buttonGroup;
  std::shared_ptr<const Engine::Template> _selectEntityButton;
  Engine::Ref<BuildButtonComponent> _buildButton;
  Engine::Ref<Engine::SceneNode> _nextLevelButton;
  Engine::Ref<Engine::SceneNode> _nextLocationButton;
  Engine::Ref<Engine::SceneNode> _parent;
  Engine::Ref<BuildingProgressBar> _progressBar;

  std::vector<Engine::Ref<SelectEntityButton>> _buttons;
  Engine::Connections _buttonConnections;
  LocationPtr _location;
  LocationSaveData _saveData;
  std::vector<Engine::Ref<BuildingComponent>> _previewEntities;
  std::map<std::int32_t, std::vector<Engine::Ref<BuildingComponent>>> _entities;
  std::int32_t _selectedEntityButtonId = 0;
  Engine::RoutineHandle _completeRoutine;
  bool _isNextLocationAvailable = false;
};

}  // namespace Vexalo
