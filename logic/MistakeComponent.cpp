/*
 * Answers the timed icon's feedback hook with UserMistakeMarker's shared mistake feedback.
 */
#include "logic/MistakeComponent.h"

#include "logic/UserMistakeMarker.h"

namespace Vexalo {

void MistakeComponent::Feedback() { UserMistakeMarker::PlayMistakeFeedback(); }

}  // namespace Vexalo
