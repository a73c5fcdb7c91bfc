/*
 * Checks how entities are found and chosen: registry queries, modifiers given out by predicate,
 * free spots, targeting rules, the owner of a scene object, range scans and trigger volumes. Most
 * tests spawn a few entities, change or remove one, and ask again, because the registry keeps
 * lists and remembered answers that have to follow such changes. Results are often compared as
 * ordered lists, so order and duplicates matter as much as membership. Several tests advance the
 * stage first, since places and overlaps are brought up to date as it runs.
 */
#include "engine/physics/collider.h"
#include "game/combat/attackable_component.h"
#include "game/core/global_var.h"
#include "game/stage/entity_modifier_data.h"
#include "game/stage/stage_data_manager.h"
#include "game/world/entity/collision_trigger.h"
#include "game/world/entity/entity_scanner.h"
#include "game/world/game_utils.h"
#include "game/world/records/component_records.h"
#include "game/world/records/entity_basic_data.h"
#include "game/world/records/entity_data.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Entities = List<Handle<Entity>>;

// Lies inside location 1, whereas the origin lies outside it. Tests that filter by location depend
// on both.
constexpr Vec3 kInClearing{30, 0, 30};

class EntityQueryTest : public StageTest {
 protected:
  // Dereferences the instance without a check, so it must not be called once a test has destroyed
  // the registry.
  static EntityManager& manager() { return *EntityManager::Instance(); }
};

TEST_F(EntityQueryTest, QueriesNarrowByEachField) {
  const Handle<Entity> hut = SpawnEntity("test_hut", {}, 0);
  const Handle<Entity> lodge = SpawnEntity("test_lodge", kInClearing, 1);
  const Handle<Entity> walker = SpawnEntity("test_walker", kInClearing, 1);
  using enum EntityPropertyFlag;
  // Fields that are set must all hold, and unset ones do not narrow the result. Expected lists are
  // in spawn order because they are compared element by element.
  const struct {
    EntityQuery query;
    Entities expected;
  } cases[] = {
      {{}, {hut, lodge, walker}},
      {{.team = 1}, {lodge, walker}},
      {{.locationId = 1, .entityType = EntityType::Building}, {lodge}},
      {{.entityConfigId = "test_hut"}, {hut}},
      {{.propertyFlag = CraftingFacility}, {lodge}},
      {{.propertyFlag = CraftingFacility | Hero}, {lodge}},
      {{.entityType = EntityType::Unit, .propertyFlag = CraftingFacility}, {}},
  };
  for (const auto& [query, expected] : cases) {
    EXPECT_EQ(manager().GetEntities(query), expected) << ToJson(query);
    // The two match functions must agree with the list for every entity, including those that the
    // query leaves out.
    for (const Handle<Entity>& entity : {hut, lodge, walker}) {
      EXPECT_EQ(manager().IsEntityMatchQuery(query, entity), expected.Contains(entity)) << ToJson(query);
      EXPECT_EQ(GameUtils::IsEntityMatchQuery(query, entity), expected.Contains(entity)) << ToJson(query);
    }
  }
  // Once a row id is given, the type no longer filters the list: the hut is a building and is
  // still returned for a query that asks for units.
  EXPECT_EQ(manager().GetEntities({.entityConfigId = "test_hut", .entityType = EntityType::Unit}), Entities{hut});
  // A character id of 0 is a real condition that nobody here meets, not the same as leaving the
  // field unset.
  EXPECT_THAT(manager().GetEntities({.characterId = 0}), IsEmpty());
  // An unknown location gives an empty list and a logged error, not a failure.
  EXPECT_THAT(manager().GetEntities({.locationId = 9}), IsEmpty());
  ExpectError("Location not found: 9");
}

TEST(EntityQueryHash, IsFixed) {
  // The literals pin the hash, so a change to the fields, their order or the way they are mixed
  // fails here even if equal queries still hash alike.
  EXPECT_EQ(EntityQuery{}.GetHashCode(), -1631391118);
  EXPECT_EQ(EntityQuery{.propertyFlag = EntityPropertyFlag::Hero}.GetHashCode(), -1964004750);
  EXPECT_NE(EntityQuery{}, EntityQuery{.entityConfigId = ""});
}

