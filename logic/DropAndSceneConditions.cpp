// The drop, position and state conditions of the level graphs, and WaitDragging.
#include "logic/AllGameObjectsDisabled.h"
#include "logic/CompareSiblingIndex.h"
#include "logic/DragDropCondition.h"
#include "logic/RectTransformInArea.h"
#include "logic/RectTransformsClose.h"
#include "logic/ScreenOrientationCondition.h"
#include "logic/TextValueCondition.h"
#include "logic/WaitDragging.h"
#include "platform/scene/World.h"

namespace Vexalo {

using Engine::Describe;
using Engine::ValueText;

// ---- DragDropCondition ------------------------------------------------------------------------------------

std::string DragDropCondition::Description() const { return Describe("{0} event", DragDropObject.Display()); }

// The latch is left as it was, so a drop caught before a disable and not yet consumed still counts
// at the first check after enabling again.
void DragDropCondition::OnEnable() {
  _subscription.Disconnect();
  if (::DragDropObject* object = Read(DragDropObject).Get())
    _subscription = object->DroppedOnTarget.Add(this, &DragDropCondition::Dropped);
}

void DragDropCondition::OnDisable() { _subscription.Disconnect(); }

void DragDropCondition::Dropped(::DragDropObject& dragObject, DragDropTarget& dragTarget) {
  // The event always names the accepting target; a drop without one never reaches this handler.
  (void)dragObject;
  (void)dragTarget;
  _triggered = true;
  // Without ResetTrigger the latch stays set and later drops add nothing. With it the connection
  // must stay, or the next drop after a consumed one would be missed.
  if (!Read(ResetTrigger)) _subscription.Disconnect();
}

bool DragDropCondition::OnCheck() {
  if (!_triggered) return false;
  // With ResetTrigger a check consumes the latch: two drops between checks give true once, then
  // false until another drop.
  if (Read(ResetTrigger)) _triggered = false;
  return true;
}

// ---- Polling conditions -----------------------------------------------------------------------------------

std::string RectTransformInArea::Description() const {
  return Describe("{0} position in '{1}' - '{2}'", RectTransform.Display(), ValueText(CheckAreaMin),
                  ValueText(CheckAreaMax));
}

bool RectTransformInArea::OnCheck() {
  const Engine::UiRect* rect = Read(RectTransform).Get();
  if (rect == nullptr) return false;
  const Engine::Vector2 p = rect->AnchoredPosition();
  // All four bounds are exclusive: with an area from (0, 0) to (10, 10), the point (9, 5) is
  // inside and (10, 5) is not.
  return CheckAreaMin.x < p.x && p.x < CheckAreaMax.x && CheckAreaMin.y < p.y && p.y < CheckAreaMax.y;
}

std::string RectTransformsClose::Description() const {
  return Describe("{0} to {1} distance < {2}", RectTransform1.Display(), RectTransform2.Display(),
                  CheckDistance.Display());
}

// Squares the distance once, so that OnCheck can compare without a square root. A variable bound
// to CheckDistance that changes later has no effect until this runs again.
std::string RectTransformsClose::OnInit() {
  const float distance = Read(CheckDistance);
  _distSqr = distance * distance;
  return {};
}

bool RectTransformsClose::OnCheck() {
  const Engine::UiRect* first = Read(RectTransform1).Get();
  const Engine::UiRect* second = Read(RectTransform2).Get();
  if (first == nullptr || second == nullptr) return false;
  const Engine::Vector2 d = second->AnchoredPosition() - first->AnchoredPosition();
  // Offsets are signed and run from the first rectangle to the second: with MinOffsetX 0, d.x = -3
  // fails however close the two are.
  if (Read(UseMinOffsetX) && d.x < Read(MinOffsetX)) return false;
  if (Read(UseMinOffsetY) && d.y < Read(MinOffsetY)) return false;
  // The limit itself counts as close: for CheckDistance 5 the stored square is 25, and d = (3, 4)
  // gives 9 + 16 = 25, which holds.
  return d.x * d.x + d.y * d.y <= _distSqr;
}

const char* ScreenOrientationCondition::NameOf(Engine::DeviceOrientation orientation) {
  using Engine::DeviceOrientation;
  switch (orientation) {
    case DeviceOrientation::Unknown:
      return "Unknown";
    case DeviceOrientation::Portrait:
      return "Portrait";
    case DeviceOrientation::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case DeviceOrientation::LandscapeLeft:
      return "LandscapeLeft";
    case DeviceOrientation::LandscapeRight:
      return "LandscapeRight";
    case DeviceOrientation::FaceUp:
      return "FaceUp";
    case DeviceOrientation::FaceDown:
      return "FaceDown";
  }
  // Only a value outside the enumerators above gets here.
  return "Unknown";
}

std::string ScreenOrientationCondition::Description() const {
  return Describe("Device orientation is {0}", NameOf(Orientation));
}

bool ScreenOrientationCondition::OnCheck() {
  const Engine::Component* owner = Owner();
  const Engine::Input* input = owner != nullptr ? Engine::Input::Of(owner->GetWorld()) : nullptr;
  const auto reported = input != nullptr ? input->Orientation() : Engine::DeviceOrientation::Unknown;
  // An unknown orientation counts as a match, also when there is no owner or input, so a device
  // that reports none cannot hold up the graph.
  return reported == Engine::DeviceOrientation::Unknown || reported == Orientation;
}

std::string TextValueCondition::Description() const {
  return Describe("{0} text is {1}", Text.Display(), CheckValue.Display());
}

bool TextValueCondition::OnCheck() {
  const Engine::TextLabel* label = Read(Text).Get();
  // The texts must match exactly; a missing label fails even against an empty CheckValue.
  return label != nullptr && label->Text() == Read(CheckValue);
}

std::string CompareSiblingIndex::Description() const {
  return Describe("{0} index {1} {2}", Transform1.Display(), Read(Less) ? "<" : ">", Transform2.Display());
}

bool CompareSiblingIndex::OnCheck() {
  const Engine::SceneNode* first = Read(Transform1).Get();
  const Engine::SceneNode* second = Read(Transform2).Get();
  if (first == nullptr || second == nullptr) return false;
  const int a = first->SiblingIndex();
  const int b = second->SiblingIndex();
  // Both comparisons are strict, so equal indices fail with either setting of Less.
  return Read(Less) ? a < b : a > b;
}

bool AllGameObjectsDisabled::OnCheck() {
  // Missing nodes are passed over as if disabled, so an empty list, or one with only missing
  // nodes, holds.
  for (const auto& entry : GameObjects) {
    const Engine::SceneNode* node = Read(entry).Get();
    if (node != nullptr && node->ActiveInHierarchy()) return false;
  }
  return true;
}

// ---- WaitDragging -----------------------------------------------------------------------------------------

std::string WaitDragging::Description() const { return Describe("Wait for {0} drag", DragDropObject.Display()); }

void WaitDragging::OnExecute() { StartRoutine(WaitRoutine()); }

Engine::Routine WaitDragging::WaitRoutine() {
  while (true) {
    // Read again on each pass, because the object may be rebound or destroyed while the routine is
    // suspended; a pointer kept across the wait could dangle. Losing the object ends the action
    // with success, like the end of a drag.
    const ::DragDropObject* object = Read(DragDropObject).Get();
    if (object == nullptr || !object->Dragging()) {
      EndAction(true);
      co_return;
    }
    co_await Engine::NextFrame();
  }
}

}  // namespace Vexalo
