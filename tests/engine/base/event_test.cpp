/*
 * Checks how events keep, call and drop their listeners, and how the census counts them. Most
 * tests add methods of a Listener, raise the event and compare the values heard, in order. The
 * harder cases change the list, or destroy an owner, while a raise is under way. The census tests
 * compare with counts taken at the start, since the running fixture may have listeners and objects
 * of its own.
 */
#include "engine/base/census.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

// Neither method takes the sender, and HearAnything takes no argument at all: a listener may
// accept fewer arguments than the event passes. The -1 marks such a call in the list.
struct Listener : Object {
  void Hear(int value) { heard.Add(value); }
  void HearAnything() { heard.Add(-1); }
  List<int> heard;
};

using EventTest = RuntimeTest;

TEST_F(EventTest, ListenersAreRemovedByOwnerAndMethod) {
  Event<Object&, int> event;
  Listener first, second;
  event.Add(&first, &Listener::Hear);
  event.Add(&first, &Listener::Hear);
  event.Add(&first, &Listener::HearAnything);
  event.AddOnce(&second, &Listener::Hear);
  event.AddOnce(&second, &Listener::Hear);
  // Takes away one of the two equal entries, so 7 is still heard once. The next removal matches
  // nothing and changes nothing.
  event.Remove(&first, &Listener::Hear);
  event.Remove(&second, &Listener::HearAnything);
  event.Invoke(*this, 7);
  EXPECT_EQ(first.heard, (List<int>{7, -1}));
  EXPECT_EQ(second.heard, List<int>{7});
}

TEST_F(EventTest, ARaiseWalksTheListAsItStoodButSkipsTheDead) {
  Event<int> event;
  Listener removed, added;
  auto dying = std::make_unique<Listener>();
  // Runs first and changes the list under the raise. The removed listener still hears 1, the added
  // one hears nothing until 2, and the destroyed one must not be called at all.
  event.Add(this, [&] {
    event.Remove(&removed, &Listener::Hear);
    event.AddOnce(&added, &Listener::Hear);
    dying.reset();
  });
  event.Add(&removed, &Listener::Hear);
  event.Add(dying.get(), &Listener::Hear);
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(removed.heard, List<int>{1});
  EXPECT_EQ(added.heard, List<int>{2});
  // Left are this lambda and the added listener; AddOnce in the second raise found its entry
  // present, and the dead owner's entry is gone.
  EXPECT_EQ(event.count(), 2);
}

TEST_F(EventTest, AListenerMayDropItsOwnerAndItself) {
  Ref<Listener> owner = MakeRef<Listener>();
  Action<> action;
  // The closure gives up its owner and then itself, and still uses both. The call must therefore
  // keep them alive until it returns. The text is long enough to live on the heap, so using it
  // after its release would show.
  action = {owner, [&, raw = owner.get(), text = std::string(100, 'x')] {
              owner = nullptr;
              action = nullptr;
              raw->Hear(static_cast<int>(text.size()));
            }};
  const Handle<Listener> handle = owner;
  action();
  // What the call kept alive is let go once it ends.
  EXPECT_FALSE(handle);
}

TEST_F(EventTest, SafeInvokeLogsAndStopsWhereInvokeThrows) {
  Event<Object&> event;
  // False also means that nobody was listening.
  EXPECT_FALSE(event.SafeInvoke(*this));
  Listener before, after;
  event.Add(&before, &Listener::HearAnything);
  // Calling through an empty handle throws an Error, which serves here as the failing listener.
  event.Add(this, [] { Handle<Listener>()->Hear(1); });
  event.Add(&after, &Listener::HearAnything);
  EXPECT_FALSE(event.SafeInvoke(*SceneObject::Create("Bell")));
  ExpectError(" sender:Bell");
  EXPECT_THROW(event.Invoke(*this), Error);
  // Once for each of the two raises; the listener behind the failing one was reached by neither.
  EXPECT_EQ(before.heard.count(), 2);
  EXPECT_TRUE(after.heard.empty());
}

TEST_F(EventTest, AnEventEmptiedIsAsOneNeverHeardAndHearsWhatIsAddedAgain) {
  Listener listener;
  const List<std::pair<const char*, std::function<void(Event<Object&>&)>>> emptyings = {
      {"removed", [&](Event<Object&>& event) { event.Remove(&listener, &Listener::HearAnything); }},
      {"all of its owner's removed", [&](Event<Object&>& event) { event.RemoveAll(&listener); }},
      {"removed while it runs",
       [&](Event<Object&>& event) {
         // Drops the listener added before, so that the only one left is the one that removes
         // itself during the raise.
         event.Clear();
         event.Add(&listener, [&] { event.RemoveAll(&listener); });
         event.Invoke(*this);
       }},
  };
  for (const auto& [how, empty] : emptyings) {
    Event<Object&> event;
    event.Add(&listener, &Listener::HearAnything);
    empty(event);
    EXPECT_TRUE(event.empty()) << how;
    EXPECT_FALSE(event.SafeInvoke(*this)) << how << ": a raise without listeners says so";
    // Forgets the -1 from the previous round, so that a second entry below could only come from a
    // listener left behind.
    listener.heard.clear();
    event.Add(&listener, &Listener::HearAnything);
    EXPECT_TRUE(event.SafeInvoke(*this)) << how;
    EXPECT_EQ(listener.heard, List<int>{-1}) << how << ": heard once, by the listener added again";
  }
}

TEST_F(EventTest, TheCensusCountsLiveListenersAndObjectsWithHandles) {
  const int listeners = Census::LiveListeners(), objects = Census::LiveObjects();
  auto event = std::make_unique<Event<int>>();
  Listener kept;
  auto dying = std::make_unique<Listener>();
  event->Add(&kept, &Listener::Hear);
  event->Add(dying.get(), &Listener::Hear);
  event->Add(dying.get(), &Listener::HearAnything);
  EXPECT_EQ(Census::LiveListeners(), listeners + 3);
  EXPECT_EQ(Census::LiveObjects(), objects + 2) << "each owner was handed a handle";
  // The event still exists, but two of its three entries belonged to this owner, which leaves one.
  dying.reset();
  EXPECT_EQ(Census::LiveListeners(), listeners + 1) << "the dead owner's listeners are left out";
  EXPECT_EQ(Census::LiveObjects(), objects + 1);
  event.reset();
  EXPECT_EQ(Census::LiveListeners(), listeners) << "with the event, its list goes";
}

TEST_F(EventTest, TheCensusCountsTheListsThatAreLeftWhicheverGoesFirst) {
  const int listeners = Census::LiveListeners();
  Listener owner;
  List<std::unique_ptr<Event<int>>> events;
  // Sizes 1 to 4 make 10 listeners. As each list has its own size, the remaining count tells which
  // one went: 10 - 3 = 7, 7 - 4 = 3, 3 - 1 = 2, 2 - 2 = 0.
  for (int size = 1; size <= 4; ++size) {
    events.Add(std::make_unique<Event<int>>());
    for (int i = 0; i < size; ++i) events.back()->Add(&owner, &Listener::Hear);
  }
  EXPECT_EQ(Census::LiveListeners(), listeners + 10);
  // The one made in the middle, the last made, the first made, and the one left.
  for (const auto& [index, left] : {std::pair{2, 7}, {3, 3}, {0, 2}, {1, 0}}) {
    // Empties the slot without removing it, so the later indexes still point at the same events.
    events[index].reset();
    EXPECT_EQ(Census::LiveListeners(), listeners + left) << "after the event of " << index + 1 << " went";
  }
}

}  // namespace
}  // namespace tide
