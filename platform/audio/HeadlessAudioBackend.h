// HeadlessAudioBackend: plays nothing, but keeps every voice's state against a clock (seconds), so
// that "a source is busy while its clip plays" holds without a sound device. A voice at pitch p
// advances p seconds of its clip per second of the clock; a pitch change takes effect from the
// moment it is made; a non-looping voice ends when it reaches the clip's length.
#pragma once

#include "platform/audio/AudioBackend.h"

#include <functional>
#include <map>

namespace Engine {

class HeadlessAudioBackend final : public AudioBackend {
 public:
  /// `clock` gives the current time in seconds; it must never go backwards.
  explicit HeadlessAudioBackend(std::function<double()> clock) : _clock(std::move(clock)) {}

  VoiceId Start(const AudioClipPtr& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override { _voices.erase(voice); }
  void SetPaused(VoiceId voice, bool paused) override;
  void Apply(VoiceId voice, const VoiceSettings& settings) override;
  bool IsActive(VoiceId voice) const override;
  bool IsPlaying(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  bool IsAudible() const override { return false; }

 private:
  struct Voice {
    double Length = 0;  // clip seconds at pitch 1
    double Base = 0;    // clip position at `Since`
    double Since = 0;   // clock time of the last change
    VoiceSettings Settings;
    bool Paused = false;
  };
  // The unwrapped position now (may pass Length for a non-looping voice: it has ended).
  double Unwrapped(const Voice& voice) const;
  void Rebase(Voice& voice) const;

  std::function<double()> _clock;
  std::map<VoiceId, Voice> _voices;
  VoiceId _next = 1;
};

}  // namespace Engine
