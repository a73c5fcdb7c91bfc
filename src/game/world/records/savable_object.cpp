/*
 * Turns live entities, scene objects and items into ids for the save and finds them again when
 * read. Setting a value goes through Assign, which also marks the reference as assigned, so one
 * set to nothing can be told from one never set. The list helpers convert whole lists through the
 * same types.
 */
#include "game/world/records/savable_object.h"

#include "game/survival/items/survival_item_data.h"
#include "game/survival/items/survival_item_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

REFLECT(SavableObject) {
  FIELD(objectId);
  FIELD(assigned_).NotSaved();
}

void SavableObject::ReadJson(const Json& json, JsonReader& reader) {
  // Clears an earlier id, which would otherwise survive when the JSON has none.
  objectId.reset();
  reader.ReadFields(json, *this);
  assigned_ = !json.isNull();
}

void SavableObject::WriteJson(JsonWriter& writer) const {
  // Null needs both conditions. A reference set to nothing is still written as an object, so
  // reading it back marks it as assigned again.
  if (!assigned_ && !objectId) return writer.Null();
  writer.BeginObject();
  writer.Key("objectId");
  writer.Write(objectId);
  writer.EndObject();
}

void SavableObject::Assign(std::optional<std::string> id) {
  objectId = std::move(id);
  assigned_ = true;
}

REFLECT(SavableEntity) {}

Handle<Entity> SavableEntity::Value() const {
  // Checking that the manager exists lets a read without one answer none.
  return objectId && EntityManager::Exists() ? EntityManager::Instance()->GetEntity(*objectId) : nullptr;
}

void SavableEntity::SetValue(Handle<Entity> entity) { Assign(entity ? std::optional(entity->id()) : std::nullopt); }

REFLECT(SavableSceneObject) {}

Handle<SceneObject> SavableSceneObject::Value() const {
  // Borrows the entity lookup through a temporary reference, for which the id alone is enough.
  SavableEntity reference;
  reference.objectId = objectId;
  const Handle<Entity> entity = reference.Value();
  return entity ? entity->object() : nullptr;
}

void SavableSceneObject::SetValue(Handle<SceneObject> object) {
  // The id is that of the root entity found for the object, so Value can answer another object
  // than the one set.
  Assign(SavableEntity(RTSExtensions::GetRootEntity(object)).objectId);
}

REFLECT(SavableSurvivalItem) {}

Ref<SurvivalItemData> SavableSurvivalItem::Value() const {
  return objectId ? SurvivalItemManager::Instance()->GetItem(*objectId) : nullptr;
}

void SavableSurvivalItem::SetValue(const Ref<SurvivalItemData>& item) {
  Assign(item ? std::optional(item->id) : std::nullopt);
}

namespace SavableListHelper {

List<SavableSurvivalItem> ToSavableList(const List<Ref<SurvivalItemData>>& items) {
  // Each element goes through the converting constructor, so a null item becomes an assigned
  // reference without an id.
  return List<SavableSurvivalItem>(items.begin(), items.end());
}

List<Ref<SurvivalItemData>> ToItemList(const List<SavableSurvivalItem>& references) {
  return references.Select([](const SavableSurvivalItem& reference) { return reference.Value(); });
}

Ref<EntityListRef> ToEntityListRef(const List<Handle<Entity>>& entities) {
  const Ref<EntityListRef> list = MakeRef<EntityListRef>();
  for (const Handle<Entity>& entity : entities) list->Add(entity);
  return list;
}

}  // namespace SavableListHelper

}  // namespace tide
