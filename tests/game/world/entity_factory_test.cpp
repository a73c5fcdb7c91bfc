/*
 * Checks how rows of game data become entities on the stage: which parts they get, what survives a
 * save, and how models, fog, exits and spawners behave. Entities are spawned by row id and then
 * examined directly or after time has advanced. Where a test saves and resumes, it keeps the id
 * and looks the entity up again, since handles from before are not relied on.
 */
#include "game/world/registry/entity_factory.h"

#include "engine/anim/clip_player.h"
#include "engine/fog/fog_of_war_unit.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/combat/attacker_component.h"
#include "game/data/combat/weapon_config.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/world/entity/entity_scanner.h"
#include "game/world/entity/hit_point.h"
#include "game/world/objects/unit_habitat.h"
#include "game/world/objects/unit_spawner.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

class EntityFactoryTest : public StageTest {};

TEST_F(EntityFactoryTest, ARowGetsThePartsItAsksFor) {
  EXPECT_FALSE(SpawnEntity("test_rock")->hitPoint());

  const Handle<Unit> archer = SpawnEntity<Unit>("test_archer");
  EXPECT_EQ(archer->team(), 1) << "the template's";
  EXPECT_EQ(archer->hitPoint()->maxValue(), 50);
  EXPECT_EQ(archer->movementController->maxSpeed, 4.5f);
  EXPECT_FLOAT_EQ(archer->GetComponentInChildren<EntityScanner>()->radius(), 6.4f);
  // The order counts as well as the content, since weapons are addressed by index.
  EXPECT_THAT(archer->weapons.Select([](Handle<AttackerComponent> weapon) { return weapon->weaponConfig->id; }),
              ElementsAre("test_short_bow", "test_long_bow"));
}

TEST_F(EntityFactoryTest, EachWeaponKeepsItsCooldownOverAResume) {
  const Handle<Unit> archer = SpawnEntity<Unit>("test_archer");
  const std::string id = archer->id();
  // Only the second weapon is set, so a cooldown restored to the wrong weapon shows up on the
  // first, which must stay at 0.
  archer->weapons[1]->SetCooldown(2.27f);
  SaveAndResume();
  EXPECT_EQ(FindEntity(id).As<Unit>()->weapons[0]->cooldown(), 0);
  // The band runs from 2.16 to 2.24, so the 2.27 set above must have gone down a little, but not
  // been lost.
  EXPECT_NEAR(FindEntity(id).As<Unit>()->weapons[1]->cooldown(), 2.2f, 0.04f);
}

TEST_F(EntityFactoryTest, WhatIsMissingIsLoggedAndNotMade) {
  EXPECT_FALSE(EntityFactory::Default()->CreateEntityWithConfig("no_such_row", 0, {}, true));
  ExpectError("no_such_row");
  EXPECT_FALSE(
      EntityFactory::Default()->InstantiateComponent(SpawnEntity("test_rock")->object(), "EntityComponents/Nothing"));
  ExpectError("Cannot instantiate component: EntityComponents/Nothing");
  TakeErrors("Nothing");
}

TEST_F(EntityFactoryTest, OnlyThePlayersEntitiesSeeThroughFog) {
  const Handle<Entity> hut = SpawnEntity("test_hut", {}, 0);
  EXPECT_TRUE(hut->fogUnit()->enabled());
  EXPECT_EQ(hut->fogUnit()->radius, 6);
  // Sight follows the team at once, with no frame between the change and the check.
  hut->SetTeam(1);
  EXPECT_FALSE(hut->fogUnit()->enabled());
}

TEST_F(EntityFactoryTest, AnEntityCanBorrowAnothersLook) {
  const Handle<Entity> site = SpawnEntity("test_vane", {5, 0, 0});
  const Handle<SceneObject> model = EntityFactory::Default()->CloneModel("entities/test_wolf", site, true, true);
  EXPECT_EQ(site->model, model);
  EXPECT_TRUE(model->GetComponent<ClipPlayer>());
  EXPECT_THAT(site->entityCollider()->bounds().center, IsNear({5, 0.8f, 0}));

  const Handle<Renderer> renderer = model->GetComponentInChildren<Renderer>();
  const Ref<Material> own = renderer->sharedMaterial();
  site->SetModelMaterial(Material::Unlit(), true);
  // The material is replaced twice before a single reset. The second call must not remember the
  // first replacement as the original, or the reset would bring back the wrong one.
  site->SetModelMaterial(Material::Unlit(), false);
  EXPECT_EQ(renderer->sharedMaterial(), Material::Unlit());
  site->ResetModelMaterial();
  EXPECT_EQ(renderer->sharedMaterial(), own);
}

