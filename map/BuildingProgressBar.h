// BuildingProgressBar: the location screen's bar over the location's stages. It carries one hammer
// mark per stage, spaced evenly from the bar's left end to its right end; the first stage is free and
// its mark is hidden. The bar fills by (built - 1) / (total - 1): empty with only the free first stage
// built, full with every stage built. Marks of built stages show "Completed" (or "Build" for one that
// was showing "HammerOn"), the marks of the stages the held hammers pay for next show "HammerOn".
//
// A one-stage location has nothing to space or fill between: its one mark sits at the bar's centre
// (hidden, as the first mark always is) and the bar is full once that stage is built.
#pragma once

#include "map/HammerComponent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vexalo {

class BuildingProgressBar final : public Engine::Component {
 public:
  /// Sets the editor fields from code (scenes built by code and tests).
  void Configure(Engine::Ref<Engine::Image> fillImage, std::shared_ptr<const Engine::Template> hammer,
                 Engine::Ref<Engine::UiRect> rect) {
    _fillImage = fillImage;
    _hammer = std::move(hammer);
    _rect = rect;
  }
  /// The number of stages and of stages built, for CreateHammers.
  void SetLevels(std::int32_t totalLevels, std::int32_t currentLevel) {
    _totalLevels = totalLevels;
    _currentLevel = currentLevel;
  }

  /// Replaces the marks with one per stage, placed along the bar, the first one hidden.
  void CreateHammers();
  /// Stores the counts, fills the bar and updates the marks.
  void UpdateProgress(std::int32_t totalLevels, std::int32_t builtLevels, std::int32_t affordableLevels);
  /// Marks 1 and on: built stages "Completed" (see above), the next `affordableLevels` "HammerOn",
  /// the rest unchanged.
  void UpdateHammers(std::int32_t affordableLevels);

  /// The live marks, by position.
  const std::vector<Engine::Ref<HammerComponent>>& Hammers() const { return _hammers; }

 private:
  friend struct MapTypes;
  Engine::Ref<Engine::Image> _fillImage;
  std::shared_ptr<const Engine::Template> _hammer;
  Engine::Ref<Engine::UiRect> _rect;
  std::vector<Engine::Ref<HammerComponent>> _hammers;
  std::int32_t _totalLevels = 0;
  std::int32_t _currentLevel = 0;
};

}  // namespace Vexalo
