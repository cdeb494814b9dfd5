// The gesture conditions: the rub latch, the two swipe comparisons, the cleared-picture threshold and
// the drawn-stroke latch.
#include "input/DirtImageDrawer.h"
#include "input/HorizontalSwipeObject.h"
#include "input/PersistentSwipe.h"
#include "input/RubArea.h"
#include "input/SwipeDrawChecker.h"
#include "logic/ClearWindowConfition.h"
#include "logic/DrawSwipeCondition.h"
#include "logic/PersistentSwipeCondition.h"
#include "logic/RubCondition.h"
#include "logic/SwipeCondition.h"
#include "tests/logic/TaskLevel.h"

#include <gtest/gtest.h>

namespace LogicTesting {
namespace {

using Engine::Ref;
using nlohmann::json;

// Drives the conditions by hand instead of through a graph. Each test loads a level whose graph
// has no states, makes a condition on the stack, points it at a component of that level and calls
// Enable, Check and Disable itself. No touches are played: a test raises the component's event
// directly, or relies on the position the component already has, and then reads Check. The rub,
// window and stroke conditions depend on reports heard between Enable and Disable, while the two
// swipe conditions compare the component's present value. Scene has to come first, because the
// accessors look up nodes that it creates.
class GestureConditions : public TaskLevel {
 protected:
  // The empty state list keeps the graph from running conditions of its own beside the ones under
  // test. Parked is inactive from the start, so its swipe object never gets to compute a portion.
  void Scene() {
    Play({{"states", json::array()}},
         {NodeAt("Pad", 0, 0, {{{"type", "RubArea"}}}),
          NodeAt("Car", 0, 0,
                 {{{"type", "HorizontalSwipeObject"},
                   {"_rt", "Car"},
                   {"_topPosition", {100, 0}},
                   {"_bottomPosition", {0, 0}}}}),
          {{"name", "Parked"},
           {"active", false},
           {"components", {{{"type", "HorizontalSwipeObject"}, {"_topPosition", {100, 0}}}}}},
          NodeAt("Slider", 0, 0, {{{"type", "PersistentSwipe"}, {"_startDistancePart", 0.5}}}),
          NodeAt("Window", 0, 0, {{{"type", "RawImage"}}, {{"type", "DirtImageDrawer"}}})});
  }
  RubArea& Pad() const { return *At("Pad").GetComponent<RubArea>(); }
  HorizontalSwipeObject& Car() const { return *At("Car").GetComponent<HorizontalSwipeObject>(); }
  /// Puts the car at `x` along its 100-unit track and lets it recompute its portion.
  void ParkCarAt(float x) const {
    Rect("Car").SetAnchoredPosition({x, 0});
    Car().OnEndDrag();
  }
};

TEST_F(GestureConditions, RubConditionNeedsMoreThanTheRequiredPartOncePerActivation) {
  Scene();
  Vexalo::RubCondition condition;
  condition.RubObject = Ref<RubArea>(&Pad());
  // 5 is far over the required part, so a condition that already listened before Enable would hold
  // at the first Check.
  Pad().OnRubbed.Raise(5.0f);  // not listening yet
  condition.Enable();
  EXPECT_FALSE(condition.Check());
  Pad().OnRubbed.Raise(1.0f);
  EXPECT_FALSE(condition.Check()) << "exactly the required part does not fire";
  Pad().OnRubbed.Raise(1.01f);
  EXPECT_TRUE(condition.Check());
  EXPECT_TRUE(Pad().OnRubbed.Empty()) << "stops listening after it fires";
  // Leaving and re-entering the state clears the latch; a report while disabled is not heard.
  condition.Disable();
  // Also over the limit, so the false result after the next Enable shows both that the old latch
  // is gone and that this report was missed.
  Pad().OnRubbed.Raise(3.0f);
  condition.Enable();
  EXPECT_FALSE(condition.Check());
  Pad().OnRubbed.Raise(0.5f);
  EXPECT_FALSE(condition.Check());
  Pad().OnRubbed.Raise(2.0f);
  EXPECT_TRUE(condition.Check());
  condition.Disable();
  // Check turns false as soon as the condition is disabled, without waiting for the next Enable.
  EXPECT_FALSE(condition.Check());
  EXPECT_TRUE(Pad().OnRubbed.Empty());
}

TEST_F(GestureConditions, RubConditionHonoursItsRequiredPart) {
  Scene();
  Vexalo::RubCondition condition;
  condition.RubObject = Ref<RubArea>(&Pad());
  condition.RubRequired = 2.5f;
  condition.Enable();
  // 2.0 would be enough for the default limit of 1, so staying false here shows that RubRequired
  // is the limit in use.
  Pad().OnRubbed.Raise(2.0f);
  EXPECT_FALSE(condition.Check());
  Pad().OnRubbed.Raise(2.6f);
  EXPECT_TRUE(condition.Check());
  condition.Disable();
}

// One row of a comparison: with Less set the condition tests Part < Required, otherwise Part >
// Required. The row {0.3, 0.5, true, true} reads "0.3 < 0.5 holds". The rows at 0 and 1 pin the
// two ends of the track.
struct Comparison {
  float Part;
  float Required;
  bool Less;
  bool Holds;
};
// Strict both ways: equal never holds.
constexpr Comparison Comparisons[] = {
    {0.3f, 0.5f, true, true},   {0.5f, 0.5f, true, false},  {0.7f, 0.5f, true, false},  {0.7f, 0.5f, false, true},
    {0.5f, 0.5f, false, false}, {0.3f, 0.5f, false, false}, {0.0f, 0.0f, false, false}, {1.0f, 1.0f, true, false},
};

TEST_F(GestureConditions, SwipeConditionComparesTheSwipeObjectsPortionStrictly) {
  Scene();
  for (const Comparison& c : Comparisons) {
    SCOPED_TRACE(testing::Message() << c.Part << (c.Less ? " < " : " > ") << c.Required);
    // A Part of 0.3 puts the car at x = 30, and 30 of 100 units gives the portion 0.3 back. The
    // equal rows use 0, 0.5 and 1, which floats hold exactly, so rounding cannot tip a strict
    // comparison.
    ParkCarAt(c.Part * 100.0f);
    Vexalo::SwipeCondition condition;
    condition.SwipeObject = Ref<SwipeObjectBase>(&Car());
    condition.PartRequired = c.Required;
    condition.Less = c.Less;
    condition.Enable();
    EXPECT_EQ(condition.Check(), c.Holds);
    condition.Disable();
  }
}

TEST_F(GestureConditions, SwipeConditionIsFalseBothWaysWhileTheObjectHasNoPortion) {
  Scene();
  auto& parked = *At("Parked").GetComponent<HorizontalSwipeObject>();
  ASSERT_FALSE(parked.DragPorition().has_value()) << "never active, never computed";
  for (bool less : {true, false}) {
    Vexalo::SwipeCondition condition;
    condition.SwipeObject = Ref<SwipeObjectBase>(&parked);
    // Limits that any portion from 0 to 1 would pass: all are below 2 and all are above -1. A
    // missing portion silently read as 0 would therefore make Check true and fail the test.
    condition.PartRequired = less ? 2.0f : -1.0f;
    condition.Less = less;
    condition.Enable();
    EXPECT_FALSE(condition.Check()) << (less ? "Less" : "greater");
    condition.Disable();
  }
}

TEST_F(GestureConditions, PersistentSwipeConditionComparesTheControlsPartStrictly) {
  Scene();
  auto& slider = *At("Slider").GetComponent<PersistentSwipe>();
  // The rows below never move the control, and their Part only feeds the trace text, so they mean
  // something only if it really starts at 0.5.
  ASSERT_FLOAT_EQ(slider.SwipePart(), 0.5f);
  // The control sits at its start, 0.5.
  for (const Comparison& c : {Comparison{0.5f, 0.7f, true, true}, Comparison{0.5f, 0.5f, true, false},
                              Comparison{0.5f, 0.3f, true, false}, Comparison{0.5f, 0.3f, false, true},
                              Comparison{0.5f, 0.5f, false, false}, Comparison{0.5f, 0.7f, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.Part << (c.Less ? " < " : " > ") << c.Required);
    Vexalo::PersistentSwipeCondition condition;
    condition.SwipeObject = Ref<PersistentSwipe>(&slider);
    condition.PartRequired = c.Required;
    condition.Less = c.Less;
    condition.Enable();
    EXPECT_EQ(condition.Check(), c.Holds);
    condition.Disable();
  }
}

TEST_F(GestureConditions, ClearWindowHoldsFromTheTargetFractionAndKeepsTheLastReportHeard) {
  Scene();
  auto& window = *At("Window").GetComponent<ImageDrawer::DirtImageDrawer>();
  struct Step {
    const char* What;
    bool Enabled;  // the condition, while the report arrives
    float Report;  // < 0: no report
    bool Holds;
  };
  // Default target 0.8, reached at exactly 0.8; a report while disabled is not heard, and the last
  // one heard survives disabling.
  const Step steps[] = {
      {"before any report", true, -1.0f, false},
      {"below", true, 0.5f, false},
      {"exactly the target", true, 0.8f, true},
      {"kept while disabled", false, -1.0f, true},
      {"not heard while disabled", false, 0.1f, true},
      {"lower report heard", true, 0.79f, false},
      {"above", true, 0.95f, true},
  };
  Vexalo::ClearWindowConfition condition;
  condition.ImageDrawer = Ref<ImageDrawer::DirtImageDrawer>(&window);
  bool enabled = false;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.What);
    // Enable and Disable are called only when the wanted state changes, so a run of enabled steps
    // shares one activation.
    if (step.Enabled != enabled) {
      if (step.Enabled)
        condition.Enable();
      else
        condition.Disable();
      enabled = step.Enabled;
    }
    // The report has to come before the brief Enable below; otherwise the 0.1 sent while disabled
    // would be heard and replace the 0.8.
    if (step.Report >= 0.0f) window.OnClearStateChanged.Raise(step.Report);
    // Check is read on an enabled condition, so a disabled step switches it on just for the
    // reading and off again, which keeps it in line with the enabled flag.
    if (!enabled) {
      condition.Enable();
      EXPECT_EQ(condition.Check(), step.Holds);
      condition.Disable();
    } else {
      EXPECT_EQ(condition.Check(), step.Holds);
    }
  }
  condition.Disable();
  EXPECT_TRUE(window.OnClearStateChanged.Empty()) << "stops listening when disabled";

