#include "engine/base/event.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "engine/base/census.h"

namespace tide::detail {
namespace {

/// Every list of listeners in existence, so that they can be counted.
struct ListenerLists {
  std::mutex mutex;
  std::unordered_set<const std::vector<ActionBase>*> lists;
};

ListenerLists& AllLists() {
  static ListenerLists& all = *new ListenerLists();
  return all;
}

/// A list that enters itself in `AllLists` for its lifetime. Its box is deleted as itself, so the
/// destructor runs although events hold it as a plain vector.
struct CountedListeners : std::vector<ActionBase> {
  CountedListeners() { Enter(); }
  CountedListeners(const std::vector<ActionBase>& other) : std::vector<ActionBase>(other) { Enter(); }
  CountedListeners(const CountedListeners&) = delete;
  ~CountedListeners() {
    const std::scoped_lock lock(AllLists().mutex);
    AllLists().lists.erase(this);
  }

  void Enter() {
    const std::scoped_lock lock(AllLists().mutex);
    AllLists().lists.insert(this);
  }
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
    listeners.erase(listeners.begin() + i);
    if (listeners.empty()) Clear();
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
  if (listeners_->empty()) Clear();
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
  for (const std::vector<detail::ActionBase>* list : all.lists) {
    count += static_cast<int>(std::ranges::count_if(*list, [](const detail::ActionBase& each) { return !!each; }));
  }
  return count;
}

}  // namespace tide
