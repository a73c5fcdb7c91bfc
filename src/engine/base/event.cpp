#include "engine/base/event.h"

#include <algorithm>
#include <mutex>

#include "engine/base/census.h"

namespace tide::detail {
namespace {

struct CountedListeners;

/// Every list of listeners in existence, so that they can be counted: the lists link themselves
/// into a chain, which costs nothing to allocate as a list is made and gone.
struct ListenerLists {
  std::mutex mutex;
  CountedListeners* first = nullptr;
};

ListenerLists& AllLists() {
  static ListenerLists& all = *new ListenerLists();
  return all;
}

/// A list that links itself into `AllLists` for its lifetime. Its box is deleted as itself, so the
/// destructor runs although events hold it as a plain vector.
struct CountedListeners : std::vector<ActionBase> {
  CountedListeners() { Enter(); }
  CountedListeners(const std::vector<ActionBase>& other) : std::vector<ActionBase>(other) { Enter(); }
  CountedListeners(const CountedListeners&) = delete;
  ~CountedListeners() {
    ListenerLists& all = AllLists();
    const std::scoped_lock lock(all.mutex);
    (previous ? previous->next : all.first) = next;
    if (next) next->previous = previous;
  }

  void Enter() {
    ListenerLists& all = AllLists();
    const std::scoped_lock lock(all.mutex);
    next = all.first;
    if (next) next->previous = this;
    all.first = this;
  }

  CountedListeners* previous = nullptr;
  CountedListeners* next = nullptr;
};

}  // namespace

EventBase::Listeners& EventBase::Edit() {
  if (!listeners_.unique()) {
    listeners_ = listeners_ ? MakeRef<CountedListeners>(*listeners_) : MakeRef<CountedListeners>();
  }
  return *listeners_;
}

void EventBase::AddListener(const ActionBase& listener) {
  if (!listener) return;
  Listeners& listeners = Edit();
  // Dead listeners make room before the list grows, so that it does not grow without bound.
  if (listeners.size() == listeners.capacity()) std::erase_if(listeners, [](const ActionBase& old) { return !old; });
  listeners.push_back(listener);
}

void EventBase::RemoveListener(const ActionBase& listener) {
  if (!listeners_) return;
  for (int i = static_cast<int>(listeners_->size()) - 1; i >= 0; --i) {
    if (!(*listeners_)[i].SameListener(listener)) continue;
    Listeners& listeners = Edit();
    // An emptied list keeps its room: the same listener is often added again soon after.
    listeners.erase(listeners.begin() + i);
    return;
  }
}

bool EventBase::HasListener(const ActionBase& listener) const {
  return listeners_ &&
         std::ranges::any_of(*listeners_, [&](const ActionBase& old) { return old.SameListener(listener); });
}

void EventBase::RemoveAll(const Object* owner) {
  if (!listeners_) return;
  std::erase_if(Edit(), [owner](const ActionBase& old) { return old.OwnedBy(owner); });
}

int EventBase::count() const {
  if (!listeners_) return 0;
  return static_cast<int>(
      std::ranges::count_if(*listeners_, [](const ActionBase& old) { return static_cast<bool>(old); }));
}

}  // namespace tide::detail

namespace tide {

int Census::LiveListeners() {
  detail::ListenerLists& all = detail::AllLists();
  const std::scoped_lock lock(all.mutex);
  int count = 0;
  for (const detail::CountedListeners* list = all.first; list; list = list->next) {
    count += static_cast<int>(std::ranges::count_if(*list, [](const detail::ActionBase& each) { return !!each; }));
  }
  return count;
}

}  // namespace tide
