// RegisterDeviceTypes: makes the notification, privacy-consent and store-link types readable from
// content files (the ShowPrivacyPolicy start-up step as an ISequence made from {"type": ...}).
#pragma once

namespace Engine {
class Registry;
}

namespace Vexalo {

void RegisterDeviceTypes(Engine::Registry& registry);

}  // namespace Vexalo
