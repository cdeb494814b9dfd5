/*
 * Keeps a stack of panels and drives their show and hide routines. Awake collects the placed
 * panels into _panels and opens the initial one. Open starts hiding the old top, then takes the
 * requested panel from the stack, from _panels or from a template; Back only picks an id and goes
 * through Open. Panels are held as refs and tested before use, because a destroyable panel goes
 * away once its hide routine is done.
 */
#include "ui/UI.h"

#include "platform/scene/Log.h"
#include "platform/scene/World.h"

#include <algorithm>

namespace Modules::UI {

void UI::Configure(PanelId initPanelId, std::vector<Engine::Ref<Engine::SceneNode>> canvasPanels,
                   std::vector<std::shared_ptr<const Engine::Template>> prefabPanels) {
  _initPanelId = initPanelId;
  _canvasPanels = std::move(canvasPanels);
  _prefabPanels = std::move(prefabPanels);
}

void UI::Awake() {
  // A component that fails the claim must stop here, or it would open an initial panel of its own.
  if (!_instance.Claim(*this)) return;
  _canvas = GetComponent<Engine::Canvas>();
  _stack.clear();
  _panels.clear();
  for (const auto& node : _canvasPanels)
    if (node)
      if (auto* panel = node->GetComponent<IPanel>()) _panels.emplace_back(panel);
  Open(_initPanelId, nullptr);
}

void UI::OnDestroy() { _instance.Release(*this); }

Engine::SceneNode& UI::CanvasNode() { return _canvas ? _canvas->Node() : Node(); }

const Engine::Template* UI::FindTemplate(PanelId id) {
  // A template's panel id is read by building it once outside the scene (no hooks run there).
  _templateIds.resize(_prefabPanels.size());
  for (std::size_t i = 0; i < _prefabPanels.size(); ++i) {
    if (!_prefabPanels[i]) continue;
    // Ids are cached by index, so _prefabPanels must keep its order once a lookup has run.
    if (!_templateIds[i]) {
      auto probe = _prefabPanels[i]->Build(GetWorld());
      const IPanel* panel = probe ? probe->GetComponent<IPanel>() : nullptr;
      _templateIds[i] = panel ? panel->Id() : static_cast<PanelId>(-1);  // not a panel: never matches
    }
    if (*_templateIds[i] == id) return _prefabPanels[i].get();
  }
  return nullptr;
}

void UI::ShowPanel(IPanel& panel, const IDataProvider* data) {
  if (!panel.PanelNode().ActiveSelf()) panel.PanelNode().SetActive(true);
  // Data goes in before Show is started, so the show routine can already rely on it.
  if (data != nullptr)
    if (auto* consumer = panel.GetComponent<IDataConsumer>()) consumer->SetData(*data);
  StartRoutine(panel.Show());
}

// The ref is taken by value because the routine can outlive the _stack entry it came from, which
// Open may pop while Hide is still running.
Engine::Routine UI::HidePanel(Engine::Ref<IPanel> panel) {
  if (!panel || !panel->PanelNode().ActiveSelf()) co_return;
  const bool destroyable = panel->GetComponent<IDestroyable>() != nullptr;
  // Removed before the wait, so that from here on the _panels search in Open cannot pick a panel
  // that is about to be destroyed.
  if (destroyable) std::erase_if(_panels, [&](const Engine::Ref<IPanel>& p) { return p == panel; });
  co_await panel->Hide();
  // The panel may have gone during the wait, and again during Destroy below, so the ref is tested
  // each time.
  if (destroyable && panel) {
    if (auto* part = panel->GetComponent<IDestroyable>()) part->Destroy();
    if (panel) GetWorld().Destroy(panel->PanelNode());
  }
}

void UI::Open(PanelId id, const IDataProvider* data) {
  // 1. Hide the top panel unless it is the one asked for.
  if (!_stack.empty() && _stack.back() && _stack.back()->Id() != id) StartRoutine(HidePanel(_stack.back()));

  // 2. A panel on the stack with this id: unwind down to it (those popped were hidden already).
  Engine::Ref<IPanel> found;
  const bool onStack = std::any_of(_stack.begin(), _stack.end(), [id](const auto& p) { return p && p->Id() == id; });
  if (onStack) {
    // With A, B, C from the bottom, Open(A) pops C, B and A; A is pushed again below, leaving just
    // A.
    while (!_stack.empty()) {
      Engine::Ref<IPanel> top = _stack.back();
      _stack.pop_back();
      if (top && top->Id() == id) {
        found = top;
        break;
      }
    }
  } else {
    for (const auto& panel : _panels)
      if (panel && panel->Id() == id) {
        found = panel;
        break;
      }
  }

  // 3. Show it; 4. or make it from its template.
  if (found) {
    _stack.push_back(found);
    ShowPanel(*found, data);
  } else if (const Engine::Template* source = FindTemplate(id)) {
    Engine::SceneNode& instance = GetWorld().Instantiate(*source, &CanvasNode());
    if (auto* panel = instance.GetComponent<IPanel>()) {
      _panels.emplace_back(panel);
      _stack.emplace_back(panel);
      ShowPanel(*panel, data);
    }
  }

  // 5.
  OnPanelChanged.Raise(static_cast<std::int32_t>(id));
}

void UI::Back() {
  if (_stack.empty()) return;
  const PanelId current = CurrentPanelId();
  // With A below B this opens A, which hides B and unwinds the stack to A. With a single panel
  // nothing differs from the current id, so nothing happens.
  for (auto it = _stack.rbegin(); it != _stack.rend(); ++it) {
    if (*it && (*it)->Id() != current) {
      Open((*it)->Id(), nullptr);
      return;
    }
  }
}

PanelId UI::CurrentPanelId() const {
  if (_stack.empty() || !_stack.back()) {
    Engine::Log::Error("UI: no panel is open");
    return PanelId::Loading;
  }
  return _stack.back()->Id();
}

PanelId UI::GetPreviousPanelId() const {
  const PanelId current = CurrentPanelId();
  for (auto it = _stack.rbegin(); it != _stack.rend(); ++it)
    if (*it && (*it)->Id() != current) return (*it)->Id();
  return current;
}

// Each call builds a fresh instance that enters neither _stack nor _panels, and OnPanelChanged is
// not raised.
void UI::CreateSinglePanel(PanelId id, const IDataProvider* data) {
  const Engine::Template* source = FindTemplate(id);
  if (source == nullptr) return;
  Engine::SceneNode& instance = GetWorld().Instantiate(*source, &CanvasNode());
  auto* panel = instance.GetComponent<IPanel>();
  if (panel == nullptr) return;
  if (data != nullptr)
    if (auto* consumer = panel->GetComponent<IDataConsumer>()) consumer->SetData(*data);
  StartRoutine(panel->Show());
}

}  // namespace Modules::UI
