/*
 * Describes the notification, consent and link types to the content registry, pairing a name with
 * each field or method that content may use. Callers reach it through RegisterDeviceTypes, which
 * forwards to a struct that the types name as a friend, since the fields are private. The strings
 * are the names content uses, so changing one also means changing the content that refers to it.
 */
#include "ui/DeviceTypes.h"

#include "platform/content/Registry.h"
#include "ui/AcceptPrivacyPolicyButton.h"
#include "ui/LocalizationObjectPositionUpdater.h"
#include "ui/NotificationsController.h"
#include "ui/OpenPrivacyPolicyButton.h"
#include "ui/OpenUrlButton.h"
#include "ui/RateUsComponent.h"
#include "ui/ShowPrivacyPolicy.h"

namespace Vexalo {

/// Reaches the private editor-set fields of the notification, consent and link types.
struct DeviceTypes {
  static void Register(Engine::Registry& registry) {
    // A plain value rather than a component, hence a record; the controller's _notifications is a
    // list of these.
    registry.Record<NotificationItem>("NotificationItem")
        .Field("_title", &NotificationItem::_title)
        .Field("_text", &NotificationItem::_text);
    registry.Component<NotificationsController>("NotificationsController")
        .Field("_notifications", &NotificationsController::_notifications)
        .Field("_repeatListTimes", &NotificationsController::_repeatListTimes)
        .Field("_androidColor", &NotificationsController::_androidColor)
        .Field("_hour", &NotificationsController::_hour)
        .Field("_minute", &NotificationsController::_minute);
    // MadeAs lets content create this step where an ISequence is expected.
    registry.Record<ShowPrivacyPolicy>("ShowPrivacyPolicy")
        .Field("_privacyPolicy", &ShowPrivacyPolicy::_privacyPolicy)
        .MadeAs<ISequence>("ISequence");
    // There are no fields to set here; the click handler is what content needs.
    registry.Component<DefaultTemplate::AcceptPrivacyPolicyButton>("AcceptPrivacyPolicyButton")
        .Method("OnClick", &DefaultTemplate::AcceptPrivacyPolicyButton::OnClick);
    // The fields are declared in WebLinkButton, so their pointers name the base class. The other
    // link button repeats the list for its own registration, so a new base field has to be added
    // to both.
    registry.Component<DefaultTemplate::OpenPrivacyPolicyButton>("OpenPrivacyPolicyButton")
        .Field("_urlAndroid", &WebLinkButton::_urlAndroid)
        .Field("_urlIos", &WebLinkButton::_urlIos)
        .Field("_cannotOpenNotice", &WebLinkButton::_cannotOpenNotice)
        .Field("_noticeSeconds", &WebLinkButton::_noticeSeconds)
        .Method("OnClick", &DefaultTemplate::OpenPrivacyPolicyButton::OnClick);
    registry.Component<OpenUrlButton>("OpenUrlButton")
        .Field("_urlAndroid", &WebLinkButton::_urlAndroid)
        .Field("_urlIos", &WebLinkButton::_urlIos)
        .Field("_cannotOpenNotice", &WebLinkButton::_cannotOpenNotice)
        .Field("_noticeSeconds", &WebLinkButton::_noticeSeconds)
        .Method("OnClick", &OpenUrlButton::OnClick);
    registry.Component<Modules::RateUs::RateUsComponent>("RateUsComponent")
        .Field("_window", &Modules::RateUs::RateUsComponent::_window)
        .Field("_googlePlayUrl", &Modules::RateUs::RateUsComponent::_googlePlayUrl)
        .Method("OnClickRateUs", &Modules::RateUs::RateUsComponent::OnClickRateUs)
        .Method("OnClickClose", &Modules::RateUs::RateUsComponent::OnClickClose);
    registry.Component<LocalizationObjectPositionUpdater>("LocalizationObjectPositionUpdater")
        .Field("_offsetsByLanguage", &LocalizationObjectPositionUpdater::_offsetsByLanguage);
  }
};

void RegisterDeviceTypes(Engine::Registry& registry) { DeviceTypes::Register(registry); }

}  // namespace Vexalo
