/*
 * Runs one particle component through simulated frames and checks its counts, ages, motion and
 * state flags. Each test prepares settings, adds the effect to a node in its own world through
 * AddEffect, creates particles with Emit or by rate and bursts, then advances time with Frames or
 * RunFor. GetParticles copies particles into the test's array and SetParticles writes edited ones
 * back. Expected times have to allow for the one frame AddEffect has already run.
 */
#include "platform/ui/ParticleEffect.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

using namespace Engine;
using namespace Engine::Testing;

namespace {

// An effect that emits nothing by itself: particles come from Emit.
ParticleEffect::Settings Quiet(float lifetime) {
  ParticleEffect::Settings settings;
  settings.PlayOnAwake = false;
  settings.EmissionRate = 0.0f;
  // Equal ends leave no random spread, so a test can work out the frame in which a particle ends.
  settings.StartLifetime = {lifetime, lifetime};
  // At zero speed a particle stays where it was emitted, so any movement comes from the test's own
  // edits or from gravity.
  settings.StartSpeed = {0.0f, 0.0f};
  return settings;
}

ParticleEffect& AddEffect(TestWorld& world, const ParticleEffect::Settings& settings) {
  auto& effect = world.CreateNode("Fx").AddComponent<ParticleEffect>(settings);
  world.Frames(1);  // the component's Start; from here each frame simulates it
  return effect;
}

}  // namespace

TEST(ParticleEffect, ParticlesLiveExactlyTheirLifetime) {
  // Frame counts at 60 frames a second; 0.3 and 0.1 are not exact in binary.
  const struct {
    float Lifetime;
    int Frames;
  } cases[] = {{0.5f, 30}, {0.3f, 18}, {0.1f, 6}, {1.0f, 60}, {2.0f, 120}};
  for (const auto& c : cases) {
    TestWorld world;
    auto& effect = AddEffect(world, Quiet(c.Lifetime));
    effect.Emit(1);
    // One frame short of its lifetime the particle must still be there: 0.3 s is 18 frames, so it
    // is counted after 17 and gone after the 18th. Summing float steps of 1/60 can leave a tiny
    // remainder on either side of zero, which could shift the end by a frame.
    world.Frames(c.Frames - 1);
    EXPECT_EQ(effect.ParticleCount(), 1u) << c.Lifetime;
    world.Frames(1);
    EXPECT_EQ(effect.ParticleCount(), 0u) << c.Lifetime;
  }
}

TEST(ParticleEffect, RemainingLifetimeCountsDownOnGameTime) {
  TestWorld world;
  auto& effect = AddEffect(world, Quiet(1.0f));
  effect.Emit(1);
  world.Frames(15);
  std::array<Particle, 50> buffer{};
  ASSERT_EQ(effect.GetParticles(buffer), 1u);
  // 15 frames are 0.25 s, so 1.0 - 0.25 = 0.75 s remain.
  EXPECT_NEAR(buffer[0].RemainingLifetime, 0.75f, 1e-5);
  EXPECT_FLOAT_EQ(buffer[0].StartLifetime, 1.0f);

  // With a time scale of zero, frames go on but game time does not. At normal speed 100 frames are
  // about 1.67 s, longer than the 0.75 s left, and the particle would be gone.
  world.GetTime().SetTimeScale(0.0f);
  world.Frames(100);
  ASSERT_EQ(effect.GetParticles(buffer), 1u);
  EXPECT_NEAR(buffer[0].RemainingLifetime, 0.75f, 1e-5);
}

TEST(ParticleEffect, BufferRoundTripEndsAndMovesParticles) {
  TestWorld world;
  auto& effect = AddEffect(world, Quiet(5.0f));
  effect.Emit(3);
  std::array<Particle, 50> buffer{};
  const std::size_t count = effect.GetParticles(buffer);
  ASSERT_EQ(count, 3u);

  buffer[0].Position = {4.0f, 5.0f, 0.0f};
  buffer[1].RemainingLifetime = 0.0f;  // ended by the caller
  // A particle written back with no lifetime left is dropped in this call, without waiting for a
  // frame: 3 become 2.
  effect.SetParticles(buffer, count);
  EXPECT_EQ(effect.ParticleCount(), 2u);

  world.Frames(1);
  std::array<Particle, 50> after{};
  ASSERT_EQ(effect.GetParticles(after), 2u);
  // Removing the second particle leaves the first in its place, and with zero speed the position
  // written by hand survives the frame.
  EXPECT_EQ(after[0].Position, (Vector3{4.0f, 5.0f, 0.0f}));
  // The survivors keep ageing from where they were.
  EXPECT_NEAR(after[1].RemainingLifetime, 5.0f - 1.0f / 60.0f, 1e-5);
}

