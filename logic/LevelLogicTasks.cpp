// The general-purpose conditions and actions of the level graphs: readiness and id markers, node
// flags, placement, labels, sprites and the level win.
#include "core/GameEvents.h"
#include "input/DragAndPointerEvents.h"
#include "logic/CompareIdComponent.h"
#include "logic/CopyRectTransformValuesFromObject.h"
#include "logic/DragAndPointerSettings.h"
#include "logic/EnableMonoBehavior.h"
#include "logic/GameObjectActive.h"
#include "logic/GameWinEvent.h"
#include "logic/IdComponent.h"
#include "logic/InvertReadyValue.h"
#include "logic/IsReady.h"
#include "logic/IsReadyArray.h"
#include "logic/IsReadyComponent.h"
#include "logic/LevelComplete.h"
#include "logic/PlaySoundEvent.h"
#include "logic/SaveRectTransform.h"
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
#include "logic/TaskLookup.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "ui/SoundSystem.h"

#include <string>

namespace Vexalo {

using Engine::Describe;
using Engine::ValueText;

// ---- Conditions -------------------------------------------------------------------------------------------

bool IsReady::OnCheck() {
  const IsReadyComponent* marker = ComponentOn<IsReadyComponent>(Read(IsReadyObject));
  // A lookup that yields no marker counts as not ready, so the condition waits instead of failing
  // on a null.
  return marker != nullptr && marker->Ready();
}

// The markers are looked up here and OnCheck polls the stored list, so an entry bound to another
// object takes effect at the next enable. Entries without a marker are left out.
void IsReadyArray::OnEnable() {
  // Collected afresh at each enable: appending to the earlier collection would grow it with every
  // entry into the state.
  _isReadyComponents.clear();
  for (const auto& entry : IsReadyObjects)
    if (IsReadyComponent* marker = ComponentOn<IsReadyComponent>(entry.Object.Value(Board())))
      _isReadyComponents.emplace_back(marker);
}

// Holds when no collected marker reports "not ready". Handles that test false are skipped and
// cannot block the condition, and an empty collection holds at once. Flags true, false, true fail
// at the second marker; true, true pass.
bool IsReadyArray::OnCheck() {
  for (const auto& marker : _isReadyComponents)
    if (marker && !marker->Ready()) return false;
  return true;
}

std::string GameObjectActive::Description() const {
  return Describe("{0} {1} active", GameObject.Display(), Reverse ? "is not" : "is");
}

// A missing node counts as inactive: the plain check then fails, and the check with Reverse holds.
bool GameObjectActive::OnCheck() {
  const Engine::SceneNode* node = Read(GameObject).Get();
  const bool active = node != nullptr && node->ActiveSelf();
  return Reverse ? !active : active;
}

std::string CompareIdComponent::Description() const {
  return Describe("Compare {0} to {1}", Object1.Display(), Object2.Display());
}

// Both markers must exist before the ids are compared, so two objects without a marker do not
// count as equal. Ids 3 and 3 match; 3 and 4 do not, nor does 3 against a missing marker.
bool CompareIdComponent::OnCheck() {
  const IdComponent* first = ComponentOn<IdComponent>(Read(Object1));
  const IdComponent* second = ComponentOn<IdComponent>(Read(Object2));
  return first != nullptr && second != nullptr && first->Id() == second->Id();
}

// ---- Actions ----------------------------------------------------------------------------------------------

void PlaySoundEvent::OnExecute() {
  // Without a sound system the sound is skipped, yet the action still ends with success.
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlaySound(SoundEvent.Value(Board()));
  EndAction(true);
}

void GameWinEvent::OnExecute() {
  RaiseOnHub(&GameEvents::OnLevelWin);
  EndAction(true);
}

// Raises the same hub event as GameWinEvent, so a change to how a graph wins the level has to
// cover both actions.
void LevelComplete::OnExecute() {
  RaiseOnHub(&GameEvents::OnLevelWin);
  EndAction(true);
}

// The verb follows the current value of enable, while the target appears as its parameter's
// display text.
std::string EnableMonoBehavior::Description() const {
  return Describe("{0} {1}", Read(enable) ? "Enable" : "Disable", behavior.Display());
}

void EnableMonoBehavior::OnExecute() {
  // A null component is skipped, and enable is then not read.
  if (Engine::Component* component = Read(behavior).Get()) component->SetEnabled(Read(enable));
  EndAction(true);
}

// Flips the flag from its present state, so running the action twice restores the first value;
// SetIsReadyValue gives the same result however often it runs. A missing marker is logged under
// the bound variable's name, and the action still ends with success.
void InvertReadyValue::OnExecute() {
  if (IsReadyComponent* marker = ComponentOn<IsReadyComponent>(Read(RectTransform)))
    marker->SetReady(!marker->Ready());
  else
    Engine::Log::Error(RectTransform.VariableName() + " doesn't contain IsReadyComponent");
  EndAction(true);
}

// Value is used directly, not through Read, so it does not follow a graph variable.
void SetIsReadyValue::OnExecute() {
  if (IsReadyComponent* marker = ComponentOn<IsReadyComponent>(Read(RectTransform)))
    marker->SetReady(Value);
  else
    Engine::Log::Error(RectTransform.VariableName() + " doesn't contain IsReadyComponent");
  EndAction(true);
}

std::string SetIdComponent::Description() const {
  return Describe("Set {0} to {1}", ValueText(Read(Value)), IdComponent.Display());
}

void SetIdComponent::OnExecute() {
  // The parameter named IdComponent hides the type of that name inside this class, so the type has
  // to be written as Vexalo::IdComponent.
  if (Vexalo::IdComponent* marker = ComponentOn<Vexalo::IdComponent>(Read(IdComponent))) marker->SetId(Read(Value));
  EndAction(true);
}

// An object without the drag component is logged as an error, but the action ends with success all
// the same.
void DragAndPointerSettings::OnExecute() {
  if (DragAndPointerEvents* events = ComponentOn<DragAndPointerEvents>(Read(RectTransform)))
    events->SetCanDrag(CanDrag);
  else
    Engine::Log::Error(RectTransform.VariableName() + " doesn't contain DragAndPointerEvents component");
  EndAction(true);
}

void SetLocalPosition::OnExecute() {
  if (Engine::UiRect* rect = Read(RectTransform).Get()) rect->SetLocalPosition(Read(LocalPosition));
  EndAction(true);
}

void SetPosition::OnExecute() {
  Engine::UiRect* rect = Read(RectTransform).Get();
  const Engine::UiRect* target = Read(Target).Get();
  // Both references must resolve; with either one missing the element stays where it is.
  if (rect != nullptr && target != nullptr) rect->SetWorldPosition(target->WorldPosition());
  EndAction(true);
}

// Copies just the values whose flags are set, in the order below. AnchoredPosition is written
// after Position, so with both set the anchored value is the later write. Each value is read from
// the source right before its own write, not taken as one snapshot, so keep the order in mind when
// adding a field.
void CopyRectTransformValuesFromObject::OnExecute() {
  Engine::UiRect* to = Read(CurrentObject).Get();
  const Engine::UiRect* from = Read(CopyFrom).Get();
  if (to != nullptr && from != nullptr) {
    if (Position) to->SetWorldPosition(from->WorldPosition());
    if (SizeDelta) to->SetSizeDelta(from->SizeDelta());
    if (AnchoredPosition) to->SetAnchoredPosition(from->AnchoredPosition());
    if (AnchorMin) to->SetAnchorMin(from->AnchorMin());
    if (AnchorMax) to->SetAnchorMax(from->AnchorMax());
    if (Pivot) to->SetPivot(from->Pivot());
    if (Rotation) to->SetWorldRotationZ(from->WorldRotationZ());
    if (LocalScale) to->SetLocalScale(from->LocalScale());
  }
  EndAction(true);
}

std::string SaveRectTransform::Description() const {
  return Describe("Save {0} to {1}", GameObject.Display(), SaveTo.Display());
}

void SaveRectTransform::OnExecute() {
  // Whatever GameObject reads as is stored, an empty reference included.
  Write(SaveTo, Read(GameObject));
  EndAction(true);
}

void SetParentRectTransform::OnExecute() {
  Engine::UiRect* rect = Read(Object).Get();
  Engine::UiRect* target = Read(Target).Get();
  // The mode keeps the element's place in the world while its parent changes; a missing element or
  // target leaves the parent as it was.
  if (rect != nullptr && target != nullptr) rect->SetParent(&target->Node(), Engine::ParentMode::KeepWorldPosition);
  EndAction(true);
}

// The order applies among the children of the present parent, so a change of parent belongs before
// this action.
void SetAsFirstSibling::OnExecute() {
  if (Engine::UiRect* rect = Read(RectTransform).Get()) rect->Node().SetAsFirstSibling();
  EndAction(true);
}

void SetLastSibling::OnExecute() {
  if (Engine::UiRect* rect = Read(RectTransform).Get()) rect->Node().SetAsLastSibling();
  EndAction(true);
}

void SetSiblingIndex::OnExecute() {
  if (Engine::UiRect* rect = Read(RectTransform).Get()) rect->Node().SetSiblingIndex(Value);
  EndAction(true);
}

void SetSpriteToRectTransform::OnExecute() {
  // An object without an Image is skipped without a log entry, unlike in the ready-flag actions
  // above.
  if (Engine::Image* image = ComponentOn<Engine::Image>(Read(Object))) image->SetSprite(Read(Sprite));
  EndAction(true);
}

std::string SetIntToTextLabel::Description() const {
  return Describe("Set {0} to {1}", Value.Display(), Text.Display());
}

void SetIntToTextLabel::OnExecute() {
  // The number becomes plain decimal text: 1500 gives "1500" and -12 gives "-12".
  if (Engine::TextLabel* label = Read(Text).Get()) label->SetText(std::to_string(Read(Value)));
  EndAction(true);
}

}  // namespace Vexalo
