// AudioClip: a sound decoded into memory, as interleaved 32-bit float PCM frames at the clip's own
// sample rate, shared (immutable) between content, sources and the mixer.
//
// Files are decoded with SDL2_mixer (WAV and OGG Vorbis; the freedesktop theme's .oga files are OGG
// Vorbis). Decoding an OGG file needs the mixer open: when no output is open, LoadFile opens one on
// SDL's "dummy" driver for the duration of the call, so content loads the same with or without a
// sound card. Opening and closing it costs tens of milliseconds, so code that loads many clips at
// once (a scene) holds a DecodingScope around the load and the mixer opens once. Hostile files give an error, never a
// crash: files over MaxFileBytes and clips longer than MaxSeconds are refused.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
 public:
  static constexpr std::size_t MaxFileBytes = 4u << 20;
  static constexpr double MaxSeconds = 600.0;

  /// A clip from samples (interleaved, `channels` per frame, 1 or 2). A trailing partial frame is
  /// dropped; a rate below 1 is taken as 1.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

  /// Decodes a WAV or OGG file; null with `error` set when it cannot.
  static std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& file, std::string& error);

  /// While one lives, the mixer LoadFile needs stays open between calls (scopes nest). Main thread.
  class [[nodiscard]] DecodingScope {
   public:
    DecodingScope();
    ~DecodingScope();
    DecodingScope(const DecodingScope&) = delete;
    DecodingScope& operator=(const DecodingScope&) = delete;
  };

  const std::string& Name() const { return _name; }
  int SampleRate() const { return _sampleRate; }
  int Channels() const { return _channels; }
  std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
  /// Seconds at pitch 1.
  double Length() const { return static_cast<double>(FrameCount()) / _sampleRate; }
  const std::vector<float>& Samples() const { return _samples; }

 private:
  std::string _name;
  int _sampleRate;
  int _channels;
  std::vector<float> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
