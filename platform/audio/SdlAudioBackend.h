// SdlAudioBackend: mixes the voices into the sound device through SDL2's own audio device.
//
// The device takes 48 kHz, stereo, 32-bit float (SDL converts to whatever the hardware takes); its
// callback mixes the voices, resampling each clip by its rate and pitch (linear interpolation),
// scaling it by its volume and adding it in. The device thread reads the voices under this
// backend's lock; everything else runs on the main thread.
//
// Open() is the way in: without a sound device it logs once and hands back a HeadlessAudioBackend,
// so the game never fails to start for want of a sound card.
#pragma once

#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

class SdlAudioBackend final : public AudioBackend {
 public:
  /// The SDL backend on the device SDL picks (SDL_AUDIODRIVER chooses the driver), or, when that
  /// does not open, a headless backend on `clock` after the log line
  /// "Audio: no sound device (<reason>); running silent". Without a sound card (none in
  /// /proc/asound/cards) ALSA and sndio are not asked, which keeps their errors off the terminal.
  static std::unique_ptr<AudioBackend> Open(std::function<double()> clock);
  /// A backend that is not attached to a device: nothing calls Mix but its owner (tests of mixing).
  static std::unique_ptr<SdlAudioBackend> Detached();

  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  VoiceId Start(const AudioClipPtr& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Apply(VoiceId voice, const VoiceSettings& settings) override;
  bool IsActive(VoiceId voice) const override;
  bool IsPlaying(VoiceId voice) const override;
  double Position(VoiceId voice) const override;
  bool IsAudible() const override { return true; }

  /// Mixes `frames` stereo frames at `rate` into `out` (added to what is there). The device's
  /// callback calls it on silence; tests call it to check the mixing itself.
  void Mix(float* out, int frames, int rate);

 private:
  SdlAudioBackend() = default;
  struct Voice {
    VoiceId Id = 0;
    AudioClipPtr Clip;
    VoiceSettings Settings;
    double Frame = 0;  // position in clip frames
    bool Paused = false;
    bool Ended = false;
  };
  const Voice* Find(VoiceId id) const;
  Voice* Find(VoiceId id);
  /// The device's callback: fills `stream` with the mix.
  static void Fill(void* self, unsigned char* stream, int bytes);

  mutable std::mutex _lock;
  std::vector<Voice> _voices;
  VoiceId _next = 1;
  int _rate = 48000;
  std::uint32_t _device = 0;  // the SDL audio device; 0 when detached
};

}  // namespace Engine
