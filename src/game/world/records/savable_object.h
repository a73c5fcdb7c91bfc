#pragma once

#include "engine/engine.h"

namespace tide {

class Entity;
class EntityListRef;
class SurvivalItemData;

/// How a saved record names a live object: by an id that is looked up at every read. A reference that was never
/// given a value is saved as null.
class SavableObject {
  REFLECTED_STRUCT(SavableObject)

 public:
  void ReadJson(const Json& json, JsonReader& reader);
  void WriteJson(JsonWriter& writer) const;

  std::optional<std::string> objectId;

 protected:
  void Assign(std::optional<std::string> id);

 private:
  bool assigned_ = false;
};

class SavableEntity : public SavableObject {
  REFLECTED_STRUCT(SavableEntity, SavableObject)

 public:
  SavableEntity() = default;
  template <std::convertible_to<Handle<Entity>> T>
  SavableEntity(const T& entity) {
    SetValue(entity);
  }

  /// None unless an entity with that id is registered now.
  Handle<Entity> Value() const;
  void SetValue(Handle<Entity> entity);
};

/// The root object of an entity.
class SavableSceneObject : public SavableObject {
  REFLECTED_STRUCT(SavableSceneObject, SavableObject)

 public:
  SavableSceneObject() = default;
  SavableSceneObject(Handle<SceneObject> object) { SetValue(object); }

  Handle<SceneObject> Value() const;
  void SetValue(Handle<SceneObject> object);
};

class SavableSurvivalItem : public SavableObject {
  REFLECTED_STRUCT(SavableSurvivalItem, SavableObject)

 public:
  SavableSurvivalItem() = default;
  template <std::convertible_to<Ref<SurvivalItemData>> T>
  SavableSurvivalItem(const T& item) {
    SetValue(item);
  }

  Ref<SurvivalItemData> Value() const;
  void SetValue(const Ref<SurvivalItemData>& item);
};

namespace SavableListHelper {

/// Both keep the length: a missing item stays as an empty entry.
List<SavableSurvivalItem> ToSavableList(const List<Ref<SurvivalItemData>>& items);
List<Ref<SurvivalItemData>> ToItemList(const List<SavableSurvivalItem>& references);
Ref<EntityListRef> ToEntityListRef(const List<Handle<Entity>>& entities);

}  // namespace SavableListHelper
}  // namespace tide
