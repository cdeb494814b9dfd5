/*
 * Turns WAV and OGG bytes, or a generating function, into the float frames a clip hands out.
 * LoadFile reads the whole file and picks the format from its first bytes: a WAV goes through
 * ToFloat at once, while an OGG is opened just long enough to learn its rate, channels and length,
 * and its bytes move into the clip. Samples later runs Decode or Generate under a once flag, and
 * either one fills the mutable sample buffer to exactly the frame count fixed at construction.
 * VorbisStream and MemoryFile let libvorbisfile read from memory, both when loading and when
 * decoding.
 */
#include "platform/audio/AudioClip.h"

#include "platform/scene/Log.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine {

// The member order in the class matters: _frames is computed from samples.size() and _channels, so
// both must be initialised before _samples takes the vector. A channel count other than 2 is taken
// as mono.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : _name(std::move(name)),
      _sampleRate(std::max(sampleRate, 1)),
      _channels(channels == 2 ? 2 : 1),
      _frames(samples.size() / static_cast<std::size_t>(_channels)),
      _samples(std::move(samples)) {
  // Cuts a partial last frame: 7 stereo samples give 3 frames, so 6 samples stay.
  _samples.resize(_frames * static_cast<std::size_t>(_channels));
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::size_t frames, std::vector<char> encoded)
    : _name(std::move(name)),
      _sampleRate(sampleRate),
      _channels(channels),
      _frames(frames),
      _decodeOnFirstUse(true),
      _encoded(std::move(encoded)) {}

std::shared_ptr<const AudioClip> AudioClip::Generated(std::string name, int sampleRate, int channels,
                                                      std::size_t frames,
                                                      std::function<std::vector<float>()> generate) {
  // The constructor used here is private, so std::make_shared could not reach it. The pointer
  // stays non-const until _generate is set.
  std::shared_ptr<AudioClip> clip(
      new AudioClip(std::move(name), std::max(sampleRate, 1), channels == 2 ? 2 : 1, frames, {}));
  clip->_generate = std::move(generate);
  return clip;
}

const std::vector<float>& AudioClip::Samples() const {
  // The flag never changes after construction, so it is read without a lock. _generate is tested
  // inside the once call because Generate clears it. Once the call has returned, _samples is not
  // written again, so the returned reference holds for the clip's lifetime.
  if (_decodeOnFirstUse) std::call_once(_decoded, [this] { _generate ? Generate() : Decode(); });
  return _samples;
}

void AudioClip::Generate() const {
  // Moved to a local so that whatever the function captured is released when this returns.
  const auto generate = std::move(_generate);
  _generate = nullptr;
  _samples = generate();
  _samples.resize(_frames * static_cast<std::size_t>(_channels), 0.0f);
}

namespace {

// Converts SDL audio of any format to float at the same rate, with 1 or 2 channels.
bool ToFloat(const Uint8* data, std::size_t bytes, SDL_AudioFormat format, int channels, int rate,
             std::vector<float>& out, int& outChannels, std::string& error) {
  // More than two channels are mixed down to stereo.
  outChannels = channels == 1 ? 1 : 2;
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                                      static_cast<Uint8>(outChannels), rate);
  if (built < 0) {
    error = fmt::format("cannot convert its samples ({})", SDL_GetError());
    return false;
  }
  // SDL converts in place, so the buffer must have room for the largest intermediate form,
  // len_mult times the input. For example, 1000 bytes of 16-bit mono grow to 2000 bytes, which is
  // 500 floats.
  std::vector<Uint8> buffer(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)) + 16);
  std::memcpy(buffer.data(), data, bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (built > 0 && SDL_ConvertAudio(&cvt) < 0) {
    error = fmt::format("cannot convert its samples ({})", SDL_GetError());
    return false;
  }
  // When built is 0 the data is already in the wanted form and no conversion ran, so the length is
  // that of the input, not len_cvt.
  const std::size_t outBytes = built > 0 ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
  out.resize(outBytes / sizeof(float));
  std::memcpy(out.data(), buffer.data(), out.size() * sizeof(float));
  return true;
}

// An OGG file in memory, read through libvorbisfile's callbacks (seekable, so the length can be read
// from the last page).
struct MemoryFile {
  const std::vector<char>* Bytes;
  std::size_t Position = 0;

  static std::size_t Read(void* out, std::size_t size, std::size_t count, void* self) {
    auto& file = *static_cast<MemoryFile*>(self);
    if (size == 0) return 0;
    // Hands out whole items only: with 10 bytes left and a size of 4, two items are read. The
    // subtraction cannot wrap because Position never passes the end of the bytes.
    const std::size_t items = std::min(count, (file.Bytes->size() - file.Position) / size);
    std::memcpy(out, file.Bytes->data() + file.Position, items * size);
    file.Position += items * size;
    return items;
  }
  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(self);
    const auto size = static_cast<ogg_int64_t>(file.Bytes->size());
    const ogg_int64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file.Position)
                                                  : size;
    // The end itself is a valid position, anything outside the file is refused and leaves Position
    // alone. In a file of 1000 bytes, -100 from the end gives 900.
    if (offset < -base || base + offset > size) return -1;
    file.Position = static_cast<std::size_t>(base + offset);
    return 0;
  }
  static long Tell(void* self) { return static_cast<long>(static_cast<MemoryFile*>(self)->Position); }
};

