#include "engine/base/event.h"

#include <algorithm>

namespace tide::detail {

EventBase::Listeners& EventBase::Edit() {
  if (!listeners_.unique()) listeners_ = listeners_ ? MakeRef<Listeners>(*listeners_) : MakeRef<Listeners>();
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
