// AudioClipConfig: one variant of an event's sound: the clip, its volume and the range its pitch is
// drawn from each time it plays.
#pragma once

#include "platform/audio/AudioClip.h"

namespace Vexalo {

class AudioClipConfig {
 public:
  AudioClipConfig() = default;
  AudioClipConfig(Engine::AudioClipPtr clip, float volume, float pitchMin, float pitchMax)
      : _audioClip(std::move(clip)), _volume(volume), _pitchMin(pitchMin), _pitchMax(pitchMax) {}

  /// The clip to play; may be null (plays nothing).
  const Engine::AudioClipPtr& AudioClip() const { return _audioClip; }
  /// Playback volume, 0 to 1.
  float Volume() const { return _volume; }
  float PitchMin() const { return _pitchMin; }
  float PitchMax() const { return _pitchMax; }

 private:
  friend struct SoundTypes;  // registers the editor-set fields with the content registry
  Engine::AudioClipPtr _audioClip;
  float _volume = 1.0f;
  float _pitchMin = 1.0f;
  float _pitchMax = 1.0f;
};

}  // namespace Vexalo
