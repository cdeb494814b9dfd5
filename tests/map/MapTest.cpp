// The map: which location is current and which comes next, the buttons locked or unlocked by their
// save files, the unlock along a path (and without one), the map panel that moves the current location
// on and opens it, the location panel that creates and destroys the location screen, and the main
// menu's location buttons.
#include "core/GameEvents.h"
#include "map/EnableLocationButton.h"
#include "map/LocationButton.h"
#include "map/LocationController.h"
#include "map/MapController.h"
#include "map/MapManager.h"
#include "map/OpenLocationButton.h"
#include "persistence/LocationSaveDataRecord.h"
#include "persistence/Saves.h"
#include "persistence/Serializer.h"
#include "platform/scene/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Ui.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWorld.h"
#include "ui/DataProvider.h"
#include "ui/Panel.h"
#include "ui/UI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Engine::LogCapture;
using Engine::Testing::TempFolder;
using Engine::Testing::TestWorld;
using Modules::UI::DataProvider;
using Modules::UI::PanelId;
using Modules::UI::UI;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Vexalo;

namespace {

// Builds three stages that cost 0, 5 and 10 hammers, each with a single choice of id 1, which is
// why the records saved further down pair each stage with 1. Leaving out `screen` gives a location
// without a screen template, the case the "bare" test needs.
LocationPtr LocationNamed(std::string id, std::shared_ptr<const Engine::Template> screen = nullptr) {
  std::vector<LocationLevel> stages;
  for (std::int32_t i = 0; i < 3; ++i)
    stages.emplace_back(i, 5 * i, std::vector<EntityData>{EntityData(1, nullptr, {})});
  return std::make_shared<const Location>(std::move(id), std::move(stages), std::move(screen));
}

/// Stands in for the location screen: remembers what it was created with.
class ScreenProbe final : public Engine::Component, public ILocationScreen {
 public:
  // Keeps the arguments as they came, so a test can tell which location reached the screen; a
  // second call on the same probe would overwrite the first.
  void CreateLocation(Engine::Camera* camera, LocationPtr location, bool isNextLocationAvailable) override {
    Camera = camera;
    Shown = std::move(location);
    NextAvailable = isNextLocationAvailable;
  }
  Engine::Camera* Camera = nullptr;
  LocationPtr Shown;
  bool NextAvailable = false;
};

/// A map of three locations (farm, mill, castle) with a main menu, a map panel whose buttons stand
/// for farm and mill (mill's along a path, farm's without one) and a location panel. The saves live
/// in a temporary data folder.
class MapGame : public ::testing::Test {
 protected:
  // The stores are attached before a component exists, so whatever reads saves while the tree is
  // built or attached finds them in the temporary folder. `_store` can use `_folder` here because
  // the folder is declared first.
  MapGame()
      : _store(std::make_unique<Engine::PreferenceStore>(_folder / "prefs")), _world(std::make_unique<TestWorld>()) {
    Saves::Attach(*_store);
    Serializer::Attach(_folder.Path());
    Engine::InstallUi(*_world);
    Farm = LocationNamed("farm", ScreenTemplate());
    Mill = LocationNamed("mill", ScreenTemplate());
    Castle = LocationNamed("castle", ScreenTemplate());

    // The tree is built detached and configured before the world takes it over at the end.
    // Ownership moves with `root`; the fixture's raw pointers point into that tree and hold as
    // long as `_world` does.
    auto root = _world->CreateDetached("Game");
    root->AddComponent<GameEvents>();
    Map = &root->AddComponent<MapManager>();
    Map->Configure({Farm, Mill, Castle});
    Engine::SceneNode& canvas = root->CreateChild("Canvas");
    Engine::SceneNode& menu = canvas.CreateChild("MainMenu");
    menu.AddComponent<Modules::UI::Panel>().SetId(PanelId::MainMenu);
    Engine::SceneNode& mapPanel = canvas.CreateChild("Map");
    mapPanel.AddComponent<Modules::UI::Panel>().SetId(PanelId::Map);
    Controller = &mapPanel.AddComponent<MapController>();
    FarmButton = &AddButton(mapPanel, "FarmButton", Farm, false);
    MillButton = &AddButton(mapPanel, "MillButton", Mill, true);
    // Castle is in the manager's list but gets no button, which sets up the test of a next
    // location that the map cannot show.
    Controller->Configure({Engine::Ref<ILocationButton>(FarmButton), Engine::Ref<ILocationButton>(MillButton)});
    mapPanel.SetActive(false);
    Engine::SceneNode& locationPanel = canvas.CreateChild("Location");
    locationPanel.AddComponent<Modules::UI::Panel>().SetId(PanelId::Location);
    Panel = &locationPanel.AddComponent<LocationController>();
    Panel->Configure(nullptr, Engine::Ref<MapManager>(Map));
    locationPanel.SetActive(false);
    canvas.AddComponent<UI>().Configure(PanelId::MainMenu, {&menu, &mapPanel, &locationPanel}, {});
    _world->Attach(std::move(root));
  }
  // The world is reset by hand because members are destroyed after this body: left to that, its
  // components would be torn down with both stores already detached.
  ~MapGame() override {
    _world.reset();
    Serializer::Detach();
    Saves::Detach();
  }

