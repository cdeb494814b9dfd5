// LocationInfo: the record of one finished building, sent to analytics.
#pragma once

#include <cstdint>
#include <string>

namespace Vexalo {

struct LocationInfo {
  /// The number of the location level that was built.
  std::int32_t BuildingNumber = 0;
  /// The name of the built entity's preview image.
  std::string BuildingName;
  /// True for a premium entity ("premium"), false otherwise ("free").
  bool BuildingType = false;
  /// The stored completed-level number at that moment.
  std::int32_t CurrentLevel = 0;
};

}  // namespace Vexalo
