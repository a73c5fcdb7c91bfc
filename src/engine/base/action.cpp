#include "engine/base/action.h"

namespace tide::detail {

bool ActionBase::SameListener(const ActionBase& other) const {
  return !thunk_ == !other.thunk_ && ownerId_ == other.ownerId_ && closure_ == other.closure_ &&
         std::memcmp(method_, other.method_, sizeof(method_)) == 0;
}

void ActionBase::SetOwner(const Object* owner) {
  owner_ = owner;
  ownerId_ = owner->objectId();
}

ActionBase::Pin::Pin(const ActionBase& action) : closure(action.closure_) {
  RefCount* count = action.owner_ ? action.owner_->refCount() : nullptr;
  // An owner whose destructor is running must not be counted again.
  if (count && count->count > 0) owner = Ref<const void>(action.owner_, count);
}

}  // namespace tide::detail
