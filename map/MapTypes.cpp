/*
 * Describes the map's records, assets, interfaces and components to the registry, pairing content
 * names with the members they fill. RegisterMapTypes is the way in and passes the registry to
 * MapTypes::Register. Besides fields, an entry can carry methods, the interfaces a component
 * implements and a check. CheckStages serves both location assets, while three components have
 * their triggers checked against their animator.
 */
#include "map/MapTypes.h"

#include "map/BuildButtonComponent.h"
#include "map/BuildingComponent.h"
#include "map/BuildingProgressBar.h"
#include "map/ChoiceRow.h"
#include "map/CoinBurst.h"
#include "map/EnableLocationButton.h"
#include "map/HammerComponent.h"
#include "map/ILocationButton.h"
#include "map/ILocationScreen.h"
#include "map/Location.h"
#include "map/LocationButton.h"
#include "map/LocationComponent.h"
#include "map/LocationController.h"
#include "map/LocationPath.h"
#include "map/LocationProgressBar.h"
#include "map/MapController.h"
#include "map/MapManager.h"
#include "map/OpenLocationButton.h"
#include "map/ParticleSystemGoalFX.h"
#include "map/ScaleParticle.h"
#include "map/SelectEntityButton.h"
#include "map/SpritesAdditiveFX.h"
#include "map/TestFX.h"
#include "platform/content/Registry.h"
// The content forms of LocalizedText and sprites must be seen wherever such a field is registered.
#include "platform/services/ServiceTypes.h"
#include "platform/ui/UiTypes.h"

#include <fmt/format.h>

