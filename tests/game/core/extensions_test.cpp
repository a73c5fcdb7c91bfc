/*
 * Checks the small helpers of the core: flag bits, text and time formatting, collections, maps
 * rebuilt from separate lists of keys and values, routines, components and calls between threads.
 * Most tests call a helper and compare its result directly. The routine tests use a small
 * component that records when its routines start and end, so that the order of events can be read
 * after some frames. The thread test needs the main thread to keep working off the queue while a
 * worker waits for its answer.
 */
#include "game/core/extensions.h"

#include <atomic>
#include <thread>

#include "game/core/component_extensions.h"
#include "game/core/deferred_synchronize_invoke.h"
#include "game/core/engine_callback_receiver.h"
#include "game/core/routine_helpers.h"
#include "game/core/serializable_dictionary.h"
#include "game/data/entities/entity_type.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using ExtensionsTest = RuntimeTest;

TEST_F(ExtensionsTest, FlagWordsAndTexts) {
  // The bit index wraps at 32: 33 means bit 1, which is worth 2, and 32 in the call further down
  // means bit 0, so 7 becomes 6.
  EXPECT_EQ(SetTrue(0, 33), 2);
  EXPECT_TRUE(GetBool(2, 1));
  EXPECT_EQ(SetBool(7, 32, false), 6);
  EXPECT_EQ(FlipBool(1, 0), 0);

  EXPECT_EQ(GetFirst("a_b_c", '_'), "a");
  EXPECT_EQ(GetLast("a_b_c", '_'), "c");
  EXPECT_EQ(GetFirst("abc", '_'), "abc");
  EXPECT_EQ(Shift("abcd", 1), "bcda");
  EXPECT_EQ(FirstCharToUpper("raft"), "Raft");
  EXPECT_EQ(FirstCharToUpper(""), "");
  // The comparison runs over the shorter text, so either argument may be the prefix. With an empty
  // text there is nothing to compare and the answer is true.
  EXPECT_TRUE(CustomStartsWith("ab", "abc") && CustomStartsWith("abc", "ab"));
  EXPECT_FALSE(CustomStartsWith("ab", "b"));
  EXPECT_TRUE(CustomEndsWith("", "x"));
  EXPECT_EQ(GetFullName(EntityType::Unit, '.'), "EntityType.Unit");
  EXPECT_EQ(StringUtil::LineCount(""), 1);
  // Counts line breaks plus one, so a break at the end opens another, empty line.
  EXPECT_EQ(StringUtil::LineCount("a\nb\n"), 3);

  // Too few parts give the zero vector and surplus parts are ignored, but a part that is not a
  // number throws.
  EXPECT_EQ(ToVector3("1,2", ','), Vec3::zero);
  EXPECT_EQ(ToVector2Int("4,5,6", ','), (Vec2Int{4, 5}));
  EXPECT_EQ(ToFloatArray("1.5;2", ';'), List<float>({1.5f, 2}));
  EXPECT_THROW(ToVector2("1,x", ','), std::exception);
}

TEST_F(ExtensionsTest, TimesFloorEachPartAndFormatsFailQuietly) {
  struct Case {
    std::string (*format)(double);
    double seconds;
    const char* text;
  };
  // Parts are cut off, not rounded: 59.9 stays at 59 seconds. Without an hour part the minutes run
  // past 59, so 3725 seconds read 62:05.
  for (const Case& c :
       {Case{StringFormat::TimeFormatMinSec, 59.9, "00:59"}, Case{StringFormat::TimeFormatMinSec, 3725, "62:05"},
        Case{StringFormat::TimeFormatHourMinSec, 3725, "01:02:05"},
        Case{StringFormat::TimeFormatHourMinSec, 86399, "23:59:59"},
        Case{StringFormat::TimeFormatHourMin, 3725, "01:02"}}) {
    EXPECT_EQ(c.format(c.seconds), c.text) << c.seconds;
  }
  // The format asks for a second argument that isn't there; the result is an empty text instead of
  // an exception.
  EXPECT_EQ(StringFormat::SafeFormat("{1}", 1), "");
  EXPECT_EQ(StringFormat::SafeFormat("{0:00}", 7), "07");
  EXPECT_EQ(StringFormat::DictionaryPrettyFormat(Map<std::string, int>{{"a", 1}, {"b", 2}}, ", "), "a:1, b:2");
  EXPECT_EQ(StringFormat::DictionaryPrettyFormat(Map<std::string, int>{}, ", "), "");
}

