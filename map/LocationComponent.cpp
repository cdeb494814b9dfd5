/*
 * Turns a location's building record into placed scene objects and extends it one stage at a time.
 * CreateLocation loads and replays the record, then UpdateScreen either offers choice buttons or
 * reveals a way on. Selecting a choice previews it; BuildEntities reaches FinishBuild directly or
 * after a video, and FinishBuild extends the record and calls UpdateScreen again. The next stage
 * is not stored but worked out from the record each time, so the record must be changed before
 * anything is refreshed.
 */
#include "map/LocationComponent.h"

#include "core/GameEvents.h"
#include "core/GameSystem.h"
#include "core/LocationInfo.h"
#include "map/LocationStages.h"
#include "persistence/LocationSaveDataRecord.h"
#include "persistence/Saves.h"
#include "persistence/Serializer.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "services/AdPlacement.h"
#include "services/AdvertisingAdapter.h"
#include "services/AnalyticsAdapter.h"

#include <system_error>

namespace Vexalo {

void LocationComponent::Configure(const Parts& parts) {
  _canvas = parts.Canvas;
  _buttonGroup = parts.ButtonGroup;
  _selectEntityButton = parts.SelectEntityButton;
  _buildButton = parts.BuildButton;
  _nextLevelButton = parts.NextLevelButton;
  _nextLocationButton = parts.NextLocationButton;
  _parent = parts.Parent;
  _progressBar = parts.ProgressBar;
}

void LocationComponent::CreateLocation(Engine::Camera* camera, LocationPtr location, bool isNextLocationAvailable) {
  if (Engine::Canvas* canvas = _canvas.Get()) canvas->SetWorldCamera(camera);
  _location = std::move(location);
  _isNextLocationAvailable = isNextLocationAvailable;
  // With a null location the screen stays empty: the code below and UpdateScreen both dereference
  // it.
  if (!_location) return;
  _saveData = LoadLocationRecord(*_location);

  // The entries are replayed in the order they were built, because HideStages can only hide stages
  // that are already in _entities. An entry that replaces an earlier stage therefore has to come
  // after it.
  for (const EntitySaveData& entry : _saveData.Data) {
    const LocationLevel* stage = FindStage(*_location, entry.Level);
    const EntityData* choice = stage != nullptr ? FindChoice(*stage, entry.EntityId) : nullptr;
    if (choice == nullptr) continue;  // built against other content: nothing to place or hide
    _entities[stage->Level()] = Place(*choice, &BuildingComponent::Completed);
    HideStages(stage->HideEntityData());
  }

  if (BuildingProgressBar* bar = _progressBar.Get()) {
    bar->SetLevels(static_cast<std::int32_t>(_location->Levels().size()),
                   static_cast<std::int32_t>(_saveData.Data.size()));
    bar->CreateHammers();
  }
  UpdateScreen();
}

void LocationComponent::UpdateScreen() {
  // The balance is read once, so the choice of buttons and the progress bar below rest on the same
  // number.
  const std::int32_t hammers = Saves::Hammer().Value();
  if (CanBuildNext(*_location, _saveData, hammers)) {
    CreateButtons();
  } else {
    // There are two reasons for not building. If the last stage is built, the completion routine
    // picks the button to show; otherwise hammers are short, as with 3 held against a cost of 5,
    // and the level button appears at once.
    if (BuildButtonComponent* build = _buildButton.Get()) build->Node().SetActive(false);
    if (IsLocationComplete(*_location, _saveData))
      _completeRoutine = StartRoutine(LocationComplete());
    else if (Engine::SceneNode* next = _nextLevelButton.Get())
      next->SetActive(true);
  }
  if (BuildingProgressBar* bar = _progressBar.Get())
    bar->UpdateProgress(static_cast<std::int32_t>(_location->Levels().size()),
                        static_cast<std::int32_t>(_saveData.Data.size()),
                        AffordableStages(*_location, _saveData, hammers));
}

void LocationComponent::CreateButtons() {
  const LocationLevel* next = NextStage(*_location, CurrentStage(_saveData));
  if (next != nullptr && _selectEntityButton) {
    for (const EntityData& choice : next->EntityData()) {
      Engine::SceneNode& node = GetWorld().Instantiate(*_selectEntityButton, _buttonGroup.Get());
      auto* button = node.GetComponent<SelectEntityButton>();
      if (button == nullptr) {
        Engine::Log::Error("The choice button template has no SelectEntityButton");
        GetWorld().Destroy(node);
        // Every choice uses the same template, so the next one would fail in the same way;
        // stopping here logs the error once.
        break;
      }
      button->SetId(choice.Id());
      if (Engine::Image* icon = button->Icon()) icon->SetSprite(choice.PreviewImage());
      // The connection is kept so that DestroyButtons can drop it together with the button.
      _buttonConnections.push_back(button->OnSelected.Add(this, &LocationComponent::SelectEntity));
      _buttons.emplace_back(button);
    }
  }
  if (BuildButtonComponent* build = _buildButton.Get()) {
    // The build button cannot be used until SelectEntity has run for one of the new choices.
    build->SetInteractable(false);
    build->SetPremium(false);
  }
}

void LocationComponent::DestroyButtons() {
  _buttonConnections.clear();
  // The references do not keep the nodes alive, so each is checked before its node is destroyed.
  for (const auto& button : _buttons)
    if (SelectEntityButton* live = button.Get()) GetWorld().Destroy(live->Node());
  _buttons.clear();
}

void LocationComponent::DestroyPreview() {
  for (const auto& entity : _previewEntities)
    if (BuildingComponent* live = entity.Get()) GetWorld().Destroy(live->Node());
  _previewEntities.clear();
}

// The member function passed in is what separates the three uses: Completed when a record is
// replayed, Preview for a selection and Build for a purchase. Entities without a template or a
// BuildingComponent are left out, so the result can be shorter than the choice's own list.
std::vector<Engine::Ref<BuildingComponent>> LocationComponent::Place(const EntityData& choice,
                                                                     void (BuildingComponent::*trigger)()) {
  std::vector<Engine::Ref<BuildingComponent>> placed;
  for (const Entity& entity : choice.Entities()) {
    if (!entity.EntityObject()) continue;
    Engine::SceneNode& node = GetWorld().Instantiate(*entity.EntityObject(), _parent.Get());
    auto* building = node.GetComponent<BuildingComponent>();
    if (building == nullptr) {
      Engine::Log::Error("{} has no BuildingComponent", entity.EntityObject()->Name());
      continue;
    }
    (building->*trigger)();
    placed.emplace_back(building);
  }
  return placed;
}

void LocationComponent::HideStages(const std::vector<HideEntityData>& hidden) {
  for (const HideEntityData& stage : hidden) {
    // Looking up with find leaves the map as it is, where operator[] would add an empty entry for
    // a stage that was never placed.
    const auto found = _entities.find(stage.Level());
    if (found == _entities.end()) continue;
    for (const auto& entity : found->second)
      if (BuildingComponent* live = entity.Get()) live->Node().SetActive(false);
  }
}

// The stored id is resolved against whichever stage is next at the time of the call. An id that
// this stage does not offer gives null, which BuildEntities takes as nothing to build.
const EntityData* LocationComponent::SelectedChoice() const {
  if (!_location) return nullptr;
  const LocationLevel* next = NextStage(*_location, CurrentStage(_saveData));
  return next != nullptr ? FindChoice(*next, _selectedEntityButtonId) : nullptr;
}

void LocationComponent::SelectEntity(std::int32_t id) {
  // The id has to be stored before SelectedChoice is called below, since that reads it from the
  // field.
  _selectedEntityButtonId = id;
  for (const auto& button : _buttons)
    if (SelectEntityButton* live = button.Get()) live->SelectButton(live->Id() == id);
  // The previous preview goes first, so the objects of two choices never stand in the scene as
  // previews together.
  DestroyPreview();
  const EntityData* choice = SelectedChoice();
  if (choice != nullptr) _previewEntities = Place(*choice, &BuildingComponent::Preview);
  if (BuildButtonComponent* build = _buildButton.Get()) {
    build->SetPremium(choice != nullptr && choice->IsPremium());
    build->SetInteractable(true);
  }
}

void LocationComponent::BuildEntities() {
  const EntityData* choice = SelectedChoice();
  if (choice == nullptr) return;
  // Nothing is spent or placed in this method. A free choice is finished at once, a premium one
  // only from the video's callback, and without an advertising adapter a premium choice is not
  // built.
  if (!choice->IsPremium()) {
    FinishBuild();
    return;
  }
  AdvertisingAdapter* ads = GameSystem::Instance().AdvertisingAdapter();
  if (ads == nullptr) return;
  // The video may close after the screen is gone; the reward then builds nothing.
  ads->ShowRewardedVideo(
      [screen = Engine::Ref<LocationComponent>(this)] {
        if (LocationComponent* live = screen.Get()) live->FinishBuild();
      },
      AdPlacement::BuildLocation);
}

void LocationComponent::FinishBuild() {
  const std::int32_t hammers = Saves::Hammer().Value();
  // Whatever happened since the click, a stage is only built while it is offered and paid for.
  if (!_location || !CanBuildNext(*_location, _saveData, hammers)) return;
  // The dereference relies on the check above: CanBuildNext is true only when NextStage finds a
  // stage.
  const LocationLevel& stage = *NextStage(*_location, CurrentStage(_saveData));
  const EntityData* choice = FindChoice(stage, _selectedEntityButtonId);
  if (choice == nullptr) return;

  // The buttons and the preview belong to the stage being built, so they are removed before the
  // real objects take the preview's place.
  DestroyButtons();
  DestroyPreview();
  _entities[stage.Level()] = Place(*choice, &BuildingComponent::Build);
  HideStages(stage.HideEntityData());
  // This entry moves the current stage on, so it must precede both the save and UpdateScreen. The
  // hammers are also reduced before UpdateScreen, which reads the balance again: 7 held and a cost
  // of 5 leave 2 for judging the following stage.
  _saveData.Data.push_back(EntitySaveData{stage.Level(), choice->Id()});
  SaveRecord();
  Saves::Hammer().SetValue(hammers - stage.Cost());
  UpdateScreen();

  // Both stage and choice point into the location's content, not into the record, so they still
  // describe the stage just built although the screen has moved on.
  if (AnalyticsAdapter* analytics = GameSystem::Instance().AnalyticsAdapter()) {
    analytics->LogBuildLocation(LocationInfo{stage.Level(),
                                             choice->PreviewImage() ? choice->PreviewImage()->Name() : "",
                                             choice->IsPremium(), Saves::LevelComplete().Value()});
  }
}

void LocationComponent::SaveRecord() {
  // Catching the error here lets FinishBuild carry on, so the hammers are spent and the screen
  // refreshed after a failed save too.
  try {
    // The file is named after the location on screen, whatever Id the record read from it holds.
    Serializer::Save(_location->Id(), _saveData);
  } catch (const std::system_error& error) {
    // The record stays in memory with the new entry; the next purchase saves all of it again.
    Engine::Log::Error("Location {} could not be saved: {}", _location->Id(), error.what());
  }
}

void LocationComponent::ShowNextLocation() {
  if (GameEvents* hub = GameEvents::Instance()) hub->OnShowNextLocation.Raise();
}

Engine::Routine LocationComponent::LocationComplete() {
  Engine::Log::Info("LocationComplete: show particle");
  co_await Engine::WaitSeconds(0.0);
  // The flag given to CreateLocation decides the way on; on the last location the level button
  // takes the place of the next-location button.
  Engine::SceneNode* button = _isNextLocationAvailable ? _nextLocationButton.Get() : _nextLevelButton.Get();
  if (button != nullptr) button->SetActive(true);
}

void LocationComponent::OnDisable() {
  // Stopping the routine keeps it from revealing a button after the screen has been disabled.
  if (_completeRoutine) StopRoutine(_completeRoutine);
}

}  // namespace Vexalo