TEST(ParticleEffect, ReadingPartOfTheParticlesLeavesTheRestAlone) {
  TestWorld world;
  auto& effect = AddEffect(world, Quiet(5.0f));
  effect.Emit(5);
  std::array<Particle, 2> small{};
  ASSERT_EQ(effect.GetParticles(small), 2u);
  small[0].RemainingLifetime = -1.0f;
  // Only the first two particles are written back, one of them ended, so 5 - 1 = 4 remain.
  // Treating the buffer as the whole set would leave 1.
  effect.SetParticles(small, 2);
  EXPECT_EQ(effect.ParticleCount(), 4u);
}

TEST(ParticleEffect, EmitsAtItsRateForOneCycleThenStops) {
  // A lifetime of 10 s outlasts the first two counts, so they equal the number emitted so far.
  ParticleEffect::Settings settings = Quiet(10.0f);
  settings.PlayOnAwake = true;
  settings.EmissionRate = 10.0f;
  settings.Duration = 1.0f;
  settings.Looping = false;
  TestWorld world;
  auto& effect = AddEffect(world, settings);
  EXPECT_TRUE(effect.IsEmitting());
  world.RunFor(0.5 - 1.0 / 60.0);  // half a second since the first frame
  EXPECT_EQ(effect.ParticleCount(), 5u);
  // About 1.5 s have now passed, but emission ended with the 1 s cycle: 10 per second for 1 s
  // gives 10, not 15.
  world.RunFor(1.0);
  EXPECT_EQ(effect.ParticleCount(), 10u);
  EXPECT_FALSE(effect.IsEmitting());
  EXPECT_TRUE(effect.IsPlaying());  // its particles still show
  // The last particle was emitted by about 1 s and ends by about 11 s; the clock now stands near
  // 11.5 s. Only then does IsPlaying turn false.
  world.RunFor(10.0);
  EXPECT_EQ(effect.ParticleCount(), 0u);
  EXPECT_FALSE(effect.IsPlaying());
}

TEST(ParticleEffect, BurstsFireOncePerCycle) {
  ParticleEffect::Settings settings = Quiet(10.0f);
  // Each entry is a time within the cycle and a count, so one full cycle adds 5 + 2 = 7.
  settings.Bursts = {{0.0f, 5}, {0.25f, 2}};
  settings.Duration = 0.5f;
  TestWorld world;
  auto& effect = AddEffect(world, settings);
  // Quiet turns PlayOnAwake off, so the cycle has to be started by hand.
  effect.Play();
  world.Frames(1);
  EXPECT_EQ(effect.ParticleCount(), 5u);
  world.RunFor(0.4);
  EXPECT_EQ(effect.ParticleCount(), 7u);
  // The clock reaches about 0.92 s. The second cycle began at 0.5 s and its later burst came at
  // 0.75 s, giving 7 + 7 = 14; a third cycle would begin at 1.0 s.
  world.RunFor(0.5);  // the second cycle
  EXPECT_EQ(effect.ParticleCount(), 14u);
  effect.Stop();
  // Stop makes IsPlaying false at once even with 14 particles alive, whereas an effect whose cycle
  // runs out stays playing until its last particle ends.
  EXPECT_FALSE(effect.IsPlaying());
  world.RunFor(1.0);
  EXPECT_EQ(effect.ParticleCount(), 14u);  // stopping ends emission, not the particles
}

TEST(ParticleEffect, MaxParticlesCapsEveryWayOfAddingThem) {
  ParticleEffect::Settings settings = Quiet(10.0f);
  settings.MaxParticles = 10;
  TestWorld world;
  auto& effect = AddEffect(world, settings);
  effect.Emit(100);
  EXPECT_EQ(effect.ParticleCount(), 10u);
  std::array<Particle, 12> buffer{};
  const std::size_t count = effect.GetParticles(buffer);
  // The loop covers all 12 entries, not just the 10 filled ones. Without a lifetime the two extra
  // entries would be dropped as ended, and the count would show nothing about the cap.
  for (auto& p : buffer) p.RemainingLifetime = 1.0f;
  effect.SetParticles(buffer, count + 2);
  EXPECT_EQ(effect.ParticleCount(), 10u);
}

TEST(ParticleEffect, SameSeedGivesTheSameParticles) {
  ParticleEffect::Settings settings;
  settings.Shape = ParticleEffect::EmissionShape::Circle;
  settings.Radius = 2.0f;
  settings.StartSpeed = {1.0f, 3.0f};
  settings.StartSize = {0.5f, 1.5f};
  settings.EmissionRate = 30.0f;
  const auto run = [&](std::uint64_t seed) {
    TestWorld world;
    // Seeding comes before the effect is added, so that no random number is drawn from an unseeded
    // generator.
    world.GetRandom().Seed(seed);
    auto& effect = AddEffect(world, settings);
    // 30 frames at 30 particles per second give about 15, well within the buffer of 50.
    world.Frames(30);
    std::array<Particle, 50> buffer{};
    const std::size_t count = effect.GetParticles(buffer);
    return std::vector<Particle>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
  };
  const auto first = run(7);
  EXPECT_GE(first.size(), 10u);
  EXPECT_EQ(first, run(7));
  EXPECT_NE(first, run(8));
  for (const Particle& p : first) {
    EXPECT_GE(p.StartSize, 0.5f);
    EXPECT_LE(p.StartSize, 1.5f);
  }
}

