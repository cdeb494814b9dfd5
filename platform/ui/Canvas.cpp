/*
 * Keeps a root canvas's rectangle matched to the screen. Enabling, a new parent and a changed fill
 * flag all lead to FitToScreen, which itself turns nested canvases away. The canvas stays
 * registered with the world's Screen from enable to disable.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiRect.h"

namespace Engine {

Canvas* RootCanvasOf(const SceneNode& node) {
  Canvas* top = nullptr;
  // Walks on past each canvas found, so the last one, the topmost, wins.
  for (const SceneNode* n = &node; n != nullptr; n = n->Parent())
    if (auto* canvas = n->GetComponent<Canvas>()) top = canvas;
  return top;
}

CameraView Canvas::View() const { return Camera::ViewOf(_worldCamera.Get(), GetWorld()); }

bool Canvas::IsRootCanvas() const {
  for (const SceneNode* n = Node().Parent(); n != nullptr; n = n->Parent())
    if (n->GetComponent<Canvas>() != nullptr) return false;
  return true;
}

Canvas& Canvas::RootCanvas() {
  Canvas* top = RootCanvasOf(Node());
  return top != nullptr ? *top : *this;
}

void Canvas::FitToScreen() {
  if (!IsRootCanvas()) return;
  const Screen* screen = GetWorld().GetSystem<Screen>();
  if (screen == nullptr) return;
  UiRect& rect = UiRect::Of(Node());
  const Vector2 centre{0.5f, 0.5f};
  rect.SetAnchors(centre, centre);
  rect.SetPivot(centre);
  rect.SetLocalEulerAngles({});
  rect.SetLocalScale(Vector3::One());
  rect.SetWorldPosition({});
  // With the pivot centred on the origin, a width of 1000 spans x -500 to 500.
  rect.SetSizeDelta(_fillsScreen ? screen->FullCanvasSize() : screen->CanvasSize());
}

void Canvas::SetFillsScreen(bool fills) {
  if (fills == _fillsScreen) return;
  _fillsScreen = fills;
  // A disabled canvas only stores the flag; OnEnable fits it later.
  if (IsActiveAndEnabled()) FitToScreen();
}

void Canvas::OnEnable() {
  Screen* screen = GetWorld().GetSystem<Screen>();
  if (screen == nullptr) {
    Log::Error("Canvas \"{}\" has no Screen to fit: the world was made without InstallUi", Node().Path());
    return;
  }
  screen->Register(*this);
  FitToScreen();
}

void Canvas::OnDisable() {
  if (Screen* screen = GetWorld().GetSystem<Screen>()) screen->Unregister(*this);
}

void Canvas::OnParentChanged() {
  // A canvas moved out from under another has become a root and needs fitting now.
  if (IsActiveAndEnabled()) FitToScreen();
}

}  // namespace Engine
