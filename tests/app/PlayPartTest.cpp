// Plays driven a frame at a time: parts nested in parts run in order with their frames where they
// ask for them, an empty part asks for none, an exception reaches the awaiting part and then the
// driver's caller, deep nesting needs no stack, and a driver dropped mid-play frees every part.
#include "app/PlayPart.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Vexalo::App;

namespace {

// Writes what the parts do into a trace: letters for steps, '|' for each frame the driver's caller runs.
struct Trace {
  std::string Text;
  int Live = 0;  // parts whose frames exist right now
};

// Counts a part's frame as live while it exists.
struct Alive {
  explicit Alive(Trace& trace) : _trace(trace) { ++_trace.Live; }
  ~Alive() { --_trace.Live; }
  Alive(const Alive&) = delete;
  Alive& operator=(const Alive&) = delete;

 private:
  Trace& _trace;
};

PlayPart Inner(Trace& trace, char name, int frames) {
  const Alive alive(trace);
  trace.Text += name;
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  trace.Text += static_cast<char>(name - 'a' + 'A');  // the capital: the part has ended
}

PlayPart Failing(Trace& trace) {
  const Alive alive(trace);
  trace.Text += 'f';
  co_await NextFrame();
  throw std::runtime_error("the part failed");
}

PlayPart Outer(Trace& trace, bool fail) {
  const Alive alive(trace);
  trace.Text += 'o';
  co_await Inner(trace, 'a', 2);
  co_await PlayPart();  // nothing to play: no frame
  co_await Inner(trace, 'b', 0);
  if (fail) {
    try {
      co_await Failing(trace);
    } catch (const std::runtime_error&) {
      trace.Text += '!';
      throw;
    }
  }
  co_await NextFrame();
  trace.Text += 'O';
}

// Plays to the end, with '|' for each frame run.
void PlayOut(PlayDriver& driver, Trace& trace) {
  while (driver.RunToFrame()) trace.Text += '|';
}

PlayPart Nested(Trace& trace, int depth) {
  if (depth == 0) {
    co_await NextFrame();
    trace.Text += 'x';
  } else {
    co_await Nested(trace, depth - 1);
  }
}

}  // namespace

TEST(PlayPart, PartsRunInOrderWithTheirFramesAndAnEmptyPartTakesNone) {
  Trace trace;
  PlayDriver driver(Outer(trace, /*fail=*/false));
  EXPECT_TRUE(trace.Text.empty()) << "nothing runs before the first RunToFrame";
  PlayOut(driver, trace);
  EXPECT_EQ(trace.Text, "oa||AbB|O");
  EXPECT_TRUE(driver.Ended());
  EXPECT_FALSE(driver.RunToFrame()) << "an ended play stays ended";
  EXPECT_EQ(trace.Live, 0);
}

TEST(PlayPart, AnExceptionReachesTheAwaitingPartThenTheDriversCaller) {
  Trace trace;
  PlayDriver driver(Outer(trace, /*fail=*/true));
  EXPECT_THROW(PlayOut(driver, trace), std::runtime_error);
  EXPECT_EQ(trace.Text, "oa||AbBf|!") << "the outer part saw the failure and nothing ran after it";
  EXPECT_TRUE(driver.Ended());
  EXPECT_FALSE(driver.RunToFrame());
  EXPECT_EQ(trace.Live, 0);
}

TEST(PlayPart, DeepNestingNeedsNoStack) {
  // Each level hands back to the driver, so the depth costs no native stack (a part resuming the one
  // it awaits inside itself would overflow long before this).
  Trace trace;
  PlayDriver driver(Nested(trace, 100000));
  PlayOut(driver, trace);
  EXPECT_EQ(trace.Text, "|x");
}

TEST(PlayPart, ADriverDroppedMidPlayFreesEveryPart) {
  Trace trace;
  {
    PlayDriver driver(Outer(trace, /*fail=*/false));
    ASSERT_TRUE(driver.RunToFrame());
    EXPECT_EQ(trace.Live, 2) << "the outer part and the first inner one";
  }
  EXPECT_EQ(trace.Live, 0);
}
