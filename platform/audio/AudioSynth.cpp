#include "platform/audio/AudioSynth.h"

#include "platform/scene/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::AudioSynth {

namespace {
std::size_t FramesFor(double seconds) {
  // NaN is handled first because clamp would let it through and converting it to an integer is
  // undefined. A negative length gives 0 frames, and 100 seconds is cut to 60, or 1323000 frames.
  const double clamped = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, MaxSeconds);
  return static_cast<std::size_t>(clamped * SampleRate);
}
}  // namespace

AudioClipPtr Tone(float frequency, double seconds) {
  const std::size_t frames = FramesFor(seconds);
  return AudioClip::Generated("tone", SampleRate, 1, frames, [frequency, frames] {
    std::vector<float> samples(frames);
    const double fade = 0.01 * SampleRate;
    for (std::size_t i = 0; i < frames; ++i) {
      const double envelope = std::min({1.0, i / fade, (frames - i) / fade});
      samples[i] = static_cast<float>(0.5 * envelope * std::sin(2 * std::numbers::pi * frequency * i / SampleRate));
    }
    return samples;
  });
}

AudioClipPtr Applause(double seconds) {
  const std::size_t frames = FramesFor(seconds);
  return AudioClip::Generated("applause", SampleRate, 1, frames, [frames] {
    std::vector<float> samples(frames, 0.0f);
    Random random(20261223);
    const std::size_t clapLength = SampleRate / 40;  // 25 ms
    const std::size_t claps = static_cast<std::size_t>(frames / static_cast<double>(SampleRate) * 40);
    for (std::size_t c = 0; c < claps && frames > clapLength; ++c) {
      const auto start = static_cast<std::size_t>(random.Value() * static_cast<float>(frames - clapLength));
      const double where = static_cast<double>(start) / frames;
      const double swell = std::min(1.0, where * 6) * std::min(1.0, (1 - where) * 3);
      const float loudness = static_cast<float>(0.25 * swell) * random.Range(0.4f, 1.0f);
      float low = 0;
      for (std::size_t i = 0; i < clapLength; ++i) {
        const float noise = random.Range(-1.0f, 1.0f);
        low += 0.3f * (noise - low);  // a gentle low-pass keeps the claps from hissing
        const float decay = std::exp(-static_cast<float>(i) / (clapLength / 5.0f));
        samples[start + i] += (noise - low) * loudness * decay;
      }
    }
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return samples;
  });
}

AudioClipPtr MusicLoop() {
  // C major, A minor, F major, G major; each bar two seconds of eighth notes.
  static constexpr float chords[4][3] = {{261.63f, 329.63f, 392.00f},
                                         {220.00f, 261.63f, 329.63f},
                                         {174.61f, 220.00f, 261.63f},
                                         {196.00f, 246.94f, 293.66f}};
  static constexpr std::size_t note = SampleRate / 4;
  static constexpr std::size_t frames = note * 8 * 4;
  return AudioClip::Generated("music", SampleRate, 1, frames, [] {
    std::vector<float> samples(frames, 0.0f);
    // Each note is 0.12 * attack(i) * exp(-3t) * (sin(wt) + 0.3 sin(2wt)). Calling sin and exp for each
    // of its 11 025 samples made this the slowest part of start-up, so the tone comes from a phasor
    // turned by e^(iw) each sample (sin 2x = 2 sin x cos x) and the decay from a running product; in
    // double precision both stay within 1e-9 of the direct formula over a note.
    const double decayStep = std::exp(-3.0 / SampleRate);
    const double attackFrames = 0.01 * SampleRate;
    for (std::size_t bar = 0; bar < 4; ++bar)
      for (std::size_t n = 0; n < 8; ++n) {
        static constexpr int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        const double step = 2 * std::numbers::pi * chords[bar][pattern[n]] / SampleRate;
        const double turnCos = std::cos(step), turnSin = std::sin(step);
        double re = 1.0, im = 0.0, decay = 1.0;
        const std::size_t start = (bar * 8 + n) * note;
        for (std::size_t i = 0; i < note * 2 && start + i < frames; ++i) {
          const double envelope = std::min(1.0, i / attackFrames) * decay;
          const double tone = im + 0.3 * (2 * im * re);
          samples[start + i] += static_cast<float>(0.12 * envelope * tone);
          const double nextRe = re * turnCos - im * turnSin;
          im = re * turnSin + im * turnCos;
          re = nextRe;
          decay *= decayStep;
        }
      }
    // The last note's tail would be cut at the loop point: fade the final 20 ms into the first.
    const std::size_t tail = SampleRate / 50;
    for (std::size_t i = 0; i < tail; ++i) samples[frames - tail + i] *= static_cast<float>(tail - i) / tail;
    return samples;
  });
}

}  // namespace Engine::AudioSynth
