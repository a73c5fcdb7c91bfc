/*
 * Checks the shared random generator: fixed sequences per seed, saving and restoring its state,
 * and the picks built on top of it. SetRandom replaces the one generator that Draw reads from, so
 * the order of draws within a test matters.
 */
#include "game/core/random_util.h"

#include "support/runtime_test.h"

namespace tide {
namespace {

using RandomUtilTest = RuntimeTest;

List<int> Draw(int count) {
  List<int> draws;
  while (draws.count() < count) draws.Add(RandomUtil::Random().Next());
  return draws;
}

// Saves and maps depend on these numbers.
TEST_F(RandomUtilTest, SeedsGiveFixedSequences) {
  // The lowest int has no positive counterpart, so it is a seed case of its own.
  const std::pair<int, List<int>> cases[] = {{0, {1559595546, 1755192844, 1649316166}},
                                             {-42, {1434747710, 302596119, 269548474}},
                                             {kMinInt, {1559595546, 1755192844, 1649316172}}};
  for (const auto& [seed, expected] : cases) {
    RandomUtil::SetRandom(SubtractiveRandom(seed));
    EXPECT_EQ(Draw(3), expected);
  }
  EXPECT_EQ(RandomUtil::GetRandomInt(3, 3), 3);
  EXPECT_THROW(RandomUtil::GetRandomInt(1, 0), Error);
}

TEST_F(RandomUtilTest, ASavedGeneratorGoesOnWhereItWas) {
  // Saving after 40 draws catches the generator in the middle of its table instead of freshly
  // seeded.
  Draw(40);
  const Bytes saved = RandomUtil::SerializeRandom();
  const List<int> expected = Draw(100);
  RandomUtil::SetRandom(RandomUtil::DeserializeRandom(saved));
  EXPECT_EQ(Draw(100), expected);
}

TEST_F(RandomUtilTest, DamagedDataIsLoggedAndReplaced) {
  const Bytes saved = RandomUtil::SerializeRandom();
  // Counted back from the end: a closing byte, 56 table entries of 4 bytes and the 5 bytes that
  // begin with the table's length. A change to the saved layout moves both offsets.
  const int tableLength = saved.count() - 1 - 56 * 4 - 5, firstIndex = tableLength - 10 - 8;
  List<Bytes> damaged{{1, 2, 3}, Bytes(saved.begin(), saved.end() - 9), saved, saved};
  damaged[2][tableLength] = 55;
  // The table has 56 entries, so the highest valid index is 55.
  damaged[3][firstIndex] = 56;
  for (const Bytes& data : damaged) {
    RandomUtil::SetRandom(RandomUtil::DeserializeRandom(data));
    ExpectError("random generator");
    Draw(60);
  }
}

TEST_F(RandomUtilTest, RoundingNeverLosesAPick) {
  // As a float this rounds to 1, and 1 * count would be an index past the end.
  constexpr double kAlmostOne = 0.9999999995;
  for (int count : {1, 12, 19}) EXPECT_EQ(RandomUtil::PickIndex(kAlmostOne, count), count - 1);
  EXPECT_EQ(RandomUtil::PickIndex(0.5, 0), -1);
  EXPECT_EQ(RandomUtil::PickIndex(0.5, 4), 2);
  // The stated total is slightly more than the weights add up to, so the pick runs off the end and
  // falls back to the last element with a weight above 0.
  EXPECT_EQ(RandomUtil::PickIndex(kAlmostOne, {1, 1, 0}, 2.001f), 1);
  // 0.25 * 4 = 1 uses up the first weight exactly, and the element of weight 0 is passed over.
  EXPECT_EQ(RandomUtil::PickIndex(0.25, {1, 0, 3}, 4), 2);
  EXPECT_EQ(RandomUtil::GetRandomElementWeighted(Map<std::string, float>{{"a", 0}, {"b", 0}}), "");
}

TEST_F(RandomUtilTest, PicksWithoutReplacementRunOut) {
  const List<int> three{1, 2, 3};
  EXPECT_THAT(RandomUtil::GetRandomElements(three, 5, false), testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_EQ(RandomUtil::GetRandomElements(three, 5, true).count(), 5);
}

}  // namespace
}  // namespace tide
