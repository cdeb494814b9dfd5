// AudioSystem: the world's audio backend. Sources find it through their world; a world without one
// gets a headless backend on its own clock the first time a source needs it, so scenes built by
// tests and tools play (silently) without any set-up.
//
// The headless clock is the world's unscaled time: like a sound device, audio does not slow down or
// stop with the time scale (code that wants silence while game time is frozen pauses its sources).
#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/scene/World.h"

#include <memory>

namespace Engine {

class AudioSystem final : public WorldSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {}

  AudioBackend& Backend() { return *_backend; }

  /// The world's audio system, installing a headless one on the world's clock when there is none.
  static AudioSystem& Of(World& world);
  /// Installs the SDL backend (or, without a sound device, a headless one: see SdlAudioBackend::Open).
  /// Call before any source plays; returns the installed system.
  static AudioSystem& InstallDevice(World& world);
  /// Installs a headless backend on the world's unscaled time.
  static AudioSystem& InstallHeadless(World& world);

 private:
  std::unique_ptr<AudioBackend> _backend;
};

}  // namespace Engine
