// Small components, assets and records with one field of every kind, registered for the content tests.
#pragma once

#include "platform/content/ContentEvent.h"
#include "platform/content/Registry.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/Vector.h"

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ContentTest {

using namespace Engine;

enum class Mode { Free, Snap };

// With its defaults a row runs from level 0 to the largest int, so it has no upper end until
// LevelTo is set.
struct Row {
  int LevelFrom = 0;
  int LevelTo = INT_MAX;
  int Hammers = 0;
};

struct AdConfig {
  int _timer = 30;
};

// Covers nesting in an asset: a list of records held by value, another asset, and a template. Both
// pointers are null until they are set, and they give access only to const objects.
struct Settings {
  int _initCoins = 0;
  std::vector<Row> _rows;
  std::shared_ptr<const AdConfig> _ads;
  std::shared_ptr<const Template> _level;
};

// This is not a Component, so a Ref to it works only for component types that register it with
// Implements, as Clicker does.
class IClickable {
 public:
  virtual ~IClickable() = default;
  virtual void Click() = 0;
};

/// Counts constructions, destructions and Awakes, so tests can see that a failed load left nothing.
struct Counters {
  // Static inline gives one counter for the whole program, however many source files include this
  // header. Nothing here sets it back, so a test must reset it or compare with an earlier value.
  static inline int Alive = 0;
  static inline int Awakes = 0;
};

// Holds fields of many kinds, each with a plain default, so a test can tell a loaded value from
// one that was left alone.
class Probe : public Component {
 public:
  Probe() { ++Counters::Alive; }
  ~Probe() override { --Counters::Alive; }

  // Being a member, this function may name private fields such as _hidden. The strings are the
  // keys used in content files, so renaming one breaks the JSON that uses it. A new field must be
  // added here as well as below.
  static void Register(Registry& registry) {
    registry.Component<Probe>("Probe")
        .Field("_count", &Probe::_count)
        .Field("_speed", &Probe::_speed)
        .Field("_ratio", &Probe::_ratio)
        .Field("_flag", &Probe::_flag)
        .Field("_label", &Probe::_label)
        .Field("_mode", &Probe::_mode)
        .Field("_offset", &Probe::_offset)
        .Field("_position", &Probe::_position)
        .Field("_cell", &Probe::_cell)
        .Field("_tint", &Probe::_tint)
        .Field("_target", &Probe::_target)
        .Field("_other", &Probe::_other)
        .Field("_clickable", &Probe::_clickable)
        .Field("_targets", &Probe::_targets)
        .Field("_table", &Probe::_table)
        .Field("_prefab", &Probe::_prefab)
        .Field("_settings", &Probe::_settings)
        .Field("_rows", &Probe::_rows)
        .Field("_onClick", &Probe::_onClick)
        .Field("_onValue", &Probe::_onValue)
        .Field("_hidden", &Probe::_hidden);
  }

  // Gives tests a way to read the private field after loading.
  int Hidden() const { return _hidden; }

  int _count = 0;
  float _speed = 0;
  double _ratio = 0;
  bool _flag = false;
  std::string _label;
  Mode _mode = Mode::Free;
  Vector2 _offset;
  Vector3 _position;
  Vector2Int _cell;
  Color _tint;
  Ref<SceneNode> _target;
  Ref<Probe> _other;
  Ref<IClickable> _clickable;
  std::vector<Ref<SceneNode>> _targets;
  std::map<std::string, int> _table;
  std::shared_ptr<const Template> _prefab;
  std::shared_ptr<const Settings> _settings;
  std::vector<Row> _rows;
  // The two events differ in what they pass: _onClick passes nothing and _onValue an int, which
  // suits Clicker's OnClick and Add.
  ContentEvent<> _onClick;
  ContentEvent<int> _onValue;

 protected:
  // Counted apart from construction, so a test can tell a component that was only built from one
  // that was also woken.
  void Awake() override { ++Counters::Awakes; }

 private:
  int _hidden = 0;  // private, yet reachable from the static Register
};

// Serves both as a target for events, through its registered methods, and as the object behind an
// IClickable reference. Click and OnClick raise the same count, so Clicks alone does not show
// which way a call came.
class Clicker : public Component, public IClickable {
 public:
  static void Register(Registry& registry) {
    registry.Component<Clicker>("Clicker")
        .Method("OnClick", &Clicker::OnClick)
        .Method("Add", &Clicker::Add)
        .Implements<IClickable>("IClickable");
  }
  void Click() override { ++Clicks; }
  void OnClick() { ++Clicks; }
  void Add(int value) { Total += value; }
  int Clicks = 0;
  int Total = 0;
};

// Inline lets several test files include this definition without a clash at link time. Probe is
// registered before the enum, record and asset types that its fields use.
inline void RegisterTestTypes(Registry& registry) {
  Probe::Register(registry);
  Clicker::Register(registry);
  registry.Enum<Mode>("Mode").Value("Free", Mode::Free).Value("Snap", Mode::Snap);
  registry.Record<Row>("Row")
      .Field("LevelFrom", &Row::LevelFrom)
      .Field("LevelTo", &Row::LevelTo)
      .Field("Hammers", &Row::Hammers);
  // Assets are files of their own that others name by path, as "settings/s.json" is in the
  // checker's tests, while a Row is a record.
  registry.Asset<AdConfig>("AdConfig").Field("_timer", &AdConfig::_timer);
  registry.Asset<Settings>("Settings")
      .Field("_initCoins", &Settings::_initCoins)
      .Field("_rows", &Settings::_rows)
      .Field("_ads", &Settings::_ads)
      .Field("_level", &Settings::_level);
}

}  // namespace ContentTest
