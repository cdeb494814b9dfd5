// CallbackTypes: what the ad-mediation service reported, reduced to one value that the advertising
// module queues on the service's thread and handles later on the frame loop.
#pragma once

#include <cstdint>

namespace Modules::Advertising {

enum class CallbackTypes : std::int32_t {
  RewardedOpened = 0,
  RewardedClosed = 1,
  RewardedEnded = 2,
  RewardedReward = 3,
  RewardedShowFailed = 4,
  RewardedAvailable = 5,
  RewardedNotAvailable = 6,
  InterstitialOpened = 7,
  InterstitialClosed = 8,
  BannerPresented = 9,
};

}  // namespace Modules::Advertising