TEST_F(EntityQueryTest, AnEntityLeavesTheListsItWasFiledUnder) {
  const Handle<Entity> walker = SpawnEntity("test_walker", {}, 1);
  // The walker was filed under team 1 and dies as a member of team 0. Removal by the current team
  // alone would leave it in the first list.
  walker->SetTeam(0);
  walker->KillIt();
  EXPECT_THAT(manager().teamLookup().Get(1), IsEmpty());
}

TEST_F(EntityQueryTest, ALocationListsAnEntityOnceAlsoAfterANewId) {
  const Handle<Entity> walker = SpawnEntity("test_walker", kInClearing);
  Advance(0.1);
  // The walker is already listed under its old id. Filing it again under the new one must replace
  // that entry, as a duplicate would make the list unequal to the single walker.
  walker->MorphGetNewId();
  Advance(0.1);
  EXPECT_EQ(manager().GetEntities({.locationId = 1}), Entities{walker});
  EXPECT_THAT(walker->locationIds, ElementsAre(1));

  // The origin is outside the location, so after the advance both sides have to let go: the
  // location's list and the ids kept by the entity.
  walker->object()->SetPosition({});
  Advance(0.1);
  EXPECT_THAT(manager().GetEntities({.locationId = 1}), IsEmpty());
  EXPECT_THAT(walker->locationIds, IsEmpty());
}

TEST_F(EntityQueryTest, ModifiersReachExistingAndLaterEntitiesUntilRemoved) {
  for (const bool cacheable : {false, true}) {
    int asked = 0;
    Entities applied, exited;
    const auto modifier = MakeRef<EntityModifier>(
        "source", [&](Entity& entity) { return ++asked, entity.IsBuilding(); },
        EntityModifier::Handler(this, [&](const EntityEventArgs& args) { applied.Add(args.entity); }),
        EntityModifier::Handler(this, [&](const EntityEventArgs& args) { exited.Add(args.entity); }), cacheable);
    const Handle<Entity> early = SpawnEntity("test_hut");
    manager().AddEntityModifier(modifier, true);
    // The existing hut has been asked about by now. Only questions for later spawns are to be
    // counted.
    asked = 0;
    const Entities later{SpawnEntity("test_hut"), SpawnEntity("test_hut")};
    SpawnEntity("test_rock");
    EXPECT_THAT(applied, ElementsAre(early, later[0], later[1]));
    // Two huts and a rock make three questions. A cacheable modifier asks once for each row, hut
    // and rock, which makes two.
    EXPECT_EQ(asked, cacheable ? 2 : 3);

    // The early hut dies before the modifier is removed, so the exit handler must run for the two
    // later huts only.
    early->KillIt();
    manager().RemoveEntityModifier(modifier);
    EXPECT_EQ(exited, later);
    SpawnEntity("test_hut");
    EXPECT_EQ(applied.count(), 3);
    // Empties the stage for the second round. A hut left over would be handed the next modifier as
    // an existing entity and spoil the list.
    for (const Handle<Entity>& entity : manager().GetAllEntities()) entity->DisappearDirectly(false);
  }
}

TEST_F(EntityQueryTest, ADeadEntityDoesNotDecideTheModifiersOfItsRow) {
  Entities applied;
  // The modifier is cacheable, so one answer serves a whole row. If the dead hut settled that
  // answer, the living hut below would be passed over.
  manager().AddEntityModifier(
      MakeRef<EntityModifier>(
          "source", [](Entity&) { return true; },
          EntityModifier::Handler(this, [&](const EntityEventArgs& args) { applied.Add(args.entity); }), nullptr, true),
      false);
  // A record saved while its entity was down, such as a fallen hero's, registers and leaves at once.
  const Ref<EntityData> fallen = EntityData::NewObjectData("test_hut");
  fallen->Add<EntityBasicData>()->isDead = true;
  fallen->Add<TransformData>();
  EntityFactory::Default()->CreateEntity(fallen, true);
  EXPECT_THAT(applied, IsEmpty());

  const Handle<Entity> living = SpawnEntity("test_hut");
  EXPECT_THAT(applied, ElementsAre(living));
}

