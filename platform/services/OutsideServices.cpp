#include "platform/services/OutsideServices.h"

#include "platform/services/LocalNotifications.h"

namespace Engine {

void InstallOutsideServices(World& world, const OutsideServicesOptions& options) {
  if (options.Headless)
    world.AddSystem<AdMediationService>(options.Ads, AdTiming::Immediate(),
                                        AdMediationService::Presentation::Automatic);
  else
    world.AddSystem<AdMediationService>(options.Ads, AdTiming{}, AdMediationService::Presentation::Interactive);
  // Stamped by the game's clock (looked up at each line: a run may set its clock after this).
  auto journal = std::make_shared<AnalyticsJournal>(options.DataFolder, [&world] { return world.Clock().Now(); });
  world.AddSystem<GameAnalyticsService>(journal, options.RemoteConfig);
  world.AddSystem<EventAnalyticsService>(journal);
  world.AddSystem<LocalNotifications>(options.DataFolder);
  DeviceInfo::Of(world).SetApiLevel(options.ApiLevel);
}

}  // namespace Engine
