// A game scene written as content: the hub, the panel stack and the level manager with two levels,
// loaded through the registry and played from the main menu to the no-more-levels panel.
#include "tests/core/GameTestScene.h"

#include "app/GameTypes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"
#include "platform/ui/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Vexalo;
using Modules::UI::PanelId;

namespace {

// Node references inside this text start below the root ("Canvas/MainMenu"), while the test's own
// lookups include the root's name ("Game/Canvas/MainMenu"). The three canvas panels begin
// inactive, so whichever one shows has been opened by the panel stack. The fourth panel is no
// child of the canvas: "#NoMoreLevels" names the entry under "templates" in this same text, and a
// node for it is looked for only at the end of the road.
constexpr const char* SceneJson = R"({
  "root": { "name": "Game", "children": [
    { "name": "Hub", "components": [{ "type": "GameEvents" }] },
    { "name": "Camera", "components": [{ "type": "Camera" }] },
    { "name": "Canvas",
      "components": [
        { "type": "Canvas", "_worldCamera": "Camera" },
        { "type": "UI", "_initPanelId": "MainMenu", "_canvasPanels": ["Canvas/MainMenu", "Canvas/GameScreen", "Canvas/LevelWin"],
          "_prefabPanels": ["#NoMoreLevels"] } ],
      "children": [
        { "name": "MainMenu", "active": false, "components": [{ "type": "Panel", "_panelId": "MainMenu" }],
          "children": [{ "name": "Play", "rect": { "anchoredPosition": [0, -200], "sizeDelta": [300, 120] },
            "components": [{ "type": "PlayLevelButton" }, { "type": "Image", "_sprite": {"shape": "RoundedRectangle", "color": "#33AA55"} },
                           { "type": "Button", "_onClick": [{ "node": "Canvas/MainMenu/Play", "type": "PlayLevelButton", "method": "OnClick" }] }] }] },
        { "name": "GameScreen", "active": false, "components": [{ "type": "Panel", "_panelId": "GameScreen" }],
          "children": [{ "name": "Counter", "components": [{ "type": "TextLabel" }, { "type": "LevelCounter", "_text": {"node": "Canvas/GameScreen/Counter"} }] }] },
        { "name": "LevelWin", "active": false, "components": [{ "type": "Panel", "_panelId": "LevelWin" }],
          "children": [{ "name": "Next", "components": [{ "type": "NextLevelButton" },
                         { "type": "Button", "_onClick": [{ "node": "Canvas/LevelWin/Next", "type": "NextLevelButton", "method": "OnClick" }] }] }] }
      ] },
    { "name": "Levels", "components": [{ "type": "LevelManager", "_camera": {"node": "Camera"}, "_levels": ["levels/one.json", "levels/two.json"] }] }
  ] },
  "templates": {
    "NoMoreLevels": { "components": [{ "type": "Panel", "_panelId": "NoMoreLevels" }] }
  }
})";

// Both levels of the road test name this one template, so they differ only in the data of their
// own files. Its root is called "Level", which is why the tests look for "Level/Question" at the
// top of the world and not below "Game".
constexpr const char* LevelTemplateJson = R"({
  "root": { "name": "Level",
    "components": [{ "type": "Canvas" }, { "type": "LevelComponent", "_canvas": {"node": ""}, "_levelQuestion": {"node": "Question"} }],
    "children": [{ "name": "Question", "components": [{ "type": "TextLabel", "_fontSize": 48 }] },
                 { "name": "Answer", "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 200] },
                   "components": [{ "type": "Image", "_sprite": {"emoji": "🍎"} }, { "type": "Button" }] }] }
})";

}  // namespace

