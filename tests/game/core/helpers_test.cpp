#include "game/core/deferred_synchronize_invoke.h"
#include "game/core/extensions.h"
#include "game/core/global_var.h"
#include "game/core/routine_helpers.h"
#include "game/core/serializable_dictionary.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using HelpersTest = RuntimeTest;

Routine CountAfterASecond(int* count) {
  co_await WaitSeconds(1);
  ++*count;
}

TEST_F(HelpersTest, ARestartedRoutineRunsOnce) {
  const Handle<Component> owner = Spawn<InvokeDelay>();
  int ended = 0, finished = 0;
  RoutineWrapper wrapper(owner, [&] { return CountAfterASecond(&ended); });
  wrapper.RoutineFinished.Add(this, [&] { ++finished; });
  wrapper.StartRoutine();
  wrapper.StartRoutine();
  Advance(2);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(finished, 1);
  owner->SetEnabled(false);
  wrapper.StartRoutine();
  EXPECT_FALSE(wrapper.running());
}

TEST_F(HelpersTest, ADelayedActionRunsAndRemovesItsComponent) {
  const Handle<SceneObject> target = SceneObject::Create("Target");
  List<int> calls;
  InvokeDelay::Invoke(target, {this, [&] { calls.Add(1); }}, 0.5f);
  InvokeDelay::Invoke(target, {this, [&] { calls.Add(2); }}, EndOfFrame());
  Advance(1);
  EXPECT_EQ(calls, (List<int>{2, 1}));
  EXPECT_FALSE(target->GetComponent<InvokeDelay>());
}

TEST_F(HelpersTest, CallsFromAWorkerRunOnTheMainThread) {
  DeferredSynchronizeInvoke invoker;
  const auto whereAmI = [] { return std::any(std::this_thread::get_id()); };
  DeferredSynchronizeInvoke::AsyncResult pending;
  std::thread([&] {
    pending = invoker.BeginInvoke(whereAmI);
    EXPECT_THROW(invoker.ProcessQueue(), Error);
  }).join();
  EXPECT_FALSE(pending.IsCompleted());
  invoker.ProcessQueue();
  EXPECT_EQ(std::any_cast<std::thread::id>(invoker.EndInvoke(pending)), std::this_thread::get_id());
}

TEST_F(HelpersTest, DictionariesAreRebuiltFromTheirLists) {
  DictionaryIntString names;
  names.keys = {1, 2, 1, 3};
  names.values = {"a", "b", "c"};
  names.OnAfterDeserialize();
  EXPECT_EQ(names.ToString(), "1:a,2:b,3:");

  DictionaryStringInt amounts;
  amounts.keys = {"", "x", "x"};
  amounts.values = {7};
  amounts.OnAfterDeserialize();
  EXPECT_EQ(ToJson(amounts), R"({"Element_0":7,"x":0,"Element_2":0})");
  EXPECT_EQ(FromJson<DictionaryStringInt>(ToJson(amounts)).keys, amounts.keys);
}

TEST_F(HelpersTest, ExtensionsAtTheirEdges) {
  EXPECT_EQ(SetTrue(0, 33), 2);
  EXPECT_TRUE(CustomStartsWith("ab", "abc") && CustomStartsWith("abc", "ab") && CustomEndsWith("", "x"));
  EXPECT_EQ(ToVector3("1,2", ','), Vec3::zero);
  EXPECT_EQ(StringFormat::TimeFormatMinSec(3725.9), "62:05");
  EXPECT_EQ(StringFormat::TimeFormatHourMinSec(86399), "23:59:59");
  EXPECT_EQ(StringFormat::SafeFormat("{1}", "a"), "");
  EXPECT_EQ(MaxByOrDefault(List<int>{3, 70, 71}, [](int n) { return n / 10; }), 70);
  EXPECT_EQ(ArrayEqualityComparer<int>::GetHashCode({1}), 528);
  EXPECT_EQ(std::popcount(GlobalVar::LayerMasks::entityLayer().bits), 5);

  const Map<std::string, AnyValue> values{{"count", "12"}, {"day", "monday"}, {"broken", "x"}};
  EXPECT_EQ(GetCastValue<int>(values, "count"), 12);
  EXPECT_EQ(GetCastValue<DayOfWeek>(values, "day"), DayOfWeek::Monday);
  EXPECT_EQ(GetCastValue<int>(values, "missing") + GetCastValue<int>(values, "broken"), 0);
  EXPECT_EQ(TakeErrors("CastExeception: "), 1);
}

}  // namespace
}  // namespace tide
