/*
 * Turns a WAV or OGG file into a clip of float samples in memory. LoadFile checks the size, picks
 * the decoder by the first bytes rather than the extension, converts through ToFloat to one or two
 * channels and checks the duration last. A WAV keeps its own rate, while SDL_mixer decodes an OGG
 * to the open mixer's format, so that clip takes the mixer's rate. Decoding scopes share one
 * counted mixer, so that a batch of OGG files need not open one each.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

namespace Engine {

// A channel count other than 2 is taken as mono and a rate below 1 becomes 1, so neither can be
// zero.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : _name(std::move(name)),
      _sampleRate(std::max(sampleRate, 1)),
      _channels(channels == 2 ? 2 : 1),
      _samples(std::move(samples)) {
  // Cuts an incomplete last frame: 7 stereo samples become 6.
  _samples.resize(_samples.size() - _samples.size() % static_cast<std::size_t>(_channels));
}

namespace {

// Converts SDL audio of any format to float at the same rate, with 1 or 2 channels.
bool ToFloat(const Uint8* data, std::size_t bytes, SDL_AudioFormat format, int channels, int rate,
             std::vector<float>& out, int& outChannels, std::string& error) {
  // Mono stays mono; any other layout is converted to stereo.
  outChannels = channels == 1 ? 1 : 2;
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                                      static_cast<Uint8>(outChannels), rate);
  if (built < 0) {
    error = fmt::format("cannot convert its samples ({})", SDL_GetError());
    return false;
  }
  // SDL converts in place and may need len_mult times the input on the way, so 1000 bytes with a
  // multiplier of 4 get a buffer of 4016.
  std::vector<Uint8> buffer(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)) + 16);
  std::memcpy(buffer.data(), data, bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (built > 0 && SDL_ConvertAudio(&cvt) < 0) {
    error = fmt::format("cannot convert its samples ({})", SDL_GetError());
    return false;
  }
  // built is 0 when the samples already have the target format; no conversion runs then, so the
  // size is that of the input.
  const std::size_t outBytes = built > 0 ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
  out.resize(outBytes / sizeof(float));
  std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
  return true;
}

// The mixer, open for as long as this lives: the one already open, or one on the dummy driver.
class MixerForDecoding {
 public:
  MixerForDecoding() {
    // A nonzero result means a mixer is already open. It is borrowed: _opened and _subsystem stay
    // false, so the destructor leaves it and the driver hint alone.
    if (Mix_QuerySpec(&_rate, &_format, &_channels) != 0) {
      _ok = true;
      return;
    }
    // The dummy driver lets the mixer open without sound hardware. SDL picks its driver when the
    // audio subsystem starts, so the hint has to come first.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      _subsystem = true;
      Mix_Init(MIX_INIT_OGG);
      if (Mix_OpenAudioDevice(48000, AUDIO_F32SYS, 2, 1024, nullptr, 0) == 0) {
        _opened = true;
        _ok = Mix_QuerySpec(&_rate, &_format, &_channels) != 0;
      }
    }
    if (!_ok) _error = SDL_GetError();
  }
  ~MixerForDecoding() {
    // Released in reverse order of opening, the device before the subsystem it runs on.
    if (_opened) Mix_CloseAudio();
    if (_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The second condition covers a failed subsystem start, where the hint was set but _subsystem
    // stayed false.
    if (_subsystem || !_ok) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  MixerForDecoding(const MixerForDecoding&) = delete;
  MixerForDecoding& operator=(const MixerForDecoding&) = delete;

  bool Ok() const { return _ok; }
  const std::string& Error() const { return _error; }
  int Rate() const { return _rate; }
  Uint16 Format() const { return _format; }
  int Channels() const { return _channels; }

 private:
  bool _ok = false, _opened = false, _subsystem = false;
  int _rate = 0, _channels = 0;
  Uint16 _format = 0;
  std::string _error;
};

// The mixer kept open by the DecodingScopes alive. SDL's audio state is the process's own, so this
// mirrors it rather than adding any.
struct SharedMixer {
  int Scopes = 0;
  std::unique_ptr<MixerForDecoding> Mixer;
};
SharedMixer& Shared() {
  static SharedMixer shared;
  return shared;
}

}  // namespace

AudioClip::DecodingScope::DecodingScope() {
  // Only the step from 0 to 1 opens a mixer; nested scopes just raise the count, and the scope
  // that brings it back to 0 closes it, in whatever order they end.
  if (Shared().Scopes++ == 0) Shared().Mixer = std::make_unique<MixerForDecoding>();
}

AudioClip::DecodingScope::~DecodingScope() {
  if (--Shared().Scopes == 0) Shared().Mixer.reset();
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = fmt::format("cannot read {}: {}", file.string(), ec.message());
    return nullptr;
  }
  // Tested before reading, so that an oversized file is not pulled into memory.
  if (size > MaxFileBytes) {
    error = fmt::format("{} is larger than {} bytes", file.string(), MaxFileBytes);
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    error = fmt::format("cannot read {}", file.string());
    return nullptr;
  }
  // In a RIFF file the form type follows the tag and a four-byte size, at offset 8, so both
  // comparisons need 12 bytes.
  const bool wav =
      bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
  const bool ogg = bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
  if (!wav && !ogg) {
    error = fmt::format("{} is neither a WAV nor an OGG file", file.string());
    return nullptr;
  }

  std::vector<float> samples;
  int channels = 0;
  int rate = 0;
  std::string why;
  if (wav) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The argument 1 makes SDL close rw even on failure. The decoded data is a separate buffer,
    // freed below once ToFloat has copied from it.
    if (SDL_LoadWAV_RW(rw, 1, &spec, &data, &length) == nullptr) {
      error = fmt::format("{} is not a readable WAV file ({})", file.string(), SDL_GetError());
      return nullptr;
    }
    rate = spec.freq;
    const bool converted = ToFloat(data, length, spec.format, spec.channels, rate, samples, channels, why);
    SDL_FreeWAV(data);
    if (!converted) {
      error = fmt::format("{}: {}", file.string(), why);
      return nullptr;
    }
  } else {
    // Filled only when no scope holds a mixer. It is declared outside the expression so that a
    // private mixer stays open until the chunk has been converted and freed.
    std::optional<MixerForDecoding> own;
    const MixerForDecoding& mixer = Shared().Mixer != nullptr ? *Shared().Mixer : own.emplace();
    if (!mixer.Ok()) {
      error = fmt::format("cannot decode {}: the audio mixer does not open ({})", file.string(), mixer.Error());
      return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (chunk == nullptr) {
      error = fmt::format("{} is not a readable OGG file ({})", file.string(), Mix_GetError());
      return nullptr;
    }
    rate = mixer.Rate();
    const bool converted =
        ToFloat(chunk->abuf, chunk->alen, mixer.Format(), mixer.Channels(), rate, samples, channels, why);
    Mix_FreeChunk(chunk);
    if (!converted) {
      error = fmt::format("{}: {}", file.string(), why);
      return nullptr;
    }
  }
  // The sample count covers all channels: 96000 stereo samples at 48000 per second last 1 second.
  // Testing the rate first keeps a zero out of the division.
  if (rate <= 0 || static_cast<double>(samples.size()) / channels / rate > MaxSeconds) {
    error = fmt::format("{} is longer than {} seconds", file.string(), MaxSeconds);
    return nullptr;
  }
  return std::make_shared<AudioClip>(file.stem().string(), rate, channels, std::move(samples));
}

}  // namespace Engine
