/*
 * Steps the world until the unscaled clock reaches its target; 1e-9 absorbs rounding that would
 * otherwise add a frame.
 */
#include "tests/support/TestWorld.h"

namespace Engine::Testing {

void TestWorld::RunFor(double seconds, double frameTime) {
  const double end = GetTime().UnscaledTime() + seconds - 1e-9;
  while (GetTime().UnscaledTime() < end) Step(frameTime);
}

}  // namespace Engine::Testing