// The fallen wolf is still there half a second after its death clip ends, while it fades, and is
// gone a second later. The other is revived right after its death, so the pending exit must be
// called off for it.
TEST_F(EntityFactoryTest, AnAnimatedExitPlaysItsClipAndThenFadesUnlessRevived) {
  const Handle<Entity> gone = SpawnEntity("test_wolf");
  const Handle<Entity> revived = SpawnEntity("test_wolf");
  // Has to be set before the kill, so that the death already knows a revival is possible.
  revived->SetCanBeRevived(true);
  gone->KillIt();
  revived->KillIt();
  revived->Revive(1);
  Advance(gone->modelAnimation->GetState("death")->length() + 0.5);
  EXPECT_TRUE(gone->object()->activeSelf());
  Advance(1);
  EXPECT_FALSE(gone->object()->activeSelf());
  EXPECT_TRUE(revived->object()->activeSelf());
}

TEST_F(EntityFactoryTest, ADenRefillsAndFindsItsUnitsAfterAResume) {
  const std::string id = SpawnEntity("test_den")->id();
  // Looks the den up by id at each call, so the same helper works before and after the resume.
  const auto inhabitants = [&] { return FindEntity(id)->GetComponent<UnitHabitat>()->inhabitants(); };
  ASSERT_EQ(inhabitants().count(), 3);
  inhabitants()[0]->KillIt();
  // One second is too short for a refill, so the save catches the den with 2 units. The third
  // arrives within the 1.2 seconds after the resume.
  Advance(1);
  SaveAndResume();
  EXPECT_EQ(inhabitants().count(), 2);
  Advance(1.2);
  EXPECT_EQ(inhabitants().count(), 3);
  Advance(5);
  // Counts over the whole stage, so units made twice by the resume or beyond the den's limit would
  // show.
  EXPECT_EQ(EntitiesOfRow("test_walker").count(), 3);
}

// With room for one, the first walker uses it up and the second is not made. The rows after it
// still get one attempt each: the unknown row yields an empty handle, shown as "-", and the rock
// appears although no room is left.
TEST_F(EntityFactoryTest, AWaveStopsARowAtTheCapButStartsEveryRow) {
  const Handle<UnitSpawner> spawner = Spawn<UnitSpawner>();
  // Keeps the spawner from starting a wave by itself, so the single call below makes the one that
  // is recorded.
  spawner->autoSpawn = false;
  spawner->spawnDict = {{"test_walker", 2}, {"no_such_row", 1}, {"test_rock", 1}};
  int room = 1;
  spawner->shouldSpawn = [&room] { return room > 0; };
  spawner->OnUnitSpawned.Add(this, [&room] { --room; });
  List<std::string> wave;
  spawner->OnUnitWaveSpawned.Add(this, [&wave](const List<Handle<SceneObject>>& made) {
    for (const Handle<SceneObject>& object : made)
      wave.Add(object ? object->GetComponent<Entity>()->entityConfigId() : "-");
  });
  spawner->Spawn();
  EXPECT_THAT(wave, ElementsAre("test_walker", "-", "test_rock"));
  ExpectError("UnitSpawner error: no_such_row");
  TakeErrors("no_such_row");
}

// The quarry makes one rock, which cannot count as an inhabitant. A den that went on until it was
// full would never stop, so exactly one rock may exist.
TEST_F(EntityFactoryTest, ADenOfThingsThatCannotLiveInItStopsFilling) {
  SpawnEntity("test_quarry");
  EXPECT_EQ(EntitiesOfRow("test_rock").count(), 1);
}

}  // namespace
}  // namespace tide
