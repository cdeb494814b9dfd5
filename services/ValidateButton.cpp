/*
 * Passes a button's click to the registered advertising module, if there is one.
 */
#include "services/ValidateButton.h"

#include "services/Advertising.h"

namespace Modules::Advertising {

void ValidateButton::Validate() {
  if (Advertising* advertising = Advertising::Instance()) advertising->ValidateIntegration();
}

}  // namespace Modules::Advertising
