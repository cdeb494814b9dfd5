/*
 * Describes the bool condition by the display texts of both parameters.
 */
#include "platform/graph/CheckBoolean.h"

namespace Engine {

std::string CheckBoolean::Description() const { return Describe("{0} == {1}", Value.Display(), Expected.Display()); }

}  // namespace Engine
