/*
 * Looks up the current language in the offset table once at start and shifts the element's
 * anchored position by the result.
 */
#include "ui/LocalizationObjectPositionUpdater.h"

#include "platform/scene/World.h"
#include "platform/services/Localization.h"

namespace Vexalo {

void LocalizationObjectPositionUpdater::OnEnable() { _rectTransform = GetComponent<Engine::UiRect>(); }

void LocalizationObjectPositionUpdater::Start() {
  const Engine::Localization* localization = GetWorld().GetSystem<Engine::Localization>();
  if (!_rectTransform || localization == nullptr) return;
  const auto offset = _offsetsByLanguage.find(localization->CurrentLanguage());
  if (offset == _offsetsByLanguage.end()) return;
  // The offset is relative: an element at (10, 20) with offset (0, -5) ends at (10, 15).
  _rectTransform->SetAnchoredPosition(_rectTransform->AnchoredPosition() + offset->second);
}

}  // namespace Vexalo
