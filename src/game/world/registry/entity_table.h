#pragma once

#include "game/data/entities/entity_type.h"

namespace tide {

class Entity;

/// A list of entities, indexed by id, row, habitat, team, kind and each property flag. An entity stays under the
/// keys it had when it was added. The lists handed out are the table's own: copy one before changing the table.
class EntityTable {
 public:
  using Entities = List<Handle<Entity>>;

  class IEntityLookup {
   public:
    virtual ~IEntityLookup() = default;
    virtual void AddEntity(Handle<Entity> entity) = 0;
    virtual void RemoveEntity(Handle<Entity> entity) = 0;
  };

  template <class T>
  class EntityLookup : public IEntityLookup {
   public:
    explicit EntityLookup(std::function<T(Handle<Entity>)> idFunc) : idFunc_(std::move(idFunc)) {}

    void AddEntity(Handle<Entity> entity) override {
      const T key = idFunc_(entity);
      if (!IsIdValid(key)) return;
      Entities& list = lists_[key];
      list.Add(entity);
      listOf_[entity] = &list;
    }
    void RemoveEntity(Handle<Entity> entity) override {
      Entities* list = listOf_.Get(entity);
      if (!list) return;
      list->Remove(entity);
      listOf_.Remove(entity);
    }

    /// Empty for an unknown key.
    const Entities& Get(const T& key) const {
      const Entities* list = lists_.Find(key);
      return list ? *list : none_;
    }
    const Entities& operator[](const T& key) const { return Get(key); }
    bool Holds(Handle<Entity> entity) const { return listOf_.Contains(entity); }

   protected:
    virtual bool IsIdValid(const T&) const { return true; }

   private:
    std::function<T(Handle<Entity>)> idFunc_;
    Map<T, Entities> lists_;
    Map<Handle<Entity>, Entities*> listOf_;
    const Entities none_;
  };

  class EntityLookupString : public EntityLookup<std::string> {
    using EntityLookup::EntityLookup;
    bool IsIdValid(const std::string& key) const override { return !key.empty(); }
  };

  /// Holds only the entities for which the key is true.
  class EntityLookupBool : public EntityLookup<bool> {
    using EntityLookup::EntityLookup;
    bool IsIdValid(const bool& key) const override { return key; }
  };

  EntityTable();
  EntityTable(const EntityTable&) = delete;

  /// Adding a member again, or removing a stranger, does nothing.
  void AddEntity(Handle<Entity> entity);
  void RemoveEntity(Handle<Entity> entity);
  bool Contains(Handle<Entity> entity) const { return id_->Holds(entity); }

  void AddLookup(const std::string& name, Ref<IEntityLookup> lookup) { lookupList_[name] = std::move(lookup); }
  const IEntityLookup& operator[](const std::string& name) const { return *lookupList_.At(name); }

  /// In the order of adding.
  const Entities& entityList() const { return entityList_; }
  const EntityLookupString& id() const { return *id_; }
  const EntityLookupString& configId() const { return *configId_; }
  const EntityLookupString& habitat() const { return *habitat_; }
  const EntityLookup<int>& team() const { return *team_; }
  const EntityLookup<EntityType>& entityType() const { return *entityType_; }
  /// For a single flag.
  const Entities& GetEntityOfProperty(EntityPropertyFlag flag) const { return properties_.At(flag)->Get(true); }

 private:
  template <class Lookup, class Key>
  Ref<Lookup> MakeLookup(const std::string& name, Key key);

  Entities entityList_;
  Map<std::string, Ref<IEntityLookup>> lookupList_;
  Map<EntityPropertyFlag, Ref<EntityLookupBool>> properties_;
  Ref<EntityLookupString> id_;
  Ref<EntityLookupString> configId_;
  Ref<EntityLookupString> habitat_;
  Ref<EntityLookup<int>> team_;
  Ref<EntityLookup<EntityType>> entityType_;
};

}  // namespace tide
