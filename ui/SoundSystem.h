// SoundSystem: plays the game's short sounds, chosen by SoundEvent, on a fixed pool of audio sources,
// and one background music track whose volume it fades.
//
// - Sounds obey the player's sound switch (Saves::SoundSetting): with it off nothing new plays and
//   the music is paused; sounds already playing finish.
// - A sound takes the first free source of the pool (pool order); sources whose clip has ended are
//   freed first. With every source busy the sound is dropped, without a log line.
// - While an advert is on screen (the advertising adapter's OnShowAds until OnCloseAds) every sound
//   is stopped and the music paused; afterwards the music plays again if the switch is on.
// - Whenever the coin balance rises, the CoinsAdd sound plays.
// Init (after privacy consent, at start-up) makes those subscriptions and starts the music; until
// then the music is stopped.
//
// One sound system is registered per game (Instance); a second one destroys its own node.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"
#include "ui/SoundConfig.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vexalo {

class SoundSystem final : public Engine::Component {
 public:
  /// The registered sound system, or null.
  static SoundSystem* Instance() { return _instance.Get(); }

  /// Once, after privacy consent: remembers the coin balance, subscribes to the advertising
  /// adapter (when the game system has one), the sound switch and the coin balance, and starts the
  /// music if sound is enabled. Saves must be attached.
  void Init();
  /// Plays one variant of the event's sound (see the header comment). Logs
  /// "SoundEvent <name> doesn't exist" when the config has no entry for it.
  void PlaySound(SoundEvent event);
  /// True when the stored sound switch is 1.
  bool IsSoundEnabled() const;
  /// Starts (or resumes) the music unless it is playing.
  void PlayMusic();
  /// Pauses the music if it is playing.
  void StopMusic();
  /// Fades the music to _musicMinVolume over _musicFadeTime (a level was completed).
  void MusicFadeIn();
  /// Fades the music to _musicMaxVolume over _musicFadeTime (the win screen closed).
  void MusicFadeOut();

  /// An advert opened: stops every playing pool source and pauses the music. The advertising
  /// adapter's OnShowAds calls it once Init has run.
  void DisableSound();
  /// An advert closed: resumes the music when sound is enabled. The adapter's OnCloseAds calls it.
  void EnableSound();

  /// Sets the editor fields from code (scenes built by code and tests); call before Init.
  void Configure(std::vector<Engine::Ref<Engine::AudioSource>> soundSources, std::shared_ptr<const SoundConfig> config,
                 Engine::Ref<Engine::AudioSource> musicSource, float musicFadeTime = 0.5f, float musicMaxVolume = 1.0f,
                 float musicMinVolume = 1.0f);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend struct SoundTypes;  // registers the editor-set fields with the content registry
  void ChangeSoundSetting(std::int32_t value);
  void CoinsChanged(std::int32_t balance);
  void StartFade(float target);
  Engine::Routine Fade(float target);
  bool MusicPlaying() const { return _musicSource && _musicSource->IsPlaying(); }

  static inline Engine::SingleInstance<SoundSystem> _instance;

  // Editor-set.
  std::vector<Engine::Ref<Engine::AudioSource>> _soundSources;
  std::shared_ptr<const SoundConfig> _soundConfig;
  Engine::Ref<Engine::AudioSource> _musicSource;
  float _musicFadeTime = 0.5f;
  float _musicMaxVolume = 1.0f;
  float _musicMinVolume = 1.0f;

  Engine::RoutineHandle _coroutine;
  std::int32_t _coinsCounter = 0;
  bool _initialised = false;
};

}  // namespace Vexalo
