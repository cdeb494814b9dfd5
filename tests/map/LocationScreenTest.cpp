// The location screen over the real advertising and analytics adapters: the free first stage, the
// record rebuilt from its save file (entries that match nothing skipped), choosing and previewing,
// building with hammers (exactly enough included), premium choices through a rewarded video (and
// nothing spent without one), hiding earlier stages, the last stage, and a save that fails.
#include "map/LocationComponent.h"
#include "map/LocationStages.h"
#include "persistence/LocationSaveDataRecord.h"
#include "persistence/Serializer.h"
#include "platform/scene/Log.h"
#include "platform/ui/Ui.h"
#include "tests/services/AdTestGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using Engine::LogCapture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace Vexalo;
using Vexalo::Testing::AdTestGame;
using Vexalo::Testing::AdTestOptions;

namespace {

/// The building objects' animator knows the four triggers, so tests can see which one was set.
std::shared_ptr<const Engine::Template> BuildingTemplate(std::string name) {
  // The function runs for each object made from the template and fills in its root. The controller
  // has no layers, so no transition uses up a trigger and it stays set for the tests to read.
  return std::make_shared<Engine::FunctionTemplate>(std::move(name), [](Engine::SceneNode& root) {
    root.AddComponent<Engine::Animator>().SetController(std::make_shared<const Engine::AnimatorController>(
        "Building", std::vector<Engine::AnimatorLayer>{},
        std::vector<std::string>{"Build", "Hide", "Preview", "Completed"}));
    root.AddComponent<BuildingComponent>();
  });
}

// One name serves as both sprite name and template name, so the same word turns up in the building
// list and in the analytics event.
EntityData Choice(std::int32_t id, const std::string& name, bool premium = false) {
  return EntityData(id, Engine::Sprite::FromEmoji(name, U"\U0001F3E0", {64.0f, 64.0f}),
                    {Entity(BuildingTemplate(name))}, premium);
}

/// farm: stage 0 (free) a hut; 1 costs 5: a barn or a premium tower; 2 costs 3 and hides stage 1:
/// a mill; 3 costs 4: a fence.
LocationPtr Farm() {
  // Ids belong to a stage: hut, mill and fence all have id 0. A saved entry therefore needs the
  // stage number as well, as in {2, 0} for the mill. Many expected values in the tests below
  // follow from these costs and ids.
  return std::make_shared<const Location>("farm",
                                          std::vector<LocationLevel>{
                                              LocationLevel(0, 0, {Choice(0, "hut")}),
                                              LocationLevel(1, 5, {Choice(1, "barn"), Choice(2, "tower", true)}),
                                              LocationLevel(2, 3, {Choice(0, "mill")}, {HideEntityData(1)}),
                                              LocationLevel(3, 4, {Choice(0, "fence")}),
                                          });
}

class LocationScreenTest : public ::testing::Test {
 protected:
  // The serializer is pointed at the game's own temporary folder, so records are written there and
  // last as long as the fixture. Derived fixtures pass options to change how the advertising
  // behaves.
  explicit LocationScreenTest(AdTestOptions options = {}) : Game(options) {
    Serializer::Attach(Game.Folder.Path());
    Engine::InstallUi(Game.World);
  }
  ~LocationScreenTest() override { Serializer::Detach(); }

  /// Builds the screen and opens it on the farm with `hammers` held.
  LocationComponent& Open(std::int32_t hammers, bool nextLocation = true) {
    // The hammers are set before the screen is built, because the choices it offers on opening
    // depend on how many are held.
    Saves::Hammer().SetValue(hammers);
    // The tree is put together while detached, so that the screen has its parts configured before
    // it is attached to the world.
    auto root = Game.World.CreateDetached("Screen");
    LocationComponent::Parts parts;
    parts.ButtonGroup = &root->CreateChild("Buttons");
    parts.SelectEntityButton = std::make_shared<Engine::FunctionTemplate>("Choice", [](Engine::SceneNode& node) {
      auto& icon = node.AddComponent<Engine::Image>();
      Engine::SceneNode& highlight = node.CreateChild("Highlight");
      node.AddComponent<SelectEntityButton>().Configure(&icon, &highlight);
    });
    Engine::SceneNode& build = root->CreateChild("Build");
    build.AddComponent<Engine::Button>();
    Engine::SceneNode& premium = build.CreateChild("Premium");
    parts.BuildButton = &build.AddComponent<BuildButtonComponent>();
    parts.BuildButton->Configure(nullptr, &premium);
    parts.NextLevelButton = &root->CreateChild("NextLevel");
    // Both next buttons start hidden, so a test that finds one visible knows the screen turned it
    // on.
    parts.NextLevelButton->SetActive(false);
    parts.NextLocationButton = &root->CreateChild("NextLocation");
    parts.NextLocationButton->SetActive(false);
    parts.Parent = &root->CreateChild("Buildings");
    auto& screen = root->AddComponent<LocationComponent>();
    screen.Configure(parts);
    // GetComponent returns a pointer, so indexing it with 0 and taking the address gives the same
    // pointer back. The world owns the screen; the fixture only refers to it.
    Screen = &Game.World.Attach(std::move(root)).GetComponent<LocationComponent>()[0];
    Screen->CreateLocation(nullptr, Farm(), nextLocation);
    return *Screen;
  }
  // Destroys the screen but leaves the save folder alone, so a following Open rebuilds from what
  // was saved. The pointer is cleared because its target is gone.
  void Close() {
    Game.World.DestroyImmediate(Screen->Node());
    Screen = nullptr;
  }

