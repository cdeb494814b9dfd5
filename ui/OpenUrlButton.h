// OpenUrlButton: a button behaviour that opens an editor-set web or store address (WebLinkButton).
#pragma once

#include "ui/WebLinkButton.h"

namespace Vexalo {

class OpenUrlButton final : public WebLinkButton {};

}  // namespace Vexalo
