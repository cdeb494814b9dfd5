/*
 * Drives the sound system through its public calls, the saved settings and the advert hooks, then
 * reads the pool and music sources directly to see the effect. Values saved before Init show what
 * the system picks up at the start; values changed later show what it listens for. Time moves only
 * through World.Frames, given a number of frames and the length of each in seconds, so clip ends
 * and fade steps fall at known moments.
 */
#include "core/GameSystem.h"
#include "platform/scene/Log.h"
#include "services/AdvertisingAdapter.h"
#include "tests/ui/SoundTestScene.h"

#include <gtest/gtest.h>

#include <set>

using namespace Vexalo;
using Vexalo::Testing::SoundTestScene;

TEST(SoundSystem, SwitchOffBlocksSoundsAndMusicUntilSwitchedOn) {
  SoundTestScene scene;
  // Saved before Init, so the system has to read the stored switch and not just react to changes.
  Saves::SoundSetting().SetValue(0);
  scene.Sound->Init();
  EXPECT_FALSE(scene.Music->IsPlaying());
  scene.Sound->PlaySound(SoundEvent::Win);
  EXPECT_EQ(scene.Busy(), 0);

  Saves::SoundSetting().SetValue(1);
  EXPECT_TRUE(scene.Music->IsPlaying());
  scene.Sound->PlaySound(SoundEvent::Win);
  // One busy source, not two: the sound asked for while the switch was off was not kept for later.
  EXPECT_EQ(scene.Busy(), 1);
}

TEST(SoundSystem, SwitchingOffPausesTheMusicButLetsPlayingSoundsFinish) {
  SoundTestScene scene;
  scene.Sound->Init();
  scene.Sound->PlaySound(SoundEvent::Win);
  scene.World.Frames(1, 0.25);
  Saves::SoundSetting().SetValue(0);
  EXPECT_FALSE(scene.Music->IsPlaying());
  EXPECT_TRUE(scene.Music->IsPaused());
  EXPECT_EQ(scene.Busy(), 1);
  // This quarter second passes while the music is paused, so its time must stay at 0.25 s and not
  // reach 0.5 s.
  scene.World.Frames(1, 0.25);
  Saves::SoundSetting().SetValue(1);
  EXPECT_TRUE(scene.Music->IsPlaying());
  EXPECT_NEAR(scene.Music->Time(), 0.25, 1e-9) << "the music resumes where it was paused";
}

TEST(SoundSystem, FullPoolDropsTheSoundAndAFinishedSourceIsReused) {
  SoundTestScene scene(2);
  scene.Sound->Init();
  Engine::LogCapture log;
  scene.Sound->PlaySound(SoundEvent::Win);  // 1 s, source 0
  scene.World.Frames(1, 0.5);
  scene.Sound->PlaySound(SoundEvent::Win);  // 1 s, source 1
  scene.Sound->PlaySound(SoundEvent::Win);  // dropped
  EXPECT_EQ(scene.Busy(), 2);
  scene.World.Frames(1, 0.25);
  EXPECT_EQ(scene.Busy(), 2) << "the dropped sound did not restart a busy source";
  EXPECT_TRUE(log.Lines().empty()) << "a dropped sound is not logged";

  scene.World.Frames(1, 0.5);  // source 0 has finished (1.25 s), source 1 plays until 1.5 s
  // Started at 0 s, the 1 s clip is over by 1.25 s. Had the dropped sound restarted this source at
  // 0.5 s, it would still play until 1.5 s.
  EXPECT_FALSE(scene.Pool[0]->IsPlaying());
  EXPECT_NE(scene.Pool[0]->Clip(), nullptr) << "still holds its clip until the next sound frees it";
  scene.Sound->PlaySound(SoundEvent::CoinsAdd);
  EXPECT_EQ(scene.Pool[0]->Clip()->Name(), "coins");
  EXPECT_EQ(scene.Pool[1]->Clip()->Name(), "win");
  EXPECT_EQ(scene.Busy(), 2);
}

