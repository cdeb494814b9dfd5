/*
 * Relays the rectangle's own size event, subscribed from creation until destruction.
 */
#include "input/RectTransformListener.h"

#include "platform/ui/UiRect.h"

void RectTransformListener::Awake() {
  SubscribeUntilDestroyed(Engine::UiRect::Of(Node()).OnDimensionsChanged, &RectTransformListener::DimensionsChanged);
}
