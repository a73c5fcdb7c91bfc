#pragma once

#include "game/world/entity/entity_events.h"

namespace tide {

/// A saveable reference to an entity that follows it through a morph and lets go of it when it dies. An entity
/// that leaves without dying stays referenced until its pooled object is used for another.
class EntityRef : public Record {
  REFLECTED(EntityRef, Record)

 public:
  EntityRef() = default;
  explicit EntityRef(Handle<Entity> entity) { SetEntity(entity); }
  /// A copy names the same entity; listeners stay where they are.
  EntityRef(const EntityRef& other) : Record() { *this = other; }
  EntityRef& operator=(const EntityRef& other);
  ~EntityRef() override { Release(); }

  /// A loaded reference resolves at its first read, and only then.
  Handle<Entity> entity() const;
  /// Holds what the registry holds under the entity's id: none for one that is not registered.
  void SetEntity(Handle<Entity> entity);

  std::optional<std::string> entityId;
  /// Raised while the reference still holds the entity.
  Event<Entity&, const EntityDeathEventArgs&> EntityDeathEvent;

 private:
  void Resolve();
  void Hold(Handle<Entity> entity);
  void Release();
  bool OutlivedEntity() const;
  void OnEntityDeath(Entity& sender, const EntityDeathEventArgs& args);
  void OnEntityMorphed(const EntityMorphEventArgs& args);

  bool initialized_ = false;
  Handle<Entity> entity_;
  int useCount_ = 0;
};

/// A saveable list of entities whose members leave it when they die; after loading, only once `Init` has run.
class EntityListRef : public Record {
  REFLECTED(EntityListRef, Record)

 public:
  using DeathHandler = Action<Entity&, const EntityDeathEventArgs&>;

  explicit EntityListRef(const DeathHandler& handler = nullptr) { Init(handler); }
  EntityListRef(const EntityListRef&) = delete;

  /// `handler` runs after a dying member has been removed.
  void Init(const DeathHandler& handler = nullptr);
  /// Adding twice lists twice, and `Remove` takes the first.
  void Add(Handle<Entity> entity);
  void Remove(Handle<Entity> entity);
  bool Contains(Handle<Entity> entity) const;
  void Clear();

  /// The members that resolve to an entity.
  List<Handle<Entity>> value() const;
  int Count() const;

  List<Ref<EntityRef>> entityList;
  Event<Entity&, const EntityDeathEventArgs&> OnEntityDeath;

 private:
  int IndexOf(Handle<Entity> entity) const;
  void Drop(EntityRef& member);
  void OnMemberDeath(Entity& sender, const EntityDeathEventArgs& args);
};

}  // namespace tide
