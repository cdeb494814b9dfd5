// Curves and animator controllers written as content: every curve form evaluates as it says, faulty
// curves and controllers are errors at the JSON path of the member at fault (never silently
// reordered or dropped), a controller file is shared by the animators that name it, and an animator
// moves its node's scale, rotation and alpha and gives the rest values back.
#include "platform/content/ContentLibrary.h"
#include "platform/content/SceneTypes.h"
#include "platform/ui/AnimationContent.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTypes.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;
using ::testing::HasSubstr;

namespace {

// Common setup for the tests below. It holds a content library whose files are written from
// strings, and a world to attach loaded scenes to. LoadAnimated tests a controller through an
// Animator in a scene, while CurveFaults reads a controller file directly and looks at one track
// of it.
class AnimationContentTest : public ::testing::Test {
 protected:
  // The library is built with the registry while that is still empty, and the scene and UI types
  // are added afterwards. This works because no file is loaded before the body has run, so keep
  // the registrations ahead of any load.
  AnimationContentTest() : library("content", registry) {
    RegisterSceneTypes(registry);
    RegisterUiTypes(registry);
  }

  /// A scene whose root has an Animator with `controller` (JSON) and a CanvasGroup.
  LoadResult<std::unique_ptr<SceneNode>> LoadAnimated(const std::string& controller, bool canvasGroup = true) {
    // The controller text is pasted in as it stands, so a caller passes either an object or a path
    // with its own quotes. The optional CanvasGroup comes before the Animator, which makes the
    // Animator component 1 with the group and component 0 without it. Error pointers in later
    // tests depend on that order.
    library.SetFileText("scene.json", R"({"root": {"name": "Thing", "components": [)" +
                                          std::string(canvasGroup ? R"({"type": "CanvasGroup"}, )" : "") +
                                          R"({"type": "Animator", "_controller": )" + controller + "}]}}");
    return library.LoadScene("scene.json", world);
  }

