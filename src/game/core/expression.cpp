/*
 * Evaluates text with muParser against a table of named values that outlives the single call, and
 * turns parser errors into `FormatError`.
 */
#include "game/core/expression.h"

#include <muParser.h>

namespace tide {

void ExpressionEvaluator::Check(const std::string& expression, ContentCheck& check) {
  if (expression.empty()) return;
  try {
    ExpressionEvaluator().Evaluate(expression);
  } catch (const FormatError& error) {
    check.Fail(error.what());
  }
}

double ExpressionEvaluator::Evaluate(const std::string& expression) {
  try {
    mu::Parser parser;
    // Called for a name the parser does not know yet. Indexing the map adds a missing name as 0,
    // and the parser then reads the value through the returned address.
    parser.SetVarFactory(
        [](const char* name, void* values) { return &(*static_cast<Map<std::string, double>*>(values))[name]; },
        &values_);
    parser.SetExpr(expression);
    return parser.Eval();
  } catch (const mu::ParserError& error) {
    throw FormatError(fmt::format("Cannot evaluate \"{}\": {}", expression, error.GetMsg()));
  }
}

}  // namespace tide