TEST(SoundSystem, FreedSourcesGiveUpTheirClips) {
  SoundTestScene scene(3);
  scene.Sound->Init();
  scene.Sound->PlaySound(SoundEvent::CoinsAdd);  // 0.3 s
  scene.Sound->PlaySound(SoundEvent::Win);       // 1 s
  // Half a second ends the 0.3 s clip but not the 1 s one, leaving exactly one finished source to
  // reuse.
  scene.World.Frames(1, 0.5);
  scene.Sound->PlaySound(SoundEvent::Win);
  // Source 0 had ended: it is released and takes the new sound; source 2 stays empty.
  EXPECT_EQ(scene.Pool[0]->Clip()->Name(), "win");
  EXPECT_TRUE(scene.Pool[0]->IsPlaying());
  EXPECT_EQ(scene.Pool[2]->Clip(), nullptr);
}

TEST(SoundSystem, PlaysAVariantWithItsVolumeAndAPitchInItsRange) {
  SoundTestScene scene(1);
  scene.Sound->Init();
  std::set<std::string> seen;
  for (int i = 0; i < 40; ++i) {
    // The pool has a single source, so it must be freed first or the next sound would be dropped.
    scene.Pool[0]->Stop();
    scene.Sound->PlaySound(SoundEvent::Mistake);
    ASSERT_TRUE(scene.Pool[0]->IsPlaying());
    seen.insert(scene.Pool[0]->Clip()->Name());
    EXPECT_FLOAT_EQ(scene.Pool[0]->Volume(), 0.6f);
    EXPECT_GE(scene.Pool[0]->Pitch(), 0.8f);
    EXPECT_LE(scene.Pool[0]->Pitch(), 1.2f);
  }
  // If both variants are equally likely, forty draws miss one of them with a chance of 2 × 0.5^40,
  // about one in 550 billion.
  EXPECT_EQ(seen, (std::set<std::string>{"mistakeA", "mistakeB"}));
}

TEST(SoundSystem, UnknownEventIsLoggedAndAnEmptyListPlaysNothing) {
  SoundTestScene scene;
  scene.Sound->Init();
  Engine::LogCapture log;
  scene.Sound->PlaySound(SoundEvent::Applause);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"SoundEvent Applause doesn't exist"});
  // Cleared so that the next check sees only what the Button event logs.
  log.Clear();
  scene.Sound->PlaySound(SoundEvent::Button);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(scene.Busy(), 0);
}

TEST(SoundSystem, CoinsSoundPlaysOnlyWhenTheBalanceRises) {
  SoundTestScene scene(4);
  Saves::SoftCurrency().SetValue(10);
  scene.Sound->Init();
  auto coinsPlaying = [&] {
    int n = 0;
    // The clip is read only for a playing source, since a source not yet used has a null clip.
    for (auto* source : scene.Pool) n += source->IsPlaying() && source->Clip()->Name() == "coins";
    return n;
  };
  Saves::SoftCurrency().SetValue(15);
  // Exactly one also shows that Init took the stored 10 as its starting balance without a sound.
  EXPECT_EQ(coinsPlaying(), 1);
  // Lets the 0.3 s coins clip end, so the counts below start from zero.
  scene.World.Frames(1, 0.5);
  Saves::SoftCurrency().SetValue(12);
  EXPECT_EQ(coinsPlaying(), 0);
  Saves::SoftCurrency().SetValue(12);
  EXPECT_EQ(coinsPlaying(), 0);
  Saves::SoftCurrency().SetValue(13);  // rises from 12, the last balance seen, not from 15
  EXPECT_EQ(coinsPlaying(), 1);
}

TEST(SoundSystem, AdvertStopsSoundAndMusicAndClosingResumesTheMusic) {
  SoundTestScene scene;
  {
    Engine::LogCapture quiet;  // the game system logs that no advertising module is registered
    GameSystem::Instance().Init(std::make_shared<GameSettings>());
  }
  AdvertisingAdapter* ads = GameSystem::Instance().AdvertisingAdapter();
  ASSERT_NE(ads, nullptr);
  scene.Sound->Init();
  ASSERT_TRUE(ads->OnShowAds && ads->OnCloseAds);
  scene.Sound->PlaySound(SoundEvent::Win);
  ASSERT_TRUE(scene.Music->IsPlaying());

  ads->OnShowAds();
  EXPECT_FALSE(scene.Music->IsPlaying());
  EXPECT_EQ(scene.Busy(), 0);
  // Time passing during the advert must not bring the music back; only the closing hook does.
  scene.World.Frames(1, 2.0);
  EXPECT_FALSE(scene.Music->IsPlaying());
  ads->OnCloseAds();
  EXPECT_TRUE(scene.Music->IsPlaying());

  // With the switch off, closing the advert leaves the music paused.
  ads->OnShowAds();
  Saves::SoundSetting().SetValue(0);
  ads->OnCloseAds();
  EXPECT_FALSE(scene.Music->IsPlaying());
}

