// SoundConfig: the settings asset that gives each sound event its variants; one variant is chosen
// at random each time the event plays. In content, "_sounds" is an object keyed by SoundEvent name:
//   {"type": "SoundConfig", "_sounds": {"Win": [{"_audioClip": "theme:complete"}], ...}}
#pragma once

#include "ui/AudioClipConfig.h"
#include "ui/SoundEvent.h"

#include <map>
#include <vector>

namespace Vexalo {

class SoundConfig {
 public:
  using SoundMap = std::map<SoundEvent, std::vector<AudioClipConfig>>;

  SoundConfig() = default;
  explicit SoundConfig(SoundMap sounds) : _sounds(std::move(sounds)) {}

  const SoundMap& Sounds() const { return _sounds; }

 private:
  friend struct SoundTypes;  // registers the editor-set fields with the content registry
  SoundMap _sounds;
};

}  // namespace Vexalo
