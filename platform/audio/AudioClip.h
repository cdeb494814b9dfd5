// AudioClip: a sound as interleaved 32-bit float PCM frames at the clip's own sample rate, shared
// (immutable) between content, sources and the mixer.
//
// Files are WAV (decoded with SDL2 when loaded) or OGG Vorbis (the freedesktop theme's .oga files),
// read with libvorbisfile, which needs no audio device. An OGG clip's length comes from the granule
// position of the file's last page, which is cheap, and its samples are decoded the first time
// Samples() is asked for (the SDL backend asks when a voice starts, on the main thread): a headless
// run, which only needs lengths, never decodes, and a windowed start-up does not wait for sounds it
// has not played. The decoded frames are exactly FrameCount(): a stream that ends early is padded
// with silence and one error is logged. Hostile files give an error, never a crash: files over
// MaxFileBytes, clips longer than MaxSeconds and OGG files of more than two channels or of several
// chained streams are refused when loaded. Sounds the game generates are made on first use too
// (Generated).
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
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

  /// A clip of `frames` frames whose samples `generate` makes the first time they are asked for
  /// (padded or cut to frames * channels), so a sound that is never played costs nothing.
  static std::shared_ptr<const AudioClip> Generated(std::string name, int sampleRate, int channels, std::size_t frames,
                                                    std::function<std::vector<float>()> generate);

  /// Decodes a WAV or OGG file; null with `error` set when it cannot.
  static std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& file, std::string& error);

  const std::string& Name() const { return _name; }
  int SampleRate() const { return _sampleRate; }
  int Channels() const { return _channels; }
  std::size_t FrameCount() const { return _frames; }
  /// Seconds at pitch 1.
  double Length() const { return static_cast<double>(FrameCount()) / _sampleRate; }
  /// FrameCount() * Channels() samples; for an OGG clip the first call decodes them (any thread,
  /// once; later calls wait for it).
  const std::vector<float>& Samples() const;

 private:
  AudioClip(std::string name, int sampleRate, int channels, std::size_t frames, std::vector<char> encoded);
  void Decode() const;
  void Generate() const;

  std::string _name;
  int _sampleRate;
  int _channels;
  std::size_t _frames;
  /// True for a clip whose samples are decoded on first use; set once, when made.
  bool _decodeOnFirstUse = false;
  /// The OGG file until it is decoded.
  mutable std::vector<char> _encoded;
  /// For a generated clip, what makes its samples, until it has.
  mutable std::function<std::vector<float>()> _generate;
  mutable std::once_flag _decoded;
  mutable std::vector<float> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
