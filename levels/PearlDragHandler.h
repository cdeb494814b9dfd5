// PearlDragHandler: the finger of a connect-the-dots loop, on the start pearl's element. A drag that
// begins there grows a chain of pearls: a line follows the finger from the last pearl, and when the
// finger comes within catch range of one of that pearl's neighbours (not the one just left; the
// earlier neighbour wins a tie) the line is fixed between the two and a new one follows on. Reaching
// the start pearl again closes the loop (CompleteLoop) and keeps it drawn for the rest of the level;
// lifting the finger before that removes every line, and the next drag starts over.
//
// The finger point is in anchored units from the centre of the screen: ((x / W − 0.5) × the width of
// _fullScreen, (y / H − 0.5) × its height) for a pointer at (x, y) of a W × H play area.
#pragma once

#include "levels/LevelsTypes.h"
#include "levels/Line.h"
#include "levels/Pearl.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/ui/UiRect.h"

#include <memory>
#include <vector>

namespace Vexalo {

class PearlDragHandler final : public Engine::Component,
                               public Engine::IBeginDragHandler,
                               public Engine::IDragHandler,
                               public Engine::IEndDragHandler {
 public:
  /// True once the loop is closed; later drags are ignored.
  bool CompleteLoop() const { return _completeLoop; }
  /// The chain of connected pearls (the start pearl first) and the lines fixed between them.
  const std::vector<Engine::Ref<Pearl>>& Chain() const { return _pearls; }
  const std::vector<Engine::Ref<Line>>& Lines() const { return _lines; }
  /// The line that follows the finger (null when none).
  Line* FollowingLine() const { return _line.Get(); }

  void OnBeginDrag(const Engine::PointerEvent& event) override;
  void OnDrag(const Engine::PointerEvent& event) override;
  void OnEndDrag(const Engine::PointerEvent& event) override;

 private:
  friend void RegisterLevelsTypes(Engine::Registry&);

  Engine::Vector2 FingerPointOf(const Engine::PointerEvent& event) const;
  void Connect(Pearl& pearl);
  void CreateFollowingLine(const Pearl& pearl);
  void DestroyLine(const Engine::Ref<Line>& line);

  bool _completeLoop = false;
  Engine::Ref<Engine::UiRect> _fullScreen;
  std::shared_ptr<const Engine::Template> _linePrefab;
  Engine::Ref<Engine::SceneNode> _lineRoot;
  Engine::Ref<Pearl> _pearl;
  std::vector<Engine::Ref<Line>> _lines;
  std::vector<Engine::Ref<Pearl>> _pearls;
  Engine::Ref<Line> _line;
};

}  // namespace Vexalo