  /// Reads `curve` (JSON) as a state's only track; the errors' "pointer: message", or the curve.
  std::vector<std::string> CurveFaults(const std::string& curve, AnimationCurve* read = nullptr) {
    // Every call writes to the same path, so a loop over cases relies on the next GetAsset reading
    // the newest text. The file has one layer, one state and one track, which is why fixed
    // pointers and zero indexes fit it.
    library.SetFileText("animators/c.json", R"({"type": "AnimatorController", "_layers": [{"_states": [
        {"_name": "S", "_tracks": {"scale": )" + curve +
                                                "}}]}]}");
    auto loaded = library.GetAsset<AnimatorControllerAsset>("animators/c.json");
    // The curve is copied out only if the load succeeded. After a failure the caller's curve is
    // left as it was, so the faults have to be looked at before the curve is used.
    if (loaded && read != nullptr) *read = loaded.Value->Controller()->Layers()[0].States[0].Tracks[0].Curve;
    return Faults(loaded.Errors);
  }

  // Joins place and wording into one string, so a single comparison fails if either the pointer or
  // the message is wrong.
  static std::vector<std::string> Faults(const std::vector<ContentError>& errors) {
    std::vector<std::string> faults;
    for (const auto& error : errors) faults.push_back(error.Pointer + ": " + error.Message);
    return faults;
  }

  // Declaration order matters here: the library's initializer takes the registry, so the registry
  // has to come first. The world is last and is therefore destroyed before both.
  Registry registry;
  ContentLibrary library;
  TestWorld world;
};

TEST_F(AnimationContentTest, EveryCurveFormEvaluatesAsWritten) {
  struct Case {
    const char* Json;
    std::vector<std::pair<float, float>> Samples;  // time, value
  };
  // Ease-in is t squared and ease-out is 1 - (1 - t) squared, so t = 0.5 gives 0.25 and 0.75.
  // Ease-in-out at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. With end points the same shape is
  // stretched: ease-in from (0, 0) to (2, 4) is halfway at time 1 and gives 0.25 * 4 = 1. Samples
  // outside the keys expect the nearest end value.
  const std::vector<Case> cases = {
      {R"("linear")", {{0, 0}, {0.25f, 0.25f}, {1, 1}, {2, 1}}},
      {R"("ease-in")", {{0, 0}, {0.5f, 0.25f}, {1, 1}}},
      {R"("ease-out")", {{0, 0}, {0.5f, 0.75f}, {1, 1}}},
      {R"("ease-in-out")", {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {1, 1}}},
      {R"({"shape": "linear", "from": [1, 10], "to": [3, 20]})", {{0, 10}, {2, 15}, {3, 20}, {9, 20}}},
      {R"({"shape": "ease-in", "to": [2, 4]})", {{1, 1}, {2, 4}}},  // from (0, 0) by default
      // A list of [time, value] pairs is a polyline through them.
      {R"([[0, 0], [0.5, 1], [1, 0]])", {{0.25f, 0.5f}, {0.5f, 1}, {0.75f, 0.5f}, {1, 0}}},
      {R"([[0, 7]])", {{-1, 7}, {0, 7}, {5, 7}}},
      // Given tangents are kept: flat ends make the smooth step.
      {R"([[0, 0, 0, 0], {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}])", {{0.25f, 0.15625f}}},
      {R"([{"time": 0, "value": 2}, {"time": 2, "value": 0}])", {{1, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Json);
    AnimationCurve curve;
    // This must stop the test rather than just record a failure, since a curve that did not load
    // would leave an empty one to be sampled.
    ASSERT_THAT(CurveFaults(c.Json, &curve), ::testing::IsEmpty());
    for (const auto& [time, value] : c.Samples) EXPECT_NEAR(curve.Evaluate(time), value, 1e-5f) << "at " << time;
  }
}

TEST_F(AnimationContentTest, FaultyCurvesAreErrorsAtTheirKey) {
  // The pointer to the single track that CurveFaults writes. A case adds the key index or the
  // member name to it, or nothing if the curve as a whole is at fault.
  const std::string at = "/_layers/0/_states/0/_tracks/scale";
  struct Case {
    const char* Json;
    std::string Fault;
  };
  // Key positions count from 0 and the later key of a bad pair is blamed. In the first case time
  // 0.5 follows time 1, so the pointer ends in /2 and the message names keys 2 and 1.
  const std::vector<Case> cases = {
      {R"([[0, 0], [1, 1], [0.5, 2]])",
       at + "/2: key 2 (time 0.5) comes before key 1 (time 1): keys are listed in time order"},
      {R"([[0, 0], [0.5, 1], [0.5, 2]])", at + "/2: key 2 has the same time (0.5) as key 1"},
      {R"([])", at + ": a curve needs at least one key"},
      {R"([[0, 0, 1]])", at + "/0: a key is [time, value] or [time, value, inTangent, outTangent], found 3 numbers"},
      {R"([{"time": 0}])", at + "/0: a key needs a \"time\" and a \"value\""},
      {R"([{"time": 0, "value": 1, "slope": 2}])",
       at + "/0/slope: unknown key member \"slope\" (time, value, inTangent, outTangent)"},
      {R"([[0, "one"]])", at + "/0: expected a number, found string"},
      {R"("bounce")",
       at + ": \"bounce\" is not a curve shape (\"linear\", \"ease-in\", \"ease-out\", \"ease-in-out\")"},
      {R"({"shape": "linear", "from": [1, 0], "to": [1, 1]})",
       at + "/to: the curve ends at time 1, not after its start at 1"},
      {R"({"from": [0, 0], "to": [1, 1]})", at + ": a shaped curve needs a \"shape\""},
      {R"({"shape": "linear", "over": 2})", at + "/over: unknown curve member \"over\" (shape, from, to)"},
      {R"(3)", at + ": expected a curve: a shape name, {\"shape\", \"from\", \"to\"} or a list of keys, found number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Json);
    // ElementsAre with one entry also demands that nothing else is reported, so one mistake may
    // not cause a trail of follow-on errors.
    EXPECT_THAT(CurveFaults(c.Json), ::testing::ElementsAre(c.Fault));
  }
}

TEST_F(AnimationContentTest, FaultyControllersAreErrorsAtTheMemberAtFault) {
  // Wraps the layers in an otherwise complete controller file and returns its errors. It also
  // checks for each case that a result with errors carries no asset, so a half-read controller
  // can't reach an animator.
  const auto faults = [&](const std::string& layers) {
    library.SetFileText("animators/bad.json",
                        R"({"type": "AnimatorController", "_name": "Bad", "_layers": )" + layers + "}");
    auto loaded = library.GetAsset<AnimatorControllerAsset>("animators/bad.json");
    EXPECT_FALSE(loaded) << "a faulty controller loads nothing";
    return Faults(loaded.Errors);
  };
  // Two sound states shared by the transition cases, so that the transition or default state under
  // test is what is wrong.
  const std::string states = R"("_states": [{"_name": "A"}, {"_name": "B"}])";
  struct Case {
    std::string Layers;
    std::string Fault;
  };
  // Messages name the layer by index and by name. Most cases leave out the layer name and so
  // expect (""), while the duplicate-state case names its layer and expects ("Base"). In the first
  // case the first transition is sound, which shows that the pointer carries the faulty one's own
  // index, 1.
  const std::vector<Case> cases = {
      {"[{" + states + R"(, "_transitions": [{"_from": "A", "_to": "B", "_trigger": "Go"},
                                              {"_from": "A", "_to": "Nowhere", "_trigger": "Go"}]}])",
       "/_layers/0/_transitions/1/_to: layer 0 (\"\"), transition 1: to-state \"Nowhere\" does not exist"},
      {"[{" + states + R"(, "_transitions": [{"_from": "Gone", "_to": "B", "_trigger": "Go"}]}])",
       "/_layers/0/_transitions/0/_from: layer 0 (\"\"), transition 0: from-state \"Gone\" does not exist"},
      {"[{" + states + R"(, "_transitions": [{"_from": "A", "_to": "B"}]}])",
       "/_layers/0/_transitions/0: layer 0 (\"\"), transition 0: needs a trigger or an exit time"},
      {"[{" + states + R"(, "_transitions": [{"_from": "A", "_to": "B", "_exitTime": -1}]}])",
       "/_layers/0/_transitions/0/_exitTime: layer 0 (\"\"), transition 0: exit time -1 is not a time"},
      {"[{" + states + R"(, "_defaultState": "C"}])",
       "/_layers/0/_defaultState: layer 0 (\"\"): default state \"C\" does not exist"},
      {R"([{"_name": "Base", "_states": [{"_name": "A"}, {"_name": "A"}]}])",
       "/_layers/0/_states/1/_name: layer 0 (\"Base\"): state \"A\" is defined twice"},
      {R"([{"_states": [{"_name": "A", "_length": -2}]}])",
       "/_layers/0/_states/0/_length: layer 0 (\"\"): state \"A\" has length -2"},
      {R"([{"_states": [{"_name": "A", "_tracks": {"colour": "linear"}}]}])",
       "/_layers/0/_states/0/_tracks/colour: an animator cannot animate \"colour\" (scale, scaleX, scaleY, rotation, "
       "alpha)"},
      {"[{" + states + R"(, "_transitions": [{"_fromAnyState": true, "_from": "A", "_to": "B", "_trigger": "Go"}]}])",
       "/_layers/0/_transitions/0/_from: a transition from any state names no \"_from\""},
      {"[{" + states +
           R"(, "_transitions": [{"_from": "A", "_to": "B", "_trigger": "Go", "_canTransitionToSelf": false}]}])",
       "/_layers/0/_transitions/0/_canTransitionToSelf: only a transition from any state can lead to its own state"},
      {"[]", "/_layers: a controller needs at least one layer"},
      {R"([{"_name": "Empty"}])", "/_layers/0: layer 0 has no state: a layer needs at least one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Layers);
    // Contains is looser than the ElementsAre used for curves: the expected fault must be there,
    // but others may stand beside it.
    EXPECT_THAT(faults(c.Layers), ::testing::Contains(c.Fault));
  }
}

TEST_F(AnimationContentTest, AControllerFileIsSharedAndRunsItsTransitions) {
  // "Spare" is declared but used by no transition, so it can only be known through the "_triggers"
  // list. "Pop" plays 0.5 s of content at speed 2 and leaves at exit time 1, which is one full
  // play, or 0.25 s of world time.
  library.SetFileText("animators/pop.json", R"({"type": "AnimatorController", "_name": "Pop", "_triggers": ["Spare"],
    "_layers": [{"_name": "Base", "_defaultState": "Idle", "_states": [
        {"_name": "Idle"},
        {"_name": "Pop", "_length": 0.5, "_speed": 2, "_tracks": {"scale": [[0, 0], [0.5, 1]]}},
        {"_name": "Done", "_loop": true}],
      "_transitions": [{"_fromAnyState": true, "_to": "Pop", "_trigger": "Build", "_canTransitionToSelf": false},
                       {"_from": "Pop", "_to": "Done", "_exitTime": 1}]}]})");
  library.SetFileText("two.json", R"({"root": {"name": "Root", "children": [
      {"name": "A", "components": [{"type": "Animator", "_controller": "animators/pop.json"}]},
      {"name": "B", "components": [{"type": "Animator", "_controller": "animators/pop.json"}]}]}})");
  auto loaded = library.LoadScene("two.json", world);
  // GoogleTest evaluates the streamed message only when the assertion fails, so front() is not
  // called on an empty error list.
  ASSERT_TRUE(loaded.Ok()) << loaded.Errors.front().ToString();
  SceneNode& root = world.Attach(std::move(loaded.Value));
  auto* a = root.Find("A")->GetComponent<Animator>();
  auto* b = root.Find("B")->GetComponent<Animator>();
  ASSERT_NE(a->Controller(), nullptr);
  EXPECT_EQ(a->Controller(), b->Controller()) << "one controller for every animator naming the file";
  EXPECT_EQ(a->Controller()->Name(), "Pop");
  EXPECT_GE(a->Controller()->TriggerId("Spare"), 0) << "declared triggers are known";
  EXPECT_EQ(a->CurrentStateName(), "Idle");

  // Only the first animator gets the trigger. The second must stay in "Idle" although both use the
  // same controller object, so current state and triggers belong to the animator and not to the
  // controller.
  a->SetTrigger("Build");
  world.Frames(1);
  EXPECT_EQ(a->CurrentStateName(), "Pop");
  EXPECT_EQ(b->CurrentStateName(), "Idle");
  world.RunFor(0.3);  // the state runs at twice its speed: 0.25 s is its whole length
  EXPECT_EQ(a->CurrentStateName(), "Done");
}

