#pragma once

#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cstdint>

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

/// The bits of each number, for comparing results to the bit: the sign of a zero and a NaN's payload included.
inline std::array<uint32_t, 16> BitsOf(const Mat4& matrix) { return std::bit_cast<std::array<uint32_t, 16>>(matrix.m); }
inline std::array<uint32_t, 3> BitsOf(Vec3 point) { return std::bit_cast<std::array<uint32_t, 3>>(point); }

}  // namespace tide