TEST(ParticleEffect, CircleEmitsInsideTheDiscMovingOutwards) {
  ParticleEffect::Settings settings = Quiet(10.0f);
  settings.Shape = ParticleEffect::EmissionShape::Circle;
  settings.Radius = 2.0f;
  settings.StartSpeed = {1.0f, 1.0f};
  TestWorld world;
  auto& effect = AddEffect(world, settings);
  // The emitter is moved before Emit because the start positions are taken around it.
  effect.SetEmitterPosition({10.0f, 20.0f, 0.0f});
  effect.Emit(40);
  std::array<Particle, 50> buffer{};
  ASSERT_EQ(effect.GetParticles(buffer), 40u);
  for (std::size_t i = 0; i < 40; ++i) {
    const Vector3 offset = buffer[i].Position - Vector3{10.0f, 20.0f, 0.0f};
    EXPECT_LE(offset.Magnitude(), 2.0f + 1e-5f);
    // No frame has run since Emit, so this is still the start speed.
    EXPECT_NEAR(buffer[i].Velocity.Magnitude(), 1.0f, 1e-5);
    // Outwards: the velocity points the way the offset does.
    EXPECT_GE(offset.x * buffer[i].Velocity.x + offset.y * buffer[i].Velocity.y, 0.0f);
  }
}

TEST(ParticleEffect, GravityAndLifetimeCurvesShapeTheMotion) {
  ParticleEffect::Settings settings = Quiet(1.0f);
  settings.Gravity = {0.0f, -8.0f, 0.0f};
  settings.SizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
  settings.AlphaOverLifetime = AnimationCurve::Linear(0, 1, 1, 0.5f);
  TestWorld world;
  auto& effect = AddEffect(world, settings);
  effect.Emit(1);
  // Two long steps make the order of integration visible: moving before accelerating would end at
  // -0.5 instead of -1.5.
  world.Frames(1, 0.25);
  world.Frames(1, 0.25);
  std::array<Particle, 1> buffer{};
  ASSERT_EQ(effect.GetParticles(buffer), 1u);
  // Velocity first, then position: -2 then -4 units per second over two quarter seconds.
  EXPECT_FLOAT_EQ(buffer[0].Velocity.y, -4.0f);
  EXPECT_FLOAT_EQ(buffer[0].Position.y, -1.5f);
  // At 0.5 s of a 1 s lifetime both curves are read halfway: size between 1 and 0 is 0.5, alpha
  // between 1 and 0.5 is 0.75.
  EXPECT_FLOAT_EQ(buffer[0].Size, 0.5f);
  EXPECT_FLOAT_EQ(buffer[0].Color.a, 0.75f);
}

TEST(ParticleEffect, DisablingClearsAndEnablingPlaysAgain) {
  ParticleEffect::Settings settings = Quiet(5.0f);
  settings.PlayOnAwake = true;
  settings.EmissionRate = 60.0f;
  TestWorld world;
  auto& effect = AddEffect(world, settings);
  world.Frames(10);
  EXPECT_GT(effect.ParticleCount(), 0u);
  // Clearing happens inside SetActive, so the checks need no frame in between.
  effect.Node().SetActive(false);
  EXPECT_EQ(effect.ParticleCount(), 0u);
  EXPECT_FALSE(effect.IsPlaying());
  effect.Node().SetActive(true);
  EXPECT_TRUE(effect.IsEmitting());
}

TEST(ParticleEffect, DamagedSettingsAreBroughtIntoRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ParticleEffect::Settings settings;
  settings.Duration = nan;
  settings.StartLifetime = {-1.0f, nan};
  settings.EmissionRate = std::numeric_limits<float>::infinity();
  settings.MaxParticles = 1 << 30;
  settings.Bursts = {{0.0f, -4}, {nan, 3}};
  TestWorld world;
  auto& effect = AddEffect(world, settings);
  const auto& s = effect.GetSettings();
  // NaN fails every ordered comparison, so a plain clamp can let it through; here it ends up as
  // the smallest duration.
  EXPECT_FLOAT_EQ(s.Duration, ParticleEffect::MinDuration);
  EXPECT_FLOAT_EQ(s.StartLifetime.Min, 0.0f);
  EXPECT_FLOAT_EQ(s.StartLifetime.Max, 0.0f);
  // An infinite rate becomes zero rather than some largest rate.
  EXPECT_FLOAT_EQ(s.EmissionRate, 0.0f);
  EXPECT_EQ(s.MaxParticles, ParticleEffect::MaxParticlesLimit);
  // Bursts with a negative count or a NaN time are removed, not adjusted.
  EXPECT_TRUE(s.Bursts.empty());
  world.Frames(5);  // nothing to emit, nothing breaks
  EXPECT_EQ(effect.ParticleCount(), 0u);
}
