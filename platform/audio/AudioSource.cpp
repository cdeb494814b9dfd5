/*
 * Each source keeps one voice id and turns calls on the component into calls on the world's
 * backend for that id. Backend() finds the AudioSystem through the node's world, so a headless one
 * appears on first use if none was installed. The id stays set after a clip ends by itself, and 0
 * means nothing was started or it was stopped. Queries therefore combine the source's own paused
 * flag with the backend's answer for the voice.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"

namespace Engine {

AudioSystem& AudioSystem::Of(World& world) {
  if (AudioSystem* system = world.GetSystem<AudioSystem>()) return *system;
  return InstallHeadless(world);
}

AudioSystem& AudioSystem::InstallHeadless(World& world) {
  // The clock lambda holds a reference to the world, so the backend must not ask for the time once
  // the world is gone.
  return world.AddSystem<AudioSystem>(
      std::make_unique<HeadlessAudioBackend>([&world] { return world.GetTime().UnscaledTime(); }));
}

AudioSystem& AudioSystem::InstallDevice(World& world) {
  return world.AddSystem<AudioSystem>(SdlAudioBackend::Open([&world] { return world.GetTime().UnscaledTime(); }));
}

AudioBackend* AudioSource::Backend() const {
  if (!Node().InScene()) return nullptr;
  return &AudioSystem::Of(GetWorld()).Backend();
}

void AudioSource::Awake() {
  // Fields filled from content bypass the setters, so volume and pitch are brought into range
  // here, before Play can pass them on.
  const VoiceSettings clamped = Clamped(Settings());
  _volume = clamped.Volume;
  _pitch = clamped.Pitch;
  if (_playOnAwake && IsActiveAndEnabled()) Play();
}

void AudioSource::SetClip(AudioClipPtr clip) {
  Stop();
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  _volume = Clamped(VoiceSettings{volume, _pitch, _loop}).Volume;
  if (_voice != 0)
    if (AudioBackend* backend = Backend()) backend->Apply(_voice, Settings());
}

void AudioSource::SetPitch(float pitch) {
  _pitch = Clamped(VoiceSettings{_volume, pitch, _loop}).Pitch;
  if (_voice != 0)
    if (AudioBackend* backend = Backend()) backend->Apply(_voice, Settings());
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  if (_voice != 0)
    if (AudioBackend* backend = Backend()) backend->Apply(_voice, Settings());
}

void AudioSource::Play() {
  AudioBackend* backend = Backend();
  if (backend == nullptr || !_clip) return;
  // Resuming needs a voice that has not ended; a paused id the backend no longer reports as active
  // falls through to a fresh start.
  if (_voice != 0 && _paused && backend->IsActive(_voice)) {
    UnPause();
    return;
  }
  // The old voice goes before its id is overwritten, since without the id nothing could stop it
  // and both would sound.
  if (_voice != 0) backend->Stop(_voice);
  _voice = backend->Start(_clip, Settings());
  _paused = false;
}

void AudioSource::Pause() {
  if (_voice == 0 || _paused) return;
  if (AudioBackend* backend = Backend()) backend->SetPaused(_voice, true);
  _paused = true;
}

void AudioSource::UnPause() {
  if (_voice == 0 || !_paused) return;
  if (AudioBackend* backend = Backend()) backend->SetPaused(_voice, false);
  _paused = false;
}

void AudioSource::Stop() {
  if (_voice == 0) return;
  if (AudioBackend* backend = Backend()) backend->Stop(_voice);
  _voice = 0;
  _paused = false;
}

bool AudioSource::IsPlaying() const {
  if (_voice == 0 || _paused) return false;
  AudioBackend* backend = Backend();
  return backend != nullptr && backend->IsPlaying(_voice);
}

bool AudioSource::IsPaused() const {
  if (_voice == 0 || !_paused) return false;
  AudioBackend* backend = Backend();
  return backend != nullptr && backend->IsActive(_voice);
}

double AudioSource::Time() const {
  if (_voice == 0) return 0.0;
  AudioBackend* backend = Backend();
  return backend != nullptr ? backend->Position(_voice) : 0.0;
}

}  // namespace Engine
