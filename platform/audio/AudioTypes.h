// RegisterAudioTypes: makes audio sources and clips readable from content files.
//
// A clip in content is one of
//   "sounds/tap.wav"                    a WAV or OGG file under content/
//   "theme:complete"                    a sound of the installed freedesktop sound theme
//                                       (/usr/share/sounds/freedesktop/stereo/<name>.oga); the game
//                                       ships none of those files, it plays them where they are
//   {"synth": "Applause", "seconds": 3} a sound the game generates (AudioSynth): "Applause"
//                                       (seconds, default 3), "MusicLoop", or "Tone" (frequency in
//                                       Hz, default 440; seconds, default 0.2)
// or null. Files are decoded when the content is read, so a missing or damaged file is a load error
// at the clip's JSON path.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/content/FieldCodec.h"

namespace Engine {

class Registry;

/// The folder "theme:" names are looked up in.
constexpr const char* SoundThemeFolder = "/usr/share/sounds/freedesktop/stereo";

void RegisterAudioTypes(Registry& registry);

template <>
struct FieldCodec<AudioClipPtr> {
  static void Read(const nlohmann::json& value, AudioClipPtr& out, ReadContext& context);
};

}  // namespace Engine
