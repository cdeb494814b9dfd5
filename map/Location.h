// Location and its parts: the authored description of one location of the map, built up stage by
// stage. Each stage ("level" of the location, not a puzzle level) offers a few choices; building a
// choice places its building objects in the location and spends the stage's hammers. These assets are
// passive: they only hand out what content gave them. The rules over them live in
// map/LocationStages.h; what a player has built is the LocationSaveData record (map/LocationSaveData.h).
//
// What the code requires of the content, and the content checker enforces (map/MapTypes.cpp):
// stages are numbered 0, 1, 2, ... in list order (they are looked up by number, and the progress
// arithmetic uses a stage number as a list position), a location has at least one stage, and every
// stage at least one choice.
#pragma once

#include "platform/scene/Template.h"
#include "platform/services/Localization.h"
#include "platform/ui/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vexalo {

/// One building object of a choice: the template of a node that carries a BuildingComponent. An entry
/// without a template is skipped.
class Entity {
 public:
  Entity() = default;
  explicit Entity(std::shared_ptr<const Engine::Template> entity) : _entity(std::move(entity)) {}

  const std::shared_ptr<const Engine::Template>& EntityObject() const { return _entity; }

 private:
  friend struct MapTypes;
  std::shared_ptr<const Engine::Template> _entity;
};

/// One choice of a stage.
class EntityData {
 public:
  EntityData() = default;
  EntityData(std::int32_t id, std::shared_ptr<const Engine::Sprite> previewImage, std::vector<Entity> entities,
             bool isPremium = false)
      : _id(id), _previewImage(std::move(previewImage)), _entities(std::move(entities)), _isPremium(isPremium) {}

  /// The choice's id within its stage; a saved entry names the choice built by it.
  std::int32_t Id() const { return _id; }
  /// The picture of the choice's button; its asset name is the building name analytics receive.
  const std::shared_ptr<const Engine::Sprite>& PreviewImage() const { return _previewImage; }
  /// The building objects placed when this choice is built.
  const std::vector<Entity>& Entities() const { return _entities; }
  /// Building this choice also takes a rewarded video.
  bool IsPremium() const { return _isPremium; }

 private:
  friend struct MapTypes;
  std::int32_t _id = 0;
  std::shared_ptr<const Engine::Sprite> _previewImage;
  std::vector<Entity> _entities;
  bool _isPremium = false;
};

/// An earlier stage whose building objects disappear once the stage that lists it is built.
class HideEntityData {
 public:
  HideEntityData() = default;
  explicit HideEntityData(std::int32_t level) : _level(level) {}

  std::int32_t Level() const { return _level; }

 private:
  friend struct MapTypes;
  std::int32_t _level = 0;
};

/// One stage of a location.
class LocationLevel {
 public:
  LocationLevel() = default;
  LocationLevel(std::int32_t level, std::int32_t cost, std::vector<Vexalo::EntityData> entityData,
                std::vector<Vexalo::HideEntityData> hideEntityData = {})
      : _level(level), _cost(cost), _entityData(std::move(entityData)), _hideEntityData(std::move(hideEntityData)) {}

  /// The stage number: its position in the location's list.
  std::int32_t Level() const { return _level; }
  /// Hammers that must be held to build the stage, and that building it spends.
  std::int32_t Cost() const { return _cost; }
  /// The choices, in button order.
  const std::vector<Vexalo::EntityData>& EntityData() const { return _entityData; }
  /// Earlier stages hidden once this one is built.
  const std::vector<Vexalo::HideEntityData>& HideEntityData() const { return _hideEntityData; }

 private:
  friend struct MapTypes;
  std::int32_t _level = 0;
  std::int32_t _cost = 0;
  std::vector<Vexalo::EntityData> _entityData;
  std::vector<Vexalo::HideEntityData> _hideEntityData;
};

/// One location of the map (the map manager lists them in map order).
class Location {
 public:
  Location() = default;
  Location(std::string id, std::vector<LocationLevel> levels,
           std::shared_ptr<const Engine::Template> locationComponent = nullptr, Engine::LocalizedText name = {},
           std::shared_ptr<const Engine::Sprite> mapIcon = nullptr)
      : _id(std::move(id)),
        _name(std::move(name)),
        _mapIcon(std::move(mapIcon)),
        _locationComponent(std::move(locationComponent)),
        _levels(std::move(levels)) {}

  /// Unique among the locations: the name of the location's save file, and the value of the
  /// preference "Location" while it is the current location.
  const std::string& Id() const { return _id; }
  /// The display name; no rule reads it.
  const Engine::LocalizedText& Name() const { return _name; }
  /// The map's icon for the location; no rule reads it.
  const std::shared_ptr<const Engine::Sprite>& MapIcon() const { return _mapIcon; }
  /// The location screen's template, instantiated each time the location is opened.
  const std::shared_ptr<const Engine::Template>& LocationComponent() const { return _locationComponent; }
  /// The stages, first to last.
  const std::vector<LocationLevel>& Levels() const { return _levels; }

 private:
  friend struct MapTypes;
  std::string _id;
  Engine::LocalizedText _name;
  std::shared_ptr<const Engine::Sprite> _mapIcon;
  std::shared_ptr<const Engine::Template> _locationComponent;
  std::vector<LocationLevel> _levels;
};

/// Locations are shared, immutable assets; panels pass them on in this form.
using LocationPtr = std::shared_ptr<const Location>;

/// A second, bare description of a location's stages (an id and the stages only). Content may hold
/// such assets; the game reads none. It obeys the same stage rules as Location.
class LocationData {
 public:
  LocationData() = default;

  const std::string& Id() const { return _id; }
  const std::vector<LocationLevel>& Levels() const { return _levels; }

 private:
  friend struct MapTypes;
  std::string _id;
  std::vector<LocationLevel> _levels;
};

}  // namespace Vexalo
