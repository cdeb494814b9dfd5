/*
 * Nothing advances the voices here: each position is worked out from the clock when asked for. A
 * voice stores a base position and the time it was taken, and whatever changes its speed or pause
 * state must rebase it first. Clamped, defined here, is shared by the sources and both backends.
 */
#include "platform/audio/HeadlessAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace Engine {

VoiceSettings Clamped(VoiceSettings settings) {
  settings.Volume = std::isnan(settings.Volume) ? 0.0f : std::clamp(settings.Volume, 0.0f, 1.0f);
  settings.Pitch =
      std::isnan(settings.Pitch) ? 1.0f : std::clamp(settings.Pitch, VoiceSettings::MinPitch, VoiceSettings::MaxPitch);
  return settings;
}

VoiceId HeadlessAudioBackend::Start(const AudioClipPtr& clip, const VoiceSettings& settings) {
  Voice voice;
  voice.Length = clip ? clip->Length() : 0.0;
  voice.Since = _clock();
  voice.Settings = Clamped(settings);
  const VoiceId id = _next++;
  _voices.emplace(id, voice);
  return id;
}

double HeadlessAudioBackend::Unwrapped(const Voice& voice) const {
  if (voice.Paused) return voice.Base;
  return voice.Base + (_clock() - voice.Since) * voice.Settings.Pitch;
}

void HeadlessAudioBackend::Rebase(Voice& voice) const {
  // Base must be updated before Since, which Unwrapped still reads. A voice started at 10 with
  // pitch 2 has Base 6 at 13; switched to pitch 1, it stands at 8 at 15.
  voice.Base = Unwrapped(voice);
  voice.Since = _clock();
}

void HeadlessAudioBackend::SetPaused(VoiceId id, bool paused) {
  auto it = _voices.find(id);
  if (it == _voices.end() || it->second.Paused == paused) return;
  // Rebasing under the old flag banks the time played when pausing, and on resuming drops the time
  // spent paused.
  Rebase(it->second);
  it->second.Paused = paused;
}

void HeadlessAudioBackend::Apply(VoiceId id, const VoiceSettings& settings) {
  auto it = _voices.find(id);
  if (it == _voices.end()) return;
  Rebase(it->second);
  it->second.Settings = Clamped(settings);
}

bool HeadlessAudioBackend::IsActive(VoiceId id) const {
  auto it = _voices.find(id);
  if (it == _voices.end()) return false;
  const Voice& voice = it->second;
  // A looping voice has no end, but a clip of zero length is never active.
  if (voice.Settings.Loop) return voice.Length > 0;
  return Unwrapped(voice) < voice.Length;
}

bool HeadlessAudioBackend::IsPlaying(VoiceId id) const {
  auto it = _voices.find(id);
  return it != _voices.end() && !it->second.Paused && IsActive(id);
}

double HeadlessAudioBackend::Position(VoiceId id) const {
  auto it = _voices.find(id);
  if (it == _voices.end()) return 0.0;
  const Voice& voice = it->second;
  const double position = Unwrapped(voice);
  if (voice.Settings.Loop && voice.Length > 0) return std::fmod(position, voice.Length);
  return std::min(position, voice.Length);
}

}  // namespace Engine
