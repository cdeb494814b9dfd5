/*
 * Spaces hammer marks along a bar and turns stage counts into a fill amount and mark triggers.
 * CreateHammers works from the stored stage count, so SetLevels or UpdateProgress has to run
 * before it. UpdateHammers relies on a mark's place in the list being its stage number.
 */
#include "map/BuildingProgressBar.h"

#include "platform/scene/Log.h"
#include "platform/scene/World.h"

#include <fmt/format.h>

namespace Vexalo {

void BuildingProgressBar::CreateHammers() {
  for (const auto& mark : _hammers)
    if (HammerComponent* hammer = mark.Get()) GetWorld().Destroy(hammer->Node());
  _hammers.clear();
  // The old marks are already gone here, so without a template the bar is left with none.
  if (!_hammer) return;
  const Engine::UiRect* rect = _rect.Get();
  const float width = rect != nullptr ? rect->GetRect().width : 0.0f;
  const std::int32_t count = _totalLevels;
  for (std::int32_t i = 0; i < count; ++i) {
    Engine::SceneNode& node = GetWorld().Instantiate(*_hammer, &Node());
    auto* hammer = node.GetComponent<HammerComponent>();
    if (hammer == nullptr) {
      Engine::Log::Error("The progress bar's hammer has no HammerComponent");
      GetWorld().Destroy(node);
      return;
    }
    hammer->SetId(i);
    // "Hammer0", "Hammer1", ...: the marks are told apart by name (scripts, logs).
    node.SetName(fmt::format("{}{}", node.Name(), i));
    // Offsets run from the centre: width 400 with 5 marks gives steps of 100, from -200 to 200. A
    // single mark takes 0, which avoids a division by zero.
    const float x = count > 1 ? width / static_cast<float>(count - 1) * static_cast<float>(i) - width * 0.5f : 0.0f;
    hammer->SetPosition({x, 0.0f, 0.0f});
    _hammers.emplace_back(hammer);
  }
  if (!_hammers.empty()) _hammers.front()->Node().SetActive(false);
}

void BuildingProgressBar::UpdateProgress(std::int32_t totalLevels, std::int32_t builtLevels,
                                         std::int32_t affordableLevels) {
  _totalLevels = totalLevels;
  _currentLevel = builtLevels;
  float fill = 0.0f;
  if (totalLevels > 1) {
    const float step = 1.0f / static_cast<float>(totalLevels - 1);
    // With 5 stages the step is 0.25, so 3 built stages give 0.75 - 0.25 = 0.5.
    fill = step * static_cast<float>(builtLevels) - step;
  } else {
    fill = builtLevels >= 1 ? 1.0f : 0.0f;
  }
  if (Engine::Image* image = _fillImage.Get()) image->SetFillAmount(fill);
  UpdateHammers(affordableLevels);
}

void BuildingProgressBar::UpdateHammers(std::int32_t affordableLevels) {
  for (std::size_t position = 1; position < _hammers.size(); ++position) {
    HammerComponent* hammer = _hammers[position].Get();
    if (hammer == nullptr) continue;
    const auto i = static_cast<std::int64_t>(position);
    // With 3 built and 2 affordable, marks 1 and 2 are completed and marks 3 and 4 get the hammer.
    // The 64-bit sums keep large counts from overflowing.
    if (i <= std::int64_t{_currentLevel} - 1)
      hammer->SetCompleted();
    else if (i <= std::int64_t{_currentLevel} + affordableLevels - 1)
      hammer->SetHammerOn();
  }
}

}  // namespace Vexalo
