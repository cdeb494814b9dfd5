// A seedable source of random numbers with the two ranges the game uses.
//
// The sequence depends only on the seed (a 64-bit Mersenne Twister with our own range mapping, not
// the standard library's distributions), so a seeded run plays the same on every compiler.
#pragma once

#include <cstdint>
#include <random>

namespace Engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 5489u) : _engine(seed) {}

  void Seed(std::uint64_t seed) { _engine.seed(seed); }

  /// An integer in [min, maxExclusive); returns min when the range is empty (maxExclusive <= min).
  int Range(int min, int maxExclusive);

  /// A float in [min, max] (both ends included); returns min when max <= min.
  float Range(float min, float max);

  /// A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

  /// A seed for a fresh generator of one's own, drawn from this one (two draws), so a component's
  /// private sequence still follows the seed of the run.
  std::uint64_t DrawSeed();

 private:
  std::mt19937_64 _engine;
};

}  // namespace Engine
