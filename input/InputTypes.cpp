/*
 * Connects the input components to the names that content uses for them. RegisterInputTypes
 * describes the types to the registry: the fields content may set, the methods it may call and the
 * interfaces through which components refer to one another. FindInputEvent serves the other
 * direction at run time, turning an event name on an existing component into the event to listen
 * to. The strings are separate from the C++ identifiers, so renaming a member does not rename it
 * for content, and changing a string breaks content that still uses the old one.
 */
#include "input/InputTypes.h"

#include "input/ClampPositionByInnerRadius.h"
#include "input/ClampPositionByRadius.h"
#include "input/CoverLineComponent.h"
#include "input/DirtImageDrawer.h"
#include "input/DisableMultiTouch.h"
#include "input/DragAndPointerEvents.h"
#include "input/DragDropCircleTarget.h"
#include "input/DragDropDisableRaycastOnTarget.h"
#include "input/DragDropObject.h"
#include "input/DragDropRectMovingTarget.h"
#include "input/DragDropRectSingleTarget.h"
#include "input/DragDropRectTarget.h"
#include "input/DragDropReleaseOnTarget.h"
#include "input/DragDropRemoveComponentOnTarget.h"
#include "input/DragDropSnapOnTarget.h"
#include "input/DragHoverObject.h"
#include "input/DragRectTransform.h"
#include "input/DragRectTransformMinMaxPos.h"
#include "input/DragThresholdChange.h"
#include "input/DrawPhysicsLineController.h"
#include "input/DropSelfOnDrop.h"
#include "input/EventSystemsImageExpanderProvider.h"
#include "input/GlideHomeOnMiss.h"
#include "input/HandleRotate.h"
#include "input/HorizontalSwipeObject.h"
#include "input/MoveOnDrop.h"
#include "input/PersistentSwipe.h"
#include "input/PhysicsTargetObject.h"
#include "input/PinchGesture.h"
#include "input/PointerRectTransform.h"
#include "input/RectTransformListener.h"
#include "input/Resizer.h"
#include "input/RubArea.h"
#include "input/SandclockController.h"
#include "input/SandclockRotatePart.h"
#include "input/ShakeDetection.h"
#include "input/SwipeDrawChecker.h"
#include "input/SwipeDrawCheckerBase.h"
#include "input/SwipeDrawCheckerPoints.h"
#include "input/SwipeLineRendererDrawer.h"
#include "input/SwipePhysicsLineRendererDrawer.h"
#include "input/TargetHighlight.h"
#include "input/TargetPositionUpdate.h"
#include "input/TargetSearchPoint.h"
#include "input/VerticalSwipeObject.h"
#include "logic/UserMistakeMarker.h"
#include "platform/content/Registry.h"
#include "platform/ui/UiTypes.h"

#include <fmt/format.h>

