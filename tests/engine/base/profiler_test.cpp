/*
 * Opens spans and raises an event before and after measuring is switched on, then moves the clock
 * past a second and reads the samples back by name.
 */
#include "engine/base/profiler.h"

#include "support/runtime_test.h"

namespace tide {
namespace {

using ProfilerTest = RuntimeTest;

const Profiler::Sample* Find(std::string_view name) {
  for (const Profiler::Sample& sample : Profiler::lastSecond()) {
    if (sample.name == name) return &sample;
  }
  return nullptr;
}

TEST_F(ProfilerTest, MeasuresOnlyWhileOnAndGivesTheLastWholeSecondCostliestFirst) {
  Event<> event;
  event.Add(this, [] {});
  {
    const Profiler::Scope unmeasured("off");
  }
  event.SafeInvoke();

  Profiler::SetEnabled(true);
  for (int i = 0; i < 3; ++i) {
    const Profiler::Scope span("cheap");
  }
  // Half a second outweighs the three empty scopes, so this sample must come first.
  Profiler::Record("dear", 0.5);
  event.SafeInvoke();
  // A second must have passed in full before its samples can be read.
  Advance(1.1);

  ASSERT_FALSE(Profiler::lastSecond().empty());
  EXPECT_EQ(Profiler::lastSecond()[0].name, "dear");
  ASSERT_TRUE(Find("cheap"));
  EXPECT_EQ(Find("cheap")->calls, 3);
  ASSERT_TRUE(Find("SafeInvoke")) << "every raise that has listeners is a span";
  EXPECT_EQ(Find("SafeInvoke")->calls, 1);
  EXPECT_FALSE(Find("off"));

  Advance(2.5);
  EXPECT_TRUE(Profiler::lastSecond().empty()) << "a second with nothing measured shows nothing";
}

}  // namespace
}  // namespace tide