  // The template puts the probe on the root node of what it creates, the node on which `Screen()`
  // looks for it.
  static std::shared_ptr<const Engine::Template> ScreenTemplate() {
    return std::make_shared<Engine::FunctionTemplate>(
        "Screen", [](Engine::SceneNode& root) { root.AddComponent<ScreenProbe>(); });
  }

  // Creates the nodes by the names "Padlock" and "Path" that the lookup helpers below search for,
  // so the names must change together.
  LocationButton& AddButton(Engine::SceneNode& panel, const std::string& name, LocationPtr location, bool withPath) {
    Engine::SceneNode& node = panel.CreateChild(name);
    Engine::SceneNode& padlock = node.CreateChild("Padlock");
    auto& animator = node.AddComponent<Engine::Animator>();
    // The controller has the three triggers but no layers, so there is no transition to use up a
    // trigger: once set, it can still be read after the world has run.
    animator.SetController(std::make_shared<const Engine::AnimatorController>(
        "Button", std::vector<Engine::AnimatorLayer>{}, std::vector<std::string>{"Lock", "Open", "Unlock"}));
    // Stays empty without a path, and that is what sends the button down the shorter unlock, with
    // no fill and no padlock opening.
    Engine::Ref<LocationPath> path;
    if (withPath) {
      Engine::SceneNode& line = node.CreateChild("Path");
      auto& image = line.AddComponent<Engine::Image>();
      path = &line.AddComponent<LocationPath>();
      path->Configure(&image, Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    }
    auto& button = node.AddComponent<LocationButton>();
    button.Configure(std::move(location), &padlock, path, &animator);
    return button;
  }

  // Reads the padlock's own flag, since some tests look at the buttons while the map panel around
  // them is inactive.
  static bool PadlockShown(const LocationButton& button) { return button.Node().Find("Padlock")->ActiveSelf(); }
  static const Engine::Animator& AnimatorOf(const LocationButton& button) {
    return *button.Node().GetComponent<Engine::Animator>();
  }
  // Needs a button made with a path: the farm button has no "Path" child, and the result of `Find`
  // is used unchecked.
  static float PathFill(const LocationButton& button) {
    return button.Node().Find("Path")->GetComponent<Engine::Image>()->FillAmount();
  }
  PanelId Current() const { return UI::Instance()->CurrentPanelId(); }
  // The provider lives only for this call, while an unlock runs on for seconds, so the location
  // has to be taken out of it during `Open`. A null location still passes a provider, which
  // differs from opening the map with no data.
  void OpenMap(LocationPtr location) {
    const DataProvider data = DataProvider::Of(std::move(location));
    UI::Instance()->Open(PanelId::Map, &data);
  }
  // Null while the panel has no screen, so tests assert on it before reading the probe.
  ScreenProbe* Screen() const {
    Engine::SceneNode* screen = Panel->LocationScreen();
    return screen != nullptr ? screen->GetComponent<ScreenProbe>() : nullptr;
  }
  TestWorld& World() { return *_world; }

  LocationPtr Farm, Mill, Castle;
  MapManager* Map = nullptr;
  MapController* Controller = nullptr;
  LocationButton* FarmButton = nullptr;
  LocationButton* MillButton = nullptr;
  LocationController* Panel = nullptr;

 private:
  // Declared first so that it is destroyed last, after the store and the world that work with
  // files in it.
  TempFolder _folder;
  std::unique_ptr<Engine::PreferenceStore> _store;
  std::unique_ptr<TestWorld> _world;
};

// An id that is not in the list has no current location, yet its next one is the first of the
// list, as if it stood just before farm.
TEST_F(MapGame, TheCurrentAndNextLocationFollowThePreferenceAndTheListOrder) {
  const struct {
    const char* Saved;
    const char* Current;  // "" for none
    bool NextAvailable;
    const char* Next;  // "" for none
    std::vector<std::string> Errors;
  } cases[] = {
      {"", "farm", true, "mill", {}},  // a fresh install starts at the first location
      {"mill", "mill", true, "castle", {}},
      {"castle", "castle", false, "", {"Next location doesn't exist"}},
      {"gone", "", true, "farm", {"Location gone doesn't exist"}},
  };
  for (const auto& test : cases) {
    Saves::Location().SetValue(test.Saved);
    // A new capture for each row keeps the errors apart. The three queries together must log
    // exactly the row's errors, so castle's missing successor is reported once, not by both the
    // availability check and the lookup.
    LogCapture log;
    const LocationPtr current = Map->GetCurrentLocation();
    EXPECT_EQ(current ? current->Id() : "", test.Current) << test.Saved;
    EXPECT_EQ(Map->IsNextLocationAvailable(), test.NextAvailable) << test.Saved;
    const LocationPtr next = Map->GetNextLocation();
    EXPECT_EQ(next ? next->Id() : "", test.Next) << test.Saved;
    EXPECT_EQ(log.Errors(), test.Errors) << test.Saved;
  }
}

// Replaces the fixture's list with an empty one. Four queries give two errors, one for the missing
// current location and one for the missing next one.
TEST_F(MapGame, AnEmptyMapHasNoCurrentOrNextLocation) {
  Map->Configure({});
  LogCapture log;
  EXPECT_EQ(Map->GetCurrentLocationId(), "");
  EXPECT_EQ(Map->GetCurrentLocation(), nullptr);
  EXPECT_FALSE(Map->IsNextLocationAvailable());
  EXPECT_EQ(Map->GetNextLocation(), nullptr);
  EXPECT_THAT(log.Errors(), ElementsAre("Location  doesn't exist", "Next location doesn't exist"));
}

// The lock follows the save file at the moment of asking: farm changes from locked to unlocked
// right after the save, with no rebuild of the map between.
TEST_F(MapGame, AButtonIsLockedExactlyWhileItsLocationHasNoSaveFile) {
  EXPECT_TRUE(FarmButton->IsLocked());
  Serializer::Save("farm", LocationSaveData{"farm", {{0, 1}, {1, 1}}});
  EXPECT_FALSE(FarmButton->IsLocked());
  EXPECT_TRUE(MillButton->IsLocked());

  // Called directly, with the map panel still closed, to check the look given to an unlocked and a
  // locked button side by side.
  Controller->BuildMap();
  EXPECT_FALSE(PadlockShown(*FarmButton));
  EXPECT_TRUE(AnimatorOf(*FarmButton).IsTriggerSet("Unlock"));
  EXPECT_TRUE(PadlockShown(*MillButton));
  EXPECT_TRUE(AnimatorOf(*MillButton).IsTriggerSet("Lock"));
  EXPECT_EQ(PathFill(*MillButton), 0.0f);

  Serializer::Save("mill", LocationSaveData{"mill", {{0, 1}, {1, 1}}});
  // No world time passes before the check, so the path must be full at once rather than filling
  // gradually as it does during an unlock.
  MillButton->Unlocked();
  EXPECT_EQ(PathFill(*MillButton), 1.0f);
}

// The steps add up to 5 s: 1 s of waiting, 1.2 s of path, 0.3 s of pause, then 1.5 s and 1 s after
// the padlock opens. The checks fall at 1.6, 2.6, 4.9 and 5.2 s, the last two on either side of
// the end.
TEST_F(MapGame, OpeningTheMapWithTheNextLocationUnlocksItAlongItsPathThenOpensIt) {
  OpenMap(Mill);
  EXPECT_EQ(Saves::Location().Value(), "mill");  // current at once
  EXPECT_EQ(Current(), PanelId::Map);
  EXPECT_TRUE(PadlockShown(*MillButton));

  World().RunFor(1.0 + 0.6);  // a second's wait, then half the path
  // The path's curve is linear, so 0.6 s of 1.2 s is a fill near 0.5; the wide band leaves room
  // for frame steps.
  EXPECT_GT(PathFill(*MillButton), 0.3f);
  EXPECT_LT(PathFill(*MillButton), 0.7f);
  World().RunFor(0.6 + 0.3 + 0.1);  // the path filled, the pause, the padlock opening
  EXPECT_EQ(PathFill(*MillButton), 1.0f);
  EXPECT_TRUE(AnimatorOf(*MillButton).IsTriggerSet("Open"));
  EXPECT_FALSE(PadlockShown(*MillButton));
  EXPECT_EQ(Current(), PanelId::Map);
  World().RunFor(2.3);  // 1.5 s of opening and 1 s more, not yet over
  EXPECT_EQ(Current(), PanelId::Map);
  World().RunFor(0.3);
  EXPECT_EQ(Current(), PanelId::Location);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->Shown, Mill);
  EXPECT_TRUE(Screen()->NextAvailable);  // castle follows mill
}

// The checks at 0.9 s and 1.1 s enclose the one-second wait. Farm has no save file here, so its
// padlock is still shown when the location opens.
TEST_F(MapGame, ALocationWhoseButtonHasNoPathOpensAfterASecondWithThePadlockUntouched) {
  OpenMap(Farm);
  World().RunFor(0.9);
  EXPECT_EQ(Current(), PanelId::Map);
  World().RunFor(0.2);
  EXPECT_EQ(Current(), PanelId::Location);
  EXPECT_TRUE(PadlockShown(*FarmButton));
  EXPECT_FALSE(AnimatorOf(*FarmButton).IsTriggerSet("Open"));
}

TEST_F(MapGame, ANextLocationWithoutAMapButtonOpensTheMainMenuAndIsStillCurrent) {
  // Opens another panel first, so that ending on the main menu proves a change of panel and not
  // just the one the game began with.
  UI::Instance()->Open(PanelId::Location);
  OpenMap(Castle);
  EXPECT_EQ(Saves::Location().Value(), "castle");
  EXPECT_EQ(Current(), PanelId::MainMenu);
}

TEST_F(MapGame, TheMapOpenedWithoutALocationSaysSoAndUnlocksNothing) {
  Saves::Location().SetValue("mill");
  LogCapture log;
  OpenMap(nullptr);
  // Longer than the 5 s of a full unlock, so a location that opened late would be caught by the
  // panel check.
  World().RunFor(6.0);
  EXPECT_THAT(log.Errors(), ElementsAre("Location doesn't exist"));
  EXPECT_EQ(Current(), PanelId::Map);
  EXPECT_EQ(Saves::Location().Value(), "mill");
  EXPECT_TRUE(PadlockShown(*FarmButton));  // the buttons were still shown as they stand

  log.Clear();
  // Leaves the map first, so that the next call really opens it again; neither step may log an
  // error.
  UI::Instance()->Open(PanelId::Location);
  UI::Instance()->Open(PanelId::Map);  // no data at all: nothing happens, nothing is logged
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(MapGame, TheLocationPanelOwnsItsScreenWhileEnabledAndMovesOnWhenTheLocationIsDone) {
  const DataProvider data = DataProvider::Of(Farm);
  UI::Instance()->Open(PanelId::Location, &data);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->Shown, Farm);
  // Held as a `Ref`, which turns false once the node is destroyed; a raw pointer could not be
  // tested after that.
  Engine::Ref<Engine::SceneNode> screen = Panel->LocationScreen();

  GameEvents::Instance()->OnShowNextLocation.Raise();
  EXPECT_EQ(Current(), PanelId::Map);
  World().Frames(1);
  EXPECT_FALSE(screen);  // destroyed once the panel was disabled
  EXPECT_EQ(Saves::Location().Value(), "mill");

  // Disabled, the panel no longer answers the event.
  UI::Instance()->Open(PanelId::MainMenu);
  GameEvents::Instance()->OnShowNextLocation.Raise();
  EXPECT_EQ(Current(), PanelId::MainMenu);
}

TEST_F(MapGame, TheLastLocationOpensWithoutANextLocation) {
  // The manager judges the next location by the saved id, so the preference has to name castle as
  // well as the data; with farm saved, a next one would be available.
  Saves::Location().SetValue("castle");
  const DataProvider data = DataProvider::Of(Castle);
  UI::Instance()->Open(PanelId::Location, &data);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_FALSE(Screen()->NextAvailable);
}

TEST_F(MapGame, ALocationWithoutAScreenTemplateIsLoggedAndShowsNothing) {
  LogCapture log;
  // Takes the default null template. This location is not in the manager's list either, yet the
  // missing screen is the one error expected.
  const DataProvider data = DataProvider::Of(LocationNamed("bare"));
  UI::Instance()->Open(PanelId::Location, &data);
  EXPECT_EQ(Panel->LocationScreen(), nullptr);
  EXPECT_THAT(log.Errors(), ElementsAre("Location bare has no location screen"));
}

TEST_F(MapGame, TheMainMenuButtonsOpenTheCurrentLocationAndShowAfterThreeLevels) {
  Engine::SceneNode& menu = *World().Find("Game/Canvas/MainMenu");
  Engine::SceneNode& shown = menu.CreateChild("LocationButton");
  // The component sits on a node of its own, so hiding `shown` does not deactivate the component
  // that has to show it again.
  auto& enable = menu.CreateChild("Enable").AddComponent<EnableLocationButton>();
  enable.Configure(&shown);
  // Two levels are still too few and three are enough. The row with three comes last, which leaves
  // the button's node active for the second half of the test.
  for (const auto& [levels, active] : {std::pair{2, false}, std::pair{0, false}, std::pair{3, true}}) {
    Saves::LevelComplete().SetValue(levels);
    // Switching off and on makes the component look at the new level count, since changing the
    // preference alone is not expected to update the node.
    enable.SetEnabled(false);
    enable.SetEnabled(true);
    EXPECT_EQ(shown.ActiveSelf(), active) << levels;
  }

  Saves::Location().SetValue("mill");
  auto& open = shown.AddComponent<OpenLocationButton>();
  open.Configure(Map);
  // The component was added to a live tree before it had its manager; the switch runs its enabling
  // again with the manager in place.
  open.SetEnabled(false);
  open.SetEnabled(true);
  open.OpenLocation();
  EXPECT_EQ(Current(), PanelId::Location);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->Shown, Mill);
}

}  // namespace