TEST(SoundSystem, DestroyedSystemLeavesTheAdvertHooksEmpty) {
  {
    Engine::LogCapture quiet;
    GameSystem::Instance().Init(std::make_shared<GameSettings>());
  }
  AdvertisingAdapter* ads = GameSystem::Instance().AdvertisingAdapter();
  {
    // The inner scope destroys the sound system while the adapter lives on in the game system. A
    // hook left set would then call into a destroyed object.
    SoundTestScene scene;
    scene.Sound->Init();
    EXPECT_TRUE(ads->OnShowAds);
  }
  EXPECT_FALSE(ads->OnShowAds);
  EXPECT_FALSE(ads->OnCloseAds);
}

TEST(SoundSystem, SecondFadeStartsFromWhereTheFirstWasAbandoned) {
  SoundTestScene scene(1, 0.5f, 1.0f, 0.0f);
  scene.Sound->Init();
  // Sets the frame time before the fade, because the fade's first step runs inside the call and
  // uses it: 0.125 s of 0.5 s is a quarter of the way from 1 to 0, giving 0.75.
  scene.World.Frames(1, 0.125);  // frame time 0.125 s (exact in binary)
  scene.Sound->MusicFadeIn();    // towards 0; the first step runs at once
  EXPECT_FLOAT_EQ(scene.Music->Volume(), 0.75f);
  scene.World.Frames(1, 0.125);
  EXPECT_FLOAT_EQ(scene.Music->Volume(), 0.5f);

  scene.Sound->MusicFadeOut();  // towards 1, from 0.5
  // The new fade spreads the remaining 0.5 over the full fade time, so each step adds 0.5 × 0.125
  // / 0.5 = 0.125. The volume goes 0.625, 0.75, 0.875, 1.
  EXPECT_FLOAT_EQ(scene.Music->Volume(), 0.625f);
  scene.World.Frames(1, 0.125);
  EXPECT_FLOAT_EQ(scene.Music->Volume(), 0.75f);
  scene.World.Frames(2, 0.125);
  EXPECT_FLOAT_EQ(scene.Music->Volume(), 1.0f);
  scene.World.Frames(4, 0.125);
  EXPECT_FLOAT_EQ(scene.Music->Volume(), 1.0f) << "the abandoned fade did not carry on";
  EXPECT_EQ(scene.Sound->RunningRoutineCount(), 0u);
}

TEST(SoundSystem, FadeChangesTheVolumeOfStoppedMusicToo) {
  SoundTestScene scene(1, 0.0f, 1.0f, 0.3f);
  Saves::SoundSetting().SetValue(0);
  scene.Sound->Init();
  scene.World.Frames(1);
  scene.Sound->MusicFadeIn();  // a fade time of 0 reaches the target in its first step
  EXPECT_FLOAT_EQ(scene.Music->Volume(), 0.3f);
  scene.World.Frames(2);
  EXPECT_FLOAT_EQ(scene.Music->Volume(), 0.3f);
  EXPECT_FALSE(scene.Music->IsPlaying());
}

TEST(SoundSystem, SecondSystemRemovesItsOwnNode) {
  SoundTestScene scene;
  Engine::SceneNode& other = scene.World.CreateNode("Other");
  other.AddComponent<SoundSystem>();
  EXPECT_EQ(SoundSystem::Instance(), scene.Sound);
  // The extra node is gone once this frame ends, so the reference to it must not be used
  // afterwards.
  scene.World.Frames(1);
  EXPECT_EQ(scene.World.Find("Other"), nullptr);
  EXPECT_EQ(SoundSystem::Instance(), scene.Sound);
}

TEST(SoundSystem, DestroyedAfterSavesWasDetachedItLetsGoQuietly) {
  SoundTestScene scene;
  scene.Sound->Init();
  // Reverses the scene's usual order, in which the world goes before Saves is detached. The
  // scene's own teardown detaches once more, so a repeated Detach has to be harmless.
  Saves::Detach();  // the store went first: its listeners are gone with it
  EXPECT_NO_THROW(scene.World.DestroyImmediate(scene.Sound->Node()));
}
