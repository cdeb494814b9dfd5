/*
 * Writes a key's translation into the text label on the same node, on enabling, on a language
 * change and when the key is replaced.
 */
#include "ui/LocalizedLabel.h"

#include "platform/scene/Log.h"
#include "platform/scene/SceneNode.h"
#include "platform/scene/World.h"
#include "platform/ui/TextLabel.h"

namespace Modules::UI {

void LocalizedLabel::SetKey(Engine::LocalizedText key) {
  _key = std::move(key);
  // While inactive the key is just stored; OnEnable shows it later.
  if (IsActiveAndEnabled()) Refresh();
}

void LocalizedLabel::OnEnable() {
  if (auto* localization = GetWorld().GetSystem<Engine::Localization>())
    Subscribe(localization->OnLanguageChanged, &LocalizedLabel::Refresh);
  Refresh();
}

void LocalizedLabel::Refresh() {
  auto* label = Node().GetComponent<Engine::TextLabel>();
  if (label == nullptr) {
    Engine::Log::Error(fmt::format("LocalizedLabel on {} has no text label to show \"{}\"", Node().Name(), _key.Key));
    return;
  }
  label->SetText(_key.Text(GetWorld().GetSystem<Engine::Localization>()));
}

}  // namespace Modules::UI
