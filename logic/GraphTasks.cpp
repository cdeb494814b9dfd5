/*
 * Ties the graph task classes to the names by which level content refers to them.
 * RegisterGraphTasks hands the registry to GraphTaskTypes, which fills it in one pass: the
 * engine's graph types, then the interface, enum and variable types that task parameters need,
 * then the markers, and last the conditions and actions. Each registration pairs a type name with
 * member pointers for the fields content may set. The quoted strings are the contract with the
 * content, so renaming a C++ member is harmless while its string stays the same. A new task needs
 * its header above and a registration here.
 */
#include "logic/GraphTasks.h"

#include "logic/AllAnimalsPlacedCondition.h"
#include "logic/AllGameObjectsDisabled.h"
#include "logic/ClearWindowConfition.h"
#include "logic/CompareIdComponent.h"
#include "logic/CompareSiblingIndex.h"
#include "logic/CopyRectTransformValuesFromObject.h"
#include "logic/DragAndPointerSettings.h"
#include "logic/DragDropCondition.h"
#include "logic/DragHoverCondition.h"
#include "logic/DrawSwipeCondition.h"
#include "logic/EnableMonoBehavior.h"
#include "logic/GameObjectActive.h"
#include "logic/GameWinEvent.h"
#include "logic/IdComponent.h"
#include "logic/InputEventCondition.h"
#include "logic/InvertReadyValue.h"
#include "logic/IsReady.h"
#include "logic/IsReadyArray.h"
#include "logic/IsReadyComponent.h"
#include "logic/LevelComplete.h"
#include "logic/MoveAnchorPosition.h"
#include "logic/NDifferencesFound.h"
#include "logic/PersistentSwipeCondition.h"
#include "logic/PlaySoundEvent.h"
#include "logic/RectTransformInArea.h"
#include "logic/RectTransformObject.h"
#include "logic/RectTransformsClose.h"
#include "logic/RubCondition.h"
#include "logic/SaveRectTransform.h"
#include "logic/ScreenOrientationCondition.h"
#include "logic/SetAsFirstSibling.h"
#include "logic/SetIdComponent.h"
#include "logic/SetIntToTextLabel.h"
#include "logic/SetIsReadyValue.h"
#include "logic/SetLastSibling.h"
#include "logic/SetLocalPosition.h"
#include "logic/SetParentRectTransform.h"
#include "logic/SetPosition.h"
#include "logic/SetSiblingIndex.h"
#include "logic/SetSpriteToRectTransform.h"
#include "logic/ShowMistake.h"
#include "logic/SwipeCondition.h"
#include "logic/TextValueCondition.h"
#include "logic/WaitDragging.h"
#include "platform/content/Registry.h"
#include "platform/graph/GraphTypes.h"
#include "platform/input/Input.h"
#include "platform/ui/UiTypes.h"

