/*
 * Checks that beginning a profiler sample closes the one still open, and that an end with nothing
 * open adds no call to the count.
 */
#include "game/debug/tools/profiler_util.h"

#include "engine/base/profiler.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using ProfilerUtilTest = RuntimeTest;

TEST_F(ProfilerUtilTest, ANewSampleEndsTheOpenOneAndEachIsMeasuredOnce) {
  Profiler::SetEnabled(true);
  ProfilerUtil::ProfilerBeginSample("first");
  ProfilerUtil::ProfilerBeginSample("second");
  EXPECT_TRUE(ProfilerUtil::beginCalled());
  ProfilerUtil::ProfilerEndSample();
  EXPECT_FALSE(ProfilerUtil::beginCalled());
  ProfilerUtil::ProfilerEndSample();
  // More than a whole second passes before lastSecond() is read, and both samples, "second" ended
  // twice, must show one call each.
  Advance(1.1);
  const List<std::string> names =
      Profiler::lastSecond().Select([](const Profiler::Sample& sample) { return sample.name; });
  EXPECT_THAT(names, testing::UnorderedElementsAre("first", "second"));
  EXPECT_TRUE(Profiler::lastSecond().All([](const Profiler::Sample& sample) { return sample.calls == 1; }));
}

}  // namespace
}  // namespace tide
