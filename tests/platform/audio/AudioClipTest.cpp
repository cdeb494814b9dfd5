#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSynth.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/scene/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace Engine;

namespace {

std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("vexalo-audio-" + std::to_string(::getpid()) + "-" + name);
}

void Put16(std::string& out, std::uint16_t v) { out.append({char(v & 0xff), char(v >> 8)}); }
void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

// A 16-bit PCM WAV file of `frames` frames whose samples count up from 0 by 100.
std::string Wav(int rate, int channels, int frames) {
  std::string data;
  for (int i = 0; i < frames * channels; ++i) Put16(data, static_cast<std::uint16_t>(i * 100));
  std::string out = "RIFF";
  Put32(out, static_cast<std::uint32_t>(36 + data.size()));
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<std::uint16_t>(channels));
  Put32(out, static_cast<std::uint32_t>(rate));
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
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
    ::setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~AudioDriverOverride() {
    if (_old.empty())
      ::unsetenv("SDL_AUDIODRIVER");
    else
      ::setenv("SDL_AUDIODRIVER", _old.c_str(), 1);
  }
  AudioDriverOverride(const AudioDriverOverride&) = delete;
  AudioDriverOverride& operator=(const AudioDriverOverride&) = delete;

 private:
  std::string _old;
};

struct TempBytes {
  explicit TempBytes(const std::string& name, const std::string& bytes) : Path(TempFile(name)) {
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
  EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
  EXPECT_NEAR(clip->Samples()[3], 300.0f / 32768.0f, 1e-6);
}

TEST(AudioClip, DecodesAThemeOggWithoutASoundCard) {
  const std::filesystem::path theme = "/usr/share/sounds/freedesktop/stereo/complete.oga";
  if (!std::filesystem::exists(theme)) GTEST_SKIP() << "sound-theme-freedesktop is not installed";
  std::string error;
  const AudioClipPtr clip = AudioClip::LoadFile(theme, error);
  ASSERT_TRUE(clip) << error;
  EXPECT_GT(clip->Length(), 0.2);
  EXPECT_LT(clip->Length(), 5.0);
  EXPECT_EQ(clip->Name(), "complete");

  // Inside decoding scopes (nested), the mixer stays open between files and decodes the same.
  const AudioClip::DecodingScope outer;
  const AudioClip::DecodingScope inner;
  for (int i = 0; i < 2; ++i) {
    const AudioClipPtr again = AudioClip::LoadFile(theme, error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->FrameCount(), clip->FrameCount());
    EXPECT_EQ(again->SampleRate(), clip->SampleRate());
  }
}

TEST(AudioClip, RefusesMissingDamagedAndForeignFiles) {
  TempBytes truncated("cut.wav", Wav(8000, 1, 100).substr(0, 30));
  TempBytes text("notes.ogg", "this is not a sound");
  TempBytes badOgg("bad.ogg", std::string("OggS") + std::string(200, '\x01'));
  for (const auto& path : {TempFile("absent.wav"), truncated.Path, text.Path, badOgg.Path}) {
    std::string error;
    EXPECT_FALSE(AudioClip::LoadFile(path, error)) << path;
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
  }
}

TEST(AudioSynth, GeneratesTheRequestedLengthsTheSameEveryTime) {
  EXPECT_NEAR(AudioSynth::Tone(440, 0.2)->Length(), 0.2, 1e-3);
  EXPECT_NEAR(AudioSynth::Applause(2.0)->Length(), 2.0, 1e-3);
  EXPECT_NEAR(AudioSynth::MusicLoop()->Length(), 8.0, 1e-3);
  EXPECT_EQ(AudioSynth::Applause(1.0)->Samples(), AudioSynth::Applause(1.0)->Samples());
  EXPECT_NEAR(AudioSynth::Tone(440, 1e9)->Length(), AudioSynth::MaxSeconds, 1e-3);
}

TEST(SdlAudioBackend, MixHonoursPitchAndVolume) {
  // A ramp 0, 0.1, 0.2, ... at the output rate: pitch 2 steps two samples per output frame.
  std::vector<float> ramp(10);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.1f * static_cast<float>(i);
  auto clip = std::make_shared<AudioClip>("ramp", 1000, 1, ramp);
  auto backend = SdlAudioBackend::Detached();
  const VoiceId voice = backend->Start(clip, VoiceSettings{0.5f, 2.0f, false});
  std::vector<float> out(2 * 8, 0.0f);
  backend->Mix(out.data(), 8, 1000);
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(out[i * 2], 0.5f * 0.2f * i, 1e-6) << i;
    EXPECT_NEAR(out[i * 2 + 1], out[i * 2], 1e-6) << "mono goes to both channels";
  }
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
  const float expected[6] = {0.0f, 0.2f, 0.4f, 0.2f, 0.0f, 0.2f};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[i * 2], expected[i], 1e-6) << i;
  EXPECT_TRUE(backend->IsPlaying(voice));
  backend->SetPaused(voice, true);
  std::vector<float> silent(2 * 4, 0.0f);
  backend->Mix(silent.data(), 4, 1000);
  for (float s : silent) EXPECT_EQ(s, 0.0f);
  EXPECT_TRUE(backend->IsActive(voice));
  EXPECT_FALSE(backend->IsPlaying(voice));
}

TEST(SdlAudioBackend, OpensOnTheDummyDriverAndPlays) {
  AudioDriverOverride driver("dummy");
  LogCapture log;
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
  EXPECT_EQ(log.Infos()[0].rfind("Audio: no sound device (", 0), 0u) << log.Infos()[0];
  const VoiceId voice = backend->Start(AudioSynth::Tone(440, 1.0), VoiceSettings{});
  now = 0.9;
  EXPECT_TRUE(backend->IsPlaying(voice));
  now = 1.1;
  EXPECT_FALSE(backend->IsPlaying(voice));
}
