/*
 * Drives entities through damage, death, removal, pooling, morphing and revival on a test stage,
 * and checks the events, the registry, the kill and death tables and the saved records along the
 * way. Tests that follow events collect words in one shared list, so both the order and the number
 * of announcements are compared. Entity objects are pooled, so a handle may stay valid after its
 * entity has left and may later point to a new one. Lookups by id therefore tell whether an entity
 * is still registered, while handles tell which object carries it.
 */
#include "engine/fsm/state_machine.h"
#include "engine/physics/collider.h"
#include "game/combat/attackable_component.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/core/global_var.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/units/commands/unit_command_args.h"
#include "game/world/entity/hit_point.h"
#include "game/world/records/component_records.h"
#include "game/world/registry/entity_factory.h"
#include "game/world/registry/entity_manager.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EntityLifeTest : public StageTest {
 protected:
  // Subscribes with the fixture as listener, one word for each event. The subscription belongs to
  // the entity's current life, so a pooled object that is spawned again must not add words.
  void WatchDeath(Entity& entity) {
    entity.EntityHitPointReachedZero.Add(this, [this] { heard.Add("zero"); });
    entity.EntityWillDisappear.Add(this, [this] { heard.Add("will"); });
    entity.EntityDeath.Add(this, [this] { heard.Add("death"); });
    entity.EntityDisappearing.Add(this, [this] { heard.Add("disappearing"); });
    entity.EntityDisappeared.Add(this, [this] { heard.Add("disappeared"); });
  }

  // Extraction comes first because it brings the record up to date with the live components.
  // Without it the JSON could show an earlier state.
  static std::string RecordsOf(Entity& entity) {
    entity.ExtractComponentData();
    return ToJson(entity.objectData->componentData);
  }

  // Starts empty for each test, since the framework builds a new fixture every time. A test that
  // reuses it for a second phase has to clear it.
  List<std::string> heard;
};

TEST_F(EntityLifeTest, AKillIsAnnouncedAndCountedOnce) {
  const Handle<Entity> killer = SpawnEntity("test_hut", {5, 0, 0}, 0);
  const Handle<Entity> victim = SpawnEntity("test_sentry", {}, 1);
  const std::string id = victim->id();
  WatchDeath(*victim);

  // The hits add up to 120. Whatever lands after the hit points have run out must neither repeat a
  // word nor count a second kill.
  Hit(victim, 30, killer);
  EXPECT_EQ(victim->lastHitBy(), killer);
  Hit(victim, 80, killer);
  Hit(victim, 10, killer);
  EXPECT_THAT(heard, ElementsAre("zero", "will", "death"));
  EXPECT_EQ(victim->entityState(), "Death");
  EXPECT_FALSE(victim->entityCollider()->enabled());
  EXPECT_EQ(FindEntity(id), victim) << "it stays until its death has played";

  // The second call must change nothing, so the two closing words appear once each. The frames in
  // between let the removal finish before the registry is asked.
  victim->Disappear();
  victim->Disappear();
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("zero", "will", "death", "disappearing", "disappeared"));
  EXPECT_FALSE(FindEntity(id));
  ASSERT_TRUE(victim) << "pooled, not destroyed";
  EXPECT_FALSE(victim->object()->activeSelf());
  // The killer is on team 0 and the victim on team 1, so the one death shows up as a player's
  // kill, an enemy's death and a daily defeat.
  EXPECT_EQ(StageDataManager::Instance()->PlayerKillCount().Get("test_sentry"), 1);
  EXPECT_EQ(StageDataManager::Instance()->EnemyDeathCount().Get("test_sentry"), 1);
  EXPECT_EQ(PlayerSaveManager::Instance()->DailyEnemyDefeated(), 1);
}

TEST_F(EntityLifeTest, DeathsAreCountedForTheThreeSidesAndKillsForTheTwoThatFight) {
  // Team 3 has no row in either table, so the stranger's death is recorded nowhere. The neutral's
  // kill is not recorded either, as the kill table has rows for teams 0 and 1 only.
  const Handle<Entity> neutral = SpawnEntity("test_sentry", {}, 2), stranger = SpawnEntity("test_sentry", {}, 3);
  Hit(stranger, 500, neutral);
  Hit(neutral, 500, SpawnEntity("test_sentry", {}, 1));
  for (const Handle<Entity>& dead : {neutral, stranger}) dead->Disappear();
  RunFrames();
  // Reduces each team's counts to the number for this one row. The keys are kept, so an extra team
  // in a table fails the comparison even when its count is 0.
  const auto rows = [](const Map<int, StageData::EntityCounts>& table) {
    Map<int, int> counts;
    for (const auto& [team, byRow] : table) counts[team] = byRow.Get("test_sentry");
    return counts;
  };
  // The neutral's death gives team 2 its 1, and that same death gives team 1 its only kill in the
  // line below.
  EXPECT_EQ(rows(StageDataManager::Instance()->DeathCountTable()), (Map<int, int>{{0, 0}, {1, 0}, {2, 1}}));
  EXPECT_EQ(rows(StageDataManager::Instance()->KillCountTable()), (Map<int, int>{{0, 0}, {1, 1}}));
  EXPECT_EQ(PlayerSaveManager::Instance()->DailyEnemyDefeated(), 0);
}

