// The celebration effects: coins steered into the coin counter (and left alone without one), the
// icon's pop and its easing back, an effect fitted to its container, the additive tint, and the
// developer toggle on the E key.
#include "core/CoinsCounter.h"
#include "map/ParticleSystemGoalFX.h"
#include "map/ScaleParticle.h"
#include "map/SpritesAdditiveFX.h"
#include "map/TestFX.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "tests/services/AdTestGame.h"
#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace Vexalo;
using Engine::Testing::TestWorld;

namespace {

/// An effect that neither emits nor moves its particles by itself, so only the goal moves them.
Engine::ParticleEffect& StillEffect(Engine::SceneNode& node) {
  Engine::ParticleEffect::Settings settings;
  // With automatic play off and an emission rate of zero, the particles present are those a test
  // puts in through SetParticles.
  settings.PlayOnAwake = false;
  settings.EmissionRate = 0.0f;
  return node.AddComponent<Engine::ParticleEffect>(settings);
}

// Start and remaining lifetime are equal, so the particle begins at age zero. That matters because
// the pull towards the icon grows with age.
Engine::Particle At(Engine::Vector3 position, float lifetime = 1.0f) {
  Engine::Particle particle;
  particle.Position = position;
  particle.StartLifetime = lifetime;
  particle.RemainingLifetime = lifetime;
  return particle;
}

/// A world with the coin effect and, on request, a coin counter (over saves in a fresh folder).
struct GoalScene {
  // The order matters: the save store is attached and the UI installed before the counter is
  // built, and the counter exists before the frame in which the goal looks for it. The icon's
  // rectangle is fetched without being added, so it has to come with the node once the UI is
  // installed.
  explicit GoalScene(bool withCounter) {
    Saves::Attach(store);
    Engine::InstallUi(world);
    if (withCounter) {
      Engine::SceneNode& counter = world.CreateNode("Counter");
      Engine::SceneNode& icon = counter.CreateChild("Icon");
      Icon = icon.GetComponent<Engine::UiRect>();
      // Places the icon 500 units from its parent (a 3-4-5 triangle), which leaves a coin a long
      // way to travel.
      Icon->SetLocalPosition({300.0f, 400.0f, 0.0f});
      counter.AddComponent<CoinsCounter>().Configure(&counter.AddComponent<Engine::TextLabel>(), Icon);
    }
    Engine::SceneNode& fx = world.CreateNode("CoinsFx");
    Effect = &StillEffect(fx);
    Goal = &fx.AddComponent<ParticleSystemGoalFX>();
    Goal->Configure(Effect);
    world.Frames(1);  // Start finds the counter
  }
  /// The one particle's position, or nothing once it has ended.
  std::optional<Engine::Vector3> Position() const {
    // One slot is enough because the tests put in a single particle. A count of zero means it has
    // ended, which callers see as an empty optional.
    std::array<Engine::Particle, 1> one{};
    if (Effect->GetParticles(one) == 0) return std::nullopt;
    return one[0].Position;
  }

  // The body runs before the members are destroyed, so the saves are detached while the store
  // still exists.
  ~GoalScene() { Saves::Detach(); }
  // A copy would detach the saves a second time, and its raw pointers would still refer to the
  // first scene's world.
  GoalScene(const GoalScene&) = delete;
  GoalScene& operator=(const GoalScene&) = delete;