namespace Vexalo {

/// Reaches the private editor-set fields of the markers.
struct GraphTaskTypes {
  // Holds no state of its own; all results go into the registry passed in. It is a member of a
  // named struct in Vexalo, because the friend declarations in the markers name that struct;
  // moving it into an unnamed namespace would lose the access to their private fields.
  static void Register(Engine::Registry& registry) {
    using Engine::RegisterAction;
    using Engine::RegisterCondition;
    // The engine's own graph types, the graph owner among them, go in ahead of the tasks built on
    // them.
    Engine::RegisterGraphTypes(registry);
    // Graph variables and references name rectangles "UiRect"; a node's rectangle is never added from
    // content, so it is an interface name rather than a component type.
    registry.Interface<Engine::UiRect>("UiRect");
    // Other code sharing the registry may have added this enum already; the lookup keeps it from
    // being registered a second time. The registrations outside this block are made without such a
    // check.
    if (registry.Find<Engine::DeviceOrientation>() == nullptr) {
      using Engine::DeviceOrientation;
      // The spellings match ScreenOrientationCondition::NameOf, so content and task descriptions
      // use the same words. A new enumerator needs an entry in both places.
      registry.Enum<DeviceOrientation>("DeviceOrientation")
          .Value("Unknown", DeviceOrientation::Unknown)
          .Value("Portrait", DeviceOrientation::Portrait)
          .Value("PortraitUpsideDown", DeviceOrientation::PortraitUpsideDown)
          .Value("LandscapeLeft", DeviceOrientation::LandscapeLeft)
          .Value("LandscapeRight", DeviceOrientation::LandscapeRight)
          .Value("FaceUp", DeviceOrientation::FaceUp)
          .Value("FaceDown", DeviceOrientation::FaceDown);
    }

    // Values that graph variables hold beyond the built-in ones, so that the parameters taking them
    // can be bound: sound events and sprites.
    Engine::RegisterVariableType<SoundEvent>(registry, "SoundEvent");
    // The variable holds a shared pointer to a const sprite: copying the value shares the one
    // sprite, keeps it alive, and gives no way to alter it.
    Engine::RegisterVariableType<std::shared_ptr<const Engine::Sprite>>(registry, "Sprite");

    // Markers.
    registry.Component<IsReadyComponent>("IsReadyComponent").Field("_isReady", &IsReadyComponent::_isReady);
    // The member is private and can be named here only through the friend declaration in
    // IdComponent, as with _isReady above. The leading underscore is part of the field name that
    // content uses.
    registry.Component<IdComponent>("IdComponent").Field("_id", &IdComponent::_id);
    // The element type of IsReadyArray's list, registered before the condition that uses it. It is
    // a plain record, not a component, so it is not something a node carries.
    registry.Record<RectTransformObject>("RectTransformObject").Field("Object", &RectTransformObject::Object);

    // Conditions: readiness, ids, flags.
    RegisterCondition<IsReady>(registry, "IsReady").Field("IsReadyObject", &IsReady::IsReadyObject);
    // The list is a plain vector, but the Object of each element is resolved against the graph's
    // board when the condition is enabled, so single entries can follow variables.
    RegisterCondition<IsReadyArray>(registry, "IsReadyArray").Field("IsReadyObjects", &IsReadyArray::IsReadyObjects);
    // Reverse is a plain bool, not a GraphParam, so it is fixed by the content and cannot be bound
    // to a graph variable; GameObject can.
    RegisterCondition<GameObjectActive>(registry, "GameObjectActive")
        .Field("GameObject", &GameObjectActive::GameObject)
        .Field("Reverse", &GameObjectActive::Reverse);
    RegisterCondition<CompareIdComponent>(registry, "CompareIdComponent")
        .Field("Object1", &CompareIdComponent::Object1)
        .Field("Object2", &CompareIdComponent::Object2);

    // Conditions: drops, positions, states.
    RegisterCondition<DragDropCondition>(registry, "DragDropCondition")
        .Field("DragDropObject", &DragDropCondition::DragDropObject)
        .Field("ResetTrigger", &DragDropCondition::ResetTrigger);
    // The two corners are fixed values that the check uses directly; only the rectangle is a
    // parameter read through the graph.
    RegisterCondition<RectTransformInArea>(registry, "RectTransformInArea")
        .Field("RectTransform", &RectTransformInArea::RectTransform)
        .Field("CheckAreaMin", &RectTransformInArea::CheckAreaMin)
        .Field("CheckAreaMax", &RectTransformInArea::CheckAreaMax);
    // Each minimum offset is a pair of a switch and a value, and the value is ignored while its
    // switch is off. These are read at every check, whereas CheckDistance is read once at
    // initialisation.
    RegisterCondition<RectTransformsClose>(registry, "RectTransformsClose")
        .Field("RectTransform1", &RectTransformsClose::RectTransform1)
        .Field("RectTransform2", &RectTransformsClose::RectTransform2)
        .Field("CheckDistance", &RectTransformsClose::CheckDistance)
        .Field("UseMinOffsetX", &RectTransformsClose::UseMinOffsetX)
        .Field("MinOffsetX", &RectTransformsClose::MinOffsetX)
        .Field("UseMinOffsetY", &RectTransformsClose::UseMinOffsetY)
        .Field("MinOffsetY", &RectTransformsClose::MinOffsetY);
    // The field has the enum type registered above, which is what lets content give it by name.
    RegisterCondition<ScreenOrientationCondition>(registry, "ScreenOrientationCondition")
        .Field("Orientation", &ScreenOrientationCondition::Orientation);
    // CheckValue is a parameter too, so the expected text may come from a graph variable and
    // change between checks.
    RegisterCondition<TextValueCondition>(registry, "TextValueCondition")
        .Field("Text", &TextValueCondition::Text)
        .Field("CheckValue", &TextValueCondition::CheckValue);
    // Less picks the direction of the comparison: with sibling indices 1 and 3, true makes the
    // condition hold and false makes it fail.
    RegisterCondition<CompareSiblingIndex>(registry, "CompareSiblingIndex")
        .Field("Transform1", &CompareSiblingIndex::Transform1)
        .Field("Transform2", &CompareSiblingIndex::Transform2)
        .Field("Less", &CompareSiblingIndex::Less);
    // A list of separate parameters, each read at every check, so entries can be bound to
    // different variables.
    RegisterCondition<AllGameObjectsDisabled>(registry, "AllGameObjectsDisabled")
        .Field("GameObjects", &AllGameObjectsDisabled::GameObjects);

    // Conditions: gestures.
    RegisterCondition<DragHoverCondition>(registry, "DragHoverCondition")
        .Field("DragHoverObject", &DragHoverCondition::DragHoverObject)
        .Field("Release", &DragHoverCondition::Release);
    // Unlike DragDropCondition it offers no reset field: once set, the latch stays set.
    RegisterCondition<DrawSwipeCondition>(registry, "DrawSwipeCondition")
        .Field("SwipeChecker", &DrawSwipeCondition::SwipeChecker);
    // EventName is plain text that is looked up only when the condition is enabled, so a misspelt
    // name passes registration and loading here and first shows as an error in the log at run
    // time.
    RegisterCondition<InputEventCondition>(registry, "InputEventCondition")
        .Field("Target", &InputEventCondition::Target)
        .Field("EventName", &InputEventCondition::EventName);
    RegisterCondition<RubCondition>(registry, "RubCondition")
        .Field("RubObject", &RubCondition::RubObject)
        .Field("RubRequired", &RubCondition::RubRequired);
    RegisterCondition<NDifferencesFound>(registry, "NDifferencesFound")
        .Field("TargetCount", &NDifferencesFound::TargetCount)
        .Field("DifferenceAreas", &NDifferencesFound::DifferenceAreas);

    // Conditions: single levels.
    RegisterCondition<::AllAnimalsPlacedCondition>(registry, "AllAnimalsPlacedCondition")
        .Field("animalPlaces", &::AllAnimalsPlacedCondition::animalPlaces);
    RegisterCondition<SwipeCondition>(registry, "SwipeCondition")
        .Field("SwipeObject", &SwipeCondition::SwipeObject)
        .Field("PartRequired", &SwipeCondition::PartRequired)
        .Field("Less", &SwipeCondition::Less);
    // Has the same three field names as SwipeCondition, but the member pointers belong to another
    // class, so a field added to one must be added to the other by hand.
    RegisterCondition<PersistentSwipeCondition>(registry, "PersistentSwipeCondition")
        .Field("SwipeObject", &PersistentSwipeCondition::SwipeObject)
        .Field("PartRequired", &PersistentSwipeCondition::PartRequired)
        .Field("Less", &PersistentSwipeCondition::Less);
    // The string is a lookup key spelled exactly like the class. Changing it alone would leave
    // content that uses the present spelling without a match.
    RegisterCondition<ClearWindowConfition>(registry, "ClearWindowConfition")
        .Field("ImageDrawer", &ClearWindowConfition::ImageDrawer)
        .Field("TargetClearState", &ClearWindowConfition::TargetClearState);

    // Actions.
    RegisterAction<GameWinEvent>(registry, "GameWinEvent");
    // One word serves three purposes: the member, the field name, and the variable type registered
    // above that lets this parameter be bound.
    RegisterAction<PlaySoundEvent>(registry, "PlaySoundEvent").Field("SoundEvent", &PlaySoundEvent::SoundEvent);
    RegisterAction<LevelComplete>(registry, "LevelComplete");
    RegisterAction<ShowMistake>(registry, "ShowMistake")
        .Field("marker", &ShowMistake::marker)
        .Field("target", &ShowMistake::target);
    // The member enable starts as true, so an action whose content leaves the field out switches
    // the component on.
    RegisterAction<EnableMonoBehavior>(registry, "EnableMonoBehavior")
        .Field("behavior", &EnableMonoBehavior::behavior)
        .Field("enable", &EnableMonoBehavior::enable);
    // Takes no value field, since the new flag is derived from the marker's current one.
    RegisterAction<InvertReadyValue>(registry, "InvertReadyValue")
        .Field("RectTransform", &InvertReadyValue::RectTransform);
    RegisterAction<SetIsReadyValue>(registry, "SetIsReadyValue")
        .Field("RectTransform", &SetIsReadyValue::RectTransform)
        .Field("Value", &SetIsReadyValue::Value);
    // "IdComponent" is a field of this task here, separate from the marker type registered under
    // the same string above.
    RegisterAction<SetIdComponent>(registry, "SetIdComponent")
        .Field("IdComponent", &SetIdComponent::IdComponent)
        .Field("Value", &SetIdComponent::Value);
    RegisterAction<SetLocalPosition>(registry, "SetLocalPosition")
        .Field("RectTransform", &SetLocalPosition::RectTransform)
        .Field("LocalPosition", &SetLocalPosition::LocalPosition);
    RegisterAction<SetPosition>(registry, "SetPosition")
        .Field("RectTransform", &SetPosition::RectTransform)
        .Field("Target", &SetPosition::Target);
    RegisterAction<CopyRectTransformValuesFromObject>(registry, "CopyRectTransformValuesFromObject")
        .Field("CurrentObject", &CopyRectTransformValuesFromObject::CurrentObject)
        .Field("CopyFrom", &CopyRectTransformValuesFromObject::CopyFrom)
        .Field("Position", &CopyRectTransformValuesFromObject::Position)
        .Field("SizeDelta", &CopyRectTransformValuesFromObject::SizeDelta)
        .Field("AnchoredPosition", &CopyRectTransformValuesFromObject::AnchoredPosition)
        .Field("AnchorMin", &CopyRectTransformValuesFromObject::AnchorMin)
        .Field("AnchorMax", &CopyRectTransformValuesFromObject::AnchorMax)
        .Field("Pivot", &CopyRectTransformValuesFromObject::Pivot)
        .Field("Rotation", &CopyRectTransformValuesFromObject::Rotation)
        .Field("LocalScale", &CopyRectTransformValuesFromObject::LocalScale);
    RegisterAction<DragAndPointerSettings>(registry, "DragAndPointerSettings")
        .Field("RectTransform", &DragAndPointerSettings::RectTransform)
        .Field("CanDrag", &DragAndPointerSettings::CanDrag);
    RegisterAction<SaveRectTransform>(registry, "SaveRectTransform")
        .Field("GameObject", &SaveRectTransform::GameObject)
        .Field("SaveTo", &SaveRectTransform::SaveTo);
    RegisterAction<SetParentRectTransform>(registry, "SetParentRectTransform")
        .Field("Object", &SetParentRectTransform::Object)
        .Field("Target", &SetParentRectTransform::Target);
    // The Sprite parameter can be bound only because the matching variable type is registered
    // above.
    RegisterAction<SetSpriteToRectTransform>(registry, "SetSpriteToRectTransform")
        .Field("Object", &SetSpriteToRectTransform::Object)
        .Field("Sprite", &SetSpriteToRectTransform::Sprite);
    RegisterAction<SetIntToTextLabel>(registry, "SetIntToTextLabel")
        .Field("Text", &SetIntToTextLabel::Text)
        .Field("Value", &SetIntToTextLabel::Value);
    RegisterAction<SetAsFirstSibling>(registry, "SetAsFirstSibling")
        .Field("RectTransform", &SetAsFirstSibling::RectTransform);
    RegisterAction<SetLastSibling>(registry, "SetLastSibling").Field("RectTransform", &SetLastSibling::RectTransform);
    RegisterAction<SetSiblingIndex>(registry, "SetSiblingIndex")
        .Field("RectTransform", &SetSiblingIndex::RectTransform)
        .Field("Value", &SetSiblingIndex::Value);
    // There is no time limit to set: the action lasts until the object is no longer dragged or is
    // gone.
    RegisterAction<WaitDragging>(registry, "WaitDragging").Field("DragDropObject", &WaitDragging::DragDropObject);
    // The leading :: picks the class from the global namespace. The registered name carries no
    // qualifier, so it shares one set of names with the Vexalo tasks and must differ from theirs.
    RegisterAction<::MoveAnchorPosition>(registry, "MoveAnchorPosition")
        .Field("RectTransform", &::MoveAnchorPosition::RectTransform)
        .Field("MoveTo", &::MoveAnchorPosition::MoveTo)
        .Field("Animate", &::MoveAnchorPosition::Animate)
        .Field("Duration", &::MoveAnchorPosition::Duration);
  }
};

// A free function lets callers work from a header that only forward-declares Registry, without
// pulling in the task headers.
void RegisterGraphTasks(Engine::Registry& registry) { GraphTaskTypes::Register(registry); }

}  // namespace Vexalo
