/*
 * Binds the ad-placement enum and three components to the names that content uses for them. The
 * public function forwards to a static method of a struct, because that struct, unlike a free
 * function, is what can take member pointers to the private fields. The quoted strings are what
 * content sees, so renaming a C++ member leaves them unchanged.
 */
#include "services/ServicesTypes.h"

#include "platform/content/Registry.h"
#include "services/AdPlacement.h"
#include "services/Advertising.h"
#include "services/ReferrerUi.h"
#include "services/ValidateButton.h"

namespace Vexalo {

/// Reaches the private editor-set fields of the advertising module.
struct ServicesTypes {
  static void Register(Engine::Registry& registry) {
    using Modules::Advertising::Advertising;
    using Modules::Advertising::ValidateButton;
    auto placements = registry.Enum<AdPlacement>("AdPlacement");
    // AdPlacementName supplies each spelling, so the registered names follow that function. A
    // placement left out of this list gets no name here.
    for (AdPlacement placement :
         {AdPlacement::PlayLevel, AdPlacement::NeedMoreCoins, AdPlacement::LevelWin, AdPlacement::Tips,
          AdPlacement::BuildLocation, AdPlacement::Banner, AdPlacement::DebugPanel, AdPlacement::Unknown})
      placements.Value(std::string(AdPlacementName(placement)), placement);
    registry.Component<Advertising>("Advertising")
        .Field("_appKeyIos", &Advertising::_appKeyIos)
        .Field("_appKeyAndroid", &Advertising::_appKeyAndroid)
        .Field("_interstitialTimer", &Advertising::_interstitialTimer)
        .Field("_rewardedResetsInterstitial", &Advertising::_rewardedResetsInterstitial)
        .Field("_autoInitialize", &Advertising::_autoInitialize)
        .Method("ValidateIntegration", &Advertising::ValidateIntegration);
    registry.Component<ValidateButton>("ValidateButton").Method("Validate", &ValidateButton::Validate);
    registry.Component<ReferrerUi>("ReferrerUi");
  }
};

void RegisterServicesTypes(Engine::Registry& registry) { ServicesTypes::Register(registry); }

}  // namespace Vexalo
