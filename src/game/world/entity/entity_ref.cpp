/*
 * Keeps references to entities valid through death, morphing and pooling. An EntityRef subscribes
 * to the death and morph events of the entity it holds and notes the object's use count, so an
 * object used again for another entity reads as none. Its id is the one reflected field, so a
 * loaded reference looks the entity up in the registry when first read. EntityListRef listens to
 * the death event of its members' references, which is why a loaded list needs Init to connect
 * them.
 */
#include "game/world/entity/entity_ref.h"

#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

REFLECT(EntityRef) { FIELD(entityId); }

EntityRef& EntityRef::operator=(const EntityRef& other) {
  // Read before anything changes, so self-assignment works. An unresolved source is not resolved
  // here: the copy stays unresolved too and does its own lookup later.
  const Handle<Entity> held = other.initialized_ ? other.entity() : nullptr;
  entityId = other.entityId;
  initialized_ = other.initialized_;
  Hold(held);
  return *this;
}

Handle<Entity> EntityRef::entity() const {
  if (!initialized_) const_cast<EntityRef*>(this)->Resolve();
  return OutlivedEntity() ? nullptr : entity_;
}

void EntityRef::SetEntity(Handle<Entity> entity) {
  if (this->entity().get() == entity.get()) return;
  entityId = entity ? std::optional(entity->id()) : std::nullopt;
  Resolve();
}

void EntityRef::Resolve() {
  initialized_ = true;
  Hold(entityId && EntityManager::Exists() ? EntityManager::Instance()->GetEntity(*entityId) : nullptr);
}

void EntityRef::Hold(Handle<Entity> entity) {
  // Letting go first keeps this reference from being subscribed twice when the same entity is held
  // again.
  Release();
  entity_ = entity;
  if (!entity) return;
  useCount_ = entity->useCount();
  entity->EntityDeath.Add(this, &EntityRef::OnEntityDeath);
  entity->EntityMorphed.Add(this, &EntityRef::OnEntityMorphed);
}

void EntityRef::Release() {
  if (!entity_) return;
  entity_->EntityDeath.Remove(this, &EntityRef::OnEntityDeath);
  entity_->EntityMorphed.Remove(this, &EntityRef::OnEntityMorphed);
}

// Held at use count 3, an object whose count has since become 4 belongs to another entity.
bool EntityRef::OutlivedEntity() const { return entity_ && entity_->useCount() != useCount_; }

void EntityRef::OnEntityDeath(Entity& sender, const EntityDeathEventArgs& args) {
  // An earlier listener of the same death may have pointed this reference elsewhere.
  if (entity_ != &sender) return;
  // Raised before letting go, because EntityListRef finds the dying member by the entity it still
  // holds.
  EntityDeathEvent.Invoke(sender, args);
  SetEntity(nullptr);
}

void EntityRef::OnEntityMorphed(const EntityMorphEventArgs& args) {
  // An object that was used again either became its own successor, or now morphs as a stranger.
  if (OutlivedEntity() && !(args.to && args.to->id() == entityId)) {
    // Only the hold is dropped here; entityId keeps its value.
    Hold(nullptr);
  } else {
    SetEntity(args.to);
  }
}

REFLECT(EntityListRef) { FIELD(entityList); }

void EntityListRef::Init(const DeathHandler& handler) {
  // Drops handlers added from elsewhere as well, so they have to be added again after Init.
  OnEntityDeath.Clear();
  if (handler) OnEntityDeath.Add(handler);
  for (const Ref<EntityRef>& member : entityList) {
    // Reading the entity resolves a loaded member, and AddOnce lets Init run again without
    // doubling the listener.
    if (member->entity()) member->EntityDeathEvent.AddOnce(this, &EntityListRef::OnMemberDeath);
  }
}

void EntityListRef::Add(Handle<Entity> entity) {
  if (!entity) return;
  const Ref<EntityRef> member = MakeRef<EntityRef>(entity);
  member->EntityDeathEvent.Add(this, &EntityListRef::OnMemberDeath);
  entityList.Add(member);
}

void EntityListRef::Remove(Handle<Entity> entity) {
  const int index = IndexOf(entity);
  if (index < 0) return;
  const Ref<EntityRef> member = entityList[index];
  entityList.RemoveAt(index);
  Drop(*member);
}

bool EntityListRef::Contains(Handle<Entity> entity) const { return IndexOf(entity) >= 0; }

void EntityListRef::Clear() {
  for (const Ref<EntityRef>& member : entityList) Drop(*member);
  entityList.clear();
}

List<Handle<Entity>> EntityListRef::value() const {
  List<Handle<Entity>> entities;
  for (const Ref<EntityRef>& member : entityList) {
    if (const Handle<Entity> entity = member->entity()) entities.Add(entity);
  }
  return entities;
}

int EntityListRef::Count() const {
  return entityList.CountIf([](const Ref<EntityRef>& member) { return static_cast<bool>(member->entity()); });
}

int EntityListRef::IndexOf(Handle<Entity> entity) const {
  if (!entity) return -1;
  return entityList.FindIndex([&](const Ref<EntityRef>& member) { return member->entity() == entity; });
}

void EntityListRef::Drop(EntityRef& member) {
  member.EntityDeathEvent.Remove(this, &EntityListRef::OnMemberDeath);
  member.SetEntity(nullptr);
}

void EntityListRef::OnMemberDeath(Entity& sender, const EntityDeathEventArgs& args) {
  Remove(args.entity);
  OnEntityDeath.Invoke(sender, args);
}

}  // namespace tide
