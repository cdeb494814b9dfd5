// GameScreenComponent: the game screen's controller, on the GameScreen panel that lies over the level
// being played. It sells tips, skips and restarts for coins and creates the pop-ups that go with them
// (single panels on top of the game screen, which close themselves):
//   OnTipButton           ShowTips: reveal the next covered tip for TipCost, or offer it for a
//                         rewarded video (out-of-coins pop-up) when the balance is short; with every
//                         tip revealed, show them all free of charge
//   OnTipFree             ShowTipFree: after the tips pop-up's video, reveal exactly one more tip
//   OnRestartLevelButton  RestartLevel: pay RestartCost and raise OnRestartLevel, or raise OnNeedMoreCoins
//   OnSkipLevelButton     SkipLevel: open the skip confirmation (which charges), or offer a free skip
//                         for a rewarded video when the balance is short
// The hub gives it the level record each time it opens the game screen (SetData); the count of
// revealed tips starts again there, so a restarted level charges again for its tips. Subscribed
// before its first frame, unsubscribed when destroyed.
#pragma once

#include "core/LevelInfo.h"
#include "platform/scene/Component.h"
#include "ui/PanelInterfaces.h"

#include <cstdint>
#include <string_view>

namespace Vexalo {

class GameScreenComponent final : public Engine::Component, public Modules::UI::IDataConsumer {
 public:
  /// Free-action questions of the out-of-coins pop-up: translation keys and the English texts for a
  /// world without tables.
  static constexpr std::string_view FreeTipQuestionKey = "out_of_coins_tip";
  static constexpr std::string_view FreeTipQuestion = "Get free tip?";
  static constexpr std::string_view FreeSkipQuestionKey = "out_of_coins_skip";
  static constexpr std::string_view FreeSkipQuestion = "Get free skip?";

  /// Takes the level record from the data when it has one (else keeps the previous one) and, in
  /// any case, marks every tip as covered again.
  void SetData(const Modules::UI::IDataProvider& data) override;

  /// Bound to a button: raises OnDestroyLevel.
  void BackButton();

  /// The level being played, or null before the first SetData.
  const LevelInfoPtr& CurrentLevelInfo() const { return _levelInfo; }
  /// Index of the last revealed tip of this level; -1 when none is revealed.
  std::int32_t HintCount() const { return _hintCount; }

 protected:
  void Start() override;

 private:
  void ShowTips();
  void ShowTipFree();
  void RestartLevel();
  void SkipLevel();

  // Reveals one more tip, shows the tips pop-up and reports it (OnShowHints).
  void ShowTipAction();
  // A tip paid by a rewarded video: reveals one more while one is covered, else shows them all.
  void RevealFreeTip();
  // The free skip: marks the level skipped and wins it (OnSkipLevel, then OnLevelWin).
  void SkipLevelAction();
  void CreateTipsPanel() const;
  // The out-of-coins pop-up offering `action` for a video, with its question in the current language;
  // it also learns the price the balance fell short of, to say why it appears.
  void CreateOutOfCoinsPanel(void (GameScreenComponent::*action)(), std::string_view questionKey,
                             std::string_view englishQuestion, std::int32_t price);
  std::int32_t HintTotal() const;
  bool TipCovered() const { return _hintCount < HintTotal() - 1; }

  LevelInfoPtr _levelInfo;
  std::int32_t _hintCount = -1;
};

}  // namespace Vexalo