  // Declaration order matters: the store's path comes from the folder, so the folder is built
  // first. Destruction runs the other way, world first and folder last. The pointers below refer
  // to objects that the world owns.
  Vexalo::Testing::TempFolder folder;
  Engine::PreferenceStore store{folder.Path() / "preferences.json"};
  TestWorld world;
  Engine::UiRect* Icon = nullptr;
  Engine::ParticleEffect* Effect = nullptr;
  ParticleSystemGoalFX* Goal = nullptr;
};

TEST(ParticleSystemGoalFX, WithoutACoinCounterTheParticlesAreLeftAlone) {
  GoalScene scene(false);
  EXPECT_EQ(scene.Goal->Target(), nullptr);
  const std::array<Engine::Particle, 1> start{At({10.0f, 20.0f, 0.0f})};
  scene.Effect->SetParticles(start, 1);
  // Twenty frames are about a third of a second, well within the particle's one second of life, so
  // it is still there to be measured.
  scene.world.Frames(20);
  ASSERT_TRUE(scene.Position());
  EXPECT_EQ(*scene.Position(), (Engine::Vector3{10.0f, 20.0f, 0.0f}));
}

TEST(ParticleSystemGoalFX, ParticlesCloseInOnTheIconFasterAsTheyAgeAndArriveThere) {
  GoalScene scene(true);
  ASSERT_NE(scene.Goal->Target(), nullptr);
  const Engine::Vector3 icon = scene.Icon->WorldPosition();
  const std::array<Engine::Particle, 1> start{At({0.0f, 0.0f, 0.0f}, 1.0f)};
  scene.Effect->SetParticles(start, 1);
  const auto distance = [&](Engine::Vector3 p) { return std::hypot(p.x - icon.x, p.y - icon.y); };
  float previous = distance({0.0f, 0.0f, 0.0f});
  // A negative value means that no step has been measured yet; the loop fills it in once, from the
  // first frame.
  float firstStep = -1.0f;
  // 120 frames are two seconds, twice the particle's lifetime. The limit ends the loop even if the
  // particle were never removed.
  for (int frame = 0; frame < 120 && scene.Position(); ++frame) {
    scene.world.Frames(1);
    if (!scene.Position()) break;
    const float now = distance(*scene.Position());
    // Equality is allowed, since a very young coin may move too little to show in a float.
    EXPECT_LE(now, previous);
    if (firstStep < 0.0f) firstStep = previous - now;
    previous = now;
  }
  EXPECT_LT(firstStep, 1.0f) << "a young coin hardly moves (t cubed)";
  // Here previous is the last distance seen while the particle was alive. Had it vanished in the
  // first frame, previous would still be the full starting distance and this check would fail.
  EXPECT_LT(previous, 1.0f) << "it was at the icon when it ended";
}

TEST(ParticleSystemGoalFX, AParticleSpawnedOnTheIconEndsAtOncePopsTheIconAndTheIconEasesBack) {
  GoalScene scene(true);
  const Engine::Vector3 icon = scene.Icon->WorldPosition();
  // The coin starts 0.2 units from the icon with five seconds to live, so if it is gone after one
  // frame, it ended by arriving and not by age.
  const std::array<Engine::Particle, 1> start{At({icon.x + 0.2f, icon.y, 0.0f}, 5.0f)};
  scene.Effect->SetParticles(start, 1);
  scene.world.Frames(1);
  EXPECT_FALSE(scene.Position()) << "the coin arrived";
  const float popped = scene.Icon->LocalScale().x;
  // Popped to 1.7 and eased back by 20 / 60 of the way in the same frame.
  const auto ease = static_cast<float>(ParticleSystemGoalFX::EaseRate * TestWorld::FrameTime);
  // With a pop of 1.7 and an ease of one third, the expected scale is 1 + 0.7 * 2/3, about 1.467.
  EXPECT_NEAR(popped, 1.0f + (ParticleSystemGoalFX::PopScale - 1.0f) * (1.0f - ease), 1e-4f);
  // About 15 more frames, each removing a third of what is left, shrink 0.467 to roughly 0.001,
  // well inside the tolerance of 0.01.
  scene.world.RunFor(0.25);
  EXPECT_NEAR(scene.Icon->LocalScale().x, 1.0f, 0.01f) << "back within a fraction of a second";
  // A second pop is needed because the first has nearly faded. Switching the node off must then
  // put the scale back to exactly 1 at once, with no frames left for easing.
  scene.Effect->SetParticles(start, 1);
  scene.world.Frames(1);
  scene.Goal->Node().SetActive(false);
  EXPECT_EQ(scene.Icon->LocalScale(), (Engine::Vector3{1.0f, 1.0f, 1.0f})) << "a stopped effect leaves no pop";
}

TEST(ScaleParticle, FitsTheEffectToItsContainerAndLiftsItByHalfItsHeight) {
  struct Case {
    Engine::Vector2 Size;
    Engine::Vector3 Scale;
    float Y;
  };
  // The expected scale is the size divided by 8 by 4, and the lift is half the height. A size of
  // 16 by 2 gives 2 and 0.5, with y at 1. The z scale of 3 and the x position of 5 must come
  // through unchanged.
  for (const Case& c : {Case{{8.0f, 4.0f}, {1.0f, 1.0f, 3.0f}, 2.0f}, Case{{16.0f, 2.0f}, {2.0f, 0.5f, 3.0f}, 1.0f}}) {
    TestWorld world;
    Engine::InstallUi(world);
    // The node is prepared while detached because the fitting happens on attaching: the results
    // are checked straight after Attach, with no frame run.
    auto node = world.CreateDetached("Fx");
    auto* rect = node->GetComponent<Engine::UiRect>();
    rect->SetSizeDelta(c.Size);
    rect->SetLocalScale({1.0f, 1.0f, 3.0f});
    rect->SetLocalPosition({5.0f, 0.0f, 0.0f});
    node->AddComponent<ScaleParticle>();
    world.Attach(std::move(node));
    EXPECT_EQ(rect->LocalScale(), c.Scale);
    EXPECT_EQ(rect->LocalPosition(), (Engine::Vector3{5.0f, c.Y, 0.0f}));
  }
}

TEST(SpritesAdditiveFX, GivesItsImageTheColourEveryFrame) {
  TestWorld world;
  Engine::SceneNode& node = world.CreateNode("Glow");
  auto& image = node.AddComponent<Engine::Image>();
  auto& fx = node.AddComponent<SpritesAdditive_FX>(Engine::Color{0.5f, 0.25f, 0.0f, 0.0f});
  // A second image without the effect shows that the tint stays with its own image and is not
  // shared.
  Engine::SceneNode& other = world.CreateNode("Other");
  auto& untouched = other.AddComponent<Engine::Image>();
  world.Frames(1);
  EXPECT_EQ(image.AdditiveColor(), (Engine::Color{0.5f, 0.25f, 0.0f, 0.0f}));
  fx.SetCol(Engine::Color{0.0f, 1.0f, 0.0f, 0.0f});  // as an animation moves it
  world.Frames(1);
  EXPECT_EQ(image.AdditiveColor(), (Engine::Color{0.0f, 1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(untouched.AdditiveColor(), Engine::Color::Clear());
}

TEST(TestFX, TheEKeySpawnsAndHidesOnlyInADevelopmentBuild) {
  // The same steps run in both kinds of build. Without the development flag the ghost must stay
  // visible and the animator in Idle, whether the key is down or up.
  for (bool development : {false, true}) {
    TestWorld world;
    world.SetDevelopmentBuild(development);
    Engine::Testing::InputDriver driver(world);
    Engine::SceneNode& node = world.CreateNode("Fx");
    auto& anim = node.AddComponent<Engine::Animator>();
    // The Spawn trigger leads to Shown and Hide leads to Idle, so the current state's name tells
    // which trigger was fired last.
    anim.SetController(std::make_shared<const Engine::AnimatorController>(
        "Fx", std::vector<Engine::AnimatorLayer>{{"Base",
                                                  {{"Idle", 1.0f, true, 1.0f, {}}, {"Shown", 1.0f, true, 1.0f, {}}},
                                                  "Idle",
                                                  {{true, "", "Shown", "Spawn"}, {true, "", "Idle", "Hide"}}}}));
    Engine::SceneNode& ghost = world.CreateNode("Ghost");
    node.AddComponent<Test_FX>().Configure(&anim, &ghost);
    driver.GetInput().SetKey(Engine::KeyCode::E, true);
    world.Frames(2);
    EXPECT_EQ(ghost.ActiveSelf(), !development);
    EXPECT_EQ(anim.CurrentStateName(), development ? "Shown" : "Idle");
    // Letting go of the key undoes the effect: the ghost returns and the animator goes back to
    // Idle. In the other build nothing had changed, so the same two checks hold for both.
    driver.GetInput().SetKey(Engine::KeyCode::E, false);
    world.Frames(2);
    EXPECT_TRUE(ghost.ActiveSelf());
    EXPECT_EQ(anim.CurrentStateName(), "Idle");
  }
}

}  // namespace
