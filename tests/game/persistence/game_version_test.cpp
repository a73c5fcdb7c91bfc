/*
 * Checks that versions compare part by part as numbers, and which texts count as valid.
 */
#include "game/persistence/game_version.h"

#include <gtest/gtest.h>

namespace tide {
namespace {

TEST(GameVersionTest, ComparesPartsAsNumbers) {
  const struct {
    const char *left, *right;
    // Missing parts and parts that do not fit an int count as zero, so 1.99999999999 equals 1.0.
    int order;
  } cases[] = {{"1.0", "1.0.0", 0}, {"1.0.10", "1.0.9", 1}, {"1.0.2", "1.0.2.1", -1},    {"1.2a", "1.0", 0},
               {"", "0.0", 0},      {"", "1.0.0", -1},      {"1.99999999999", "1.0", 0}, {" +1 .2", "1.2", 0}};
  for (const auto& [left, right, order] : cases) {
    EXPECT_EQ(GameVersion(left).CompareTo(GameVersion(right)), order) << left << " against " << right;
    // The swapped comparison must give the opposite sign.
    EXPECT_EQ(GameVersion(right).CompareTo(GameVersion(left)), -order) << right << " against " << left;
  }
  EXPECT_FALSE(GameVersion("").Valid());
  EXPECT_TRUE(GameVersion("0").Valid());
  EXPECT_TRUE(GameVersion("2147483647.2147483647.2147483647").Valid());
}

}  // namespace
}  // namespace tide
