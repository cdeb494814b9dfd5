/*
 * Binds the names used in content files to the C++ types and fields of sound and vibration.
 * RegisterSoundTypes forwards to SoundTypes, a struct that the classes befriend so it can take
 * pointers to their private members. The codec for the sound map is separate because its keys are
 * enum names, which it reads through the SoundEvent names registered here.
 */
#include "ui/SoundTypes.h"

#include "platform/audio/AudioTypes.h"
#include "platform/content/Registry.h"
#include "ui/PlaySoundEventComponent.h"
#include "ui/SoundButton.h"
#include "ui/SoundSystem.h"
#include "ui/VibrationButton.h"
#include "ui/VibrationSystem.h"

namespace Engine {

/// SoundConfig's `_sounds`: an object keyed by SoundEvent value names.
template <>
struct FieldCodec<Vexalo::SoundConfig::SoundMap> {
  // Each key is converted to a SoundEvent and its value read as a list of variants, so {"Win": [a,
  // b], "Button": [c]} yields two entries, with two variants and one.
  static void Read(const nlohmann::json& value, Vexalo::SoundConfig::SoundMap& out, ReadContext& context) {
    // A value of the wrong kind leaves `out` as it was, since the clearing comes after this check.
    if (!context.Expect(value, nlohmann::json::value_t::object, "an object keyed by SoundEvent names")) return;
    out.clear();
    for (const auto& [key, item] : value.items()) {
      // Held in a named variable so that it lasts for the whole iteration, covering both the key
      // and its list.
      auto step = context.Enter(key);
      Vexalo::SoundEvent event{};
      // Read returns nothing, so a grown error count is the sign that the key was not accepted.
      // Without the skip, `event` could still be 0, which is Applause, and the list would go to
      // the wrong sound. The remaining keys are still read.
      const auto before = context.Errors().size();
      FieldCodec<Vexalo::SoundEvent>::Read(nlohmann::json(key), event, context);
      if (context.Errors().size() != before) continue;
      // Indexing creates the entry before the list is read, so an event with an empty list is
      // present in the map and PlaySound stays silent instead of logging an error.
      FieldCodec<std::vector<Vexalo::AudioClipConfig>>::Read(item, out[event], context);
    }
  }
};

}  // namespace Engine

namespace Vexalo {

/// Reaches the private editor-set fields of the sound and vibration types.
struct SoundTypes {
  static void Register(Engine::Registry& registry) {
    Engine::RegisterAudioTypes(registry);
    registry.Enum<Engine::HapticType>("HapticType")
        .Value("Selection", Engine::HapticType::Selection)
        .Value("Success", Engine::HapticType::Success)
        .Value("Warning", Engine::HapticType::Warning)
        .Value("Failure", Engine::HapticType::Failure)
        .Value("LightImpact", Engine::HapticType::LightImpact)
        .Value("MediumImpact", Engine::HapticType::MediumImpact)
        .Value("HeavyImpact", Engine::HapticType::HeavyImpact)
        .Value("None", Engine::HapticType::None);
    // These strings double as the keys of `_sounds`. SoundEventName spells the same names for the
    // log, so a new event needs adding in both places.
    registry.Enum<SoundEvent>("SoundEvent")
        .Value("Applause", SoundEvent::Applause)
        .Value("Button", SoundEvent::Button)
        .Value("CoinsAdd", SoundEvent::CoinsAdd)
        .Value("Win", SoundEvent::Win)
        .Value("Mistake", SoundEvent::Mistake);
    registry.Record<AudioClipConfig>("AudioClipConfig")
        .Field("_audioClip", &AudioClipConfig::_audioClip)
        .Field("_volume", &AudioClipConfig::_volume)
        .Field("_pitchMin", &AudioClipConfig::_pitchMin)
        .Field("_pitchMax", &AudioClipConfig::_pitchMax);
    // The field's type, SoundMap, is what selects the codec above.
    registry.Asset<SoundConfig>("SoundConfig").Field("_sounds", &SoundConfig::_sounds);
    registry.Record<VibrationInfo>("VibrationInfo")
        .Field("onEvent", &VibrationInfo::onEvent)
        .Field("hapticType", &VibrationInfo::hapticType)
        .Field("delay", &VibrationInfo::delay);
    registry.Component<SoundSystem>("SoundSystem")
        .Field("_soundSources", &SoundSystem::_soundSources)
        .Field("_soundConfig", &SoundSystem::_soundConfig)
        .Field("_musicSource", &SoundSystem::_musicSource)
        .Field("_musicFadeTime", &SoundSystem::_musicFadeTime)
        .Field("_musicMaxVolume", &SoundSystem::_musicMaxVolume)
        .Field("_musicMinVolume", &SoundSystem::_musicMinVolume);
    registry.Component<VibrationSystem>("VibrationSystem").Field("_vibrations", &VibrationSystem::_vibrations);
    registry.Component<PlaySoundEventComponent>("PlaySoundEventComponent")
        .Field("_soundEvent", &PlaySoundEventComponent::_soundEvent)
        .Method("PlaySoundEvent", &PlaySoundEventComponent::PlaySoundEvent);
    // `_off` and OnClick come from SettingSwitchButton; the two buttons differ in the setting they
    // use and the value that shows the node.
    registry.Component<SoundButton>("SoundButton")
        .Field("_off", &SettingSwitchButton::_off)
        .Method("OnClick", &SoundButton::OnClick);
    registry.Component<VibrationButton>("VibrationButton")
        .Field("_off", &SettingSwitchButton::_off)
        .Method("OnClick", &VibrationButton::OnClick);
  }
};

void RegisterSoundTypes(Engine::Registry& registry) { SoundTypes::Register(registry); }

}  // namespace Vexalo
