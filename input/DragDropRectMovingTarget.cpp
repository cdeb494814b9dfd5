/*
 * Refreshes the inherited bounds at drag end; until then, tests use the old ones.
 */
#include "input/DragDropRectMovingTarget.h"

void DragDropRectMovingTarget::OnEndDrag(const Engine::PointerEvent&) { UpdateBounds(); }
