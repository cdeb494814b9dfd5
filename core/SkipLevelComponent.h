// SkipLevelComponent: the paid-skip confirmation pop-up (PanelId::SkipLevel). Its data is the level
// record to skip (LevelInfoPtr). Once it has begun to close it ignores further presses, so one
// confirmation charges and skips once.
#pragma once

#include "core/LevelInfo.h"
#include "platform/scene/Component.h"
#include "ui/PanelInterfaces.h"

namespace Vexalo {

class SkipLevelComponent final : public Engine::Component, public Modules::UI::IDataConsumer {
 public:
  /// Keeps the level record when the data has one.
  void SetData(const Modules::UI::IDataProvider& data) override;

  /// Bound to the confirm button. When the balance covers SkipLevelCost: takes it, marks the level
  /// skipped, raises OnSkipLevel with it and then OnLevelWin; otherwise raises OnNeedMoreCoins.
  /// The pop-up closes in both cases. Without a level record nothing is charged; it just closes.
  void SkipButton();
  /// Bound to the close button: destroys the pop-up's node.
  void ClosePanel();

  const LevelInfoPtr& KeptLevelInfo() const { return _levelInfo; }

 private:
  LevelInfoPtr _levelInfo;
};

}  // namespace Vexalo
