/*
 * Saves and resumes a stage, or builds entities straight from records, and checks what comes back.
 * Handles taken before a resume are not relied on afterwards; entities are found again by id or by
 * row. Live state reaches a record through extraction, so comparisons extract first. The tests
 * also cover what must not return or happen twice: unsaved entities, counted deaths, and entities
 * placed by a scene.
 */
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/world/entity/hit_point.h"
#include "game/world/game_utils.h"
#include "game/world/records/component_records.h"
#include "game/world/records/data_synchronizer_group.h"
#include "game/world/records/entity_data.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class EntitySaveTest : public StageTest {
 protected:
  // Keys each extracted record by entity id, so two snapshots can be compared whatever order the
  // registry lists its entities in.
  static Map<std::string, std::string> AllRecords() {
    Map<std::string, std::string> records;
    for (const Handle<Entity>& entity : EntityManager::Instance()->GetAllEntities()) {
      entity->ExtractComponentData();
      records[entity->id()] = ToJson(entity->objectData);
    }
    return records;
  }
};

TEST_F(EntitySaveTest, AResumeRebuildsEqualEntities) {
  const Handle<Entity> mill = SpawnEntity("test_mill", {4, 0, 4}, 0);
  const Handle<Entity> walker = SpawnEntity("test_walker", {-6, 0, 2}, 1);
  const Handle<Entity> sentry = SpawnEntity("test_sentry", {30, 0, 30}, 1);
  SpawnEntity("test_rock")->object()->SetLocalScale({2, 3, 2});
  SpawnEntity("test_walker")->KillIt();
  Hit(mill, 35, sentry);
  mill->hitPoint()->Invincible = true;
  walker->SetCurrentTargetEntity(sentry);
  sentry->SetCurrentTargetPosition({1, 0, 2});
  RunFrames();
  // Ids are copied as text because the entities themselves are rebuilt by the resume.
  const std::string millId = mill->id();
  const std::string sentryId = sentry->id();
  const Map<std::string, std::string> before = AllRecords();
  // Mill, vane, walker, sentry and rock make five. The walker killed above has already left.
  ASSERT_EQ(before.count(), 5);

  SaveAndResume();
  const Map<std::string, std::string> after = AllRecords();
  EXPECT_EQ(after.count(), before.count());
  for (const auto& [id, record] : before) EXPECT_EQ(after.Get(id), record);
  // 35 damage from 100 leaves 65.
  EXPECT_EQ(FindEntity(millId)->hitPoint()->value(), 65);
  EXPECT_EQ(FindEntity(millId)->lastHitBy(), FindEntity(sentryId));
  // The mill must be joined to its saved vane again. Spawning a fresh one would leave a second
  // vane in the registry and break the equality.
  EXPECT_EQ(FindEntity(millId)->SubEntities(), EntitiesOfRow("test_vane"));
  EXPECT_EQ(FindEntity(sentryId)->locationIds, List<int>{1});
  // Ids given out after a resume must not collide with those that came from the save.
  EXPECT_FALSE(before.Contains(SpawnEntity("test_rock")->id()));
}

TEST_F(EntitySaveTest, CopiesOfOneTemplateTakeIdsOfTheirOwn) {
  // As a generated island places its camp: a copy of the template, whose record has no id yet.
  const auto original = MakeRef<EntityData>();
  original->entityConfigId = "test_rock";
  const Ref<EntityData> first = CloneObject(*original).As<EntityData>();
  const Ref<EntityData> second = CloneObject(*original).As<EntityData>();
  EXPECT_NE(first->id(), second->id());
  // A third copy is made after the first two have ids. If asking a copy for its id had filled in
  // the template, this one would share it.
  EXPECT_NE(CloneObject(*original).As<EntityData>()->id(), first->id()) << "the template kept no id";
}

TEST_F(EntitySaveTest, ARecordOfAMissingRowIsLoggedAndSkipped) {
  SpawnEntity("test_rock")->objectData->entityConfigId = "withdrawn_row";
  // Leaves this rock out of the save without an error, whereas the one above is saved and fails on
  // its unknown row. Only the hut comes through.
  SpawnEntity("test_rock")->dataSynchronizerGroup()->saveData = false;
  SpawnEntity("test_hut");
  SaveAndResume();
  ExpectError("withdrawn_row not found");
  EXPECT_EQ(EntityManager::Instance()->GetAllEntities(), EntitiesOfRow("test_hut"));
  EXPECT_EQ(EntitiesOfRow("test_hut").count(), 1);
}