  // The result of Find is dereferenced at once, so the path must exist under the screen. Nested
  // parts are written with a slash, as in Build/Premium.
  Engine::SceneNode& Part(const char* path) const { return *Screen->Node().Find(path); }
  bool Interactable() const { return Part("Build").GetComponent<Engine::Button>()->Interactable(); }
  std::vector<std::int32_t> ButtonIds() const {
    std::vector<std::int32_t> ids;
    for (const auto& button : Screen->Buttons()) ids.push_back(button->Id());
    return ids;
  }
  /// "name:trigger" of each object under the parent, "(hidden)" after the name when inactive; the
  /// trigger is the one set of the four (a hidden object's animator has none: disabling clears them).
  std::vector<std::string> Buildings() const {
    std::vector<std::string> shown;
    Engine::SceneNode& parent = Part("Buildings");
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
      Engine::SceneNode& child = parent.Child(i);
      // A child waiting to be destroyed is still listed under its parent, so it is left out here.
      if (child.IsDestroyPending()) continue;
      std::string text = child.Name();
      if (!child.ActiveSelf()) text += "(hidden)";
      const auto* animator = child.GetComponent<Engine::Animator>();
      // Any set trigger is appended, so a building with two of them would read barn:Preview:Build
      // and fail the comparison instead of hiding the extra one.
      for (const char* trigger : {"Build", "Hide", "Preview", "Completed"})
        if (animator->IsTriggerSet(trigger)) text += std::string(":") + trigger;
      shown.push_back(text);
    }
    return shown;
  }
  // Clicks the button with this id among those currently offered. With no match nothing is
  // clicked, and the checks that follow would show it.
  void Choose(std::int32_t id) {
    for (const auto& button : Screen->Buttons())
      if (button->Id() == id) button->OnClicked();
  }
  // Reads the record back through the serializer, while Screen->SaveData() gives the record the
  // screen holds. The failed-save test depends on this difference.
  std::optional<LocationSaveData> Saved() const { return Serializer::Load<LocationSaveData>("farm"); }
  std::vector<std::string> BuildingEvents() const {
    std::vector<std::string> ids;
    // The kind is tested first, so the id is read as text only for design events.
    for (const auto& line : Game.AnalyticsLines())
      if (line["kind"] == "design" && line["id"].get<std::string>().starts_with("Building Complete"))
        ids.push_back(line["id"]);
    return ids;
  }

  AdTestGame Game;
  LocationComponent* Screen = nullptr;
};

TEST_F(LocationScreenTest, AFirstOpeningShowsTheFreeFirstStageBuiltAndWritesNoFile) {
  Open(0);
  EXPECT_THAT(Buildings(), ElementsAre("hut:Completed"));
  // The entries are pairs of stage and choice id, so {0, 0} is the free hut. It is in the screen's
  // record even though no file exists until something is bought.
  EXPECT_EQ(Screen->SaveData(), (LocationSaveData{"farm", {{0, 0}}}));
  EXPECT_FALSE(Serializer::IsFileExist("farm"));
  EXPECT_THAT(ButtonIds(), IsEmpty());  // 0 hammers: stage 1 is out of reach
  EXPECT_FALSE(Part("Build").ActiveSelf());
  EXPECT_TRUE(Part("NextLevel").ActiveSelf());
}

