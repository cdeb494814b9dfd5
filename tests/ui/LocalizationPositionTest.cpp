// The per-language offset of a UI element: added once before the first frame, for the language
// current then.
#include "tests/ui/DeviceTestScene.h"

#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "ui/LocalizationObjectPositionUpdater.h"

#include <gtest/gtest.h>

using namespace Vexalo;
using Vexalo::Testing::DeviceTestScene;

namespace {

// A label at {10, 20} with offsets for Spanish and German but none for English. The language is
// chosen before the updater is added, and no frame has run when the constructor ends.
struct PositionScene : DeviceTestScene {
  explicit PositionScene(const std::string& language) {
    Engine::InstallUi(World);
    Texts->SetTable("English", {});
    Texts->SetTable("Spanish", {});
    Texts->SetTable("German", {});
    Texts->SetCurrentLanguage(language);
    Label = &World.CreateNode("Label");
    Engine::UiRect::Of(*Label).SetAnchoredPosition({10, 20});
    Label->AddComponent<LocalizationObjectPositionUpdater>().Configure({{"Spanish", {5, -3}}, {"German", {-40, 0}}});
  }
  Engine::Vector2 Position() const { return Engine::UiRect::Of(*Label).AnchoredPosition(); }
  Engine::SceneNode* Label = nullptr;
};

}  // namespace

TEST(LocalizationPosition, TheCurrentLanguagesOffsetIsAddedOnceBeforeTheFirstFrame) {
  struct Case {
    const char* Language;
    Engine::Vector2 Expected;
  };
  // The offset is added to the position: 10 + 5 and 20 - 3 give {15, 17}. English has no entry and
  // stays put.
  for (const Case& c : {Case{"Spanish", {15, 17}}, Case{"German", {-30, 20}}, Case{"English", {10, 20}}}) {
    SCOPED_TRACE(c.Language);
    PositionScene scene(c.Language);
    EXPECT_EQ(scene.Position(), (Engine::Vector2{10, 20})) << "nothing moves before the first frame";
    // Three frames rather than one: an offset added per frame would end at x = 25 for Spanish.
    scene.World.Frames(3);
    EXPECT_EQ(scene.Position(), c.Expected);
  }
}

TEST(LocalizationPosition, ALaterLanguageChangeOrReenableDoesNotMoveItAgain) {
  PositionScene scene("Spanish");
  // The Spanish offset is spent here; adding German's -40 later would give x = -25.
  scene.World.Frames(1);
  scene.Texts->SetCurrentLanguage("German");
  scene.Label->SetActive(false);
  scene.Label->SetActive(true);
  scene.World.Frames(2);
  EXPECT_EQ(scene.Position(), (Engine::Vector2{15, 17}));
}
