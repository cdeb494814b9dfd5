/*
 * Passes an element reference from one parameter to another, empty references included, and ends
 * with success.
 */
#include "logic/SaveRectTransform.h"

#include <string>

namespace Vexalo {

using Engine::Describe;

std::string SaveRectTransform::Description() const {
  return Describe("Save {0} to {1}", GameObject.Display(), SaveTo.Display());
}

void SaveRectTransform::OnExecute() {
  Write(SaveTo, Read(GameObject));
  EndAction(true);
}

}  // namespace Vexalo