TEST_F(ExtensionsTest, Collections) {
  Map<std::string, Ref<List<int>>> lists;
  const Ref<List<int>> first = AddOrGet(lists, "a");
  EXPECT_EQ(AddOrGet(lists, "a"), first);
  EXPECT_EQ(lists.count(), 1);

  Map<std::string, int> counts;
  Increment(counts, "wood", 3);
  Increment(counts, "wood", 2);
  EXPECT_EQ(counts.Get("wood"), 5);
  EXPECT_EQ(counts.Get("stone", -1), -1);

  using Keyed = std::pair<int, std::string>;
  const List<Keyed> keyed{{3, "a"}, {7, "b"}, {7, "c"}, {3, "d"}};
  const auto key = [](const Keyed& element) { return element.first; };
  // The first of equal keys wins, for the maximum (b before c) as for the minimum (a before d). An
  // empty list gives a default element.
  EXPECT_EQ(MaxByOrDefault(keyed, key).second, "b");
  EXPECT_EQ(MinByOrDefault(keyed, key).second, "a");
  EXPECT_EQ(MaxByOrDefault(List<Keyed>{}, key), Keyed());

  List<std::string> letters{"a", "b", "c"};
  // The pair names the destination first and the source second: the element at 0 moves to 2 and
  // the others close up.
  Reindex(letters, {2, 0});
  EXPECT_EQ(letters, List<std::string>({"b", "c", "a"}));

  // The separator follows every element, including the last one.
  EXPECT_EQ(ToPrettyString(List<int>{1, 2}, ","), "1,2,");
  EXPECT_EQ(ToPrettyString(List<int>{}, ","), "");
  const auto groups = ToDictionaryOfList(
      keyed, [](const Keyed& element) { return element.first; }, [](const Keyed& element) { return element.second; });
  EXPECT_EQ(groups.Keys(), List<int>({3, 7}));
  EXPECT_EQ(groups.Get(3), List<std::string>({"a", "d"}));

  EXPECT_EQ(ArrayEqualityComparer<int>::GetHashCode({}), 17);
  // The hash starts at 17 and takes each element as hash * 31 + element, here 528.
  EXPECT_EQ(ArrayEqualityComparer<int>::GetHashCode({1}), 17 * 31 + 1);
  EXPECT_TRUE(ArrayEqualityComparer<int>::Equals({}, {}));
  EXPECT_FALSE(ArrayEqualityComparer<int>::Equals({1}, {1, 2}));
}

TEST_F(ExtensionsTest, AMapRebuiltFromItsListsKeepsTheFirstOfEqualKeys) {
  DictionaryIntString map;
  // Key 1 comes twice: the map keeps its first value, while the key list keeps all three entries.
  map.keys = {1, 2, 1};
  map.values = {"a", "b", "c"};
  map.OnAfterDeserialize();
  EXPECT_EQ(map.ToString(), "1:a,2:b");
  EXPECT_EQ(map.keys.count(), 3);

  map.keys = {1, 2};
  // The value list is brought to the length of the key list: a missing value becomes an empty
  // text, and in the next case the surplus ones are dropped.
  map.values = {"a"};
  map.OnAfterDeserialize();
  EXPECT_EQ(map.values, List<std::string>({"a", ""}));
  EXPECT_EQ(map.Get(2, "none"), "");

  map.keys = {5};
  map.values = {"a", "b", "c"};
  map.OnAfterDeserialize();
  EXPECT_EQ(map.ToString(), "5:a");
  EXPECT_EQ(map.values, List<std::string>({"a"}));

  map.clear();
  map[4] = "d";
  map[6] = "f";
  // An emptied key list is filled again from the map. A list with more entries than the map, as in
  // the last step, is left untouched, repeated keys included.
  map.keys.clear();
  map.UpdateSerializationPresentation();
  EXPECT_EQ(map.keys, List<int>({4, 6}));
  map.keys = {9, 9, 9};
  map.UpdateSerializationPresentation();
  EXPECT_EQ(map.keys, List<int>({9, 9, 9}));
}

