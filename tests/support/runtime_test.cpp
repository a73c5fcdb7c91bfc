/*
 * Fails a test for error lines still untaken when its fixture goes, and prints values in failure
 * messages.
 */
#include "support/runtime_test.h"

namespace tide {

RuntimeTest::~RuntimeTest() {
  // Quitting comes first, so errors logged while the run ends count too.
  Quit();
  const List<std::string> lines = errors();
  // Of five lines, the first three are reported.
  for (int i = 0; i < std::min(lines.count(), 3); ++i) {
    ADD_FAILURE() << "Unexpected error line " << i + 1 << " of " << lines.count() << ": " << lines[i];
  }
}

void RuntimeTest::ExpectError(std::string_view text) {
  EXPECT_GT(TakeErrors(text), 0) << "No error line contains: " << text;
}

void PrintTo(Vec2 value, std::ostream* out) { *out << fmt::format("({}, {})", value.x, value.y); }
void PrintTo(Vec3 value, std::ostream* out) { *out << fmt::format("({}, {}, {})", value.x, value.y, value.z); }
void PrintTo(const Json& value, std::ostream* out) { *out << value.ToString(); }

}  // namespace tide
