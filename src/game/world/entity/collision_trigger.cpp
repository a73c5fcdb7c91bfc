/*
 * Filters trigger contacts by layer and keeps the list of colliders inside, raising the enter and
 * exit events only for a contact that changes the list.
 */
#include "game/world/entity/collision_trigger.h"

namespace tide {

REFLECT(CollisionTrigger) {
  FIELD(mask);
  FIELD(TriggerEnter);
  FIELD(TriggerExit);
  FIELD(enableTrigger);
}

void CollisionTrigger::OnTriggerEnter(Collider& other) {
  const Handle<Collider> collider = &other;
  // A contact may be reported both by the physics and by a caller ahead of it; the second report
  // is ignored.
  if (!Accepts(other) || colliders.Contains(collider)) return;
  colliders.Add(collider);
  TriggerEnter.Invoke(collider);
}

void CollisionTrigger::OnTriggerExit(Collider& other) {
  const Handle<Collider> collider = &other;
  if (Accepts(other) && colliders.Remove(collider)) TriggerExit.Invoke(collider);
}

void CollisionTrigger::OnEnable() {
  // What stayed inside while this was switched off has to enter again.
  for (const Handle<Collider>& volume : GetComponents<Collider>()) volume->ResetContacts();
}

void CollisionTrigger::OnDisable() {
  // Walks a copy, because OnTriggerExit takes colliders off the list.
  for (const Handle<Collider>& collider : colliders.Copy()) {
    if (collider) OnTriggerExit(*collider);
  }
  // Drops what the loop left behind: empty handles, and colliders that Accepts turns down by now.
  colliders.clear();
}

REFLECT(CollisionTriggerStay) { FIELD(TriggerStay); }

void CollisionTriggerStay::OnTriggerStay(Collider& other) {
  if (Accepts(other)) TriggerStay.Invoke(&other);
}

}  // namespace tide