TEST_F(LocationScreenTest, ExactlyEnoughHammersOfferTheChoicesAndBuildingSpendsThemAndSavesTheRecord) {
  Open(5);
  // Stage 1 costs exactly the 5 hammers held, which must count as enough.
  EXPECT_THAT(ButtonIds(), ElementsAre(1, 2));
  EXPECT_FALSE(Interactable());  // nothing chosen yet

  Choose(2);
  EXPECT_THAT(Buildings(), ElementsAre("hut:Completed", "tower:Preview"));
  EXPECT_TRUE(Part("Build/Premium").ActiveSelf());
  EXPECT_TRUE(Interactable());
  EXPECT_TRUE(Screen->Buttons()[1]->Node().Find("Highlight")->ActiveSelf());
  EXPECT_FLOAT_EQ(Screen->Buttons()[1]->Node().GetComponent<Engine::UiRect>()->LocalScale().x, 1.35f);
  // Changing the choice has to undo the first one: highlight and premium mark go away, and the
  // barn's preview takes the tower's place.
  Choose(1);
  EXPECT_FALSE(Screen->Buttons()[1]->Node().Find("Highlight")->ActiveSelf());
  EXPECT_FALSE(Part("Build/Premium").ActiveSelf());
  Game.World.Frames(1);
  EXPECT_THAT(Buildings(), ElementsAre("hut:Completed", "barn:Preview"));

  Screen->BuildEntities();
  Game.World.Frames(1);
  EXPECT_THAT(Buildings(), ElementsAre("hut:Completed", "barn:Build"));
  // The entry {1, 1} means stage 1 with choice 1, the barn. The free stage is written along with
  // it on the first purchase.
  EXPECT_EQ(Saved(), (LocationSaveData{"farm", {{0, 0}, {1, 1}}}));
  EXPECT_EQ(Saves::Hammer().Value(), 0);
  // Stage 2 costs 3 and no hammers are left, so there is nothing to offer and the way back to the
  // levels appears instead.
  EXPECT_THAT(ButtonIds(), IsEmpty());
  EXPECT_TRUE(Part("NextLevel").ActiveSelf());
  EXPECT_THAT(BuildingEvents(), ElementsAre("Building Complete:1:barn:free:0"));
}

TEST_F(LocationScreenTest, APremiumChoiceTakesARewardedVideoAndSpendsTheHammersToo) {
  Open(6);
  Choose(2);
  Screen->BuildEntities();
  // The reward comes after the video, not within the call to BuildEntities, so the game has to
  // settle before the results are read.
  Game.Settle();
  EXPECT_EQ(Saved(), (LocationSaveData{"farm", {{0, 0}, {1, 2}}}));
  // The video does not replace the price: 6 hammers less the cost of 5 leaves 1.
  EXPECT_EQ(Saves::Hammer().Value(), 1);
  EXPECT_THAT(BuildingEvents(), ElementsAre("Building Complete:1:tower:premium:0"));
}

class UnrewardedScreenTest : public LocationScreenTest {
 protected:
  // Differs from the base fixture only in the advertising policy, under which a video ends without
  // its reward.
  UnrewardedScreenTest() : LocationScreenTest({.Policy = Engine::AdPolicy::NoReward}) {}
};

TEST_F(UnrewardedScreenTest, APremiumChoiceWithoutTheRewardBuildsAndSpendsNothing) {
  Open(6);
  Choose(2);
  Screen->BuildEntities();
  Game.Settle();
  EXPECT_FALSE(Serializer::IsFileExist("farm"));
  EXPECT_EQ(Saves::Hammer().Value(), 6);
  EXPECT_THAT(ButtonIds(), ElementsAre(1, 2));  // the player may try again
  EXPECT_THAT(BuildingEvents(), IsEmpty());
}

TEST_F(LocationScreenTest, ALaterStageHidesTheOneItReplacesAlsoWhenRebuiltFromTheFile) {
  // Eight hammers pay for stage 1 at 5 and stage 2 at 3, leaving none.
  Open(8);
  Choose(1);
  Screen->BuildEntities();
  // After the barn is built the buttons belong to stage 2, so id 0 now means the mill.
  Choose(0);
  Screen->BuildEntities();
  Game.World.Frames(1);
  EXPECT_THAT(Buildings(), ElementsAre("hut:Completed", "barn(hidden)", "mill:Build"));
  EXPECT_EQ(Saves::Hammer().Value(), 0);

  Close();
  Open(0);
  // A rebuilt screen shows finished buildings: the mill has Completed, where the purchase had set
  // Build. The barn must be hidden again from the stage's own list, as the record holds nothing
  // but stage and choice.
  EXPECT_THAT(Buildings(), ElementsAre("hut:Completed", "barn(hidden)", "mill:Completed"));
}

