/*
 * Gives objects their ids on first request and retires them when they expire. An id pairs a slot
 * with its generation. Expiring raises the generation, so older handles read as none, and frees
 * the slot for reuse.
 */
#include "engine/base/object.h"

#include <vector>

#include "engine/base/census.h"
#include "engine/reflect/reflect.h"

namespace tide {
namespace {

// Slot 0 belongs to no object, and its generation matches no id.
constexpr uint32_t kNoneSlot[] = {1};
// Differs from the blank id, so objectId() does not hand a slot to an object already expired.
constexpr ObjectId kExpiredUnseen{0, 2};

struct SlotTable {
  std::vector<uint32_t> generations{kNoneSlot[0]};
  std::vector<uint32_t> free;
};

// Outlives every run, so that a handle from an earlier one reads as none.
SlotTable& Slots() {
  static SlotTable& table = *new SlotTable();
  return table;
}

}  // namespace

const uint32_t* detail::slotGenerations = kNoneSlot;

const TypeInfo& Object::StaticType() {
  static const TypeInfo& info = []() -> const TypeInfo& {
    TypeInfo& type = detail::NewType(TypeInfo::Kind::Class, "Object");
    type.toObject = [](void* value) { return static_cast<Object*>(value); };
    type.fromObject = [](Object* object) -> void* { return object; };
    return type;
  }();
  return info;
}

REFLECT(Record) {}

const std::string& Object::className() const { return GetType().name; }

ObjectId Object::AcquireId() const {
  SlotTable& slots = Slots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    // The push may have moved the array that IsLive reads.
    detail::slotGenerations = slots.generations.data();
  }
  id_ = {slots.free.back(), slots.generations[slots.free.back()]};
  slots.free.pop_back();
  return id_;
}

void Object::ExpireHandles() {
  if (id_.slot == 0) {
    id_ = kExpiredUnseen;
  } else if (detail::IsLive(id_)) {
    // An id of slot 3, generation 1 leaves the slot at 2, so a second call finds the id not live
    // and does not free the slot twice.
    ++Slots().generations[id_.slot];
    Slots().free.push_back(id_.slot);
  }
}

int Census::LiveObjects() {
  const SlotTable& slots = Slots();
  // Objects that were never asked for an id are not counted; the 1 is slot 0.
  return static_cast<int>(slots.generations.size() - 1 - slots.free.size());
}

}  // namespace tide
