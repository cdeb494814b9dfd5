/*
 * Tests how an AudioSource starts, pauses, loops and ends its clip, and how the headless backend
 * keeps a voice's position. No sound is made: a scene holds a single source, the test world is
 * moved on by frames of a chosen length, and the source is then asked for its state and time. The
 * clips are silent, since only their length matters. The last test leaves out the scene and drives
 * the backend with a clock of its own.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// A silent clip of `seconds` at 1000 frames a second.
AudioClipPtr Clip(double seconds) {
  // The vector is filled with zeros, one for each millisecond. Zero seconds gives a clip without
  // frames, which one test relies on.
  return std::make_shared<AudioClip>("test", 1000, 1, std::vector<float>(static_cast<std::size_t>(seconds * 1000)));
}

// World must be declared before Source: members are initialised in that order, and Source is made
// from World.
struct SourceScene {
  Testing::TestWorld World;
  AudioSource* Source = &World.CreateNode("Speaker").AddComponent<AudioSource>();
};

}  // namespace

TEST(AudioSource, IsBusyExactlyWhileItsClipPlays) {
  SourceScene scene;
  scene.Source->SetClip(Clip(0.5));
  scene.Source->Play();
  EXPECT_TRUE(scene.Source->IsPlaying());
  // 0.125 has an exact binary form, so four frames add up to exactly 0.5 and the end can be tested
  // without a margin.
  scene.World.Frames(3, 0.125);  // 0.375 s
  EXPECT_TRUE(scene.Source->IsPlaying());
  scene.World.Frames(1, 0.125);  // 0.5 s: the clip has ended
  EXPECT_FALSE(scene.Source->IsPlaying());
}

TEST(AudioSource, PitchShortensOrLengthensThePlay) {
  // A one-second clip takes 1 / pitch seconds: 0.5 at pitch 2 and 2 at pitch 0.5. Each case looks
  // shortly before and shortly after that moment.
  for (const auto& [pitch, busyAt, doneAt] : {std::tuple{2.0f, 0.49, 0.51}, std::tuple{0.5f, 1.9, 2.1}}) {
    SourceScene scene;
    scene.Source->SetClip(Clip(1.0));
    scene.Source->SetPitch(pitch);
    scene.Source->Play();
    scene.World.Frames(1, busyAt);
    EXPECT_TRUE(scene.Source->IsPlaying()) << pitch;
    scene.World.Frames(1, doneAt - busyAt);
    EXPECT_FALSE(scene.Source->IsPlaying()) << pitch;
  }
}

TEST(AudioSource, PauseKeepsThePositionAndPlayResumesIt) {
  SourceScene scene;
  scene.Source->SetClip(Clip(1.0));
  scene.Source->Play();
  scene.World.Frames(1, 0.4);
  scene.Source->Pause();
  EXPECT_FALSE(scene.Source->IsPlaying());
  EXPECT_TRUE(scene.Source->IsPaused());
  // This wait is longer than the clip, so a position that still moved during the pause would show.
  scene.World.Frames(1, 5.0);
  EXPECT_NEAR(scene.Source->Time(), 0.4, 1e-9);
  scene.Source->Play();
  EXPECT_TRUE(scene.Source->IsPlaying());
  scene.World.Frames(1, 0.5);
  EXPECT_TRUE(scene.Source->IsPlaying());
  // Resuming adds 0.5 to the kept 0.4. A restart would give 0.5 here.
  EXPECT_NEAR(scene.Source->Time(), 0.9, 1e-9);
  scene.World.Frames(1, 0.2);
  EXPECT_FALSE(scene.Source->IsPlaying());
}

TEST(AudioSource, PlayOnAPlayingSourceRestartsAndStopEnds) {
  SourceScene scene;
  scene.Source->SetClip(Clip(1.0));
  scene.Source->Play();
  scene.World.Frames(1, 0.8);
  scene.Source->Play();
  // Without the restart, 1.6 seconds would have passed and the one-second clip would be over.
  scene.World.Frames(1, 0.8);
  EXPECT_TRUE(scene.Source->IsPlaying());
  scene.Source->Stop();
  EXPECT_FALSE(scene.Source->IsPlaying());
  EXPECT_FALSE(scene.Source->IsPaused());
}

TEST(AudioSource, LoopingClipPlaysOnAndWrapsItsPosition) {
  SourceScene scene;
  scene.Source->SetClip(Clip(1.0));
  scene.Source->SetLoop(true);
  scene.Source->Play();
  scene.World.Frames(1, 3.25);
  EXPECT_TRUE(scene.Source->IsPlaying());
  // After 3.25 seconds, three full rounds are dropped and 0.25 is left.
  EXPECT_NEAR(scene.Source->Time(), 0.25, 1e-9);
}

TEST(AudioSource, KeepsPlayingWhileGameTimeIsFrozen) {
  // Like a sound device, audio follows real time: code that wants silence pauses its sources.
  SourceScene scene;
  scene.Source->SetClip(Clip(1.0));
  scene.Source->Play();
  scene.World.GetTime().SetTimeScale(0);
  scene.World.Frames(1, 1.5);
  EXPECT_FALSE(scene.Source->IsPlaying());
}

TEST(AudioSource, DisablingOrReplacingTheClipStopsIt) {
  SourceScene scene;
  scene.Source->SetClip(Clip(1.0));
  scene.Source->Play();
  scene.Source->SetEnabled(false);
  // Enabling the source again does not bring back the play that disabling ended; it takes a new
  // call to Play.
  scene.Source->SetEnabled(true);
  EXPECT_FALSE(scene.Source->IsPlaying());

  scene.Source->Play();
  scene.Source->SetClip(Clip(2.0));
  EXPECT_FALSE(scene.Source->IsPlaying());
  scene.Source->Play();
  // 1.5 seconds lies past the end of the old clip but within the new one, so this shows which clip
  // is playing.
  scene.World.Frames(1, 1.5);
  EXPECT_TRUE(scene.Source->IsPlaying());
}

TEST(AudioSource, NothingPlaysWithoutAClipOrAnEmptyOne) {
  SourceScene scene;
  scene.Source->Play();
  EXPECT_FALSE(scene.Source->IsPlaying());
  scene.Source->SetClip(Clip(0.0));
  scene.Source->Play();
  EXPECT_FALSE(scene.Source->IsPlaying());
}

TEST(AudioSource, ClampsVolumeAndPitch) {
  SourceScene scene;
  scene.Source->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(scene.Source->Volume(), 1.0f);
  scene.Source->SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(scene.Source->Volume(), 0.0f);
  scene.Source->SetPitch(0.0f);
  EXPECT_FLOAT_EQ(scene.Source->Pitch(), VoiceSettings::MinPitch);
  scene.Source->SetPitch(100.0f);
  EXPECT_FLOAT_EQ(scene.Source->Pitch(), VoiceSettings::MaxPitch);
}

TEST(HeadlessAudioBackend, PitchChangeTakesEffectFromThatMoment) {
  double now = 0;
  HeadlessAudioBackend backend([&now] { return now; });
  const VoiceId voice = backend.Start(Clip(1.0), VoiceSettings{});
  now = 0.5;
  backend.Apply(voice, VoiceSettings{1.0f, 0.5f, false});
  // Had the new pitch been applied to the whole play, the position would be 1.4 * 0.5 = 0.7.
  now = 1.4;  // 0.5 + 0.9 * 0.5 = 0.95
  EXPECT_NEAR(backend.Position(voice), 0.95, 1e-9);
  EXPECT_TRUE(backend.IsPlaying(voice));
  // Now 0.5 + 1.1 * 0.5 = 1.05, which is past the end of the one-second clip.
  now = 1.6;
  EXPECT_FALSE(backend.IsActive(voice));
}