TEST_F(EntityQueryTest, ARestoredModifierCanStillTakeBackWhatItGave) {
  int exits = 0;
  const auto make = [&] {
    return MakeRef<EntityModifier>(
        "source", [](Entity&) { return true; }, nullptr, EntityModifier::Handler(this, [&] { ++exits; }), false);
  };
  SpawnEntity("test_hut");
  manager().AddEntityModifier(make(), true);
  SaveAndResume();
  const Ref<EntityModifier> restored = make();
  // The restored modifier is a new object with the same source name. The false keeps it from being
  // given out again, and Keep retains the note of who already holds it, so that the removal runs
  // one exit.
  manager().AddEntityModifier(restored, false, EntityManager::ModifierRecord::Keep);
  manager().RemoveEntityModifier(restored);
  EXPECT_EQ(exits, 1);
}

TEST_F(EntityQueryTest, WithoutStackingAnEntityTakesTheNearestFreeSpot) {
  // Spawns a rock with stacking switched off and drops the height, so that only the place on the
  // ground is compared.
  const auto create = [](Vec3 wanted) {
    return EntityFactory::Default()->CreateEntityWithConfig("test_rock", -1, wanted, false)->position().WithY(0);
  };
  EXPECT_THAT(create({}), IsNear({})) << "it is not in its own way";
  // The origin is taken by the first rock, so the second moves 1.1 along x. With that spot filled
  // too, the third goes on to {1.1, 0, -1.1}.
  EXPECT_THAT(create({}), IsNear({1.1f, 0, 0}));
  EXPECT_THAT(create({}), IsNear({1.1f, 0, -1.1f}));
  // A wish far outside is brought back to about x = 40, within a tolerance of 1.
  EXPECT_THAT(create({70, 0, 0}), IsNear({40, 0, 0}, 1));
  // With 0 as the last argument the rock at the origin does not count as an obstacle, and the
  // wanted point comes back unchanged. The spot at x = 70 is refused even so.
  EXPECT_EQ(GameUtils::GetNonOccupiedPosition({}, 0.5f, 0), Vec3::zero);
  EXPECT_TRUE(GameUtils::CanSpawnAt({}, 0));
  EXPECT_FALSE(GameUtils::CanSpawnAt({70, 0, 0}, 0));
  // Grounding replaces the height 7 by 0 and rounds x from 1.234 to 1.23.
  EXPECT_EQ(GameUtils::GetGroundedPosition({1.234f, 7, 0}), Vec3(1.23f, 0, 0));
}

TEST_F(EntityQueryTest, TargetingAndAffectingFollowTeamsAndFlags) {
  const Handle<Entity> self = SpawnEntity("test_walker", {}, 0);
  // The order gives the digits below their meaning: self, ally, enemy, rock, none. "01100", for
  // example, accepts the ally and the enemy but neither self, the rock nor a missing target.
  const Entities targets{self, SpawnEntity("test_walker", {}, 0), SpawnEntity("test_walker", {}, 1),
                         SpawnEntity("test_rock"), nullptr};
  const Map<std::string, std::string> expected{{"Enemy", "00100"},          {"Ally", "11000"},
                                               {"AllyExceptSelf", "01000"}, {"Self", "10000"},
                                               {"AllExceptSelf", "01100"},  {"All", "11100"}};
  const EntityQuery anyone;
  for (const auto& [type, flags] : expected) {
    // A target's side alone turns it away only where the side is all that the rule asks: an enemy's weapon and its
    // own side. The choice of targets asks this before the rule, so a refusal here is a refusal there.
    const GameUtils::TargetingRule rule(ParseTo<EffectTargetingType>(type), self, anyone);
    std::string targeted, affected, refused;
    for (const Handle<Entity>& target : targets) {
      targeted += GameUtils::CanTargetEntity(ParseTo<EffectTargetingType>(type), self, target) ? '1' : '0';
      affected += GameUtils::CanAffectEntity(ParseTo<EffectAffectingType>(type), self, target) ? '1' : '0';
      // A missing target has no team to ask about, so this string has four digits where the others
      // have five.
      if (target) refused += rule.RefusesSide(target->team()) ? '1' : '0';
    }
    EXPECT_EQ(targeted, flags) << type;
    EXPECT_EQ(affected, flags) << type;
    EXPECT_EQ(refused, type == "Enemy" ? "1100" : "0000") << type;
  }
  // Without a source there is no own side to compare with, so nothing can be refused on that
  // ground.
  EXPECT_FALSE(GameUtils::TargetingRule(EffectTargetingType::Enemy, nullptr, anyone).RefusesSide(0)) << "no source";
  EXPECT_TRUE(GameUtils::CanTargetEntity(EffectTargetingType::Position, self, nullptr));
  // Being untargetable stops an entity from being chosen, even by itself, but an effect can still
  // reach it.
  self->attackable()->isTargetable = false;
  EXPECT_FALSE(GameUtils::CanTargetEntity(EffectTargetingType::All, self, self));
  EXPECT_TRUE(GameUtils::CanAffectEntity(EffectAffectingType::All, self, self));
}