TEST_F(ExtensionsTest, ATableMapRenamesEmptyAndRepeatedKeys) {
  DictionaryStringInt map;
  // Here a repeated key isn't dropped but renamed after its index, as is an empty one, so every
  // row stays in the map. Missing values become 0.
  map.keys = {"", "x", "x"};
  map.values = {7};
  map.OnAfterDeserialize();
  EXPECT_EQ(map.keys, List<std::string>({"Element_0", "x", "Element_2"}));
  EXPECT_EQ(map.values, List<int>({7, 0, 0}));
  EXPECT_EQ(map.ToString(), "Element_0:7,x:0,Element_2:0");

  // The name for index 1 is already taken by the first row, so the empty key gets a number as its
  // name instead. The surplus value stays in its list this time.
  map.keys = {"Element_1", ""};
  map.values = {1, 2, 3};
  map.OnAfterDeserialize();
  EXPECT_EQ(map.keys[0], "Element_1");
  EXPECT_TRUE(TryParseInt(map.keys[1]).has_value()) << map.keys[1];
  EXPECT_EQ(map.Get(map.keys[1]), 2);
  EXPECT_EQ(map.values.count(), 3);
}

class Camp : public Component {
  REFLECTED(Camp, Component)

 public:
  // Notes its id at the start and again two frames later, so a run that is stopped in between
  // appears in the first list only.
  Routine Watch(int id) {
    started.Add(id);
    co_await NextFrame();
    co_await NextFrame();
    ended.Add(id);
  }
  void Finished(RoutineWrapper&) { ++finished; }
  Routine Rest(float seconds) {
    co_await RoutineUtil::WaitForRealSeconds(seconds);
    ended.Add(-1);
  }

  List<int> started, ended;
  int finished = 0;
};
REFLECT(Camp) {}

TEST_F(ExtensionsTest, AWrappedRoutineRunsOnceAtATimeAndReportsItsOwnEnd) {
  const Handle<Camp> camp = Spawn<Camp>();
  int runs = 0;
  // The wrapper gets a function rather than a routine, so each start makes a new run with the next
  // number. The counter is captured by reference and has to outlive the wrapper.
  RoutineWrapper wrapper(camp, [&runs, camp] { return camp->Watch(++runs); });
  wrapper.RoutineFinished.Add(camp, &Camp::Finished);
  wrapper.StartRoutine();
  // Starting again stops run 1 and begins run 2. Run 1 therefore never ends, and the end is
  // reported once.
  wrapper.StartRoutine();
  EXPECT_TRUE(wrapper.running());
  RunFrames(3);
  EXPECT_EQ(camp->started, List<int>({1, 2}));
  EXPECT_EQ(camp->ended, List<int>({2}));
  EXPECT_EQ(camp->finished, 1);
  EXPECT_FALSE(wrapper.running());

  wrapper.StartRoutine();
  // A run that is stopped doesn't count as finished, so the counter stays at 1.
  wrapper.StopRoutine();
  RunFrames(3);
  EXPECT_EQ(camp->finished, 1);

  camp->object()->SetActive(false);
  wrapper.StartRoutine();
  EXPECT_FALSE(wrapper.running());
  // The third start is the one stopped above; on an inactive object the function isn't even
  // called.
  EXPECT_EQ(camp->started.count(), 3);
}

