// The hub and the mistake marker play their sounds and vibrations through the two systems.
#include "core/GameEvents.h"
#include "logic/UserMistakeMarker.h"
#include "platform/audio/AudioTypes.h"
#include "platform/content/ContentLibrary.h"
#include "platform/scene/Log.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Ui.h"
#include "tests/ui/SoundTestScene.h"
#include "ui/PlaySoundEventComponent.h"
#include "ui/SoundTypes.h"
#include "ui/VibrationSystem.h"

#include <gtest/gtest.h>

using namespace Vexalo;

namespace {

// Stands in for the device's vibration and keeps the requested types in order, repeats included.
class RecordingHaptics final : public Engine::Haptics {
 public:
  void Play(Engine::HapticType type) override { Played.push_back(type); }
  std::vector<Engine::HapticType> Played;
};

// The last argument, 0.2, is the minimum volume that the music fades to. Only Win and Mistake are
// given a vibration, so other events are expected to play sound alone.
struct FeedbackScene : Testing::SoundTestScene {
  FeedbackScene() : Testing::SoundTestScene(3, 0.5f, 1.0f, 0.2f) {
    Engine::InstallUi(World);
    Sound->Init();
    World.CreateNode("Vibration")
        .AddComponent<VibrationSystem>()
        .Configure({{SoundEvent::Win, Engine::HapticType::Success, 0.0f},
                    {SoundEvent::Mistake, Engine::HapticType::Failure, 0.0f}});
  }
  // Initialised after the base class, which holds the world, but before the constructor's body.
  // The recorder is therefore in the world by the time VibrationSystem is added. The world owns
  // it.
  RecordingHaptics& Haptics = World.AddSystem<RecordingHaptics>();

  // Names come in the order of the pool, not of playing, and a source that has finished is left
  // out. Tests should therefore ask soon after the sound was triggered.
  std::vector<std::string> Playing() const {
    std::vector<std::string> names;
    for (auto* source : Pool)
      if (source->IsPlaying()) names.push_back(source->Clip()->Name());
    return names;
  }
};

}  // namespace

// The test raises only the hub's event; sound and vibration must both follow from it without being
// called directly.
TEST(SoundFeedback, CompletedLevelFadesTheMusicAndPlaysTheWinSoundAndVibration) {
  FeedbackScene scene;
  auto& hub = scene.World.CreateNode("Hub").AddComponent<GameEvents>();
  hub.OnLevelComplete.Raise(std::make_shared<LevelInfo>());
  EXPECT_EQ(scene.Playing(), std::vector<std::string>{"win"});
  EXPECT_EQ(scene.Haptics.Played, std::vector{Engine::HapticType::Success});
  // 40 frames of 1/60 s are about 0.67 s, enough for the fade to reach its end.
  scene.World.Frames(40);
  EXPECT_FLOAT_EQ(scene.Music->Volume(), 0.2f) << "faded to the minimum volume";
}

TEST(SoundFeedback, SkippedLevelPlaysNothing) {
  FeedbackScene scene;
  auto& hub = scene.World.CreateNode("Hub").AddComponent<GameEvents>();
  auto info = std::make_shared<LevelInfo>();
  // The one difference from the completed level above, and it must silence both sound and
  // vibration.
  info->SkipLevel = true;
  hub.OnLevelComplete.Raise(info);
  EXPECT_TRUE(scene.Playing().empty());
  EXPECT_TRUE(scene.Haptics.Played.empty());
}

TEST(SoundFeedback, EachMistakeMarkerShowingPlaysTheMistakeSoundAndVibration) {
  FeedbackScene scene;
  auto& marker = scene.World.CreateNode("Marker").AddComponent<UserMistakeMarker>();
  // Gives the new marker a frame to go through its start hooks before it is shown.
  scene.World.Frames(1);
  marker.ShowMarker(Engine::Vector2{0, 0});
  marker.ShowMarker(Engine::Vector2{10, 10});  // a second mistake plays them again
  // Both sounds are still playing, so the second showing took another source and did not cut off
  // the first.
  EXPECT_EQ(scene.Playing().size(), 2u);
  // rfind with position 0 tests for a prefix: "mistake" may be followed by anything, so the clips
  // may have different names.
  for (const auto& name : scene.Playing()) EXPECT_EQ(name.rfind("mistake", 0), 0u) << name;
  // The outer parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_EQ(scene.Haptics.Played, (std::vector{Engine::HapticType::Failure, Engine::HapticType::Failure}));
}