TEST_F(EntityQueryTest, AGroupKeepsItsFormationAroundThePoint) {
  const Handle<Unit> south = SpawnEntity<Unit>("test_walker", {0, 0, -2});
  const Handle<Unit> north = SpawnEntity<Unit>("test_walker", {0, 0, 2});
  Map<Handle<Unit>, Vec3> places;
  GameUtils::IssueGroupCommand({south, north}, {10, 0, 0},
                               {this, [&](Handle<Unit> unit, Vec3 place) { places[unit] = place; }});
  // The units stand 4 apart and are placed 3 apart around the point. The north one stays north
  // although it comes second in the list, so places follow position, not list order.
  EXPECT_THAT(places.At(north), IsNear({10, 0, 1.5f}));
  EXPECT_THAT(places.At(south), IsNear({10, 0, -1.5f}));
}

TEST_F(EntityQueryTest, AnObjectKeepsItsOwnerUntilThatEntityLeaves) {
  const Handle<Entity> hut = SpawnEntity("test_hut"), lodge = SpawnEntity("test_lodge", kInClearing);
  const Handle<Entity> walker = SpawnEntity("test_walker", {5, 0, 0});
  const Handle<SceneObject> part = SceneObject::Create("part", hut->object());
  // This first lookup makes the registry remember the hut for the part. Moving the part to another
  // parent does not undo it; only the hut's departure does.
  EXPECT_EQ(manager().GetRootEntity(part), hut);
  part->SetParent(lodge->object());
  EXPECT_EQ(manager().GetRootEntity(part), hut) << "remembered while the hut stays";
  hut->DisappearDirectly(true);
  EXPECT_EQ(manager().GetRootEntity(part), lodge);

  // A new object in the place of a destroyed one is looked up afresh, and keeps its answer when the entity that the
  // destroyed one was remembered for leaves.
  const uint32_t slot = part.id().slot;
  DestroyNow(part);
  const Handle<SceneObject> next = SceneObject::Create("next", walker->object());
  ASSERT_EQ(next.id().slot, slot);
  EXPECT_EQ(manager().GetRootEntity(next), walker);
  next->SetParent(lodge->object());
  lodge->DisappearDirectly(true);
  EXPECT_EQ(manager().GetRootEntity(next), walker);
  EXPECT_FALSE(manager().GetRootEntity(SceneObject::Create("loose")));
}

TEST_F(EntityQueryTest, ManyObjectsKeepTheirOwnersWhileTheOwnersOfOthersLeave) {
  // Enough objects for the registry's memory of them to grow several times over and to hold neighbours that it must
  // still find once the objects between them are forgotten.
  const Handle<Entity> lodge = SpawnEntity("test_lodge", kInClearing);
  List<Handle<Entity>> huts;
  List<Handle<SceneObject>> parts;
  for (int i = 0; i < 40; ++i) {
    huts.Add(SpawnEntity("test_hut", {-60.0f + 3.0f * static_cast<float>(i), 0, -40}));
    for (int j = 0; j < 5; ++j) parts.Add(SceneObject::Create("part", huts.back()->object()));
  }
  // Besides checking, this lookup fills the memory with 200 entries, all before the parts are
  // moved.
  for (const Handle<SceneObject>& part : parts) ASSERT_TRUE(manager().GetRootEntity(part));
  for (const Handle<SceneObject>& part : parts) part->SetParent(lodge->object());
  // Even huts leave and take their entries with them; odd huts stay and must still be remembered.
  for (int i = 0; i < huts.count(); i += 2) huts[i]->DisappearDirectly(true);
  for (int k = 0; k < parts.count(); ++k) {
    // Five parts were made for each hut in turn. Part 7 gives hut 1, which is still there and
    // remains the owner, while part 10 gives hut 2, which has left, so the lodge is found.
    const int hut = k / 5;
    EXPECT_EQ(manager().GetRootEntity(parts[k]), hut % 2 ? huts[hut] : lodge) << "part " << k;
  }
}

