/*
 * Answers an accepted drop by calling the dropped object's own Return().
 */
#include "input/DragDropReleaseOnTarget.h"

void DragDropReleaseOnTarget::OnDroppedOnTarget(DragDropObject& dragObject, DragDropTarget&) { dragObject.Return(); }