// An open Vorbis stream over a MemoryFile, closed when this ends.
class VorbisStream {
 public:
  explicit VorbisStream(const std::vector<char>& bytes) : _file{&bytes} {
    // There is no close callback, since the bytes belong to the caller and must outlive the
    // stream.
    const ov_callbacks callbacks{&MemoryFile::Read, &MemoryFile::Seek, nullptr, &MemoryFile::Tell};
    _open = ov_open_callbacks(&_file, &_stream, nullptr, 0, callbacks) == 0;
  }
  ~VorbisStream() {
    if (_open) ov_clear(&_stream);
  }
  // The open stream keeps a pointer to _file, which a copy would leave pointing into the other
  // object.
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  bool Open() const { return _open; }
  OggVorbis_File& Stream() { return _stream; }

 private:
  MemoryFile _file;
  OggVorbis_File _stream{};
  bool _open = false;
};

}  // namespace

void AudioClip::Decode() const {
  // Declared before the stream that reads it, so it is destroyed after it; the compressed bytes
  // are freed on return.
  const std::vector<char> encoded = std::move(_encoded);
  _encoded = {};
  const auto channels = static_cast<std::size_t>(_channels);
  // Filled with silence first, so frames the loop never reaches need no further work.
  _samples.assign(_frames * channels, 0.0f);
  VorbisStream vorbis(encoded);
  std::size_t frame = 0;
  int section = 0;
  long got = 0;
  while (vorbis.Open() && frame < _frames) {
    float** pcm = nullptr;
    got = ov_read_float(&vorbis.Stream(), &pcm, 4096, &section);
    if (got <= 0) break;
    // Keeps a stream that yields too much inside the buffer: at frame 9000 of 10000, a block of
    // 1024 is cut to 1000.
    const std::size_t frames = std::min(static_cast<std::size_t>(got), _frames - frame);
    for (std::size_t i = 0; i < frames; ++i)
      for (std::size_t c = 0; c < channels; ++c) _samples[(frame + i) * channels + c] = pcm[c][i];
    frame += frames;
  }
  if (frame < _frames)
    Log::Error("{}: the sound ends after {} of its {} frames ({}); the rest is silent", _name, frame, _frames,
               got < 0 ? "damaged data" : "the stream is shorter than its last page says");
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = fmt::format("cannot read {}: {}", file.string(), ec.message());
    return nullptr;
  }
  // Checked before reading, so an oversized file is not brought into memory.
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
    // The 1 makes SDL close rw, on failure too.
    if (SDL_LoadWAV_RW(rw, 1, &spec, &data, &length) == nullptr) {
      error = fmt::format("{} is not a readable WAV file ({})", file.string(), SDL_GetError());
      return nullptr;
    }
    rate = spec.freq;
    const bool converted = ToFloat(data, length, spec.format, spec.channels, rate, samples, channels, why);
    // Freed before the result is checked, so both outcomes release it.
    SDL_FreeWAV(data);
    if (!converted) {
      error = fmt::format("{}: {}", file.string(), why);
      return nullptr;
    }
  } else {
    VorbisStream vorbis(bytes);
    if (!vorbis.Open()) {
      error = fmt::format("{} is not a readable OGG Vorbis file", file.string());
      return nullptr;
    }
    const vorbis_info* info = ov_info(&vorbis.Stream(), -1);
    const ogg_int64_t frames = ov_pcm_total(&vorbis.Stream(), -1);
    // Chained streams may differ in rate and channels, while Decode relies on one channel count
    // throughout.
    if (ov_streams(&vorbis.Stream()) != 1) {
      error =
          fmt::format("{} holds {} chained streams; only one is played", file.string(), ov_streams(&vorbis.Stream()));
      return nullptr;
    }
    if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate < 1 || frames < 0) {
      error = fmt::format("{}: only mono and stereo OGG Vorbis files of a known length are played", file.string());
      return nullptr;
    }
    // A small compressed file can decode to far more memory than its size suggests, so the length
    // is limited too: 600 seconds at 48000 Hz is 28.8 million frames.
    if (static_cast<double>(frames) / static_cast<double>(info->rate) > MaxSeconds) {
      error = fmt::format("{} is longer than {} seconds", file.string(), MaxSeconds);
      return nullptr;
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(file.stem().string(), static_cast<int>(info->rate),
                                                          info->channels, static_cast<std::size_t>(frames),
                                                          std::move(bytes)));
  }
  // samples counts every channel, hence the division: 88200 stereo samples at 44100 Hz last one
  // second.
  if (rate <= 0 || static_cast<double>(samples.size()) / channels / rate > MaxSeconds) {
    error = fmt::format("{} is longer than {} seconds", file.string(), MaxSeconds);
    return nullptr;
  }
  return std::make_shared<AudioClip>(file.stem().string(), rate, channels, std::move(samples));
}

}  // namespace Engine
