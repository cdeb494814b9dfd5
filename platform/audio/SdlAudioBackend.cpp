#include "platform/audio/SdlAudioBackend.h"

#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/scene/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace Engine {

namespace {

// Whether the kernel lists a sound card. Without one ALSA has nothing to offer, and asking it anyway
// prints its own errors on stderr (straight to the terminal, not through SDL); so does sndio, which
// plays through ALSA here.
bool HasSoundCard() {
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  return cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

// The drivers to try, in SDL's order; empty means one attempt on SDL's own choice. That is what runs
// when SDL_AUDIODRIVER names a driver or there is a sound card; without a card every real driver but
// ALSA and sndio is tried (a sound server may still play elsewhere), never "disk" (it writes a file)
// or "dummy".
std::vector<std::string> DriversToTry() {
  std::vector<std::string> drivers;
  if (std::getenv("SDL_AUDIODRIVER") != nullptr || HasSoundCard()) return drivers;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    const std::string name = SDL_GetAudioDriver(i);
    if (name != "alsa" && name != "sndio" && name != "disk" && name != "dummy") drivers.push_back(name);
  }
  if (drivers.empty()) drivers.push_back("");  // "" stands for "no driver left": the reason says so
  return drivers;
}

}  // namespace

std::unique_ptr<AudioBackend> SdlAudioBackend::Open(std::function<double()> clock) {
  std::string reason;
  // Starts the audio system and opens the device on the driver the hint names (or SDL's choice).
  const auto tryOpen = [&reason]() -> std::unique_ptr<AudioBackend> {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      reason = SDL_GetError();
      return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::Fill;
    wanted.userdata = backend.get();
    // No changes allowed: SDL converts this format to whatever the hardware takes.
    backend->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (backend->_device != 0) {
      backend->_rate = wanted.freq;
      SDL_PauseAudioDevice(backend->_device, 0);
      Log::Info("Audio: {} Hz through the \"{}\" driver", backend->_rate, SDL_GetCurrentAudioDriver());
      return backend;
    }
    reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  };

  const std::vector<std::string> drivers = DriversToTry();
  if (drivers.empty()) {
    if (auto backend = tryOpen()) return backend;
  } else if (drivers.front().empty()) {
    reason = "no sound card";
  } else {
    for (const std::string& driver : drivers) {
      SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
      auto backend = tryOpen();
      SDL_ResetHint(SDL_HINT_AUDIODRIVER);
      if (backend) return backend;
    }
    reason = "no sound card, and no sound server answered";
  }
  Log::Info("Audio: no sound device ({}); running silent", reason);
  return std::make_unique<HeadlessAudioBackend>(std::move(clock));
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Detached() {
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
  if (_device == 0) return;
  SDL_CloseAudioDevice(_device);  // returns once the device thread has left Fill
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Fill(void* self, unsigned char* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  float* out = reinterpret_cast<float*>(stream);
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  std::fill(out, out + frames * 2, 0.0f);
  backend->Mix(out, frames, backend->_rate);
}

void SdlAudioBackend::Mix(float* out, int frames, int rate) {
  std::lock_guard guard(_lock);
  for (Voice& voice : _voices) {
    if (voice.Ended || voice.Paused || !voice.Clip) continue;
    const AudioClip& clip = *voice.Clip;
    const std::vector<float>& samples = clip.Samples();
    const auto count = static_cast<double>(clip.FrameCount());
    if (count == 0) {
      voice.Ended = true;
      continue;
    }
    const int channels = clip.Channels();
    // Clip frames to advance per output frame: a 22050 Hz clip at pitch 1 on a 48000 Hz device
    // moves 0.459375.
    const double step = static_cast<double>(clip.SampleRate()) / rate * voice.Settings.Pitch;
    const float volume = voice.Settings.Volume;
    for (int i = 0; i < frames; ++i) {
      // The end is checked before reading, which keeps index inside the clip even when the last
      // step overshot.
      if (voice.Frame >= count) {
        if (!voice.Settings.Loop) {
          voice.Ended = true;
          break;
        }
        // The remainder keeps the fraction, so the loop does not drift: frame 100.4 of 100 becomes
        // 0.4. It also copes with a step longer than the whole clip.
        voice.Frame = std::fmod(voice.Frame, count);
      }
      const auto index = static_cast<std::size_t>(voice.Frame);
      // The last frame blends towards the first when looping, for a smooth seam, and otherwise
      // towards itself.
      const std::size_t next = index + 1 < clip.FrameCount() ? index + 1 : (voice.Settings.Loop ? 0 : index);
      const auto fraction = static_cast<float>(voice.Frame - static_cast<double>(index));
      for (int c = 0; c < 2; ++c) {
        const int source = channels == 1 ? 0 : c;
        const float a = samples[index * channels + source];
        const float b = samples[next * channels + source];
        out[i * 2 + c] += (a + (b - a) * fraction) * volume;
      }
      voice.Frame += step;
    }
  }
  // Clamping waits until all voices are added, so loud and quiet ones can still cancel out.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  std::erase_if(_voices, [](const Voice& voice) { return voice.Ended; });
}

// Both overloads expect the caller to hold the lock, which is not recursive. The pointer is good
// only until it is released, since Start and Mix can move or erase voices.
const SdlAudioBackend::Voice* SdlAudioBackend::Find(VoiceId id) const {
  for (const Voice& voice : _voices)
    if (voice.Id == id) return &voice;
  return nullptr;
}

SdlAudioBackend::Voice* SdlAudioBackend::Find(VoiceId id) {
  for (Voice& voice : _voices)
    if (voice.Id == id) return &voice;
  return nullptr;
}

VoiceId SdlAudioBackend::Start(const AudioClipPtr& clip, const VoiceSettings& settings) {
  // A clip not played before is decoded here, on the caller's thread, never in the mixing callback.
  if (clip) clip->Samples();
  std::lock_guard guard(_lock);
  Voice voice;
  voice.Id = _next++;
  voice.Clip = clip;
  voice.Settings = Clamped(settings);
  voice.Ended = !clip || clip->FrameCount() == 0;
  if (!voice.Ended) _voices.push_back(std::move(voice));
  return _next - 1;
}

void SdlAudioBackend::Stop(VoiceId id) {
  std::lock_guard guard(_lock);
  std::erase_if(_voices, [id](const Voice& voice) { return voice.Id == id; });
}

void SdlAudioBackend::SetPaused(VoiceId id, bool paused) {
  std::lock_guard guard(_lock);
  if (Voice* voice = Find(id)) voice->Paused = paused;
}

void SdlAudioBackend::Apply(VoiceId id, const VoiceSettings& settings) {
  std::lock_guard guard(_lock);
  if (Voice* voice = Find(id)) voice->Settings = Clamped(settings);
}

bool SdlAudioBackend::IsActive(VoiceId id) const {
  std::lock_guard guard(_lock);
  const Voice* voice = Find(id);
  return voice != nullptr && !voice->Ended;
}

bool SdlAudioBackend::IsPlaying(VoiceId id) const {
  std::lock_guard guard(_lock);
  const Voice* voice = Find(id);
  return voice != nullptr && !voice->Ended && !voice->Paused;
}

double SdlAudioBackend::Position(VoiceId id) const {
  std::lock_guard guard(_lock);
  const Voice* voice = Find(id);
  if (voice == nullptr || !voice->Clip) return 0.0;
  // Frame can lie past the end until the next Mix notices, hence the limit. Dividing by the clip's
  // own rate gives seconds at pitch 1: frame 11025 at 22050 Hz is 0.5.
  return std::min(voice->Frame, static_cast<double>(voice->Clip->FrameCount())) / voice->Clip->SampleRate();
}

}  // namespace Engine
