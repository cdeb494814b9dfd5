/*
 * Content values become clips here, and AudioSource's fields and methods are registered under the
 * names content uses. The clip codec picks one of three routes by the shape of the value: a synth
 * object goes to ReadSynth, while a theme name or a content path is checked, turned into a file
 * path and decoded. Problems are reported through the ReadContext and leave the clip null.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/Registry.h"

#include <algorithm>

namespace Engine {

namespace {

// A relative '/'-separated path that stays inside the content folder.
bool IsContentPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  // The bound includes path.size() so that a trailing slash produces one last empty part and is
  // refused. For "sounds/tap.wav" the parts end at 6 and 14, and start becomes 15, which ends the
  // loop.
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

bool IsThemeName(const std::string& name) {
  // With no dots or slashes allowed, the name cannot lead out of the theme folder once it is
  // joined to it.
  return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

// The caller must have checked that "synth" is present, because indexing a const JSON object with
// a missing key is undefined.
AudioClipPtr ReadSynth(const nlohmann::json& value, ReadContext& context) {
  for (const auto& [key, member] : value.items())
    if (key != "synth" && key != "seconds" && key != "frequency") {
      auto step = context.Enter(key);
      context.Error(fmt::format("unknown synthesised-sound value \"{}\"", key));
      return nullptr;
    }
  const auto& kind = value["synth"];
  // A negative value marks seconds as not given, so that each sound can apply its own default
  // below.
  double seconds = -1;
  float frequency = 440.0f;
  // The context may already hold errors from elsewhere, so only growth beyond this count means
  // that this value failed. The range checks use it too, to avoid judging a number that could not
  // be read.
  const auto before = context.Errors().size();
  if (value.contains("seconds")) {
    auto step = context.Enter("seconds");
    FieldCodec<double>::Read(value["seconds"], seconds, context);
    if (context.Errors().size() == before && (seconds <= 0 || seconds > AudioSynth::MaxSeconds))
      context.Error(fmt::format("expected seconds in (0, {}]", AudioSynth::MaxSeconds));
  }
  if (value.contains("frequency")) {
    auto step = context.Enter("frequency");
    FieldCodec<float>::Read(value["frequency"], frequency, context);
    if (context.Errors().size() == before && (frequency < 20 || frequency > 10000))
      context.Error("expected a frequency between 20 and 10000 Hz");
  }
  if (context.Errors().size() != before) return nullptr;
  auto step = context.Enter("synth");
  // Comparing a JSON value that is not a string with these names is simply false, so a number or a
  // list ends at the error below.
  if (kind == "Applause") return AudioSynth::Applause(seconds > 0 ? seconds : 3.0);
  if (kind == "MusicLoop") return AudioSynth::MusicLoop();
  if (kind == "Tone") return AudioSynth::Tone(frequency, seconds > 0 ? seconds : 0.2);
  context.Error("expected \"Applause\", \"MusicLoop\" or \"Tone\"");
  return nullptr;
}

}  // namespace

void FieldCodec<AudioClipPtr>::Read(const nlohmann::json& value, AudioClipPtr& out, ReadContext& context) {
  // Clearing first means every early return leaves a null clip; a JSON null is valid and adds no
  // error.
  out = nullptr;
  if (value.is_null()) return;
  if (value.is_object() && value.contains("synth")) {
    out = ReadSynth(value, context);
    return;
  }
  if (!value.is_string()) {
    context.Error("expected a clip: \"sounds/file.wav\", \"theme:name\" or {\"synth\": ...}");
    return;
  }
  const std::string& text = value.get_ref<const std::string&>();
  std::filesystem::path file;
  // The prefix is tested before the path check because "theme:complete" would also pass as a
  // content path.
  if (text.rfind("theme:", 0) == 0) {
    const std::string name = text.substr(6);
    if (!IsThemeName(name)) {
      context.Error(fmt::format("\"{}\" is not a sound theme name such as \"theme:complete\"", text));
      return;
    }
    file = std::filesystem::path(SoundThemeFolder) / (name + ".oga");
  } else if (IsContentPath(text)) {
    file = context.Library().Root() / text;
  } else {
    context.Error(fmt::format("\"{}\" is not a path inside the content folder", text));
    return;
  }
  std::string error;
  out = AudioClip::LoadFile(file, error);
  if (!out) context.Error(error);
}

/// Reaches the private editor-set fields of the audio components.
struct AudioTypes {
  static void Register(Registry& registry) {
    // These strings are the names content files refer to, so renaming one breaks existing content.
    registry.Component<AudioSource>("AudioSource")
        .Field("_clip", &AudioSource::_clip)
        .Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_loop", &AudioSource::_loop)
        .Field("_playOnAwake", &AudioSource::_playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("Stop", &AudioSource::Stop);
  }
};

void RegisterAudioTypes(Registry& registry) { AudioTypes::Register(registry); }

}  // namespace Engine
