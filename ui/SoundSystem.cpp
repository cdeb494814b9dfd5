/*
 * Plays short sounds on a fixed pool of sources and runs one music track beside them. Init ties it
 * to the adverts, the sound switch and the coin balance, and from then on their callbacks start
 * and stop playback. A pool source's clip doubles as its busy mark, and one routine handle keeps
 * music fades from overlapping. The stored switch is read again for each new sound, so no copy of
 * it has to be kept in step.
 */
#include "ui/SoundSystem.h"

#include "core/GameSystem.h"
#include "persistence/Saves.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "services/AdvertisingAdapter.h"

#include <algorithm>

namespace Vexalo {

void SoundSystem::Configure(std::vector<Engine::Ref<Engine::AudioSource>> soundSources,
                            std::shared_ptr<const SoundConfig> config, Engine::Ref<Engine::AudioSource> musicSource,
                            float musicFadeTime, float musicMaxVolume, float musicMinVolume) {
  _soundSources = std::move(soundSources);
  _soundConfig = std::move(config);
  _musicSource = musicSource;
  _musicFadeTime = musicFadeTime;
  _musicMaxVolume = musicMaxVolume;
  _musicMinVolume = musicMinVolume;
}

void SoundSystem::Awake() {
  if (!_instance.Claim(*this)) return;
}

void SoundSystem::OnDestroy() {
  // Only an instance that ran Init clears the advert callbacks, so destroying a duplicate that
  // never did leaves the registered system's callbacks in place.
  if (_initialised) {
    if (AdvertisingAdapter* ads = GameSystem::Instance().AdvertisingAdapter()) {
      ads->OnShowAds = nullptr;
      ads->OnCloseAds = nullptr;
    }
    _initialised = false;
  }
  _instance.Release(*this);
}

void SoundSystem::Init() {
  if (_initialised) return;  // a second Init would subscribe everything twice
  _initialised = true;
  // Taken before subscribing, so the first balance change is compared with the saved amount and
  // not with 0; otherwise spending from 100 to 80 would sound like a gain.
  _coinsCounter = Saves::SoftCurrency().Value();
  if (AdvertisingAdapter* ads = GameSystem::Instance().AdvertisingAdapter()) {
    // The callbacks live in the adapter, so they hold a Ref that is checked on each call instead
    // of a bare this.
    const Engine::Ref<SoundSystem> self(this);
    ads->OnShowAds = [self] {
      if (SoundSystem* sound = self.Get()) sound->DisableSound();
    };
    ads->OnCloseAds = [self] {
      if (SoundSystem* sound = self.Get()) sound->EnableSound();
    };
  }
  SubscribeUntilDestroyed(Saves::SoundSetting().OnChanged, &SoundSystem::ChangeSoundSetting);
  SubscribeUntilDestroyed(Saves::SoftCurrency().OnChanged, &SoundSystem::CoinsChanged);
  if (IsSoundEnabled()) PlayMusic();
}

bool SoundSystem::IsSoundEnabled() const { return Saves::SoundSetting().Value() == 1; }

void SoundSystem::PlaySound(SoundEvent event) {
  if (!IsSoundEnabled()) return;
  const SoundConfig::SoundMap* sounds = _soundConfig ? &_soundConfig->Sounds() : nullptr;
  // With no config the iterator is only a placeholder; the null test below comes first, so it is
  // never compared.
  auto found = sounds != nullptr ? sounds->find(event) : SoundConfig::SoundMap::const_iterator{};
  if (sounds == nullptr || found == sounds->end()) {
    Engine::Log::Error("SoundEvent {} doesn't exist", SoundEventName(event));
    return;
  }
  const std::vector<AudioClipConfig>& variants = found->second;
  // An event listed without variants is silent, while an event missing from the config logs an
  // error.
  if (variants.empty()) return;
  const AudioClipConfig& variant =
      variants[static_cast<std::size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(variants.size())))];

  // A source counts as free when it has no clip, so finished ones must be cleared before the
  // search below. Without this sweep each source would play once and then stay taken.
  for (const auto& source : _soundSources)
    if (source && source->Clip() && !source->IsPlaying()) source->SetClip(nullptr);
  auto free = std::find_if(_soundSources.begin(), _soundSources.end(),
                           [](const Engine::Ref<Engine::AudioSource>& source) { return source && !source->Clip(); });
  if (free == _soundSources.end()) return;  // every source is busy: the sound is dropped

  Engine::AudioSource& source = **free;
  source.SetClip(variant.AudioClip());
  // Sources are reused, so pitch and volume are set for each sound; otherwise the previous
  // variant's values would carry over.
  source.SetPitch(GetWorld().GetRandom().Range(variant.PitchMin(), variant.PitchMax()));
  source.SetVolume(variant.Volume());
  source.Play();
}

void SoundSystem::PlayMusic() {
  if (_musicSource && !_musicSource->IsPlaying()) _musicSource->Play();
}

void SoundSystem::StopMusic() {
  if (_musicSource && _musicSource->IsPlaying()) _musicSource->Pause();
}

void SoundSystem::MusicFadeIn() { StartFade(_musicMinVolume); }

void SoundSystem::MusicFadeOut() { StartFade(_musicMaxVolume); }

void SoundSystem::StartFade(float target) {
  // Two fades running together would both write the volume each frame. The new one starts from the
  // volume the old one had reached, so there is no jump.
  if (_coroutine) StopRoutine(_coroutine);
  _coroutine = StartRoutine(Fade(target));
}

Engine::Routine SoundSystem::Fade(float target) {
  if (!_musicSource) co_return;
  const float start = _musicSource->Volume();
  float timer = 0.0f;
  while (timer <= _musicFadeTime) {
    // This is scaled time, so the fade stands still while the game's time scale is 0. Fading from
    // 1.0 to 0.2 over 0.5 s, a timer of 0.25 gives t = 0.5 and a volume of 0.6.
    timer += static_cast<float>(GetTime().DeltaTime());
    // A fade time of 0 (or less) reaches the target in its first step.
    const float t = _musicFadeTime > 0.0f ? std::clamp(timer / _musicFadeTime, 0.0f, 1.0f) : 1.0f;
    // Checked again on each pass because the source may have gone while the routine was waiting.
    if (!_musicSource) co_return;
    _musicSource->SetVolume(std::clamp(start + (target - start) * t, 0.0f, 1.0f));
    co_await Engine::EndOfFrame();
  }
  if (_musicSource) _musicSource->SetVolume(target);
}

void SoundSystem::DisableSound() {
  // Stopped sources keep their clip here; the sweep in the next PlaySound that gets that far frees
  // them.
  for (const auto& source : _soundSources)
    if (source && source->IsPlaying()) source->Stop();
  if (MusicPlaying()) StopMusic();
}

void SoundSystem::EnableSound() {
  if (IsSoundEnabled() && !MusicPlaying()) PlayMusic();
}

void SoundSystem::ChangeSoundSetting(std::int32_t value) {
  if (value == 1 && !MusicPlaying())
    PlayMusic();
  else
    StopMusic();
}

void SoundSystem::CoinsChanged(std::int32_t balance) {
  // The counter follows falls as well as rises, so going from 100 to 80 is silent and then 80 to
  // 90 plays the sound.
  if (balance > _coinsCounter) PlaySound(SoundEvent::CoinsAdd);
  _coinsCounter = balance;
}

}  // namespace Vexalo
