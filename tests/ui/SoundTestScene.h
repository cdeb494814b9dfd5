// A small scene for the sound and vibration tests: a preference store in a fresh temporary folder
// that Saves is attached to, a world, and a sound system with a pool of sources, a looping music
// source and a config of silent test clips.
#pragma once

#include "persistence/Saves.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/TestWorld.h"
#include "ui/SoundSystem.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>

namespace Vexalo::Testing {

/// A silent clip of `seconds` at 1000 frames a second.
inline Engine::AudioClipPtr SilentClip(double seconds, std::string name = "test") {
  return std::make_shared<Engine::AudioClip>(std::move(name), 1000, 1,
                                             std::vector<float>(static_cast<std::size_t>(seconds * 1000)));
}

/// Saves attached to a store in a fresh temporary folder, for as long as it lives.
class SoundTestSaves {
 public:
  SoundTestSaves() {
    static std::atomic<int> counter{0};
    _folder = std::filesystem::temp_directory_path() /
              ("vexalo-sound-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(_folder);
    _store = std::make_unique<Engine::PreferenceStore>(_folder / "preferences.json");
    Saves::Attach(*_store);
  }
  ~SoundTestSaves() {
    Saves::Detach();
    _store.reset();
    std::error_code ec;
    std::filesystem::remove_all(_folder, ec);
  }
  SoundTestSaves(const SoundTestSaves&) = delete;
  SoundTestSaves& operator=(const SoundTestSaves&) = delete;
  const std::filesystem::path& Folder() const { return _folder; }

 private:
  std::filesystem::path _folder;
  std::unique_ptr<Engine::PreferenceStore> _store;
};

/// Clips: Win 1 s; Mistake two variants (0.5 s and 1 s, pitch 0.8..1.2, volume 0.6); CoinsAdd
/// 0.3 s; Button an empty list; Applause has no entry.
inline std::shared_ptr<const SoundConfig> TestSoundConfig() {
  SoundConfig::SoundMap sounds;
  sounds[SoundEvent::Win] = {AudioClipConfig(SilentClip(1.0, "win"), 1.0f, 1.0f, 1.0f)};
  sounds[SoundEvent::Mistake] = {AudioClipConfig(SilentClip(0.5, "mistakeA"), 0.6f, 0.8f, 1.2f),
                                 AudioClipConfig(SilentClip(1.0, "mistakeB"), 0.6f, 0.8f, 1.2f)};
  sounds[SoundEvent::CoinsAdd] = {AudioClipConfig(SilentClip(0.3, "coins"), 1.0f, 1.0f, 1.0f)};
  sounds[SoundEvent::Button] = {};
  return std::make_shared<SoundConfig>(std::move(sounds));
}

class SoundTestScene {
 public:
  explicit SoundTestScene(int poolSize = 2, float fadeTime = 0.5f, float maxVolume = 1.0f, float minVolume = 0.2f) {
    auto node = World.CreateDetached("Sound");
    std::vector<Engine::Ref<Engine::AudioSource>> pool;
    for (int i = 0; i < poolSize; ++i) {
      Pool.push_back(&node->CreateChild("Source" + std::to_string(i)).AddComponent<Engine::AudioSource>());
      pool.emplace_back(Pool.back());
    }
    Music = &node->CreateChild("Music").AddComponent<Engine::AudioSource>();
    Music->SetClip(SilentClip(8.0, "music"));
    Music->SetLoop(true);
    Sound = &node->AddComponent<SoundSystem>();
    Sound->Configure(pool, TestSoundConfig(), Music, fadeTime, maxVolume, minVolume);
    World.Attach(std::move(node));
  }

  /// How many pool sources are playing.
  int Busy() const {
    int busy = 0;
    for (auto* source : Pool) busy += source->IsPlaying() ? 1 : 0;
    return busy;
  }

  SoundTestSaves Saved;  // declared before the world: outlives its teardown
  Engine::Testing::TestWorld World;
  std::vector<Engine::AudioSource*> Pool;
  Engine::AudioSource* Music = nullptr;
  SoundSystem* Sound = nullptr;
};

}  // namespace Vexalo::Testing
