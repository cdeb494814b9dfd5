/*
 * Tests sound from its source to the mixed output: clips decoded from files or made by a
 * generator, the synthesised sounds, and the SDL backend that plays them. The file tests build
 * bytes in memory, write them with TempBytes and load them through AudioClip::LoadFile, which
 * reports failure by a null clip and an error text. The mixing tests use a detached backend and
 * call Mix themselves, so their results do not hang on a device or on timing. The tests that open
 * a backend set SDL_AUDIODRIVER first, because the driver is chosen when audio starts.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSynth.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/scene/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

using namespace Engine;

namespace {

// The process id keeps test programs that run at the same time from using each other's files.
// Within one process the names must differ while their files are alive.
std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("vexalo-audio-" + std::to_string(::getpid()) + "-" + name);
}

// Writes the low byte first, as WAV requires, whatever the byte order of the machine: 0x1F40
// (8000) becomes 40 1F.
void Put16(std::string& out, std::uint16_t v) { out.append({char(v & 0xff), char(v >> 8)}); }
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

// A 16-bit PCM WAV file of `frames` frames whose samples count up from 0 by 100.
std::string Wav(int rate, int channels, int frames) {
  // The samples are built first because the header in front of them states their size. Here i
  // counts samples, not frames, so in stereo the left and right values alternate. Values past
  // 32767 wrap when read as signed: sample 328 is stored as 32800 and reads back as -32736.
  std::string data;
  for (int i = 0; i < frames * channels; ++i) Put16(data, static_cast<std::uint16_t>(i * 100));
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes. The 36 is 4 for "WAVE", 24 for the format
  // chunk with its header, and 8 for the header of the data chunk.
  Put32(out, static_cast<std::uint32_t>(36 + data.size()));
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<std::uint16_t>(channels));
  Put32(out, static_cast<std::uint32_t>(rate));
  // Bytes per second, at two bytes a sample: 8000 Hz mono gives 16000. The next field is the bytes
  // in one frame, which must agree with it.
  Put32(out, static_cast<std::uint32_t>(rate * channels * 2));
  Put16(out, static_cast<std::uint16_t>(channels * 2));
  Put16(out, 16);
  out += "data";
  Put32(out, static_cast<std::uint32_t>(data.size()));
  return out + data;
}

/// Sets SDL_AUDIODRIVER for its lifetime and puts back what was there.
class AudioDriverOverride {
 public:
  explicit AudioDriverOverride(const char* driver) {
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
    ::setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriverOverride() {
    // With no old value the variable is removed, since setting it to an empty string would still
    // leave it defined for later tests.
    if (_old.empty())
      ::unsetenv("SDL_AUDIODRIVER");
    else
      ::setenv("SDL_AUDIODRIVER", _old.c_str(), 1);
  }
  // A copy would restore the variable a second time, possibly while another override is in force.
  AudioDriverOverride(const AudioDriverOverride&) = delete;
  AudioDriverOverride& operator=(const AudioDriverOverride&) = delete;

 private:
  std::string _old;
};

// Owns a file on disk for the length of a test. It must outlive every load from Path.
struct TempBytes {
  explicit TempBytes(const std::string& name, const std::string& bytes) : Path(TempFile(name)) {
    // The unnamed stream is closed at the end of this statement, so all the bytes are written
    // before the constructor returns and a test can load them.
    std::ofstream(Path, std::ios::binary) << bytes;
  }
  ~TempBytes() { std::filesystem::remove(Path); }
  std::filesystem::path Path;
};

}  // namespace

TEST(AudioClip, DecodesAWavFileAtItsOwnRate) {
  TempBytes file("tone.wav", Wav(8000, 1, 4000));
  std::string error;
  const AudioClipPtr clip = AudioClip::LoadFile(file.Path, error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->SampleRate(), 8000);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->FrameCount(), 4000u);
  // 4000 frames at 8000 a second last half a second.
  EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
  // Sample 3 was written as 300, and decoding divides by 32768 to bring 16-bit values into the
  // range from -1 to 1.
  EXPECT_NEAR(clip->Samples()[3], 300.0f / 32768.0f, 1e-6);
}

TEST(AudioClip, AThemeOggKnowsItsLengthBeforeDecodingAndDecodesToExactlyThat) {
  const std::filesystem::path theme = "/usr/share/sounds/freedesktop/stereo/complete.oga";
  if (!std::filesystem::exists(theme)) GTEST_SKIP() << "sound-theme-freedesktop is not installed";
  LogCapture log;
  std::string error;
  const AudioClipPtr clip = AudioClip::LoadFile(theme, error);
  ASSERT_TRUE(clip) << error;
  EXPECT_GT(clip->Length(), 0.2);
  EXPECT_LT(clip->Length(), 5.0);
  EXPECT_EQ(clip->Name(), "complete");
  EXPECT_EQ(clip->SampleRate(), 44100);  // the file's own rate and channels, not a mixer's
  EXPECT_EQ(clip->Channels(), 2);
  // The length read from the last page is the length decoded: no padding was needed (none logged),
  // and the sound is really there.
  const std::vector<float>& samples = clip->Samples();
  EXPECT_EQ(samples.size(), clip->FrameCount() * 2);
  // A clip filled up with silence would pass the size check, so the peak must show real sound.
  EXPECT_GT(*std::max_element(samples.begin(), samples.end()), 0.05f);
  EXPECT_EQ(&clip->Samples(), &samples);  // decoded once
  EXPECT_TRUE(log.Errors().empty());
}

TEST(AudioClip, ACutOggPlaysWhatItHolds) {
  const std::filesystem::path theme = "/usr/share/sounds/freedesktop/stereo/complete.oga";
  if (!std::filesystem::exists(theme)) GTEST_SKIP() << "sound-theme-freedesktop is not installed";
  std::ifstream in(theme, std::ios::binary);
  // The extra brackets around the first argument keep this from being parsed as a function
  // declaration.
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TempBytes cut("cut.ogg", whole.substr(0, whole.size() / 2));
  std::string error;
  const AudioClipPtr full = AudioClip::LoadFile(theme, error);
  const AudioClipPtr clip = AudioClip::LoadFile(cut.Path, error);
  // Both loads share one error string, and both clips are needed for the comparison of lengths
  // below.
  ASSERT_TRUE(full && clip) << error;
  // Its length ends at the last whole page; what decodes fills exactly that.
  EXPECT_GT(clip->FrameCount(), 0u);
  EXPECT_LT(clip->FrameCount(), full->FrameCount());
  EXPECT_EQ(clip->Samples().size(), clip->FrameCount() * 2);
}

TEST(AudioClip, RefusesMissingDamagedAndForeignFiles) {
  // The full header is 44 bytes, so 30 bytes end inside the format chunk, before any sample.
  TempBytes truncated("cut.wav", Wav(8000, 1, 100).substr(0, 30));
  TempBytes text("notes.ogg", "this is not a sound");
  // The first four bytes are the right mark for an Ogg page, so this file gets past a test of the
  // signature and has to be refused for what follows.
  TempBytes badOgg("bad.ogg", std::string("OggS") + std::string(200, '\x01'));
  for (const auto& path : {TempFile("absent.wav"), truncated.Path, text.Path, badOgg.Path}) {
    std::string error;
    EXPECT_FALSE(AudioClip::LoadFile(path, error)) << path;
    // The message must name the file, so that a log line alone tells which sound failed.
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  }
}

TEST(AudioSynth, GeneratesTheRequestedLengthsTheSameEveryTime) {
  EXPECT_NEAR(AudioSynth::Tone(440, 0.2)->Length(), 0.2, 1e-3);
  EXPECT_NEAR(AudioSynth::Applause(2.0)->Length(), 2.0, 1e-3);
  EXPECT_NEAR(AudioSynth::MusicLoop()->Length(), 8.0, 1e-3);
  // Two separately made clips are compared sample by sample, so the noise in the applause must
  // come from a repeatable sequence.
  EXPECT_EQ(AudioSynth::Applause(1.0)->Samples(), AudioSynth::Applause(1.0)->Samples());
  // A request far too long is cut to MaxSeconds. Only the length is asked for, so this does not
  // need the samples.
  EXPECT_NEAR(AudioSynth::Tone(440, 1e9)->Length(), AudioSynth::MaxSeconds, 1e-3);
}

// A generated clip costs nothing until it plays, then holds exactly its frames whatever its
// generator made, and makes them once however many threads ask.
TEST(AudioClip, AGeneratedClipIsMadeOnFirstUseToItsLength) {
  // Four frames of two channels need 8 samples. The generator returns none, too few and ending in
  // mid-frame, exactly enough, and too many.
  for (const std::size_t made : {std::size_t{0}, std::size_t{5}, std::size_t{8}, std::size_t{13}}) {
    // The counter is atomic because the generator runs on whichever player thread gets there
    // first.
    std::atomic<int> runs = 0;
    const AudioClipPtr clip = AudioClip::Generated("made", 1000, 2, 4, [&runs, made] {
      ++runs;
      return std::vector<float>(made, 0.5f);
    });
    EXPECT_EQ(clip->FrameCount(), 4u);
    EXPECT_EQ(clip->Channels(), 2);
    // Asking for the frame count and the channels must not have run the generator.
    EXPECT_EQ(runs, 0) << made;
    std::vector<std::thread> players;
    // Four threads ask for the samples at about the same time, to show that the first use is
    // guarded against a race.
    for (int i = 0; i < 4; ++i) players.emplace_back([&clip] { clip->Samples(); });
    for (std::thread& player : players) player.join();
    EXPECT_EQ(runs, 1) << made;
    std::vector<float> expected(8, 0.0f);
    // What the generator made comes first and silence fills the rest: 5 samples are followed by 3
    // zeros, while 13 are cut to 8.
    std::fill_n(expected.begin(), std::min<std::size_t>(made, 8), 0.5f);
    EXPECT_EQ(clip->Samples(), expected) << made;
  }
}

TEST(AudioSynth, TheMusicLoopIsItsArpeggioSampleForSample) {
  // The loop as written out: each eighth note 0.12 * attack * exp(-3t) * (sin(wt) + 0.3 sin(2wt)),
  // ringing for two notes, with the last 20 ms faded into the loop point.
  static constexpr float chords[4][3] = {{261.63f, 329.63f, 392.00f},
                                         {220.00f, 261.63f, 329.63f},
                                         {174.61f, 220.00f, 261.63f},
                                         {196.00f, 246.94f, 293.66f}};
  static constexpr int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
  const int rate = AudioSynth::SampleRate;
  // A note takes a quarter of a second, so 32 of them give the 8 seconds that the length test
  // expects.
  const std::size_t note = rate / 4, frames = note * 32;
  std::vector<double> expected(frames, 0.0);
  for (std::size_t n = 0; n < 32; ++n) {
    // Each chord lasts 8 notes, and the pattern picks the tone within it. Note 10 is in chord 1 at
    // step 2, which gives 329.63 Hz.
    const double frequency = chords[n / 8][pattern[n % 8]];
    // Every note sounds into the next one, so the values are added, not assigned. The second
    // condition cuts the last note at the end of the loop; its ringing does not wrap round to the
    // start.
    for (std::size_t i = 0; i < note * 2 && n * note + i < frames; ++i) {
      const double t = static_cast<double>(i) / rate;
      expected[n * note + i] += 0.12 * std::min(1.0, i / (0.01 * rate)) * std::exp(-3 * t) *
                                (std::sin(2 * M_PI * frequency * t) + 0.3 * std::sin(4 * M_PI * frequency * t));
    }
  }
  const std::size_t tail = rate / 50;
  // The factor runs from 1 on the first faded sample down to 1/tail on the last, so the end of the
  // loop meets its quiet start without a click.
  for (std::size_t i = 0; i < tail; ++i) expected[frames - tail + i] *= static_cast<double>(tail - i) / tail;

  const auto music = AudioSynth::MusicLoop();
  ASSERT_EQ(music->Samples().size(), frames);
  // Only the largest difference is kept, so a failure gives one line with its place, not one line
  // for each of many thousand samples.
  double worst = 0;
  std::size_t worstAt = 0;
  for (std::size_t i = 0; i < frames; ++i)
    if (const double off = std::abs(music->Samples()[i] - expected[i]); off > worst) worst = off, worstAt = i;
  EXPECT_LT(worst, 1e-6) << "at sample " << worstAt;
}

TEST(SdlAudioBackend, MixHonoursPitchAndVolume) {
  // A ramp 0, 0.1, 0.2, ... at the output rate: pitch 2 steps two samples per output frame.
  std::vector<float> ramp(10);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.1f * static_cast<float>(i);
  // The clip's rate equals the rate passed to Mix, so the step through the samples comes from the
  // pitch alone.
  auto clip = std::make_shared<AudioClip>("ramp", 1000, 1, ramp);
  auto backend = SdlAudioBackend::Detached();
  const VoiceId voice = backend->Start(clip, VoiceSettings{0.5f, 2.0f, false});
  std::vector<float> out(2 * 8, 0.0f);
  backend->Mix(out.data(), 8, 1000);
  // Ten samples at two a frame fill 5 frames. Frame 3 reads sample 6, which is 0.6, and volume 0.5
  // makes it 0.3.
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(out[i * 2], 0.5f * 0.2f * i, 1e-6) << i;
    EXPECT_NEAR(out[i * 2 + 1], out[i * 2], 1e-6) << "mono goes to both channels";
  }
  // Index 10 is the left channel of frame 5, the first frame after the clip's end.
  EXPECT_EQ(out[10], 0.0f);
  EXPECT_FALSE(backend->IsActive(voice)) << "the clip ended part-way through the buffer";
}

TEST(SdlAudioBackend, MixResamplesAndLoops) {
  // A 500 Hz clip on a 1000 Hz output at pitch 1 advances half a frame per output frame.
  auto clip = std::make_shared<AudioClip>("two", 500, 1, std::vector<float>{0.0f, 0.4f});
  auto backend = SdlAudioBackend::Detached();
  const VoiceId voice = backend->Start(clip, VoiceSettings{1.0f, 1.0f, true});
  std::vector<float> out(2 * 6, 0.0f);
  backend->Mix(out.data(), 6, 1000);
  // The position moves 0, 0.5, 1, 1.5 and then wraps to 0. At 1.5 the value lies halfway between
  // the last sample, 0.4, and the first, 0, so blending must reach across the loop point.
  const float expected[6] = {0.0f, 0.2f, 0.4f, 0.2f, 0.0f, 0.2f};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[i * 2], expected[i], 1e-6) << i;
  EXPECT_TRUE(backend->IsPlaying(voice));
  backend->SetPaused(voice, true);
  std::vector<float> silent(2 * 4, 0.0f);
  backend->Mix(silent.data(), 4, 1000);
  for (float s : silent) EXPECT_EQ(s, 0.0f);
  // A paused voice is still held by the backend and can go on later, so it is active without
  // playing.
  EXPECT_TRUE(backend->IsActive(voice));
  EXPECT_FALSE(backend->IsPlaying(voice));
}

TEST(SdlAudioBackend, OpensOnTheDummyDriverAndPlays) {
  AudioDriverOverride driver("dummy");
  LogCapture log;
  // The clock stays at 0 for this whole test, so the end of the short clip below does not come
  // from it.
  double now = 0;
  auto backend = SdlAudioBackend::Open([&now] { return now; });
  ASSERT_TRUE(backend);
  EXPECT_TRUE(backend->IsAudible()) << (log.Infos().empty() ? "" : log.Infos().back());
  const VoiceId voice = backend->Start(AudioSynth::Tone(440, 5.0), VoiceSettings{});
  EXPECT_TRUE(backend->IsPlaying(voice));
  backend->Stop(voice);
  EXPECT_FALSE(backend->IsActive(voice));

  // The device thread mixes: a 50 ms clip ends on its own (the dummy driver runs in real time).
  const VoiceId shortVoice = backend->Start(AudioSynth::Tone(440, 0.05), VoiceSettings{});
  // The wait ends as soon as the voice does. The five seconds only bound a run in which it never
  // ends, and leave room for a slow machine.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (backend->IsActive(shortVoice) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(backend->IsActive(shortVoice));
}

TEST(SdlAudioBackend, WithoutADeviceLogsOnceAndRunsSilentOnTheClock) {
  AudioDriverOverride driver("no-such-driver");
  LogCapture log;
  double now = 0;
  auto backend = SdlAudioBackend::Open([&now] { return now; });
  ASSERT_TRUE(backend);
  EXPECT_FALSE(backend->IsAudible());
  ASSERT_EQ(log.Infos().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  // The text after the bracket is left open.
  EXPECT_EQ(log.Infos()[0].rfind("Audio: no sound device (", 0), 0u) << log.Infos()[0];
  const VoiceId voice = backend->Start(AudioSynth::Tone(440, 1.0), VoiceSettings{});
  // With no device, the clock passed to Open decides when a voice ends: the one-second tone still
  // plays at 0.9 and is over at 1.1.
  now = 0.9;
  EXPECT_TRUE(backend->IsPlaying(voice));
  now = 1.1;
  EXPECT_FALSE(backend->IsPlaying(voice));
}
