// The condition that waits for an input component's event by name, and the parameters bound to
// sound-event and sprite variables.
#include "input/DragAndPointerEvents.h"
#include "input/DragHoverObject.h"
#include "logic/InputEventCondition.h"
#include "logic/PlaySoundEvent.h"
#include "logic/SetSpriteToRectTransform.h"
#include "platform/ui/Image.h"
#include "tests/logic/TaskLevel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace LogicTesting {
namespace {

using nlohmann::json;
using Vexalo::DragAndPointerEvents;

// Checks what content refers to by name once a level is loaded. For events, a small graph waits in
// one state, the test raises an event on the component and runs a frame, and the graph's state
// name tells whether the condition heard it; one test drives a condition by hand to see its latch.
// For parameters, actions are bound to typed graph variables, and the value is read back through
// the graph's variable table. An unknown event name still gives a running level with an error in
// the log, while a wrongly typed variable makes the load itself fail.
class InputEvents : public TaskLevel {
 protected:
  // Waits in "Wait" until `target` raises `eventName`, then moves to "Done".
  void Scene(const std::string& eventName, const json& target = {{"node", "Lever"}, {"type", "DragAndPointerEvents"}}) {
    Play({{"states",
           {{{"name", "Wait"},
             {"transitions",
              {{{"to", "Done"},
                {"conditions", {{{"type", "InputEventCondition"}, {"Target", target}, {"EventName", eventName}}}}}}}},
            {{"name", "Done"}}}}},
         {NodeAt("Lever", 0, 0, {{{"type", "DragAndPointerEvents"}}}),
          NodeAt("Cloud", 0, 0, {{{"type", "DragHoverObject"}}})});
  }
  DragAndPointerEvents& Lever() const { return *At("Lever").GetComponent<DragAndPointerEvents>(); }
  std::string State() const { return Owner().GetGraph().CurrentStateName(); }
};

TEST_F(InputEvents, TheStateMovesOnWhenTheNamedEventIsRaisedAndNotOnAnother) {
  struct Case {
    const char* eventName;
    // A pointer to member rather than to an event, because each row builds a new level and so has
    // a new Lever to apply it to.
    Engine::Event<> DragAndPointerEvents::*raised;
    bool moves;
  };
  for (const Case c : {Case{"PointerUpDragEvent", &DragAndPointerEvents::PointerUpDragEvent, true},
                       Case{"PointerUpDragEvent", &DragAndPointerEvents::PointerUpNoDragEvent, false},
                       Case{"BeginDragEvent", &DragAndPointerEvents::BeginDragEvent, true},
                       Case{"DragEvent", &DragAndPointerEvents::EndDragEvent, false}}) {
    SCOPED_TRACE(c.eventName);
    // There is no level yet on the first row. Later rows remove the previous one, so each row
    // starts with a fresh graph in Wait.
    if (Level != nullptr) World.DestroyImmediate(*Level);
    Scene(c.eventName);
    // Frames without any event, to show that the condition does not hold by itself before the
    // raise is tried.
    World.Frames(2);
    EXPECT_EQ(State(), "Wait");
    (Lever().*c.raised).Raise();
    World.Frames(1);
    EXPECT_EQ(State(), c.moves ? "Done" : "Wait");
  }
}

TEST_F(InputEvents, ItLatchesOncePerActivationAndHearsNothingWhileDisabled) {
  // The level's own graph waits for the same event, but no frame is run after the raises, so only
  // the local condition below is examined.
  Scene("OnRelease", {{"node", "Cloud"}, {"type", "DragHoverObject"}});
  auto& cloud = *At("Cloud").GetComponent<::DragHoverObject>();
  Vexalo::InputEventCondition condition;
  condition.Target = Engine::Ref<Engine::Component>(&cloud);
  condition.EventName = "OnRelease";
  cloud.OnRelease.Raise();  // not listening yet
  condition.Enable();
  EXPECT_FALSE(condition.Check());
  cloud.OnHover.Raise();
  EXPECT_FALSE(condition.Check()) << "another event of the same component";
  cloud.OnRelease.Raise();
  EXPECT_TRUE(condition.Check());
  condition.Disable();
  // Raised while disabled: if it were heard, or if the earlier latch survived, the Check after the
  // next Enable would be true.
  cloud.OnRelease.Raise();
  condition.Enable();
  EXPECT_FALSE(condition.Check()) << "re-entering clears the latch";
  EXPECT_EQ(condition.Description(), "Cloud raised OnRelease");
}

TEST_F(InputEvents, AnEventTheComponentDoesNotHaveIsLoggedAndNeverHolds) {
  // The capture must exist before Scene, since the error is already in the log when Scene returns.
  Engine::LogCapture log;
  Scene("OnPinch");
  EXPECT_THAT(log.Errors(),
              ::testing::ElementsAre("InputEventCondition: \"Level/Lever\" has no input event \"OnPinch\""));
  // An event that the component does have must not stand in for the missing one.
  Lever().PointerUpDragEvent.Raise();
  World.Frames(1);
  EXPECT_EQ(State(), "Wait");
}

class BoundParameters : public TaskLevel {};

TEST_F(BoundParameters, SoundEventAndSpriteParametersReadTheirVariables) {
  const json variables = {{"Sound", {{"type", "SoundEvent"}, {"value", "Mistake"}}},
                          {"Picked", {{"type", "Sprite"}, {"value", {{"emoji", "🍐"}, {"name", "pear"}}}}}};
  Play(RunActions({{{"type", "PlaySoundEvent"}, {"SoundEvent", Var("Sound")}},
                   {{"type", "SetSpriteToRectTransform"}, {"Object", "Picture"}, {"Sprite", Var("Picked")}}},
                  variables),
       {NodeAt("Picture", 0, 0, {{{"type", "Image"}}})});
  const auto* image = At("Picture").GetComponent<Engine::Image>();
  ASSERT_NE(image->GetSprite(), nullptr);
  EXPECT_EQ(image->GetSprite()->Name(), "pear");
  const auto& sound = FirstAction<Vexalo::PlaySoundEvent>();
  // The parameter is resolved against the variable table passed in, which is why the same call
  // gives Win after SetParameter below.
  EXPECT_EQ(sound.SoundEvent.Value(&Owner().GetGraph().Variables()), Vexalo::SoundEvent::Mistake);
  // A level component may change the variable later; the parameter follows it.
  ASSERT_TRUE(Owner().SetParameter("Sound", Vexalo::SoundEvent::Win));
  EXPECT_EQ(sound.SoundEvent.Value(&Owner().GetGraph().Variables()), Vexalo::SoundEvent::Win);
  EXPECT_EQ(Owner().GetGraph().Variables().Find("Picked")->ValueText(), "pear");
}

TEST_F(BoundParameters, ABindingToAVariableOfAnotherTypeOrABadValueIsALoadError) {
  // The first two rows bind a parameter to a variable of another type. In the third the types
  // agree, but Trumpet is not an accepted sound event, and only that word is looked for in the
  // message.
  struct Case {
    json variables;
    json action;
    const char* error;
  };
  const json picture = {NodeAt("Picture", 0, 0, {{{"type", "Image"}}})};
  for (const Case& c : {
           Case{{{"Sound", {{"type", "SoundEvent"}, {"value", "Win"}}}},
                {{"type", "SetSpriteToRectTransform"}, {"Object", "Picture"}, {"Sprite", Var("Sound")}},
                "variable \"Sound\" is a SoundEvent, this parameter needs a Sprite"},
           Case{{{"Count", {{"type", "int"}, {"value", 1}}}},
                {{"type", "PlaySoundEvent"}, {"SoundEvent", Var("Count")}},
                "variable \"Count\" is a int, this parameter needs a SoundEvent"},
           Case{{{"Sound", {{"type", "SoundEvent"}, {"value", "Trumpet"}}}},
                {{"type", "PlaySoundEvent"}, {"SoundEvent", Var("Sound")}},
                "Trumpet"},
       }) {
    SCOPED_TRACE(c.error);
    const auto loaded = Load(RunActions(c.action, c.variables), picture);
    // Stops here if the load succeeded, because front() needs at least one error to exist.
    ASSERT_FALSE(loaded.Ok());
    EXPECT_THAT(loaded.Errors.front().ToString(), ::testing::HasSubstr(c.error));
  }
}

}  // namespace
}  // namespace LogicTesting