TEST_F(AnimationContentTest, TheAnimatorMovesItsNodeAndGivesTheRestValuesBack) {
  // "Rest" has no tracks, "Wobble" drives scale, rotation and alpha, and "Wide" drives scaleX
  // alone. Moving between them shows which properties are released when the new state does not
  // animate them.
  auto loaded = LoadAnimated(R"({"type": "AnimatorController", "_layers": [{"_states": [
      {"_name": "Rest"},
      {"_name": "Wobble", "_length": 1, "_tracks": {"scale": [[0, 2], [1, 4]], "rotation": [[0, 30]],
                                                    "alpha": [[0, 0.25]]}},
      {"_name": "Wide", "_length": 1, "_tracks": {"scaleX": [[0, 3]]}}],
    "_transitions": [{"_fromAnyState": true, "_to": "Wobble", "_trigger": "Go"},
                     {"_fromAnyState": true, "_to": "Wide", "_trigger": "Widen"},
                     {"_fromAnyState": true, "_to": "Rest", "_trigger": "Stop"}]}]})");
  ASSERT_TRUE(loaded.Ok()) << loaded.Errors.front().ToString();
  SceneNode& node = world.Attach(std::move(loaded.Value));
  UiRect& rect = UiRect::Of(node);
  // The rest values differ from the defaults and, for scale, between x and y. A reset to 1 or a
  // mix-up of the axes would therefore show in the checks below.
  rect.SetLocalScale({1.5f, 0.5f, 1});
  rect.SetLocalRotationZ(10);
  auto& group = *node.GetComponent<CanvasGroup>();
  group.SetAlpha(0.75f);
  auto& animator = *node.GetComponent<Animator>();

  animator.SetTrigger("Go");
  animator.Advance(0.5);  // enters Wobble at time 0
  // The first Advance only enters "Wobble", and this one brings it to 0.5 s. Scale is then halfway
  // from 2 to 4, so x and y are 3 and z keeps its 1. The one-key tracks are constant at 30 and
  // 0.25.
  animator.Advance(0.5);
  EXPECT_EQ(rect.LocalScale(), (Vector3{3, 3, 1}));
  EXPECT_FLOAT_EQ(rect.LocalEulerAngles().z, 30);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);

  animator.SetTrigger("Widen");
  // Entering "Wide" sets x to 3 and has to release what "Wobble" was driving: y returns to 0.5,
  // rotation to 10 and alpha to 0.75.
  animator.Advance(0.1);
  EXPECT_EQ(rect.LocalScale(), (Vector3{3, 0.5f, 1})) << "x animated, y back at rest";
  EXPECT_FLOAT_EQ(rect.LocalEulerAngles().z, 10);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.75f);

  animator.SetTrigger("Stop");
  animator.Advance(0.1);
  EXPECT_EQ(rect.LocalScale(), (Vector3{1.5f, 0.5f, 1}));
}

