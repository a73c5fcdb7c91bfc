#pragma once

#include "engine/engine.h"

namespace tide {

/// Evaluates the arithmetic and logic that tables write as text: "x * 100", "first_pack > 0 && scout < 0".
/// A name keeps the last value it was given, and reads as 0 before that.
class ExpressionEvaluator {
 public:
  /// Fails the build for an expression that does not parse. An empty one passes.
  static void Check(const std::string& expression, ContentCheck& check);

  void SetValue(const std::string& name, double value) { values_[name] = value; }
  /// Throws `FormatError` for an expression that does not parse.
  double Evaluate(const std::string& expression);
  bool IsTrue(const std::string& expression) { return Evaluate(expression) != 0; }

 private:
  Map<std::string, double> values_;
};

}  // namespace tide
