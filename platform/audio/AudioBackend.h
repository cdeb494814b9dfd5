// AudioBackend: where sources play their clips. A source hands the backend a voice (one clip playing
// from its start with a volume, a pitch and a loop flag) and asks it about that voice afterwards.
//
// Two backends: SdlAudioBackend mixes through the sound device; HeadlessAudioBackend keeps the same
// state against a clock, so that a voice is playing exactly while its clip would be heard (its
// length divided by its pitch, with pauses left out). Both run on the main thread; the SDL backend's
// device thread only reads the voices under its own lock.
#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>

namespace Engine {

using VoiceId = std::uint64_t;

/// The playback settings of a voice. Volume is clamped to [0, 1]; pitch to [MinPitch, MaxPitch].
struct VoiceSettings {
  static constexpr float MinPitch = 0.01f;
  static constexpr float MaxPitch = 8.0f;
  float Volume = 1.0f;
  float Pitch = 1.0f;
  bool Loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  /// Starts `clip` from its beginning; returns a voice id (never 0).
  virtual VoiceId Start(const AudioClipPtr& clip, const VoiceSettings& settings) = 0;
  /// Ends a voice at once (nothing for an unknown or ended one).
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
  /// True while the voice has neither ended nor been stopped (paused voices count).
  virtual bool IsActive(VoiceId voice) const = 0;
  /// True while the voice is active and not paused.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  /// Seconds into the clip (at pitch 1) the voice has reached; 0 for an unknown voice.
  virtual double Position(VoiceId voice) const = 0;
  /// True when the backend sends sound to a device (false: silent).
  virtual bool IsAudible() const = 0;
};

/// The clamped form of settings, as both backends apply them.
VoiceSettings Clamped(VoiceSettings settings);

}  // namespace Engine
