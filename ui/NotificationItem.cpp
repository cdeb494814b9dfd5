/*
 * Translates first and replaces emoji codes second, so codes written inside a translation are
 * converted too.
 */
#include "ui/NotificationItem.h"

#include "platform/services/Localization.h"
#include "ui/Emoji.h"

namespace Vexalo {

std::string NotificationItem::Localize(std::string_view key, const Engine::Localization* localization) {
  return Emoji::Replace(Engine::LocalizedText{std::string(key)}.Text(localization));
}

}  // namespace Vexalo
