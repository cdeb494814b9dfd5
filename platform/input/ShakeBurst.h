// ShakeBurst: how a desktop or a script stands in for shaking the device. A shake is eleven frames
// of accelerometer readings: ten that swing ±3 g sideways (gravity staying at -1 g on y), then one
// at rest, so a shake detector sees sharp changes and then the end of the shake.
#pragma once

#include "platform/scene/Vector.h"

namespace Engine {

struct ShakeBurst {
  /// Frames one shake lasts, the reading at rest included.
  static constexpr int Frames = 11;

  /// The accelerometer reading of frame `frame` (0 to Frames - 1) of the burst.
  static constexpr Vector3 Reading(int frame) {
    if (frame >= Frames - 1) return {0.0f, -1.0f, 0.0f};
    return {frame % 2 == 0 ? 3.0f : -3.0f, -1.0f, 0.0f};
  }
};

}  // namespace Engine
