// NotificationItem: the texts of one reminder notification, as localisation keys. Title and Text give
// them translated into the current language, with emoji short codes turned into emoji.
#pragma once

#include <string>
#include <string_view>

namespace Engine {
class Localization;
}

namespace Vexalo {

class NotificationItem {
 public:
  NotificationItem() = default;
  NotificationItem(std::string title, std::string text) : _title(std::move(title)), _text(std::move(text)) {}

  /// The title in the current language of `localization` (the key itself without one).
  std::string Title(const Engine::Localization* localization) const { return Localize(_title, localization); }
  /// The body text in the current language of `localization` (the key itself without one).
  std::string Text(const Engine::Localization* localization) const { return Localize(_text, localization); }

  /// The translation of `key` (whatever the localisation returns for a missing key), with the emoji
  /// short codes replaced (Emoji::Replace).
  static std::string Localize(std::string_view key, const Engine::Localization* localization);

 private:
  friend struct DeviceTypes;  // registers the editor-set fields with the content registry
  std::string _title;
  std::string _text;
};

}  // namespace Vexalo
