// OpenPrivacyPolicyButton: the consent window's link that opens the privacy policy in the browser
// (WebLinkButton).
#pragma once

#include "ui/WebLinkButton.h"

namespace DefaultTemplate {

class OpenPrivacyPolicyButton final : public Vexalo::WebLinkButton {};

}  // namespace DefaultTemplate
