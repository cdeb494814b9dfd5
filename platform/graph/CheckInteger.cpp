/*
 * Supplies the integer condition's comparison and its description. Both switches must cover the
 * same operators, so that the text shows the test Compare makes: Greater with fixed values 3 and 2
 * holds and reads "3 > 2".
 */
#include "platform/graph/CheckInteger.h"

namespace Engine {

bool Compare(int value, IntComparison comparison, int other) {
  switch (comparison) {
    case IntComparison::Equal:
      return value == other;
    case IntComparison::NotEqual:
      return value != other;
    case IntComparison::Greater:
      return value > other;
    case IntComparison::GreaterOrEqual:
      return value >= other;
    case IntComparison::Less:
      return value < other;
    case IntComparison::LessOrEqual:
      return value <= other;
  }
  // Reached only for a value outside the enumeration; such a comparison never holds.
  return false;
}

std::string_view OperatorText(IntComparison comparison) {
  switch (comparison) {
    case IntComparison::Equal:
      return "==";
    case IntComparison::NotEqual:
      return "!=";
    case IntComparison::Greater:
      return ">";
    case IntComparison::GreaterOrEqual:
      return ">=";
    case IntComparison::Less:
      return "<";
    case IntComparison::LessOrEqual:
      return "<=";
  }
  return "?";
}

std::string CheckInteger::Description() const {
  return Describe("{0} {1} {2}", Value.Display(), OperatorText(Comparison), CompareTo.Display());
}

}  // namespace Engine
