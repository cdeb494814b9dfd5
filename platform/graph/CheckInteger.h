// CheckInteger: the runtime's generic condition on an int: it holds while Value compares with
// CompareTo as Comparison says (Value > CompareTo for Greater, and so on). Value is usually bound to
// a graph variable that a level component counts into (shakes, taps); CompareTo defaults to 0 and
// Comparison to Equal.
#pragma once

#include "platform/graph/GraphTask.h"

#include <string>
#include <string_view>

namespace Engine {

/// How CheckInteger compares its value with the other one.
enum class IntComparison { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };

/// Whether `value` compares with `other` as `comparison` says.
bool Compare(int value, IntComparison comparison, int other);
/// The operator's text: "==", "!=", ">", ">=", "<", "<=".
std::string_view OperatorText(IntComparison comparison);

class CheckInteger : public GraphCondition {
 public:
  GraphParam<int> Value;
  IntComparison Comparison = IntComparison::Equal;
  GraphParam<int> CompareTo{0};

  /// "{0} > {1}" (the comparison's operator): Value, CompareTo.
  std::string Description() const override;

 protected:
  bool OnCheck() override { return Compare(Read(Value), Comparison, Read(CompareTo)); }
};

}  // namespace Engine
