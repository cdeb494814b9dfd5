// AudioSource: a component that plays one clip at a time, with a volume, a pitch and a loop flag.
//
// Play starts the clip from its beginning, or resumes it when it was paused; Pause keeps the
// position; Stop ends the clip. IsPlaying is true while the clip is being heard: started, not paused,
// not yet at its end (a looping clip never reaches it). Changing volume, pitch or loop applies to the
// clip that is playing; setting another clip stops the current one. A source that is disabled or
// destroyed stops its clip. Works the same on every backend (see AudioSystem).
#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/scene/Component.h"

namespace Engine {

class AudioSource : public Component {
 public:
  const AudioClipPtr& Clip() const { return _clip; }
  /// Stops what plays and holds `clip` (may be null) for the next Play.
  void SetClip(AudioClipPtr clip);

  float Volume() const { return _volume; }
  /// Clamped to [0, 1].
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  /// Clamped to [VoiceSettings::MinPitch, VoiceSettings::MaxPitch].
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);

  /// Resumes a paused clip; otherwise (re)starts the clip from its beginning. Nothing without a clip
  /// or while the source is not enabled.
  void Play();
  /// Keeps the position; Play or UnPause resumes.
  void Pause();
  void UnPause();
  void Stop();
  bool IsPlaying() const;
  /// True while paused part-way through the clip.
  bool IsPaused() const;
  /// Seconds into the clip (at pitch 1).
  double Time() const;

 protected:
  void Awake() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  friend struct AudioTypes;  // registers the editor-set fields with the content registry
  AudioBackend* Backend() const;
  VoiceSettings Settings() const { return VoiceSettings{_volume, _pitch, _loop}; }

  // Editor-set.
  AudioClipPtr _clip;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _loop = false;
  bool _playOnAwake = false;

  VoiceId _voice = 0;
  bool _paused = false;
};

}  // namespace Engine