namespace Vexalo {
namespace {

/// The stage rules the code relies on (map/Location.h): at least one stage, numbered 0, 1, 2, ... in
/// list order, each with at least one choice and a cost of no fewer than 0 hammers. Each fault is
/// reported at the member that breaks the rule.
void CheckStages(const std::vector<LocationLevel>& stages, Engine::ReadContext& context) {
  // Both location assets register their stages as _levels, so this step of the path fits either.
  // It is held in a local to stay in force for the rest of the function: a bad cost in the third
  // stage is reported under _levels, 2, _cost.
  auto levels = context.Enter("_levels");
  if (stages.empty()) {
    context.Error("a location needs at least one stage");
    return;
  }
  for (std::size_t i = 0; i < stages.size(); ++i) {
    auto stage = context.Enter(i);
    // Position and number must agree, which also rules out gaps and duplicates: stages numbered 0,
    // 1, 3 fail at index 2, and so do 0, 1, 1. The loop body goes on after a fault, so one pass
    // can report several faults of the same stage.
    if (stages[i].Level() != static_cast<std::int32_t>(i)) {
      auto field = context.Enter("_level");
      context.Error(
          fmt::format("stage {} is numbered {}: stages are numbered 0, 1, 2, ... in list order", i, stages[i].Level()));
    }
    // A free stage is allowed: 0 passes and -1 is reported.
    if (stages[i].Cost() < 0) {
      auto field = context.Enter("_cost");
      context.Error(fmt::format("stage {} costs {} hammers: a cost cannot be below 0", i, stages[i].Cost()));
    }
    // The record of an untouched location starts with the first stage's first choice, so a first
    // stage without choices would leave that record without entries.
    if (stages[i].EntityData().empty()) {
      auto field = context.Enter("_entityData");
      context.Error(fmt::format("stage {} has no choice: every stage needs at least one", i));
    }
  }
}

}  // namespace

/// Reaches the private editor-set fields of the map's types.
struct MapTypes {
  // MapTypes has to stay a named struct directly in Vexalo: the classes' friend declarations name
  // that very type, and one inside the unnamed namespace above would be a different type without
  // access. The quoted names belong to the content and need not match the member, as
  // particleSystem1 and _particleSystem1 show, so changing a string breaks content that uses it.
  static void Register(Engine::Registry& registry) {
    registry.Record<Entity>("Entity").Field("_entity", &Entity::_entity);
    registry.Record<HideEntityData>("HideEntityData").Field("_level", &HideEntityData::_level);
    registry.Record<EntityData>("EntityData")
        .Field("_id", &EntityData::_id)
        .Field("_previewImage", &EntityData::_previewImage)
        .Field("_entities", &EntityData::_entities)
        .Field("_isPremium", &EntityData::_isPremium);
    registry.Record<LocationLevel>("LocationLevel")
        .Field("_level", &LocationLevel::_level)
        .Field("_cost", &LocationLevel::_cost)
        .Field("_entityData", &LocationLevel::_entityData)
        .Field("_hideEntityData", &LocationLevel::_hideEntityData);
    // The check receives the filled asset, so it tests the same Levels() that the game's code
    // reads.
    registry.Asset<Location>("Location")
        .Field("_id", &Location::_id)
        .Field("_name", &Location::_name)
        .Field("_mapIcon", &Location::_mapIcon)
        .Field("_locationComponent", &Location::_locationComponent)
        .Field("_levels", &Location::_levels)
        .Check([](const Location& location, Engine::ReadContext& context) { CheckStages(location.Levels(), context); });
    registry.Asset<LocationData>("LocationData")
        .Field("_id", &LocationData::_id)
        .Field("_levels", &LocationData::_levels)
        .Check([](const LocationData& data, Engine::ReadContext& context) { CheckStages(data.Levels(), context); });

    // The names match those that LocationButton and LocationComponent give to Implements below.
    // The map controller's list refers to its buttons through the first interface, not through a
    // concrete class.
    registry.Interface<ILocationButton>("ILocationButton");
    registry.Interface<ILocationScreen>("ILocationScreen");
    // The order of this list carries meaning: MapManager starts at the first entry while no
    // location is saved, and takes the following entry as the next location.
    registry.Component<MapManager>("MapManager").Field("_locations", &MapManager::_locations);
    registry.Component<MapController>("MapController")
        .Field("_locationButtons", &MapController::_locationButtons)
        .Implements<Modules::UI::IDataConsumer>("IDataConsumer");
    registry.Component<LocationPath>("LocationPath")
        .Field("_fillImage", &LocationPath::_fillImage)
        .Field("_fillCurve", &LocationPath::_fillCurve)
        .Field("_duration", &LocationPath::_duration);
    registry.Component<LocationButton>("LocationButton")
        .Field("_location", &LocationButton::_location)
        .Field("_lockImage", &LocationButton::_lockImage)
        .Field("_locationPath", &LocationButton::_locationPath)
        .Field("_animator", &LocationButton::_animator)
        .Implements<ILocationButton>("ILocationButton")
        .Check([](const LocationButton& button, Engine::ReadContext& context) {
          // Entered before the check so that a fault is reported at the _animator field. The
          // animator is passed as a function, so the reference is resolved only when
          // CheckAnimatorKnows calls it.
          auto step = context.Enter("_animator");
          Engine::CheckAnimatorKnows(
              context, [&button] { return button._animator.Get(); }, LocationButton::Triggers);
        });
    registry.Component<LocationController>("LocationController")
        .Field("_camera", &LocationController::_camera)
        .Field("_mapManager", &LocationController::_mapManager)
        .Implements<Modules::UI::IDataConsumer>("IDataConsumer");
    // OpenLocation is registered as a method so that a click set up in content can reach it by
    // name. The button's _location is no field here, because OnEnable fills it from the map
    // manager.
    registry.Component<OpenLocationButton>("OpenLocationButton")
        .Field("_mapManager", &OpenLocationButton::_mapManager)
        .Field("_icon", &OpenLocationButton::_icon)
        .Method("OpenLocation", &OpenLocationButton::OpenLocation);
    registry.Component<HammerComponent>("HammerComponent")
        .Field("_rect", &HammerComponent::_rect)
        .Field("_animator", &HammerComponent::_animator)
        .Field("_id", &HammerComponent::_id)
        .Check([](const HammerComponent& hammer, Engine::ReadContext& context) {
          // Besides the triggers, this check passes HammerOnState, a state the hammer's animator
          // has to know as well.
          auto step = context.Enter("_animator");
          Engine::CheckAnimatorKnows(
              context, [&hammer] { return hammer._animator.Get(); }, HammerComponent::Triggers,
              HammerComponent::HammerOnState);
        });
    registry.Component<BuildingProgressBar>("BuildingProgressBar")
        .Field("_fillImage", &BuildingProgressBar::_fillImage)
        .Field("_hammer", &BuildingProgressBar::_hammer)
        .Field("_rect", &BuildingProgressBar::_rect);
    registry.Component<LocationProgressBar>("LocationProgressBar")
        .Field("_fillImage", &LocationProgressBar::_fillImage)
        .Field("_hammer", &LocationProgressBar::_hammer)
        .Field("_percent", &LocationProgressBar::_percent)
        .Field("_fillCurve", &LocationProgressBar::_fillCurve)
        .Field("_fx", &LocationProgressBar::_fx)
        .Field("_duration", &LocationProgressBar::_duration)
        .Field("_delay", &LocationProgressBar::_delay);
    registry.Component<LocationComponent>("LocationComponent")
        .Field("_canvas", &LocationComponent::_canvas)
        .Field("_buttonGroup", &LocationComponent::_buttonGroup)
        .Field("_selectEntityButton", &LocationComponent::_selectEntityButton)
        .Field("_buildButton", &LocationComponent::_buildButton)
        .Field("_nextLevelButton", &LocationComponent::_nextLevelButton)
        .Field("_nextLocationButton", &LocationComponent::_nextLocationButton)
        .Field("_parent", &LocationComponent::_parent)
        .Field("_progressBar", &LocationComponent::_progressBar)
        .Method("BuildEntities", &LocationComponent::BuildEntities)
        .Method("ShowNextLocation", &LocationComponent::ShowNextLocation)
        .Implements<ILocationScreen>("ILocationScreen");
    // The id and the rest scale have no field here: SetId supplies the one at run time and
    // OnEnable measures the other.
    registry.Component<SelectEntityButton>("SelectEntityButton")
        .Field("_icon", &SelectEntityButton::_icon)
        .Field("_select", &SelectEntityButton::_select)
        .Field("_text", &SelectEntityButton::_text)
        .Method("OnClicked", &SelectEntityButton::OnClicked);
    registry.Component<BuildButtonComponent>("BuildButtonComponent")
        .Field("_text", &BuildButtonComponent::_text)
        .Field("_premiumIcon", &BuildButtonComponent::_premiumIcon);
    // Registers no fields, so unlike the two animator checks above this one enters no path step.
    registry.Component<BuildingComponent>("BuildingComponent")
        .Check([](const BuildingComponent& building, Engine::ReadContext& context) {
          // The animator is the one on the component's own node, as the component takes it.
          Engine::CheckAnimatorKnows(
              context, [&building] { return building.GetComponent<Engine::Animator>(); }, BuildingComponent::Triggers);
        });
    registry.Component<ChoiceRow>("ChoiceRow").Field("_spacing", &ChoiceRow::_spacing);
    registry.Component<EnableLocationButton>("EnableLocationButton").Field("_button", &EnableLocationButton::_button);

    // Celebration effects.
    registry.Component<ParticleSystemGoalFX>("ParticleSystemGoalFX")
        .Field("particleSystem1", &ParticleSystemGoalFX::_particleSystem1);
    registry.Component<ScaleParticle>("ScaleParticle")
        .Field("_sizeX", &ScaleParticle::_sizeX)
        .Field("_sizeY", &ScaleParticle::_sizeY);
    registry.Component<SpritesAdditive_FX>("SpritesAdditive_FX").Field("_col", &SpritesAdditive_FX::_col);
    registry.Component<Test_FX>("Test_FX").Field("_anim", &Test_FX::_anim).Field("_ghost", &Test_FX::_ghost);
    registry.Component<CoinBurst>("CoinBurst").Field("_count", &CoinBurst::_count);
  }
};

// The one function map/MapTypes.h declares, so its callers need none of the component headers
// included above.
void RegisterMapTypes(Engine::Registry& registry) { MapTypes::Register(registry); }

}  // namespace Vexalo
