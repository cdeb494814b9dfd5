/*
 * Runs the vibration system and the two settings switches in a small test world and checks which
 * effects reach the haptics service, what is stored and which nodes show. Requests go through
 * PlayVibration, which looks an event up in the configured entries; a recording service keeps each
 * resulting effect in order, so a test can compare the whole list. The desktop test adds no
 * recorder and reads the log instead. The stored switches are shared state, so each test begins
 * with its own SoundTestSaves.
 */
#include "platform/scene/Log.h"
#include "platform/services/Haptics.h"
#include "tests/ui/SoundTestScene.h"
#include "ui/SoundButton.h"
#include "ui/VibrationButton.h"
#include "ui/VibrationSystem.h"

#include <gtest/gtest.h>

using namespace Vexalo;

namespace {

/// Haptics that remember what they were asked to play.
class RecordingHaptics final : public Engine::Haptics {
 public:
  void Play(Engine::HapticType type) override { Played.push_back(type); }
  std::vector<Engine::HapticType> Played;
};

// Member order matters: Haptics is a reference to a system that World creates, so World has to be
// declared before it. Saved comes first and is therefore destroyed last, after the world and its
// components.
struct VibrationScene {
  Testing::SoundTestSaves Saved;
  Engine::Testing::TestWorld World;
  RecordingHaptics& Haptics = World.AddSystem<RecordingHaptics>();
  VibrationSystem* Vibration = nullptr;
  VibrationScene() {
    Vibration = &World.CreateNode("Vibration").AddComponent<VibrationSystem>();
    // Mistake is listed twice with different effects, so a lookup that took the last match would
    // play HeavyImpact and fail the first test.
    Vibration->Configure({{SoundEvent::Mistake, Engine::HapticType::Failure, 0.0f},
                          {SoundEvent::Win, Engine::HapticType::Success, 0.0f},
                          {SoundEvent::Mistake, Engine::HapticType::HeavyImpact, 0.0f}});
  }
};

}  // namespace

TEST(VibrationSystem, PlaysTheFirstEntryForTheEvent) {
  VibrationScene scene;
  scene.Vibration->PlayVibration(SoundEvent::Mistake);
  scene.Vibration->PlayVibration(SoundEvent::Win);
  EXPECT_EQ(scene.Haptics.Played, (std::vector{Engine::HapticType::Failure, Engine::HapticType::Success}));
}

TEST(VibrationSystem, SwitchOffOrAnEventWithoutEntryPlaysNothing) {
  VibrationScene scene;
  // Applause has no entry in the configured list, and the switch has not been turned off yet, so
  // this call covers the missing entry alone.
  scene.Vibration->PlayVibration(SoundEvent::Applause);
  Saves::VibrationSetting().SetValue(0);
  EXPECT_FALSE(scene.Vibration->IsVibrationEnabled());
  scene.Vibration->PlayVibration(SoundEvent::Mistake);
  EXPECT_TRUE(scene.Haptics.Played.empty());
}

TEST(VibrationSystem, DesktopHapticsLogTheEffect) {
  Testing::SoundTestSaves saved;
  Engine::Testing::TestWorld world;
  auto& vibration = world.CreateNode("Vibration").AddComponent<VibrationSystem>();
  vibration.Configure({{SoundEvent::Win, Engine::HapticType::MediumImpact, 0.0f},
                       {SoundEvent::Mistake, Engine::HapticType::None, 0.0f}});
  Engine::LogCapture log;
  vibration.PlayVibration(SoundEvent::Win);
  vibration.PlayVibration(SoundEvent::Mistake);
  // Exactly one line is expected: the Mistake entry is found, but its effect None must log
  // nothing.
  EXPECT_EQ(log.Infos(), std::vector<std::string>{"Haptic: MediumImpact"});
}

TEST(VibrationSystem, SecondSystemRemovesItsOwnNode) {
  VibrationScene scene;
  scene.World.CreateNode("Other").AddComponent<VibrationSystem>();
  // The duplicate is looked for only after a frame has run, which leaves time for its node to be
  // removed.
  scene.World.Frames(1);
  EXPECT_EQ(scene.World.Find("Other"), nullptr);
  EXPECT_EQ(VibrationSystem::Instance(), scene.Vibration);
}

TEST(VibrationButton, OffNodeIsShownWhileVibrationIsOnUnlikeTheSoundButton) {
  Testing::SoundTestSaves saved;
  Engine::Testing::TestWorld world;
  Engine::SceneNode& panel = world.CreateNode("Settings");
  Engine::SceneNode& soundOff = panel.CreateChild("SoundOff");
  Engine::SceneNode& vibrationOff = panel.CreateChild("VibrationOff");
  auto& sound = panel.CreateChild("Sound").AddComponent<SoundButton>();
  auto& vibration = panel.CreateChild("Vibration").AddComponent<VibrationButton>();
  sound.SetOff(&soundOff);
  vibration.SetOff(&vibrationOff);
  world.Frames(1);  // both switches default to 1 (on)
  // The same stored value 1 gives opposite results: the sound switch hides its off node, the
  // vibration switch shows it.
  EXPECT_FALSE(soundOff.ActiveSelf());
  EXPECT_TRUE(vibrationOff.ActiveSelf());

  sound.OnClick();
  vibration.OnClick();
  EXPECT_EQ(Saves::SoundSetting().Value(), 0);
  EXPECT_EQ(Saves::VibrationSetting().Value(), 0);
  EXPECT_TRUE(soundOff.ActiveSelf());
  EXPECT_FALSE(vibrationOff.ActiveSelf());

  Saves::SoundSetting().SetValue(5);  // anything but 0 flips to 0
  // Sound goes from 5 to 0, while vibration, left at 0 by the first click, goes back to 1.
  sound.OnClick();
  vibration.OnClick();
  EXPECT_EQ(Saves::SoundSetting().Value(), 0);
  EXPECT_EQ(Saves::VibrationSetting().Value(), 1);
  EXPECT_TRUE(vibrationOff.ActiveSelf());
}