TEST(SoundFeedback, PlaySoundEventComponentPlaysItsEvent) {
  FeedbackScene scene;
  auto& button = scene.World.CreateNode("Button").AddComponent<PlaySoundEventComponent>();
  button.SetSoundEvent(SoundEvent::CoinsAdd);
  button.PlaySoundEvent();
  EXPECT_EQ(scene.Playing(), std::vector<std::string>{"coins"});
}

TEST(SoundContent, ReadsASoundConfigWithThemeAndSynthesisedClips) {
  Engine::Registry registry;
  RegisterSoundTypes(registry);
  // The folder does not exist, so what is read can only come from the text set below.
  Engine::ContentLibrary library("/nonexistent-content", registry);
  library.SetFileText("sounds.json", R"({"type": "SoundConfig", "_sounds": {
      "Applause": [{"_audioClip": {"synth": "Applause", "seconds": 2}, "_volume": 0.5}],
      "Button": [{"_audioClip": {"synth": "Tone", "frequency": 880, "seconds": 0.1}, "_pitchMin": 0.9, "_pitchMax": 1.1}],
      "Win": []}})");
  const auto loaded = library.GetAsset<SoundConfig>("sounds.json");
  ASSERT_TRUE(loaded.Errors.empty()) << loaded.Errors.front().Message;
  const SoundConfig& config = *loaded.Value;
  ASSERT_EQ(config.Sounds().size(), 3u);
  const AudioClipConfig& applause = config.Sounds().at(SoundEvent::Applause).at(0);
  // The synthesised clip has the requested 2 seconds, to within a millisecond.
  EXPECT_NEAR(applause.AudioClip()->Length(), 2.0, 1e-3);
  EXPECT_FLOAT_EQ(applause.Volume(), 0.5f);
  EXPECT_FLOAT_EQ(config.Sounds().at(SoundEvent::Button).at(0).PitchMax(), 1.1f);
  // An event with an empty list keeps its entry, which is why the count above is 3 and not 2.
  EXPECT_TRUE(config.Sounds().at(SoundEvent::Win).empty());
}

// Each case has one mistake, and the error must point at the innermost value at fault: the event's
// key for an unknown event, the clip for a bad path or a wrong kind of value, and "seconds" or
// "synth" for a bad setting inside a clip.
TEST(SoundContent, BadEventsAndClipsAreErrorsAtTheirPaths) {
  Engine::Registry registry;
  RegisterSoundTypes(registry);
  Engine::ContentLibrary library("/nonexistent-content", registry);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"Victory": []})", "/_sounds/Victory"},
      {R"({"Win": [{"_audioClip": "../secret.wav"}]})", "/_sounds/Win/0/_audioClip"},
      {R"({"Win": [{"_audioClip": "sounds/missing.wav"}]})", "/_sounds/Win/0/_audioClip"},
      {R"({"Win": [{"_audioClip": "theme:../../etc/passwd"}]})", "/_sounds/Win/0/_audioClip"},
      {R"({"Win": [{"_audioClip": {"synth": "Applause", "seconds": 1e9}}]})", "/_sounds/Win/0/_audioClip/seconds"},
      {R"({"Win": [{"_audioClip": {"synth": "Trumpet"}}]})", "/_sounds/Win/0/_audioClip/synth"},
      {R"({"Win": [{"_audioClip": 7}]})", "/_sounds/Win/0/_audioClip"},
  };
  for (const auto& [sounds, pointer] : cases) {
    // The case's text becomes the value of "_sounds", so the pointers start with "/_sounds". The
    // same file name is used for each case, so the new text has to replace the old one.
    library.SetFileText("bad.json", R"({"type": "SoundConfig", "_sounds": )" + sounds + "}");
    const auto loaded = library.GetAsset<SoundConfig>("bad.json");
    // Must stop on a different count, because Errors[0] is read next.
    ASSERT_EQ(loaded.Errors.size(), 1u) << sounds;
    EXPECT_EQ(loaded.Errors[0].Pointer, pointer) << sounds << ": " << loaded.Errors[0].Message;
    // An error leaves no value at all, not a partly filled config.
    EXPECT_FALSE(loaded.Value) << sounds;
  }
}
