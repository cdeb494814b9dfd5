/*
 * Describes the panel framework to the content registry: the names content may use for panel ids,
 * components, their fields and the methods it can call. The work sits in a struct because the
 * component classes name that struct as a friend, which lets it take pointers to their private
 * fields. The free function at the end is the entry point for other code.
 */
#include "ui/ScreenTypes.h"

#include "platform/content/Registry.h"
#include "platform/services/ServiceTypes.h"
#include "platform/ui/UiTypes.h"
#include "ui/LocalizedLabel.h"
#include "ui/OpenPanelById.h"
#include "ui/Panel.h"
#include "ui/PanelTransition.h"
#include "ui/UI.h"

namespace Modules::UI {

/// Reaches the private editor-set fields of the panel framework.
struct ScreenTypes {
  static void Register(Engine::Registry& registry) {
    auto panelIds = registry.Enum<PanelId>("PanelId");
    // The list's element type is deduced from the entry that spells out std::pair, and the plain
    // braced entries convert to it, so at least one entry has to keep the full form.
    for (auto [name, id] : {std::pair{"Loading", PanelId::Loading},
                            {"MainMenu", PanelId::MainMenu},
                            {"LevelWin", PanelId::LevelWin},
                            {"LevelLose", PanelId::LevelLose},
                            {"GameScreen", PanelId::GameScreen},
                            {"Settings", PanelId::Settings},
                            {"NoMoreLevels", PanelId::NoMoreLevels},
                            {"Tips", PanelId::Tips},
                            {"NeedMoreCoins", PanelId::NeedMoreCoins},
                            {"SkipLevel", PanelId::SkipLevel},
                            {"RateUs", PanelId::RateUs},
                            {"Map", PanelId::Map},
                            {"Location", PanelId::Location},
                            {"OutOfCoins", PanelId::OutOfCoins}})
      panelIds.Value(name, id);
    registry.Interface<IPanel>("IPanel");
    registry.Interface<IDataConsumer>("IDataConsumer");
    // The string is the name used in content and is given apart from the member pointer, so
    // renaming the C++ member alone does not change the content name.
    registry.Component<Panel>("Panel").Field("_panelId", &Panel::_panelId).Implements<IPanel>("IPanel");
    registry.Component<UI>("UI")
        .Field("_initPanelId", &UI::_initPanelId)
        .Field("_canvasPanels", &UI::_canvasPanels)
        .Field("_prefabPanels", &UI::_prefabPanels)
        .Method("Back", &UI::Back);
    registry.Component<OpenPanelById>("OpenPanelById")
        .Field("_id", &OpenPanelById::_id)
        .Method("OnClick", &OpenPanelById::OnClick);
    // Only the settings are registered. The resting scale and the elapsed time are run-time state
    // that the component sets itself.
    registry.Component<PanelTransition>("PanelTransition")
        .Field("_canvasGroup", &PanelTransition::_canvasGroup)
        .Field("_scaled", &PanelTransition::_scaled)
        .Field("_duration", &PanelTransition::_duration)
        .Field("_startScale", &PanelTransition::_startScale)
        .Field("_startAlpha", &PanelTransition::_startAlpha);
    registry.Component<LocalizedLabel>("LocalizedLabel").Field("_key", &LocalizedLabel::_key);
  }
};

void RegisterScreenTypes(Engine::Registry& registry) { ScreenTypes::Register(registry); }

}  // namespace Modules::UI