TEST_F(ExtensionsTest, ARealTimeWaitIgnoresTheTimeScaleAndTakesNoFrameForZero) {
  const Handle<Camp> camp = Spawn<Camp>();
  // Game time stands still from here on, so a wait that followed it would never end.
  Time::SetScale(0);
  camp->StartRoutine(camp->Rest(0));
  // No frame has run yet: a wait of zero has to finish within the call that starts it.
  EXPECT_EQ(camp->ended.count(), 1);
  camp->StartRoutine(camp->Rest(0.5f));
  Advance(0.4);
  EXPECT_EQ(camp->ended.count(), 1);
  Advance(0.2);
  EXPECT_EQ(camp->ended.count(), 2);
}

TEST_F(ExtensionsTest, ADelayedActionRunsOnceAndRemovesItsComponent) {
  const Handle<Camp> camp = Spawn<Camp>();
  int calls = 0;
  InvokeActionDelay(*camp, Action<>(camp, [&calls] { ++calls; }), 0.5f);
  // Adds 10 where the other action adds 1, so the total shows which of them have run and whether
  // one ran twice.
  InvokeActionDelay(*camp, Action<>(camp, [&calls] { calls += 10; }), EndOfFrame());
  RunFrames(1);
  EXPECT_EQ(calls, 10);
  Advance(1);
  EXPECT_EQ(calls, 11);
  EXPECT_FALSE(camp->object()->GetComponent<InvokeDelay>());
}

TEST_F(ExtensionsTest, ComponentsAreAddedOnceAndSwitchedOnlyWhereTheyAre) {
  const Handle<SceneObject> tent = SceneObject::Create("Tent");
  const Handle<Camp> camp = AddOrGetComponent<Camp>(tent);
  // Works from a component as well as from its object, and finds the existing one instead of
  // adding a second.
  EXPECT_EQ(AddOrGetComponent<Camp>(camp), camp);
  EXPECT_EQ(tent->rawComponents().count(), 1);
  EXPECT_FALSE(AddOrGetComponent<Camp>(Handle<SceneObject>()));
  // Switching a component that isn't there does nothing; in particular it doesn't add one.
  GetAndSetEnable<EngineCallbackReceiver>(tent, false);
  EXPECT_FALSE(tent->GetComponent<EngineCallbackReceiver>());
  GetAndSetEnable<Camp>(camp, false);
  EXPECT_FALSE(camp->enabled());

  const Handle<EngineCallbackReceiver> receiver = AddOrGetComponent<EngineCallbackReceiver>(tent);
  List<std::string> heard;
  receiver->EventTriggered.Add(
      camp, [&heard](EngineCallbackReceiver&, const EngineCallbackReceiver::EventTriggeredArgs& args) {
        heard.Add(args.data);
      });
  receiver->OnEventTriggered("step");
  EXPECT_EQ(heard, List<std::string>({"step"}));
}

TEST_F(ExtensionsTest, CallsFromAnotherThreadRunWhenTheQueueIsProcessed) {
  // The invoker belongs to the thread that creates it. On that thread a call runs directly, with
  // no need to process the queue.
  DeferredSynchronizeInvoke invoker;
  EXPECT_FALSE(invoker.InvokeRequired());
  EXPECT_EQ(std::any_cast<int>(invoker.Invoke([] { return std::any(4); })), 4);

  std::any fromWorker;
  std::string refused;
  std::atomic<bool> done = false;
  std::thread worker([&] {
    try {
      // Processing the queue from another thread is refused with an exception. It has to be caught
      // here, since an exception that leaves a thread's function ends the program.
      invoker.ProcessQueue();
    } catch (const std::exception& error) {
      refused = error.what();
    }
    // Waits until the main thread has run the call, and then hands back its result.
    fromWorker = invoker.Invoke([] { return std::any(std::string("main")); });
    done = true;
  });
  // The main thread has to keep processing until the worker is done; joining first would leave
  // both waiting for each other.
  while (!done) {
    invoker.ProcessQueue();
    std::this_thread::yield();
  }
  worker.join();
  EXPECT_EQ(std::any_cast<std::string>(fromWorker), "main");
  EXPECT_THAT(refused, testing::StartsWith("must be called from the same thread it was created on"));
}

}  // namespace
}  // namespace tide