  Vexalo::ClearWindowConfition strict;
  strict.ImageDrawer = Ref<ImageDrawer::DirtImageDrawer>(&window);
  // 0.31 is far below the default target of 0.8, so it can hold only if this field is used.
  strict.TargetClearState = 0.3f;
  strict.Enable();
  window.OnClearStateChanged.Raise(0.29f);
  EXPECT_FALSE(strict.Check());
  window.OnClearStateChanged.Raise(0.31f);
  EXPECT_TRUE(strict.Check());
  strict.Disable();
}

TEST_F(GestureConditions, DrawSwipeConditionLatchesTheFirstSuccessForGood) {
  Scene();
  auto& checker = At("Pad").AddComponent<SwipeDrawChecker>();
  Vexalo::DrawSwipeCondition condition;
  condition.SwipeChecker = Ref<SwipeDrawCheckerBase>(&checker);
  checker.OnSuccess.Raise();  // not listening yet
  condition.Enable();
  EXPECT_FALSE(condition.Check());
  checker.OnMistake.Raise();
  EXPECT_FALSE(condition.Check());
  checker.OnSuccess.Raise();
  EXPECT_TRUE(condition.Check());
  // Neither leaving the state nor entering it again clears the latch.
  condition.Disable();
  EXPECT_TRUE(checker.OnSuccess.Empty());
  // No success is raised after this second Enable, so the true result can come only from the first
  // one. RubCondition, by contrast, forgets its latch when disabled.
  condition.Enable();
  EXPECT_TRUE(condition.Check());
}

}  // namespace
}  // namespace LogicTesting