// The order of the setup matters: the game's types are registered before any content that names
// them is loaded, and each text is stored under the same path by which the scene or a level refers
// to it. The test then goes round the loop twice, once for each level, using the real buttons, and
// only the winning itself is raised by hand.
TEST(GameContent, ASceneFileBuildsTheGameAndPlaysTheRoadOfItsLevels) {
  Vexalo::Testing::TempSaves saves;
  Engine::Testing::TestWorld world;
  Engine::InstallUi(world);
  Engine::Registry registry;
  RegisterGameTypes(registry);
  Engine::ContentLibrary library("content", registry);
  library.SetFileText("scene.json", SceneJson);
  library.SetFileText("levels/level.json", LevelTemplateJson);
  library.SetFileText("levels/one.json",
                      R"({"type": "Level", "_id": "one", "_levelComponent": "levels/level.json", "_target": "q1"})");
  library.SetFileText(
      "levels/two.json",
      R"({"type": "Level", "_id": "two", "_levelComponent": "levels/level.json", "_target": "q2", "_hints": ["h1", "h2"]})");

  // The streamed message is evaluated only when the assertion fails, so the front of the error
  // list is not read after a load without errors.
  auto scene = library.LoadScene("scene.json", world);
  ASSERT_TRUE(scene.Ok()) << scene.Errors.front().ToString();
  world.Attach(std::move(scene.Value));
  {
    // The capture lives only for this block, so log lines written by the later steps are not
    // swallowed by it.
    Engine::LogCapture quiet;  // no advertising module in this scene
    GameSystem::Instance().Init(std::make_shared<GameSettings>());
  }
  world.Frames(1);
  auto* ui = Modules::UI::UI::Instance();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->CurrentPanelId(), PanelId::MainMenu);

  world.Find("Game/Canvas/MainMenu/Play")->GetComponent<Engine::Button>()->Click();
  EXPECT_EQ(ui->CurrentPanelId(), PanelId::GameScreen);
  world.Frames(1);
  // The label counts from 1 while the saved number counts finished levels, so "Level 1" is the
  // level played with none finished.
  EXPECT_EQ(world.Find("Game/Canvas/GameScreen/Counter")->GetComponent<Engine::TextLabel>()->Text(), "Level 1");
  ASSERT_NE(world.Find("Level/Question"), nullptr);

  // Raising the event takes the place of solving the level, so the test does not depend on what
  // counts as a right answer in the template.
  GameEvents::Instance()->OnLevelWin.Raise();
  EXPECT_EQ(ui->CurrentPanelId(), PanelId::LevelWin);
  world.Find("Game/Canvas/LevelWin/Next")->GetComponent<Engine::Button>()->Click();
  EXPECT_EQ(ui->CurrentPanelId(), PanelId::GameScreen);
  // The saved number is read after the press on Next, so this holds whether the win or the press
  // stores it.
  EXPECT_EQ(Saves::LevelComplete().Value(), 1);

  // The second win uses up the two-entry level list, so this press on Next has no level to open.
  // The panel from the template must then exist under the canvas, and the saved number goes from 1
  // to 2.
  GameEvents::Instance()->OnLevelWin.Raise();
  world.Find("Game/Canvas/LevelWin/Next")->GetComponent<Engine::Button>()->Click();
  EXPECT_NE(world.Find("Game/Canvas/NoMoreLevels"), nullptr);
  EXPECT_EQ(Saves::LevelComplete().Value(), 2);
}

// The text holds two separate faults, a panel id of "Shop" and a pivot given as a word. Both must
// come back from one load, which shows that reading goes on after the first. Only the shared start
// of the path is checked, so the order of the two errors is left open.
TEST(GameContent, ContentErrorsInGameTypesNameTheFileAndPath) {
  Engine::Registry registry;
  RegisterGameTypes(registry);
  Engine::ContentLibrary library("content", registry);
  Engine::Testing::TestWorld world;
  Engine::InstallUi(world);
  library.SetFileText(
      "bad.json", R"({"root": {"components": [{"type": "UI", "_initPanelId": "Shop"}], "rect": {"pivot": "middle"}}})");
  auto result = library.LoadScene("bad.json", world);
  ASSERT_EQ(result.Errors.size(), 2u);
  EXPECT_THAT(result.Errors[0].ToString(), ::testing::StartsWith("content/bad.json: /root/"));
}

// The scene itself loads without errors although its level points at a broken template; the fault
// is looked for in the log only once the level is played.
TEST(GameContent, ALevelWhoseTemplateFailsToLoadIsReportedAndPlaysAsALevelWithoutOne) {
  Vexalo::Testing::TempSaves saves;
  Engine::Testing::TestWorld world;
  Engine::InstallUi(world);
  Engine::Registry registry;
  RegisterGameTypes(registry);
  Engine::ContentLibrary library("content", registry);
  library.SetFileText("levels/broken.json",
                      R"({"root": {"name": "Level", "components": [{"type": "NoSuchComponent"}]}})");
  library.SetFileText("levels/one.json",
                      R"({"type": "Level", "_id": "one", "_levelComponent": "levels/broken.json", "_target": "q"})");
  library.SetFileText("scene.json", R"({"root": {"name": "Game", "children": [
      {"name": "Hub", "components": [{"type": "GameEvents"}]},
      {"name": "Levels", "components": [{"type": "LevelManager", "_levels": ["levels/one.json"]}]}]}})");
  auto scene = library.LoadScene("scene.json", world);
  ASSERT_TRUE(scene.Ok()) << scene.Errors.front().ToString();
  world.Attach(std::move(scene.Value));
  world.Frames(1);
  // Declared before the connections, the counter is destroyed after them, so the handler's
  // reference to it stays valid for as long as the subscription is held.
  int starts = 0;
  Engine::Connections kept;
  kept.push_back(GameEvents::Instance()->OnLevelStart.Add([&](LevelInfoPtr) { ++starts; }));
  // Opened before the play event is raised, so that what loading the template logs during that
  // call is caught.
  Engine::LogCapture log;
  GameEvents::Instance()->OnPlayLevel.Raise();
  EXPECT_EQ(starts, 0);
  EXPECT_THAT(log.Errors(),
              ::testing::Contains(::testing::HasSubstr("content/levels/broken.json: /root/components/0")));
  EXPECT_THAT(log.Errors(), ::testing::Contains("one missing level prefab"));
  world.Frames(1);
  EXPECT_EQ(world.Find("Level"), nullptr) << "the empty stand-in is destroyed";
}