TEST_F(EntitySaveTest, TheDeadAreRemovedAgainWithoutBeingCountedAgain) {
  const Handle<Entity> killer = SpawnEntity("test_walker", {9, 0, 0}, 1);
  const Handle<Entity> revivable = SpawnEntity("test_hut", {30, 0, 30}, 0);
  revivable->SetCanBeRevived(true);
  Hit(revivable, 500, killer);
  SpawnEntity("test_sentry")->KillIt();
  const std::string id = revivable->id();

  SaveAndResume();
  EXPECT_THAT(EntitiesOfRow("test_sentry"), IsEmpty());
  // The revivable hut returns registered but inactive, while the sentry, which cannot be revived,
  // does not return.
  ASSERT_TRUE(FindEntity(id));
  EXPECT_FALSE(FindEntity(id)->object()->activeSelf());
  // Its place lies inside a location, yet a dead entity must not be listed there.
  EXPECT_THAT(FindEntity(id)->locationIds, IsEmpty());
  // Both counts were 1 before the save. Handling the death again on resume must not raise them.
  EXPECT_EQ(StageDataManager::Instance()->EnemyKillCount().Get("test_hut"), 1);
  EXPECT_EQ(StageDataManager::Instance()->PlayerDeathCount().Get("test_hut"), 1);
}

TEST_F(EntitySaveTest, ATransformingEntityComesBackIdleAndTurned) {
  SpawnEntity("test_hut")->SetEntityState("Transforming");
  SaveAndResume();
  const Handle<Entity> hut = EntitiesOfRow("test_hut")[0];
  EXPECT_EQ(hut->entityState(), "Idle");
  // The state that was in progress is not resumed: the hut goes back to idle and faces backwards.
  EXPECT_THAT(hut->object()->forward(), IsNear(Vec3::back));
}

TEST_F(EntitySaveTest, OddRecordsAreTakenSafely) {
  const auto record = FromJson<Ref<EntityData>>(R"({"id": "", "entityConfigId": "test_hut", "componentData": [
      {"$type": "BehaviourTreeData", "id": "BT"},
      {"$type": "AttackableData", "id": "Attackable", "hp": 250},
      {"$type": "TransformData", "id": "Transform", "position": {"x": "NaN", "y": 0, "z": 5}}]})");
  const Handle<Entity> hut = EntityFactory::Default()->CreateEntity(record, true)->GetComponent<Entity>();
  EXPECT_EQ(FindEntity(hut->id()), hut);
  // One coordinate that is not a number discards the whole position, so the valid z of 5 is
  // dropped as well.
  EXPECT_EQ(hut->object()->position(), Vec3::zero);
  // The record names no scale, so the scale must fall back to one rather than zero.
  EXPECT_EQ(hut->object()->localScale(), Vec3::one);
  // The saved 250 is kept although a freshly spawned hut has a maximum of 100.
  EXPECT_EQ(hut->hitPoint()->value(), 250);
  hut->ExtractComponentData();
  // Extraction drops the behaviour tree data that the record brought along and adds the basic data
  // it lacked.
  EXPECT_FALSE(record->Find<BehaviourTreeData>());
  EXPECT_TRUE(record->entityBasicData());
}

TEST_F(EntitySaveTest, ACloneHasOnlyWhatIsSaved) {
  const Handle<Entity> hut = SpawnEntity("test_hut");
  hut->entityData->master = hut;
  // An empty handle that was set is saved as an object with a null id, while the reference never
  // set here is saved as plain null. The two must stay distinct.
  hut->entityData->lastHitBy = Handle<Entity>();
  const Ref<EntityBasicData> clone = GameUtils::CloneData(hut->entityData);
  EXPECT_EQ(clone->master.Value(), hut);
  EXPECT_NE(clone->disappearEffect, hut->disappearEffect());
  EXPECT_THAT(ToJson(clone), HasSubstr(R"("killedBy":null)"));
  EXPECT_THAT(ToJson(clone), HasSubstr(R"("lastHitBy":{"objectId":null})"));
}

TEST_F(EntitySaveTest, PlacedEntitiesAreBuiltOnceAndThenSaved) {
  Await(Scenes::Load("test_props", Scenes::LoadMode::Additive));
  ASSERT_EQ(EntitiesOfRow("test_walker").count(), 1);
  SaveAndResume();
  // A count of two would mean that the scene's walker and the saved one had both been built.
  ASSERT_EQ(EntitiesOfRow("test_walker").count(), 1);
  EXPECT_EQ(EntitiesOfRow("test_walker")[0]->team(), 2);
  EXPECT_THAT(EntitiesOfRow("test_walker")[0]->object()->position(), IsNear({7, 0, 1}));
}

}  // namespace
}  // namespace tide
