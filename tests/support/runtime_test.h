#pragma once

#include <gmock/gmock.h>

#include "support/test_run.h"

namespace tide {

/// The base fixture. An error line that the test has not taken with `ExpectError` fails it.
/// Set TIDECAMP_LOG=1 to see the whole log.
class RuntimeTest : public TestRun, public testing::Test {
 protected:
  ~RuntimeTest() override;
  /// Ends the run while the fixture that its callbacks may use is still whole.
  void TearDown() override { Quit(); }

  /// Fails unless an error line containing `text` was logged since the last such call.
  void ExpectError(std::string_view text);
};

void PrintTo(Vec2 value, std::ostream* out);
void PrintTo(Vec3 value, std::ostream* out);
void PrintTo(const Json& value, std::ostream* out);

/// `EXPECT_THAT(position, IsNear(Vec3(1, 0, 2)))`
inline testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 0.001f) {
  return testing::ResultOf(
      fmt::format("distance from {}", expected), [expected](Vec3 actual) { return Distance(actual, expected); },
      testing::Le(tolerance));
}

}  // namespace tide