TEST_F(AnimationContentTest, ANewAnimatorShowsItsDefaultStateInTheFrameItAppears) {
  auto loaded = LoadAnimated(R"({"type": "AnimatorController", "_layers": [{"_defaultState": "Unplaced", "_states": [
      {"_name": "Unplaced", "_tracks": {"scale": [[0, 0]]}}, {"_name": "Placed"}],
    "_transitions": [{"_fromAnyState": true, "_to": "Placed", "_trigger": "Place"}]}]})");
  ASSERT_TRUE(loaded.Ok()) << loaded.Errors.front().ToString();
  SceneNode& node = world.Attach(std::move(loaded.Value));
  // The trigger is set before any frame has run. The scale must already be 0 from "Unplaced",
  // while the move to "Placed" has to wait for an update.
  node.GetComponent<Animator>()->SetTrigger("Place");
  EXPECT_EQ(UiRect::Of(node).LocalScale().x, 0.0f) << "drawn this frame: not at full size before the trigger acts";
  // "Placed" has no tracks, so the scale returns to its rest value of 1. That value has to be the
  // one from before the default state wrote its 0.
  world.Frames(2);
  EXPECT_EQ(UiRect::Of(node).LocalScale().x, 1.0f);
}

TEST_F(AnimationContentTest, AlphaTracksNeedACanvasGroupOnTheNode) {
  const std::string controller = R"({"type": "AnimatorController", "_layers": [{"_states": [
      {"_name": "Fade", "_tracks": {"alpha": "linear"}}]}]})";
  // Without the group the Animator is component 0. The error points at that component and not into
  // the controller, because the same controller loads once the node has a CanvasGroup.
  auto without = LoadAnimated(controller, false);
  ASSERT_FALSE(without.Ok());
  EXPECT_EQ(without.Errors.front().Pointer, "/root/components/0");
  EXPECT_THAT(without.Errors.front().Message,
              HasSubstr("state \"Fade\" animates \"alpha\", which needs a CanvasGroup"));
  EXPECT_TRUE(LoadAnimated(controller, true).Ok());
}

TEST_F(AnimationContentTest, AnAnimatorNamingAFaultyOrMissingControllerIsAnError) {
  // The inner quotes make this a JSON string, so it is read as a path to a controller file. No
  // file was set under that path.
  auto missing = LoadAnimated(R"("animators/none.json")");
  ASSERT_FALSE(missing.Ok());
  EXPECT_THAT(missing.Errors.front().ToString(), HasSubstr("asset \"animators/none.json\" cannot be loaded"));
  // For a controller written inline, the pointer continues from the scene file through
  // "_controller" into the layer. The index is 1 because LoadAnimated puts the CanvasGroup first.
  auto inlineFaulty = LoadAnimated(
      R"({"type": "AnimatorController", "_layers": [{"_states": [{"_name": "A"}], "_defaultState": "B"}]})");
  ASSERT_FALSE(inlineFaulty.Ok());
  EXPECT_EQ(inlineFaulty.Errors.front().Pointer, "/root/components/1/_controller/_layers/0/_defaultState");
}

}  // namespace
