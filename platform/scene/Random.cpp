#include "platform/scene/Random.h"

#include <climits>

namespace Engine {

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Rejection sampling: draw from the largest multiple of span so every value is equally likely.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  std::uint64_t draw;
  do {
    draw = _engine();
  } while (draw >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) {
  if (!(max > min)) return min;
  // 24 random bits give every float step of [0, 1] including 1.
  const double unit = static_cast<double>(_engine() >> 40) / static_cast<double>((1u << 24) - 1);
  const float value = static_cast<float>(min + (static_cast<double>(max) - min) * unit);
  return value > max ? max : value;
}

std::uint64_t Random::DrawSeed() {
  const auto high = static_cast<std::uint64_t>(Range(0, INT_MAX));
  const auto low = static_cast<std::uint64_t>(Range(0, INT_MAX));
  return (high << 32) ^ low;
}

}  // namespace Engine
