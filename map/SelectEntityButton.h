// SelectEntityButton: one choice of a stage on the location screen. A click raises OnSelected with
// the choice's id; the selected button shows its highlight and grows to 1.35 times the scale it had
// when it was enabled.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Vector.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <cstdint>

namespace Vexalo {

class SelectEntityButton final : public Engine::Component {
 public:
  /// How much a selected button grows.
  static constexpr float SelectedScale = 1.35f;

  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::Image> icon, Engine::Ref<Engine::SceneNode> select,
                 Engine::Ref<Engine::TextLabel> text = nullptr) {
    _icon = icon;
    _select = select;
    _text = text;
  }

  /// The picture of the choice.
  Engine::Image* Icon() const { return _icon.Get(); }
  /// The id of the choice.
  std::int32_t Id() const { return _id; }
  void SetId(std::int32_t id) { _id = id; }

  /// Bound to the button's click: raises OnSelected with the id.
  void OnClicked() { OnSelected.Raise(_id); }
  /// Highlight shown and scale grown when `selected`, both back to rest otherwise.
  void SelectButton(bool selected);
  /// Appends the coin sprite to the label's text.
  void SetPremium();

  Engine::Event<std::int32_t> OnSelected;

 protected:
  void OnEnable() override;

 private:
  friend struct MapTypes;
  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<Engine::SceneNode> _select;
  Engine::Ref<Engine::TextLabel> _text;
  std::int32_t _id = 0;
  Engine::Vector3 _scale{1.0f, 1.0f, 1.0f};
};

}  // namespace Vexalo