TEST_F(EntityQueryTest, AScannerSkipsItsOwnerAndGrowsItsBuffer) {
  const Handle<EntityScanner> scanner = Spawn<EntityScanner>(SpawnEntity("test_walker")->object());
  scanner->scanLayerMask = GlobalVar::LayerMasks::entityLayer();
  // The larger of the two ranges counts: the walker at 7 is found although it is beyond 5, and the
  // one at 9 is not.
  scanner->baseEngageRange = 5;
  scanner->weaponEngageRange = 8;
  const Handle<Entity> near = SpawnEntity("test_walker", {7, 0, 0});
  SpawnEntity("test_walker", {9, 0, 0});
  // A collider that belongs to no entity is passed over; a trigger below an entity reports that entity.
  const Handle<SphereCollider> loose = Spawn<SphereCollider>();
  loose->object()->SetLayer(GlobalVar::Layers::resourcesLayer());
  const Handle<SphereCollider> sensor = Spawn<SphereCollider>(near->object());
  sensor->object()->SetLayer(GlobalVar::Layers::resourcesLayer());
  sensor->SetIsTrigger(true);
  RunFrames();
  // The same walker appears twice, once for its own collider and once for the sensor below it.
  // Scan does not remove duplicates.
  EXPECT_THAT(scanner->Scan(), UnorderedElementsAre(near, near));
  DestroyNow(sensor->object());
  EXPECT_THAT(scanner->Scan(), ElementsAre(near));
  DestroyNow(loose->object());

  for (int i = 0; i < 120; ++i) SpawnEntity("test_walker");
  // The range now holds 122 colliders, the scanner's owner among them. The first scan takes in 100
  // and drops the owner, leaving 99, then logs the error and grows; the next returns all 121
  // others.
  EXPECT_EQ(scanner->Scan().count(), 99);
  ExpectError("Preallocated array not enough");
  EXPECT_EQ(scanner->Scan().count(), 121);
  // This query is limited to 100 results, although 122 walkers are within range.
  EXPECT_EQ(GameUtils::QueryEntityNearby({}, 8).count(), 100);

  // Once the registry is gone, as while a scene unloads, a scan that finds nothing still answers.
  const Handle<EntityScanner> alone = Spawn<EntityScanner>(SceneObject::Create("post"));
  alone->object()->SetPosition({50, 0, 0});
  alone->scanLayerMask = GlobalVar::LayerMasks::entityLayer();
  alone->baseEngageRange = 1;
  // Comes last because neither the accessor nor a spawn can count on the registry after it.
  manager().DestroyInstance();
  EXPECT_THAT(alone->Scan(), IsEmpty());
}

TEST_F(EntityQueryTest, ATriggerTracksTheCollidersOfItsLayers) {
  const Handle<SphereCollider> volume = Spawn<SphereCollider>();
  volume->SetIsTrigger(true);
  const Handle<CollisionTrigger> trigger = volume->object()->AddComponent<CollisionTrigger>();
  trigger->mask = GlobalVar::LayerMasks::enemyUnitLayer();
  std::string heard;
  trigger->TriggerEnter.Add(this, [&] { heard += "+"; });
  trigger->TriggerExit.Add(this, [&] { heard += "-"; });
  SpawnEntity("test_walker");
  SpawnEntity("test_walker");
  SpawnEntity("test_rock");
  Advance(0.1);
  // Disabling must report an exit for each collider still inside and empty the list at once.
  // Enabling then counts both walkers as new arrivals, and the rock stays out by its layer.
  trigger->SetEnabled(false);
  EXPECT_THAT(trigger->colliders, IsEmpty());
  trigger->SetEnabled(true);
  Advance(0.1);
  EXPECT_EQ(heard, "++--++");
  // The handler writes to a local string that is gone when the test returns, while the teardown
  // may still raise exits.
  trigger->TriggerExit.Clear();
}

}  // namespace
}  // namespace tide