TEST_F(LocationScreenTest, EntriesThatMatchNothingAreSkippedWhenTheScreenIsRebuilt) {
  // The two entries that match nothing stand before {2, 0}, so the mill appears only if loading
  // carries on past them.
  Serializer::Save("farm", LocationSaveData{"farm", {{0, 0}, {1, 9}, {7, 0}, {2, 0}}});
  Open(0);
  // Stage 1's choice 9 and stage 7 do not exist: nothing placed for them; stage 2 hides nothing of 1.
  EXPECT_THAT(Buildings(), ElementsAre("hut:Completed", "mill:Completed"));
}

TEST_F(LocationScreenTest, TheLastStageCompletesTheLocationAndOffersTheNextOneAfterAFrame) {
  // Writing the record directly skips two purchases, and the 4 hammers held are exactly the price
  // of the last stage.
  Serializer::Save("farm", LocationSaveData{"farm", {{0, 0}, {1, 1}, {2, 0}}});
  Open(4);
  Choose(0);
  // Capturing starts after the choice, so the message found must come from building.
  LogCapture log;
  Screen->BuildEntities();
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "LocationComplete: show particle"));
  EXPECT_THAT(ButtonIds(), IsEmpty());
  EXPECT_FALSE(Part("Build").ActiveSelf());
  // The button must not appear within the call itself, which is why it is checked here and again
  // after the frames.
  EXPECT_FALSE(Part("NextLocation").ActiveSelf());
  Game.World.Frames(2);
  EXPECT_TRUE(Part("NextLocation").ActiveSelf());
  EXPECT_FALSE(Part("NextLevel").ActiveSelf());

  Close();
  // With 100 hammers in hand the price cannot be what holds the choices back; the location is
  // simply complete. Passing false says that no location follows.
  Open(100, false);  // the last location: back to the levels instead
  Game.World.Frames(2);
  EXPECT_FALSE(Part("NextLocation").ActiveSelf());
  EXPECT_TRUE(Part("NextLevel").ActiveSelf());
}

TEST_F(LocationScreenTest, AnUnreadableSaveFileStartsFromTheFreeFirstStageAndTheFirstPurchaseKeepsACopy) {
  {
    // The inner block closes the stream, so the text is on disk before the screen tries to read
    // it.
    std::ofstream damaged(Game.Folder.Path() / "farm.dat", std::ios::binary);
    damaged << "damaged";
  }
  Open(5);
  EXPECT_THAT(Buildings(), ElementsAre("hut:Completed"));
  Choose(1);
  Screen->BuildEntities();
  EXPECT_EQ(Saved(), (LocationSaveData{"farm", {{0, 0}, {1, 1}}}));
  std::size_t copies = 0;
  // The comparison adds 1 for each matching name and 0 otherwise. Exactly one copy is expected, so
  // the damaged file is neither lost nor copied twice.
  for (const auto& entry : std::filesystem::directory_iterator(Game.Folder.Path()))
    copies += entry.path().string().find("farm.dat.unreadable-") != std::string::npos;
  EXPECT_EQ(copies, 1u);
}

TEST_F(LocationScreenTest, AFailedSaveKeepsTheBuildingLogsOnceAndTheNextPurchaseSavesEverything) {
  Open(12);
  // A folder in the file's place: the save cannot replace it.
  const auto blocker = Game.Folder.Path() / "farm.dat";
  // Done after opening, so the screen loaded normally and only the saving is blocked. The inner
  // folder keeps the blocking one from being empty, as an empty folder might be removed or
  // replaced.
  std::filesystem::create_directories(blocker / "in-the-way");
  Choose(1);
  LogCapture log;
  Screen->BuildEntities();
  // The match is against the whole list of errors, so a second message would fail the test.
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Location farm could not be saved")));
  // The purchase stands in memory although nothing reached the disk: the record includes the barn,
  // and 12 hammers less 5 leaves 7.
  EXPECT_EQ(Screen->SaveData(), (LocationSaveData{"farm", {{0, 0}, {1, 1}}}));
  EXPECT_EQ(Saves::Hammer().Value(), 7);
  EXPECT_THAT(Buildings(), ElementsAre("hut:Completed", "barn:Build"));

  std::filesystem::remove_all(blocker);
  Choose(0);
  Screen->BuildEntities();
  // The whole record is written on each save and not just the newest entry, so the barn from the
  // failed attempt reaches the file together with the mill.
  EXPECT_EQ(Saved(), (LocationSaveData{"farm", {{0, 0}, {1, 1}, {2, 0}}}));
}

}  // namespace
