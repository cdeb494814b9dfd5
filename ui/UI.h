// UI: the panel stack. Opening a panel hides the one on top and shows the new one; Back returns to
// the nearest different panel below; single panels (pop-ups) are created on top of the current
// screen without touching the stack and remove themselves when closed.
//
// Panels come from two places: nodes already placed under the canvas (`_canvasPanels`, shown and
// hidden by their active flag for the whole game) and templates (`_prefabPanels`, instantiated under
// the canvas on first open and reused afterwards).
//
// One stack is registered per game (Instance); a second UI component destroys its own node.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "ui/PanelInterfaces.h"

#include <memory>
#include <optional>
#include <vector>

namespace Modules::UI {

class UI final : public Engine::Component {
 public:
  /// The registered panel stack, or null.
  static UI* Instance() { return _instance.Get(); }

  /// Shows the panel with this id, hiding the current one; `data` goes to its IDataConsumer.
  void Open(PanelId id, const IDataProvider* data = nullptr);
  /// Opens the first panel below the top whose id differs from the current one.
  void Back();
  /// The id of the panel on top. The stack must not be empty.
  PanelId CurrentPanelId() const;
  /// The id of the first panel below the top whose id differs from the current one.
  PanelId GetPreviousPanelId() const;
  /// Instantiates the first template with this id on top of the current screen, off the stack.
  void CreateSinglePanel(PanelId id, const IDataProvider* data = nullptr);

  /// Raised after every Open with the requested id.
  Engine::Event<std::int32_t> OnPanelChanged;

  /// How many panels the stack holds (for tests and tools).
  std::size_t StackDepth() const { return _stack.size(); }

  /// Sets the editor fields from code (scenes built by code and tests); call before the component
  /// is created in the scene.
  void Configure(PanelId initPanelId, std::vector<Engine::Ref<Engine::SceneNode>> canvasPanels,
                 std::vector<std::shared_ptr<const Engine::Template>> prefabPanels);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend struct ScreenTypes;  // registers the editor-set fields with the content registry
  // The template among _prefabPanels whose panel has this id, or null.
  const Engine::Template* FindTemplate(PanelId id);
  Engine::SceneNode& CanvasNode();  // parent of instantiated panels
  void ShowPanel(IPanel& panel, const IDataProvider* data);
  Engine::Routine HidePanel(Engine::Ref<IPanel> panel);

  static inline Engine::SingleInstance<UI> _instance;

  // Editor-set.
  PanelId _initPanelId = PanelId::Loading;
  std::vector<Engine::Ref<Engine::SceneNode>> _canvasPanels;
  std::vector<std::shared_ptr<const Engine::Template>> _prefabPanels;

  Engine::Ref<Engine::Canvas> _canvas;
  std::vector<Engine::Ref<IPanel>> _stack;  // back = top
  std::vector<Engine::Ref<IPanel>> _panels;
  std::vector<std::optional<PanelId>> _templateIds;  // per _prefabPanels entry, read on first need
};

}  // namespace Modules::UI
