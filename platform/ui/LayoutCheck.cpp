#include "platform/ui/LayoutCheck.h"

#include "platform/scene/SceneNode.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <fmt/format.h>
#include <algorithm>

namespace Engine {
namespace {

// Overlaps and overhangs up to this many pixels are rounding.
constexpr float Slack = 1.0f;

struct PixelRect {
  float Left = 0, Bottom = 0, Right = 0, Top = 0;

  bool Overlaps(const PixelRect& other) const {
    return std::min(Right, other.Right) - std::max(Left, other.Left) > Slack &&
           std::min(Top, other.Top) - std::max(Bottom, other.Bottom) > Slack;
  }
};

struct Drawn {
  const SceneNode* Node = nullptr;
  PixelRect Rect;
  bool Checked = false;       // a button or a text label
  bool Readable = false;      // a text label: what is drawn over it hides it
  bool Covers = false;        // a button or a visible image
  bool TakesTouches = false;  // a button or an image that is a raycast target
};

bool Visible(const Graphic& graphic) { return graphic.IsActiveAndEnabled() && graphic.GetColor().a > 0.0f; }

void Collect(const SceneNode& node, const CameraView& view, std::vector<Drawn>& out) {
  if (!node.ActiveInHierarchy()) return;
  // A faded-out group (a mistake marker between mistakes, a panel on its way out) shows nothing.
  if (const auto* group = node.GetComponent<CanvasGroup>();
      group != nullptr && group->IsActiveAndEnabled() && group->Alpha() <= 0.0f)
    return;
  if (const UiRect* rect = UiRect::Find(node)) {
    const auto* button = node.GetComponent<Button>();
    const auto* label = node.GetComponent<TextLabel>();
    const auto* image = node.GetComponent<Image>();
    const bool hasButton = button != nullptr && button->IsActiveAndEnabled();
    const bool hasLabel = label != nullptr && Visible(*label);
    const bool hasImage = image != nullptr && Visible(*image);
    if (hasButton || hasLabel || hasImage) {
      Drawn drawn{&node,
                  {},
                  hasButton || hasLabel,
                  hasLabel,
                  hasButton || hasImage,
                  hasButton || (hasImage && image->RaycastTarget())};
      bool first = true;
      for (const Vector3& corner : rect->GetWorldCorners()) {
        const Vector3 at = view.WorldToScreenPoint(corner);
        if (first) drawn.Rect = {at.x, at.y, at.x, at.y};
        drawn.Rect = {std::min(drawn.Rect.Left, at.x), std::min(drawn.Rect.Bottom, at.y),
                      std::max(drawn.Rect.Right, at.x), std::max(drawn.Rect.Top, at.y)};
        first = false;
      }
      out.push_back(drawn);
    }
  }
  for (const SceneNode* child : node.Children())
    if (child->GetComponent<Canvas>() == nullptr || !child->GetComponent<Canvas>()->IsRootCanvas())
      Collect(*child, view, out);
}

// A node belongs with its ancestors and descendants; siblings and cousins (a button's label and its
// icon) are drawn apart.
bool Related(const SceneNode& a, const SceneNode& b) { return a.IsSelfOrDescendantOf(b) || b.IsSelfOrDescendantOf(a); }

}  // namespace

std::vector<LayoutProblem> CheckLayout(World& world) {
  std::vector<LayoutProblem> problems;
  const Screen* screen = world.GetSystem<Screen>();
  if (screen == nullptr) return problems;
  std::vector<const Canvas*> canvases;
  for (const Canvas* canvas : world.Root().GetComponentsInChildren<Canvas>(Search::ActiveOnly))
    if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvases.push_back(canvas);
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  std::vector<Drawn> drawn;
  for (const Canvas* canvas : canvases) Collect(canvas->Node(), canvas->View(), drawn);

  const auto width = static_cast<float>(screen->Width());
  const auto height = static_cast<float>(screen->Height());
  // A pop-up's shade covers the whole play area on purpose: what lies below the last such cover is
  // out of play until it closes.
  const Vector2 area = screen->PlayAreaSize();
  const float areaLeft = (width - area.x) * 0.5f, areaRight = areaLeft + area.x;
  std::size_t first = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const PixelRect& r = drawn[i].Rect;
    if (drawn[i].Covers && r.Left <= areaLeft + Slack && r.Bottom <= Slack && r.Right >= areaRight - Slack &&
        r.Top >= height - Slack)
      first = i;
  }
  for (std::size_t i = first; i < drawn.size(); ++i) {
    const Drawn& item = drawn[i];
    if (!item.Checked) continue;
    const PixelRect& r = item.Rect;
    if (r.Left < -Slack || r.Bottom < -Slack || r.Right > width + Slack || r.Top > height + Slack)
      problems.push_back(
          {item.Node->Path(), fmt::format("lies outside the {}x{} screen (spans x {:.0f} to {:.0f}, "
                                          "y {:.0f} to {:.0f})",
                                          screen->Width(), screen->Height(), r.Left, r.Right, r.Bottom, r.Top)});
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
      const Drawn& above = drawn[j];
      // A label is covered by whatever is drawn over it; a button only by what takes its touches (a
      // picture drawn over it that lets touches through hides it on purpose, as a hidden object).
      const bool covers = item.Readable ? above.Covers : above.TakesTouches;
      if (!covers || Related(*item.Node, *above.Node) || !r.Overlaps(above.Rect)) continue;
      problems.push_back({item.Node->Path(), "is covered by " + above.Node->Path()});
      break;
    }
  }
  return problems;
}

}  // namespace Engine