namespace Vexalo {

// Takes pointers to private and protected members, which compiles because the component classes
// name this function as a friend; a new component with private fields needs the same declaration.
// What is listed is settings and references. State that a component works out while running, such
// as DragHoverObject's _hoverEndTime or HandleRotate's _handleViewport, stays out, so content
// cannot set it.
void RegisterInputTypes(Engine::Registry& registry) {
  // Pointer and drag events.
  registry.Component<DragAndPointerEvents>("DragAndPointerEvents")
      .Field("_rectTransform", &DragAndPointerEvents::_rectTransform)
      .Field("_canDrag", &DragAndPointerEvents::_canDrag)
      .Method("DragEventInvoke", &DragAndPointerEvents::DragEventInvoke)
      .Method("SetCanDrag", &DragAndPointerEvents::SetCanDrag);
  // DragEventInvoke is protected in this class and is not offered by name, unlike on
  // DragAndPointerEvents above. The three events are not listed either; they are reached through
  // FindInputEvent.
  registry.Component<DragRectTransform>("DragRectTransform")
      .Field("_rectTransform", &DragRectTransform::_rectTransform)
      .Field("_canDrag", &DragRectTransform::_canDrag)
      .Method("SetCanDrag", &DragRectTransform::SetCanDrag);
  // The entries of DragRectTransform are repeated here, so the two lists have to be kept in step.
  // The inherited members are named through the base class, because that is where they are
  // declared and where the friend declaration covers them.
  registry.Component<DragRectTransformMinMaxPos>("DragRectTransformMinMaxPos")
      .Field("_rectTransform", &DragRectTransform::_rectTransform)
      .Field("_canDrag", &DragRectTransform::_canDrag)
      .Field("_minX", &DragRectTransformMinMaxPos::_minX)
      .Field("_maxX", &DragRectTransformMinMaxPos::_maxX)
      .Field("_minY", &DragRectTransformMinMaxPos::_minY)
      .Field("_maxY", &DragRectTransformMinMaxPos::_maxY)
      .Method("SetCanDrag", &DragRectTransform::SetCanDrag);
  // Has nothing to set. What it offers to content is its two pointer events, which FindInputEvent
  // hands out.
  registry.Component<PointerRectTransform>("PointerRectTransform");
  registry.Component<::DisableMultiTouch>("DisableMultiTouch");
  // The threshold saved in Start, _thresholdDefault, is left out: it is what OnDestroy puts back,
  // and a value from content would take the place of a measured one.
  registry.Component<::DragThresholdChange>("DragThresholdChange")
      .Field("_pixelDragThreshold", &::DragThresholdChange::_pixelDragThreshold);
  registry.Interface<IEventSystemsImageExpanderConsumer>("IEventSystemsImageExpanderConsumer");
  // The field holds the interface and not a concrete drawer, so the provider does not depend on
  // who consumes its touches. In this function DirtImageDrawer is the component that declares the
  // interface with Implements.
  registry.Component<::EventSystemsImageExpanderProvider>("EventSystemsImageExpanderProvider")
      .Field("_imageExpanderConsumer", &::EventSystemsImageExpanderProvider::_imageExpanderConsumer);

  // Drag and drop: the object, the targets (referenced by their interface name "DragDropTarget").
  registry.Interface<::DragDropTarget>("DragDropTarget");
  // Return is also what GlideHomeOnMiss calls from code at the end of its slide, so a change to it
  // affects both that component and content that calls it by name. ForceDrop is not offered by
  // name; DropSelfOnDrop calls it from code.
  registry.Component<::DragDropObject>("DragDropObject")
      .Field("_fingerOffset", &::DragDropObject::_fingerOffset)
      .Field("_fullScreenParent", &::DragDropObject::_fullScreenParent)
      .Field("_rectTransform", &::DragDropObject::_rectTransform)
      .Field("_targets", &::DragDropObject::_targets)
      .Field("_dropRange", &::DragDropObject::_dropRange)
      .Field("_setLastSiblingOnDrag", &::DragDropObject::_setLastSiblingOnDrag)
      .Field("_disableAutoReturn", &::DragDropObject::_disableAutoReturn)
      .Method("Return", &::DragDropObject::Return)
      .Method("ResetDefaultPosition", &::DragDropObject::ResetDefaultPosition);
  // Implements ties the component to the interface registered above, and its string has to be the
  // same as the one given there. References typed as DragDropTarget, such as the _target of
  // DragHoverObject or the _dropTarget of DropSelfOnDrop, rely on that name.
  registry.Component<::DragDropRectTarget>("DragDropRectTarget")
      .Field("_rectTransform", &::DragDropRectTarget::_rectTransform)
      .Implements<::DragDropTarget>("DragDropTarget");
  // The rectangle is the member of DragDropRectTarget, while the marker and snap settings are this
  // type's own. The Implements entry is written out again for each kind of target.
  registry.Component<::DragDropRectSingleTarget>("DragDropRectSingleTarget")
      .Field("_rectTransform", &::DragDropRectTarget::_rectTransform)
      .Field("_mistakeMarker", &::DragDropRectSingleTarget::_mistakeMarker)
      .Field("_snap", &::DragDropRectSingleTarget::_snap)
      .Field("_snapTransform", &::DragDropRectSingleTarget::_snapTransform)
      .Field("_snapEulerLocalRotation", &::DragDropRectSingleTarget::_snapEulerLocalRotation)
      .Implements<::DragDropTarget>("DragDropTarget");
  registry.Component<::DragDropRectMovingTarget>("DragDropRectMovingTarget")
      .Field("_rectTransform", &::DragDropRectTarget::_rectTransform)
      .Implements<::DragDropTarget>("DragDropTarget");
  // This _dropRange belongs to the target and is a different field from the _dropRange of
  // DragDropObject, although content sees the same name on both.
  registry.Component<::DragDropCircleTarget>("DragDropCircleTarget")
      .Field("_dropRange", &::DragDropCircleTarget::_dropRange)
      .Implements<::DragDropTarget>("DragDropTarget");

  // Drop reactions.
  registry.Component<::DragDropSnapOnTarget>("DragDropSnapOnTarget")
      .Field("_targetSnapTransformPosition", &::DragDropSnapOnTarget::_targetSnapTransformPosition);
  // Registered without fields, so content can place it on a node but has nothing to set on it.
  registry.Component<::DragDropReleaseOnTarget>("DragDropReleaseOnTarget");
  registry.Component<::DragDropRemoveComponentOnTarget>("DragDropRemoveComponentOnTarget")
      .Field("_componentToRemove", &::DragDropRemoveComponentOnTarget::_componentToRemove);
  registry.Component<::DragDropDisableRaycastOnTarget>("DragDropDisableRaycastOnTarget")
      .Field("_imageToDisable", &::DragDropDisableRaycastOnTarget::_imageToDisable);
  // Both references matter at different moments. Without _dropTarget the component subscribes to
  // nothing in Start; without _dropObject the first accepted drop still uses up the subscription,
  // and no drop is forced.
  registry.Component<::DropSelfOnDrop>("DropSelfOnDrop")
      .Field("_dropTarget", &::DropSelfOnDrop::_dropTarget)
      .Field("_dropObject", &::DropSelfOnDrop::_dropObject);
  registry.Component<::MoveOnDrop>("MoveOnDrop")
      .Field("_rt", &::MoveOnDrop::_rt)
      .Field("_dragDropObject", &::MoveOnDrop::_dragDropObject)
      .Field("_moveTarget", &::MoveOnDrop::_moveTarget)
      .Field("_dropTarget", &::MoveOnDrop::_dropTarget)
      .Field("_winObject", &::MoveOnDrop::_winObject)
      .Field("_duration", &::MoveOnDrop::_duration);

  // Hover and swipe.
  registry.Component<::DragHoverObject>("DragHoverObject")
      .Field("_fullScreenParent", &::DragHoverObject::_fullScreenParent)
      .Field("_rectTransform", &::DragHoverObject::_rectTransform)
      .Field("_target", &::DragHoverObject::_target)
      .Field("_range", &::DragHoverObject::_range)
      .Field("_setLastSiblingOnDrag", &::DragHoverObject::_setLastSiblingOnDrag)
      .Field("_hoverDuration", &::DragHoverObject::_hoverDuration)
      .Field("_returnOnRelease", &::DragHoverObject::_returnOnRelease);
  // There is no field for the object to move, because the component looks for a DragDropObject on
  // its own node when it is enabled.
  registry.Component<GlideHomeOnMiss>("GlideHomeOnMiss").Field("_duration", &GlideHomeOnMiss::_duration);
  registry.Component<TargetHighlight>("TargetHighlight")
      .Field("_target", &TargetHighlight::_target)
      .Field("_dragObjects", &TargetHighlight::_dragObjects)
      .Field("_hoverObjects", &TargetHighlight::_hoverObjects)
      .Field("_highlight", &TargetHighlight::_highlight)
      .Field("_progress", &TargetHighlight::_progress)
      .Field("_progressFill", &TargetHighlight::_progressFill);
  // Shared by the two swipe components, whose settings live in SwipeObjectBase. The axis is not a
  // field: HorizontalSwipeObject passes it to the base constructor, so content chooses it by
  // choosing the type.
  const auto swipe = [&registry]<typename T>(std::string name) {
    // The cast at the end of this chain picks the OnEndDrag that takes no arguments. Without it
    // the name of an overloaded method does not tell the compiler which one to bind.
    registry.Component<T>(std::move(name))
        .Field("_fullscreenRt", &SwipeObjectBase::_fullscreenRt)
        .Field("_rt", &SwipeObjectBase::_rt)
        .Field("_topPosition", &SwipeObjectBase::_topPosition)
        .Field("_bottomPosition", &SwipeObjectBase::_bottomPosition)
        .Field("_updatePortionOnDrag", &SwipeObjectBase::_updatePortionOnDrag)
        .Field("_returnOnDragEnd", &SwipeObjectBase::_returnOnDragEnd)
        .Field("_handleHoldAsDrag", &SwipeObjectBase::_handleHoldAsDrag)
        .Method("OnEndDrag", static_cast<void (SwipeObjectBase::*)()>(&SwipeObjectBase::OnEndDrag));
  };
  // T appears in no parameter, so it cannot be deduced from the call and has to be given through
  // operator() by name.
  swipe.operator()<::HorizontalSwipeObject>("HorizontalSwipeObject");
  swipe.operator()<::VerticalSwipeObject>("VerticalSwipeObject");

  // Rub, persistent swipe, pinch and shake.
  registry.Component<::RubArea>("RubArea")
      .Field("_fullscreen", &::RubArea::_fullscreen)
      .Field("_rt", &::RubArea::_rt)
      .Field("_rubClampArea", &::RubArea::_rubClampArea)
      .Field("_rubDistance", &::RubArea::_rubDistance)
      .Field("_resetOnEnable", &::RubArea::_resetOnEnable)
      .Field("_resetOnEndDrag", &::RubArea::_resetOnEndDrag);
  // ReturnToDefault is called by name, while the component's OnRelease event is reached through
  // FindInputEvent.
  registry.Component<::PersistentSwipe>("PersistentSwipe")
      .Field("_fullscreen", &::PersistentSwipe::_fullscreen)
      .Field("_rt", &::PersistentSwipe::_rt)
      .Field("_swipeClampArea", &::PersistentSwipe::_swipeClampArea)
      .Field("_startDistancePart", &::PersistentSwipe::_startDistancePart)
      .Field("_maxDistance", &::PersistentSwipe::_maxDistance)
      .Field("_rightToLeft", &::PersistentSwipe::_rightToLeft)
      .Field("_resetOnEnable", &::PersistentSwipe::_resetOnEnable)
      .Method("ReturnToDefault", &::PersistentSwipe::ReturnToDefault);
  // _onPinch is registered as a field, and PinchGesture has no branch in FindInputEvent.
  registry.Component<::PinchGesture>("PinchGesture")
      .Field("_distance", &::PinchGesture::_distance)
      .Field("_onPinch", &::PinchGesture::_onPinch);
  registry.Component<::ShakeDetection>("ShakeDetection")
      .Field("_fsm", &::ShakeDetection::_fsm)
      .Field("_shakesVarName", &::ShakeDetection::_shakesVarName)
      .Field("_accelerometerUpdateInterval", &::ShakeDetection::_accelerometerUpdateInterval)
      .Field("_lowPassKernelWidthInSeconds", &::ShakeDetection::_lowPassKernelWidthInSeconds)
      .Field("_shakeDetectionThreshold", &::ShakeDetection::_shakeDetectionThreshold);

  // Rotation, clamping and resizing.
  registry.Component<::SandclockRotatePart>("SandclockRotatePart")
      .Field("_fullScreenParent", &::SandclockRotatePart::_fullScreenParent)
      .Field("_rectTransform", &::SandclockRotatePart::_rectTransform);
  // As with the pinch, _onRotate is a field here and is not looked up through FindInputEvent.
  registry.Component<::SandclockController>("SandclockController")
      .Field("_top", &::SandclockController::_top)
      .Field("_bottom", &::SandclockController::_bottom)
      .Field("_fullscreen", &::SandclockController::_fullscreen)
      .Field("_rotateRoot", &::SandclockController::_rotateRoot)
      .Field("_angleToRotate", &::SandclockController::_angleToRotate)
      .Field("_onRotate", &::SandclockController::_onRotate);
  // _breakAngle has to suit the two limits. With limits of 100 and 260 and a break at 180, an
  // angle of 200 folds to -160 and is clamped to 100; with a break at 270 the range is -90 to 270,
  // so 200 stays 200.
  registry.Component<::HandleRotate>("HandleRotate")
      .Field("_handleAnchor", &::HandleRotate::_handleAnchor)
      .Field("_fullscreen", &::HandleRotate::_fullscreen)
      .Field("_angleMin", &::HandleRotate::_angleMin)
      .Field("_angleMax", &::HandleRotate::_angleMax)
      .Field("_angleTurnOn", &::HandleRotate::_angleTurnOn)
      .Field("_returnAngleSpeed", &::HandleRotate::_returnAngleSpeed)
      .Field("_breakAngle", &::HandleRotate::_breakAngle)
      .Field("_useMoreToCompare", &::HandleRotate::_useMoreToCompare)
      .Field("_blackboard", &::HandleRotate::_blackboard)
      .Field("_angleProperVariableKey", &::HandleRotate::_angleProperVariableKey);
  registry.Component<::ClampPositionByRadius>("ClampPositionByRadius")
      .Field("_middlePointTransform", &::ClampPositionByRadius::_middlePointTransform)
      .Field("_radius", &::ClampPositionByRadius::_radius);
  registry.Component<::ClampPositionByInnerRadius>("ClampPositionByInnerRadius")
      .Field("_innerRectTransform", &::ClampPositionByInnerRadius::_innerRectTransform)
      .Field("_innerRadius", &::ClampPositionByInnerRadius::_innerRadius)
      .Field("_currentRadius", &::ClampPositionByInnerRadius::_currentRadius);
  // Nothing to set; its use to content is the OnRectChanged event that FindInputEvent returns.
  registry.Component<::RectTransformListener>("RectTransformListener");
  registry.Component<::Resizer>("Resizer")
      .Field("_targetRect", &::Resizer::_targetRect)
      .Field("_offsetVector", &::Resizer::_offsetVector)
      .Method("Resize", &::Resizer::Resize);
  registry.Component<::TargetPositionUpdate>("TargetPositionUpdate")
      .Field("_rt", &::TargetPositionUpdate::_rt)
      .Field("_target", &::TargetPositionUpdate::_target)
      .Field("_heightToSwitch", &::TargetPositionUpdate::_heightToSwitch)
      .Field("_increaseHeight", &::TargetPositionUpdate::_increaseHeight)
      .Field("_decreaseHeight", &::TargetPositionUpdate::_decreaseHeight)
      .Field("_positionX", &::TargetPositionUpdate::_positionX);

  // Scratch-off picture and the spot hidden under it. The drawer takes touches passed on by an
  // EventSystemsImageExpanderProvider too.
  registry.Component<ImageDrawer::DirtImageDrawer>("DirtImageDrawer")
      .Field("_radius", &ImageDrawer::DirtImageDrawer::_radius)
      .Field("_tempTexture", &ImageDrawer::DirtImageDrawer::_tempTexture)
      .Field("_originalTexture", &ImageDrawer::DirtImageDrawer::_originalTexture)
      .Check([](const ImageDrawer::DirtImageDrawer& drawer, Engine::ReadContext& context) {
        // The working copy is what gets scratched: it must exist beside the picture, at its size.
        const auto& working = drawer._tempTexture;
        const auto& original = drawer._originalTexture;
        // Having neither texture is accepted; the errors below are for a pair that is incomplete
        // or does not match.
        if (!working && !original) return;
        if (!original) {
          // The step is a named variable so that it lasts until the end of the branch, around the
          // Error call that concerns this field.
          auto step = context.Enter("_originalTexture");
          context.Error("a scratch-off picture needs the picture (\"_originalTexture\") beside its working copy");
        } else if (!working) {
          auto step = context.Enter("_tempTexture");
          context.Error("a scratch-off picture needs a working copy (\"_tempTexture\") beside the picture");
        } else if (working->Width() != original->Width() || working->Height() != original->Height()) {
          // One differing dimension is enough: a working copy of 512x512 beside a picture of
          // 1024x512 is reported. The error is placed on the working copy, since the picture sets
          // the size.
          auto step = context.Enter("_tempTexture");
          context.Error(fmt::format("the working copy is {}x{} pixels but the picture is {}x{}", working->Width(),
                                    working->Height(), original->Width(), original->Height()));
        }
      })
      .Implements<IEventSystemsImageExpanderConsumer>("IEventSystemsImageExpanderConsumer");
  // Its OnFound event is reached through FindInputEvent.
  registry.Component<ImageDrawer::TargetSearchPoint>("TargetSearchPoint")
      .Field("_dirtImageDrawer", &ImageDrawer::TargetSearchPoint::_dirtImageDrawer)
      .Field("_targetDistance", &ImageDrawer::TargetSearchPoint::_targetDistance);

  // Drawn strokes: the drawers, the checkers that judge a stroke (referenced by their base's name
  // "SwipeDrawCheckerBase"), and the falling line with what it lands on.
  registry.Component<::SwipeLineRendererDrawer>("SwipeLineRendererDrawer");
  // OnLineCreated is not offered by name. DrawPhysicsLineController subscribes to it in code, and
  // it passes the new line's node, which a parameterless event could not carry.
  registry.Component<::SwipePhysicsLineRendererDrawer>("SwipePhysicsLineRendererDrawer")
      .Field("_lineMaterial", &::SwipePhysicsLineRendererDrawer::_lineMaterial);
  registry.Interface<::SwipeDrawCheckerBase>("SwipeDrawCheckerBase");
  // Returns the registrar, unlike the swipe helper, so that a caller can chain further fields for
  // its own type. The members are named through SwipeDrawCheckerBase and SwipeDrawChecker, so T
  // has to be SwipeDrawChecker or a type derived from it.
  const auto checker = [&registry]<typename T>(std::string name) -> Engine::TypeRegistrar<T> {
    // The word template before Implements is required because the type of the chain depends on T;
    // without it the compiler would read the following angle bracket as a comparison.
    return registry.Component<T>(std::move(name))
        .Field("_swipeLineRendererDrawer", &::SwipeDrawCheckerBase::_swipeLineRendererDrawer)
        .Field("_target1", &::SwipeDrawChecker::_target1)
        .Field("_target2", &::SwipeDrawChecker::_target2)
        .Field("_correctRect", &::SwipeDrawChecker::_correctRect)
        .template Implements<::SwipeDrawCheckerBase>("SwipeDrawCheckerBase");
  };
  checker.operator()<::SwipeDrawChecker>("SwipeDrawChecker");
  // Adds its own list of points to the fields that the helper has registered.
  checker.operator()<::SwipeDrawCheckerPoints>("SwipeDrawCheckerPoints")
      .Field("_pointsToPass", &::SwipeDrawCheckerPoints::_pointsToPass);
  // The graph variables are constants of the class and not fields, so each level graph that uses
  // the controller has to declare the bools IsLineCreated and IsCover; otherwise SetGraphFlag logs
  // an error and writes nothing. LineCreated is not listed because the drawer's event calls it.
  registry.Component<::DrawPhysicsLineController>("DrawPhysicsLineController")
      .Field("_blackboard", &::DrawPhysicsLineController::_blackboard)
      .Field("_swipePhysicsLineRendererDrawer", &::DrawPhysicsLineController::_swipePhysicsLineRendererDrawer)
      .Field("_userMistakeMarker", &::DrawPhysicsLineController::_userMistakeMarker)
      .Field("_checkRaycastTransforms", &::DrawPhysicsLineController::_checkRaycastTransforms)
      .Method("ShowMistake", &::DrawPhysicsLineController::ShowMistake)
      .Method("Clear", &::DrawPhysicsLineController::Clear)
      .Method("CheckRaycast", &::DrawPhysicsLineController::CheckRaycast);
  // Needs no fields for the cover test: RayMeetsLine asks whether the component is present on the
  // hit collider's node or above it.
  registry.Component<::CoverLineComponent>("CoverLineComponent");
  registry.Component<::PhysicsTargetObject>("PhysicsTargetObject")
      .Field("_blackboard", &::PhysicsTargetObject::_blackboard);
}

// Finds the type first and then the name, which must match exactly, including case. The result
// points into the component, so it is valid no longer than the component itself. The return type
// limits this to events without parameters; those that pass arguments, such as DragDropObject's
// MissedDrop, cannot be returned here. A new parameterless event needs a line in its type's branch
// before it can be found.
Engine::Event<>* FindInputEvent(Engine::Component& component, std::string_view name) {
  if (auto* c = dynamic_cast<DragAndPointerEvents*>(&component)) {
    if (name == "BeginDragEvent") return &c->BeginDragEvent;
    if (name == "EndDragEvent") return &c->EndDragEvent;
    if (name == "DragEvent") return &c->DragEvent;
    if (name == "PointerDownEvent") return &c->PointerDownEvent;
    if (name == "PointerUpNoDragEvent") return &c->PointerUpNoDragEvent;
    if (name == "PointerUpDragEvent") return &c->PointerUpDragEvent;
    // A matching type ends the search even when the name is unknown, so later branches are not
    // tried.
    return nullptr;
  }
  // The cast also accepts derived types, so DragRectTransformMinMaxPos is served here without a
  // branch of its own. A derived type that adds events would have to be tested before its base.
  if (auto* c = dynamic_cast<DragRectTransform*>(&component)) {
    if (name == "BeginDragEvent") return &c->BeginDragEvent;
    if (name == "EndDragEvent") return &c->EndDragEvent;
    if (name == "DragEvent") return &c->DragEvent;
    return nullptr;
  }
  // This type has a single event for the release. Asking it for PointerUpDragEvent, a name
  // DragAndPointerEvents knows, gives null.
  if (auto* c = dynamic_cast<PointerRectTransform*>(&component)) {
    if (name == "PointerDownEvent") return &c->PointerDownEvent;
    if (name == "PointerUpEvent") return &c->PointerUpEvent;
    return nullptr;
  }
  // OnRelease is also a name on PersistentSwipe, which is why a name alone does not identify an
  // event and the type is settled first.
  if (auto* c = dynamic_cast<::DragHoverObject*>(&component)) {
    if (name == "OnHover") return &c->OnHover;
    if (name == "OnRelease") return &c->OnRelease;
    return nullptr;
  }
  if (auto* c = dynamic_cast<::PersistentSwipe*>(&component)) {
    if (name == "OnRelease") return &c->OnRelease;
    return nullptr;
  }
  if (auto* c = dynamic_cast<::RectTransformListener*>(&component)) {
    if (name == "OnRectChanged") return &c->OnRectChanged;
    return nullptr;
  }
  if (auto* c = dynamic_cast<ImageDrawer::TargetSearchPoint*>(&component)) {
    if (name == "OnFound") return &c->OnFound;
    return nullptr;
  }
  // Reached for a component that none of the casts accept, such as GlideHomeOnMiss. The caller
  // gets the same null as for an unknown name, so it cannot tell the two cases apart and has to
  // test the result before use.
  return nullptr;
}

}  // namespace Vexalo