TEST_F(EntityLifeTest, DirectRemovalIsNoDeathAndFadesBeforePooling) {
  const Handle<Entity> rock = SpawnEntity("test_rock");
  WatchDeath(*rock);
  rock->DisappearDirectly(false);
  // All four words are heard without running a frame, and "death" is missing. Listeners that must
  // react to every departure therefore cannot rely on the death event.
  EXPECT_THAT(heard, ElementsAre("zero", "will", "disappearing", "disappeared"));
  EXPECT_THAT(StageDataManager::Instance()->DeathCountTable().At(2), IsEmpty());

  // The rock is still fading and its object is not free yet, so this spawn has to get a different
  // one. After the advance the object is inactive and the next spawn receives it.
  EXPECT_NE(SpawnEntity("test_rock"), rock);
  Advance(1.2);
  EXPECT_FALSE(rock->object()->activeSelf());
  EXPECT_EQ(SpawnEntity("test_rock"), rock);
}

TEST_F(EntityLifeTest, APooledObjectKeepsNoTraceOfItsFormerLife) {
  const Handle<Entity> first = SpawnEntity("test_hut");
  const std::string fresh = RecordsOf(*first);
  // Holds on to the record itself, because the object gets another one when it is reused. Line by
  // line comparison with the old text later shows whether the new life wrote into it.
  const Ref<EntityData> oldRecord = first->objectData;
  const EntityRef reference(first);
  WatchDeath(*first);
  // Each change touches a different piece of state: team, state, selection, record fields, scale,
  // hit points and flags. One that is not reset on reuse shows up in the comparison with the fresh
  // records.
  first->SetTeam(1);
  first->SetEntityState("Stun");
  first->SetIsSelectable(false);
  first->entityData->corpseId = "77";
  first->overridedMaxHp = 9;
  first->object()->SetLocalScale(Vec3::one * 3);
  Hit(first, 40, SpawnEntity("test_walker", {9, 0, 0}));
  first->hitPoint()->Invincible = true;
  first->attackable()->isAttackable = false;
  // Taken before the removal, which sets the dead flag. That flag is the one difference allowed
  // between this text and the old record afterwards.
  const std::string old = RecordsOf(*first);
  first->DisappearDirectly(false);
  // The reference still resolves after the removal. It lets go only when the object begins another
  // life, as checked below.
  EXPECT_EQ(reference.entity(), first);
  // The removal itself has just added words, and only those from the second life matter from here
  // on.
  heard.clear();

  const Handle<Entity> second = SpawnEntity("test_hut");
  // The remaining checks mean something only if the very same object came back, hence the
  // assertion.
  ASSERT_EQ(second, first);
  EXPECT_EQ(RecordsOf(*second), fresh);
  EXPECT_EQ(ToJson(oldRecord->componentData), Replace(old, "\"isDead\":false", "\"isDead\":true"));
  EXPECT_EQ(second->maxHp(), 100);
  EXPECT_TRUE(second->entityCollider()->enabled());
  EXPECT_FALSE(reference.entity());

  // References do follow a morph, but this one was made for the former life and must stay empty.
  // The morph also must not reach the listeners of that life.
  second->Morph("test_lodge", false);
  EXPECT_FALSE(reference.entity()) << "a stranger's morph is not followed";
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(EntityLifeTest, AMorphKeepsIdPlaceShareAndReferences) {
  // The first takes the very object that the hut gives back; the second another.
  for (const auto& [row, hp] : Map<std::string, float>{{"test_lodge", 150}, {"test_walker", 30}}) {
    const Handle<Entity> hut = SpawnEntity("test_hut", {3, 0, 4}, 1);
    const std::string id = hut->id();
    const EntityRef reference(hut);
    // A hut has 100 hit points, so 70 damage leaves 30 percent. The expected 150 and 30 are that
    // share of 500 and 100.
    Hit(hut, 70);

    hut->Morph(row, true);
    // The result is found by id because the old handle may point to an object that no longer
    // carries this entity.
    const Handle<Entity> result = FindEntity(id);
    ASSERT_TRUE(result) << row;
    EXPECT_EQ(result->entityConfigId(), row);
    EXPECT_FLOAT_EQ(result->hitPoint()->value(), hp);
    EXPECT_EQ(result->team(), 1);
    EXPECT_THAT(result->object()->position(), IsNear({3, 0, 4}));
    EXPECT_EQ(reference.entity(), result);
    EXPECT_THAT(EntitiesOfRow("test_hut"), IsEmpty());
    // The hut row disappears from the registry without an entry among the deaths, so a morph must
    // not pass through the counting of a kill.
    EXPECT_THAT(StageDataManager::Instance()->EnemyDeathCount(), IsEmpty());

    // Giving up the id cuts both ways of finding the entity: the lookup by the old id and the
    // reference that had followed the morph.
    result->MorphGetNewId();
    EXPECT_FALSE(FindEntity(id));
    EXPECT_FALSE(reference.entity());
  }
}

TEST_F(EntityLifeTest, ARevivableEntityStaysRegisteredAndComesBack) {
  const Handle<Entity> killer = SpawnEntity("test_walker", {9, 0, 0}, 1);
  const Handle<Entity> hut = SpawnEntity("test_hut", {}, 0);
  const Handle<Entity> corpse = SpawnEntity("test_rock");
  // Has to be set before the kill, as it decides whether the entity stays registered or is given
  // back to the pool.
  hut->SetCanBeRevived(true);
  hut->entityData->corpseId = corpse->id();
  Hit(hut, 500, killer);
  EXPECT_EQ(FindEntity(hut->id()), hut);
  EXPECT_FALSE(hut->object()->activeSelf());
  // The dead hut keeps its object, inactive, so a spawn of the same row must not take it.
  EXPECT_NE(SpawnEntity("test_hut"), hut);

  hut->Revive(25);
  EXPECT_TRUE(hut->object()->activeSelf());
  EXPECT_FALSE(hut->isDead());
  EXPECT_EQ(hut->hitPoint()->value(), 25);
  // Reviving the hut also does away with the entity that its record names as corpse.
  EXPECT_TRUE(corpse->isDead());
  // One is the revived hut, the other was spawned above while it lay dead.
  EXPECT_EQ(EntitiesOfRow("test_hut").count(), 2);

  // This death has no attacker. The player's deaths rise to 2, while the enemy's kills stay at 1.
  hut->KillIt();
  EXPECT_EQ(StageDataManager::Instance()->PlayerDeathCount().Get("test_hut"), 2);
  EXPECT_EQ(StageDataManager::Instance()->EnemyKillCount().Get("test_hut"), 1)
      << "the old killer is not credited again";
}

TEST_F(EntityLifeTest, SubEntitiesFollowTheirParentAndLeaveWithIt) {
  const Handle<Entity> mill = SpawnEntity("test_mill", {4, 0, 0}, 1);
  ASSERT_EQ(mill->SubEntities().count(), 1) << "a row that names itself is skipped";
  const Handle<Entity> vane = mill->SubEntities()[0];
  RunFrames();
  EXPECT_EQ(vane->team(), 1);
  // The vane sits 3 above the mill, so its place is the mill's {4, 0, 0} with that height added.
  EXPECT_THAT(vane->object()->position(), IsNear({4, 3, 0}));

  WatchDeath(*vane);
  mill->KillIt();
  EXPECT_TRUE(heard.Contains("death"));
  // Empty straight after the kill, with no frame run: the parent and its sub entity are both
  // unregistered at once.
  EXPECT_THAT(EntityManager::Instance()->GetAllEntities(), IsEmpty());
}

TEST_F(EntityLifeTest, OnlyThePlayersEntitiesKeepDamageRecords) {
  for (const int team : {0, 1}) {
    const Handle<Entity> hut = SpawnEntity("test_hut", {}, team);
    hut->hitPoint()->Add(20, "x");
    hut->hitPoint()->Subtract(5, "x");
    // Adding 20 and subtracting 5 gives 15 for team 0. In the second round the total must still be
    // 15, since a record for team 1 would raise it to 30.
    EXPECT_EQ(StageDataManager::Instance()->DamageRecords().Get("x"), 15);
    EXPECT_EQ(hut->lastDamageReceivedTime() >= 0, team == 0);
    hut->DisappearDirectly(false);
  }
}

TEST_F(EntityLifeTest, LayersFollowKindAndTeam) {
  const struct {
    const char* row;
    int team;
    const char* layer;
  } cases[] = {{"test_hut", 0, "Facility"},
               {"test_hut", 1, "EnemyFacility"},
               {"test_walker", 0, "Unit"},
               {"test_walker", 2, "EnemyUnit"},
               {"test_rock", 0, "Resource"}};
  for (const auto& [row, team, layer] : cases) {
    const Handle<Entity> entity = SpawnEntity(row);
    // The team is set after the spawn, so the layer has to be worked out again on a change of
    // team. Team 2 shares the enemy layers.
    entity->SetTeam(team);
    EXPECT_EQ(Layers::NameOf(entity->entityCollider()->layer()), layer) << row << team;
  }
}

TEST_F(EntityLifeTest, AComponentLookedForInVainIsFoundOnceAddedAndMissedOnceRemoved) {
  const Handle<Entity> rock = SpawnEntity("test_rock");
  // The failed lookup must not be remembered as a lasting answer, nor may the found component be
  // returned once it is destroyed.
  EXPECT_FALSE(rock->effectHandler());
  const Handle<StatusEffectHandler> added = rock->object()->AddComponent<StatusEffectHandler>();
  EXPECT_EQ(rock->effectHandler(), added);
  DestroyNow(added);
  EXPECT_FALSE(rock->effectHandler());
  const Handle<StatusEffectHandler> again = rock->object()->AddComponent<StatusEffectHandler>();
  EXPECT_EQ(rock->effectHandler(), again);
}

TEST_F(EntityLifeTest, StateLivesInTheMachineOrElseInTheRecord) {
  for (const char* row : {"test_hut", "test_sentry"}) {
    const Handle<Entity> entity = SpawnEntity(row);
    EXPECT_EQ(entity->entityState(), "Idle");
    // Both rows write to the same list, so the first row's change would otherwise count against
    // the second.
    heard.clear();
    entity->EntityStateChanged.Add(
        this, [this](const EntityStateChangedEventArgs& change) { heard.Add(*change.from + ">" + change.to); });
    entity->SetEntityState("Stun");
    EXPECT_THAT(heard, ElementsAre("Idle>Stun")) << row;
    EXPECT_EQ(entity->entityState(), "Stun");
    EXPECT_EQ(entity->entityData->entityState, "Stun");
  }
}

TEST_F(EntityLifeTest, TheStateDecidesWhichCommandsPass) {
  // Sets the type on any kind of arguments and returns them as the base type, so that one table
  // can hold them all.
  const auto command = []<class T>(Ref<T> args, UnitCommandType type) -> Ref<UnitCommandArgs> {
    args->commandType = type;
    return args;
  };
  const auto move = command(MakeRef<UnitCommandArgs>(), UnitCommandType::Move);
  const auto pack = command(MakeRef<UnitInstantCommandArgs>(), UnitCommandType::TransformToCar);
  const auto popup = command(MakeRef<UnitTargetingCommandArgs>(), UnitCommandType::ShowFacilityPopup);
  const struct {
    const char* state;
    Ref<UnitCommandArgs> args;
    bool accepted;
  } cases[] = {{"Idle", nullptr, true},        {"Idle", move, true},          {"Idle", popup, false},
               {"Stun", nullptr, false},       {"Stun", move, false},         {"Stun", pack, true},
               {"BaseUpgrading", pack, false}, {"BaseUpgrading", popup, true}};
  const Handle<Entity> hut = SpawnEntity("test_hut");
  for (const auto& [state, args, accepted] : cases) {
    hut->SetEntityState(state);
    EXPECT_EQ(hut->CanReceiveCommand(args), accepted) << state << ToJson(args);
  }
}

TEST_F(EntityLifeTest, TargetsAndListsLetGoOfTheDead) {
  const Handle<Entity> a = SpawnEntity("test_walker");
  const Handle<Entity> b = SpawnEntity("test_walker");
  ActionTarget target({this, [this] { heard.Add("target"); }});
  target.SetValue(a);
  // The copy takes the target but not the listener, which is why "target" is heard only once
  // below.
  const ActionTarget copy = target;
  EntityListRef list;
  // The listener reports how many members are left. Adding members is silent, so the list speaks
  // only when one drops out.
  list.Init({this, [&] { heard.Add(fmt::format("list:{}", list.Count())); }});
  for (const Handle<Entity>& member : {a, b, a}) list.Add(member);
  EXPECT_TRUE(copy.isValid());

  a->KillIt();
  // The dead walker was added twice to a list of three. Its entries go one at a time, and the
  // listener sees 2 and then 1.
  EXPECT_THAT(heard, ElementsAre("target", "list:2", "list:1"));
  EXPECT_FALSE(target.isValid());
  EXPECT_FALSE(copy.targetPosition().isFinite());
  EXPECT_THAT(list.value(), ElementsAre(b));
}

}  // namespace
}  // namespace tide
