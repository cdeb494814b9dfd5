// LoadingSequence: plays the start-up steps of the game scene (_sequences, in list order): for each,
// Init and then its Do routine, waiting until that routine has ended before the next step. A step
// whose routine never ends holds the sequence there (the consent step waits for the player).
//
// Before its first frame it sets the engine's target frame rate to LoadingFrameRate, then starts
// the sequence. Empty entries of the list are skipped.
#pragma once

#include "core/ISequence.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace Vexalo {

class LoadingSequence final : public Engine::Component {
 public:
  /// The frame rate the game asks the engine for (the window caps its frames at it).
  static constexpr int LoadingFrameRate = 300;

  /// Sets the steps from code (scenes built by code and tests); call before Start.
  void Configure(std::vector<std::unique_ptr<ISequence>> sequences) { _sequences = std::move(sequences); }
  /// True once the last step has ended.
  bool Finished() const { return _finished; }

 protected:
  void Start() override;

 private:
  friend struct CoreTypes;  // registers the editor-set fields with the content registry
  Engine::Routine Play();

  std::vector<std::unique_ptr<ISequence>> _sequences;
  bool _finished = false;
};

}  // namespace Vexalo
