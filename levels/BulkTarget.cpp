#include "levels/BulkTarget.h"

void BulkTarget::Activate() {
  // Copies: a switched node's hooks may change the lists' owners meanwhile.
  const auto on = _bindObjectsToActivate;
  const auto off = _bindObjectsToDiactivate;
  for (const auto& node : on)
    if (node) node->SetActive(true);
  for (const auto& node : off)
    if (node) node->SetActive(false);
}
