// Crash safety: a game process that keeps changing a preference and saving a location record is
// killed with SIGKILL at random moments, many times. After every kill both files must load, and each
// must hold the value from before or after the change that was under way.
#include "map/LocationSaveData.h"
#include "persistence/LocationSaveDataRecord.h"
#include "persistence/Persistence.h"
#include "persistence/Saves.h"
#include "persistence/Serializer.h"
#include "platform/scene/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using Engine::LogCapture;
using Engine::PreferenceStore;
using Engine::Testing::TempFolder;
using ::testing::IsEmpty;
using Vexalo::LocationSaveData;
using Vexalo::Persistence;
using Vexalo::Saves;
using Vexalo::Serializer;

namespace {

/// What the game tells the test: that it has started, and each write it has completed.
struct Report {
  std::int32_t File;  // 'S' once started, then 'P' for the preference and 'R' for the record
  std::int32_t Value;
};

/// The record of step `step`: a length that changes from step to step, every entry naming the step,
/// so that a record mixing two writes cannot pass for either.
LocationSaveData RecordOf(std::int32_t step) {
  LocationSaveData record{"orchard", {}};
  for (std::int32_t level = 0; level <= step % 37; ++level) record.Data.push_back({level, step});
  return record;
}

/// The step a loaded record belongs to, or -1 when it is no record of any step.
std::int32_t StepOf(const LocationSaveData& record) {
  if (record.Data.empty()) return -1;
  const std::int32_t step = record.Data[0].EntityId;
  return record == RecordOf(step) ? step : -1;
}

[[noreturn]] void RunGame(const std::filesystem::path& folder, int reports) {
  try {
    Persistence persistence(folder);
    const auto send = [reports](std::int32_t file, std::int32_t value) {
      const Report report{file, value};
      if (::write(reports, &report, sizeof report) != sizeof report) ::_exit(3);
    };
    const std::int32_t first = Saves::Hammer().Value() + 1;
    send('S', first - 1);
    for (std::int32_t step = first; step < first + 100000; ++step) {
      Saves::Hammer().SetValue(step);
      send('P', step);
      Serializer::Save("orchard", RecordOf(step));
      send('R', step);
    }
  } catch (...) {
    ::_exit(2);
  }
  ::_exit(0);
}

}  // namespace

TEST(CrashSafety, AfterAKillAtAnyMomentBothFilesHoldTheValueBeforeOrAfterTheLastChange) {
  TempFolder folder;
  std::mt19937 random(0x5EED);
  std::uniform_int_distribution<int> lifetime(0, 3000);  // microseconds from start-up to the kill
  std::int32_t preference = 0, record = 0;               // what the files held after the last kill
  // A fixed number of kills; the deadline only guards against a machine so slow that the test would
  // run for minutes (sanitizer builds on a busy machine are many times slower than a release build).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int kills = 0;
  for (; kills < 150 && std::chrono::steady_clock::now() < deadline; ++kills) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      ::close(pipe[0]);
      RunGame(folder.Path(), pipe[1]);
    }
    ::close(pipe[1]);
    // The kill lands a random time after start-up, somewhere among the writes.
    Report report{};
    const bool started = ::read(pipe[0], &report, sizeof report) == sizeof report && report.File == 'S';
    ::usleep(static_cast<useconds_t>(lifetime(random)));
    ::kill(game, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    ASSERT_TRUE(started && WIFSIGNALED(status)) << "the game ended by itself with status " << status;

    std::int32_t lastPreference = preference, lastRecord = record;  // the last writes that completed
    while (::read(pipe[0], &report, sizeof report) == sizeof report)
      (report.File == 'P' ? lastPreference : lastRecord) = report.Value;
    ::close(pipe[0]);

    LogCapture log;
    preference = PreferenceStore(folder / std::string(Persistence::PreferenceFileName)).GetInt(Saves::HammerKey);
    Serializer::Attach(folder.Path());
    const auto loaded = Serializer::Load<LocationSaveData>("orchard");
    Serializer::Detach();
    ASSERT_THAT(log.Errors(), IsEmpty()) << "after kill " << kills;
    record = loaded ? StepOf(*loaded) : 0;

    // The preference is written before the record in each step, so the record may also be the one
    // of the step whose preference write completed last.
    ASSERT_TRUE(preference == lastPreference || preference == lastPreference + 1)
        << "kill " << kills << ": preference " << preference << " after completed write " << lastPreference;
    ASSERT_TRUE(record == lastRecord || record == lastPreference)
        << "kill " << kills << ": record of step " << record << " after completed write " << lastRecord;
  }
  RecordProperty("kills", kills);
  RecordProperty("steps", preference);
  EXPECT_GE(kills, 20);
  EXPECT_GT(preference, 0) << "the killed games made no progress: no kill landed among the writes";
}
