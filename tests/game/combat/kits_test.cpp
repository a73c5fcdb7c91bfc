/*
 * Plays heroes and creatures from the game's own data rows on a loaded stage and checks what their
 * skills, talents and ailments do to hit points, stats and positions. A test spawns units around
 * one fixed point, gives an order or deals a blow, lets game time run until a condition holds or a
 * limit passes, and then compares readings with a baseline taken earlier. Skills go through the
 * command receiver, while effects are looked up by config id in the target's effect handler. Since
 * much of the outcome takes time to arrive, the order of baseline, action and wait matters in
 * nearly every test.
 */
#include "game/combat/active_skill.h"
#include "game/combat/attacker_component.h"
#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/data/combat/status_effect_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/presentation/effects/status_effect_vfx_manager.h"
#include "game/presentation/effects/vfx.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/items/survival_item_manager.h"
#include "game/survival/items/survival_item_storage.h"
#include "game/units/commands/command_receiver.h"
#include "game/units/movement/movement_ai.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {
namespace {

/// The kits of heroes and creatures as the shipped rows give them, on a story stage.
class KitTest : public StageTest {
 protected:
  KitTest() : StageTest("Stage005") {}

  /// A hero of the row at its awakening, at `offset` from the middle of the camp.
  Handle<Unit> Hero(const std::string& rowId, Vec3 offset, int awakening = 0) {
    // The awakening level is written into the save data before the spawn, so the unit is created
    // with it already set. A row that is already owned keeps its entry and has just the level
    // overwritten, which also takes a level left by an earlier call back to the default 0.
    auto& owned = PlayerSaveManager::Instance()->characterData();
    if (!owned.Contains(rowId)) owned[rowId] = PlayerSaveManager::Instance()->CreateDummyCharacterSaveData(rowId);
    owned[rowId]->awakenLevel = awakening;
    const Handle<Unit> hero = SpawnEntity<Unit>(rowId, Here() + offset, 0);
    // Two frames pass before a hero is handed back, whereas Creature returns straight after the
    // spawn; a test that needs a creature to have settled runs the frames itself.
    RunFrames(2);
    return hero;
  }
  Handle<Unit> Creature(const std::string& rowId, Vec3 offset) { return SpawnEntity<Unit>(rowId, Here() + offset, 1); }
  /// A clear spot by the camp, away from what the stage brings.
  Vec3 Here() const { return here_; }

  // Orders the hero's own active skill, with the hero as target when `target` is null. A pass
  // means that the order was accepted, not that the skill has taken effect, so callers wait for
  // the effect afterwards. A failed assertion here leaves this helper but not the calling test.
  void Cast(Handle<Unit> hero, Handle<Entity> target) {
    const Handle<ActiveSkill> skill = hero->survivalActor->activeSkill;
    ASSERT_TRUE(skill && skill->data);
    ASSERT_TRUE(
        hero->commandReceiver->IssueCastSkillCommand(skill->data->config(), target ? target : Handle<Entity>(hero)));
  }

  static bool Bears(Handle<Entity> entity, const std::string& configId) {
    return entity->effectHandler()->statusEffectList.Any(
        [&](const auto& effect) { return effect->statusEffectConfigId() == configId; });
  }
  static float Hp(Handle<Entity> entity) { return entity->hitPoint()->value(); }

 private:
  // Taken once, after the StageTest constructor has run, and held as a plain position, so it stays
  // put when that hero walks off. With no heroes on the stage it falls back to a default Vec3.
  Vec3 here_ = [] {
    const auto& heroes = EntityManager::Instance()->Heroes();
    return heroes.empty() ? Vec3{} : heroes[0]->object()->position();
  }();
};

// Distance over the ground, with height left out: points at {3, 5, 0} and {0, 0, 4} are 5 apart.
float Gap(Handle<Entity> a, Handle<Entity> b) {
  return (a->object()->position() - b->object()->position()).WithY(0).magnitude();
}

TEST_F(KitTest, TheWardensStandTurnsTheCrabsOnHerUntilSheHasTakenItsBlows) {
  const Handle<Unit> scout = Hero("scout", {0, 0, 0});
  const Handle<Unit> warden = Hero("warden", {-3, 0, 0});
  // Each crab starts about 1.6 from the scout (1.4 across, 0.8 along) and about 4.5 from the
  // warden at -3, which makes the scout the nearer prey.
  for (const float z : {-0.8f, 0.8f}) Creature("reef_crab", {1.4f, 0, z});

  // The crabs go for the scout, who stands nearer.
  float scoutHp = Hp(scout);
  ASSERT_TRUE(AdvanceUntil([&] { return Hp(scout) < scoutHp; }, 10));
  Cast(warden, nullptr);
  ASSERT_TRUE(AdvanceUntil([&] { return Bears(warden, "taunt"); }, 3));
  EXPECT_TRUE(Bears(warden, "warden_guard_1"));

  // Once they have turned, they bite no one else.
  Advance(1.5);
  // The baseline is read anew after the pause, because bites on the scout before the crabs turned
  // are allowed. The 2.5 seconds that follow are what the two checks judge.
  scoutHp = Hp(scout);
  const float wardenHp = Hp(warden);
  Advance(2.5);
  EXPECT_EQ(Hp(scout), scoutHp) << "the crabs kept at the scout";
  EXPECT_LT(Hp(warden), wardenHp) << "the crabs left the warden alone";

  // The taunt ends at its twelfth blow, the guard keeps its time, and the stance goes with the guard.
  while (Bears(warden, "taunt")) Hit(warden, 1, scout);
  // These two are checked right after the blow that broke the taunt, with no time run in between,
  // so they show that the taunt's end does not take the stance or the guard with it.
  EXPECT_TRUE(Bears(warden, "warden_skill_1"));
  EXPECT_TRUE(Bears(warden, "warden_guard_1"));
  ASSERT_TRUE(AdvanceUntil([&] { return !Bears(warden, "warden_skill_1"); }, 8));
}

TEST_F(KitTest, TheTidecallersStormThrowsAnEnemyBackAndHoldsItInIce) {
  const Handle<Unit> caller = Hero("tidecaller", {0, 0, 0});
  const Handle<Unit> crab = Creature("reef_crab", {-5, 0, 0});
  RunFrames(2);
  Cast(caller, crab);
  ASSERT_TRUE(AdvanceUntil([&] { return Bears(crab, "tidecaller_skill_1"); }, 4));
  // Measured as soon as the skill's effect shows on the crab, so that the growth of the gap from
  // here on is the throw and not the crab's approach.
  const float struck = Gap(caller, crab);

  // Thrown back first, then frozen where it landed.
  ASSERT_TRUE(AdvanceUntil([&] { return Bears(crab, "tidecaller_freeze_1"); }, 3));
  EXPECT_GT(Gap(caller, crab), struck + 1.5f);
  EXPECT_TRUE(crab->statModifiers->stun);
  const Vec3 held = crab->object()->position();
  Advance(1.2);
  // Compared exactly: 1.2 seconds in the ice must not move the crab at all. `held` serves again
  // below to tell when it walks on.
  EXPECT_EQ(crab->object()->position(), held);

  // The ice lets go, the sequence is over, and the crab comes on again.
  ASSERT_TRUE(AdvanceUntil([&] { return !crab->statModifiers->stun; }, 2));
  EXPECT_FALSE(Bears(crab, "tidecaller_skill_1"));
  EXPECT_TRUE(AdvanceUntil([&] { return crab->object()->position() != held; }, 4));
}

TEST_F(KitTest, TheHerbalistGetsUpOnceFromABlowThatWouldFellHer) {
  const Handle<Unit> herbalist = Hero("herbalist", {0, 0, 0});
  const float full = herbalist->hitPoint()->maxValue();
  // Fifty more than a full bar, so the blow would kill outright. Getting up must restore the full
  // bar and use up the talent, which is why the same blow kills the second time.
  Hit(herbalist, full + 50);
  EXPECT_FALSE(herbalist->isDead());
  EXPECT_EQ(Hp(herbalist), full);
  EXPECT_FALSE(Bears(herbalist, "herbalist_talent_1")) << "used up";
  Hit(herbalist, full + 50);
  EXPECT_TRUE(herbalist->isDead());
}

TEST_F(KitTest, AwakenedThriceTheHerbalistGivesEveryHeroOneSecondWindThatASaveKeeps) {
  const Handle<Unit> scout = Hero("scout", {3, 0, 0});
  // The scout is on the stage before the herbalist arrives, so this also shows that her gift
  // reaches heroes who were there first. The last argument is the awakening level.
  Hero("herbalist", {0, 0, 0}, 3);
  const std::string id = scout->id();
  ASSERT_TRUE(AdvanceUntil([&] { return Bears(scout, "second_wind"); }, 2));

  // A resumed stage keeps the one it gave and gives no other.
  SaveAndResume();
  const Handle<Entity> again = FindEntity(id);
  // Counting to exactly one catches both ways a resume could go wrong: zero if the gift was lost,
  // two if the herbalist handed it out again.
  EXPECT_EQ(again->effectHandler()->statusEffectList.CountIf(
                [](const auto& effect) { return effect->statusEffectConfigId() == "second_wind"; }),
            1);
  Hit(again, again->hitPoint()->maxValue() + 1);
  EXPECT_FALSE(again->isDead());
  // The first deadly blow spent the gift, so one point more than the maximum is now enough to
  // kill.
  Hit(again, again->hitPoint()->maxValue() + 1);
  EXPECT_TRUE(again->isDead());
}

TEST_F(KitTest, TheScoutsHoundComesAtHerWhistleFollowsHerAndGoesWhenItsTimeIsUp) {
  const Handle<Unit> scout = Hero("scout", {0, 0, 0});
  Cast(scout, nullptr);
  ASSERT_TRUE(AdvanceUntil([] { return EntitiesOfRow("hound").count() == 1; }, 3));
  const Handle<Entity> hound = EntitiesOfRow("hound")[0];
  EXPECT_EQ(hound->team(), scout->team());
  EXPECT_LT(Gap(hound, scout), 3);

  // It keeps up with her as she walks off.
  const Vec3 start = hound->object()->position();
  Advance(1);
  // The walk is 12 long, so a hound that starts within 3 of the scout has to cover more than 8 to
  // stay with her. The two checks below want both: that it moved far, and that it ended up near.
  scout->commandReceiver->IssueMoveCommand(Here() + Vec3{-12, 0, 0});
  Advance(6);
  EXPECT_GT(Distance(hound->object()->position(), start), 8) << "the hound stayed behind";
  EXPECT_LT(Gap(scout, hound), 6);

  // Left alone a while, it heals.
  Hit(hound, 30);
  const float bitten = Hp(hound);
  EXPECT_TRUE(AdvanceUntil([&] { return Hp(hound) > bitten; }, 8));
  // The hound may be gone altogether or still there but dead, and either counts as leaving. The
  // handle is tested first so that an empty one is not followed.
  EXPECT_TRUE(AdvanceUntil([&] { return !hound || hound->isDead(); }, 20)) << "the hound outstayed its time";
  EXPECT_TRUE(EntitiesOfRow("hound").All([](Handle<Entity> left) { return left->isDead(); }));
}

TEST_F(KitTest, TheCaptainsRallyLiftsOnlyTheHeroesNearHim) {
  const Handle<Unit> captain = Hero("captain", {0, 0, 0});
  const Handle<Unit> near = Hero("scout", {3, 0, 0});
  const Handle<Unit> far = Hero("woodcutter", {-18, 0, 0});
  // The effect itself is held, not just its id, because the test reads from it whom the rally
  // currently affects.
  const Ref<StatusEffect> rally = captain->effectHandler()->statusEffectList.Find(
      [](const auto& effect) { return effect->statusEffectConfigId() == "captain_talent_1"; });
  ASSERT_TRUE(rally);
  ASSERT_TRUE(AdvanceUntil([&] { return rally->affectingEntities().Contains(near); }, 2));
  EXPECT_FALSE(rally->affectingEntities().Contains(far));
  EXPECT_FALSE(rally->affectingEntities().Contains(captain)) << "not himself";

  // It goes as the hero walks out of reach, and comes back as it walks in.
  const auto lift = [&]() -> float { return near->statModifiers->damageMultipliers; };
  // This reading already includes the rally. The checks that follow are therefore relative: 0.08
  // lower out of reach, and exactly this value again on return.
  const float rallied = lift();
  // From 3 the scout heads for -16, on the far side of the captain at 0, so on a straight walk she
  // passes him before she leaves his reach; the six seconds cover both parts.
  near->commandReceiver->IssueMoveCommand(Here() + Vec3{-16, 0, 0});
  EXPECT_TRUE(AdvanceUntil([&] { return lift() < rallied; }, 6));
  EXPECT_NEAR(lift(), rallied - 0.08f, 0.001f);
  near->commandReceiver->IssueMoveCommand(Here() + Vec3{2, 0, 0});
  EXPECT_TRUE(AdvanceUntil([&] { return lift() == rallied; }, 6));
}

TEST_F(KitTest, TheTidecallerStrikesHarderFromNightfallUntilDawn) {
  const Handle<Unit> caller = Hero("tidecaller", {0, 0, 0});
  const auto lift = [&]() -> float { return caller->statModifiers->damageMultipliers; };
  Advance(0.5);
  // The talent is borne by day as well; what changes with the hour is its bonus. The daytime
  // reading is therefore taken with the effect already in place.
  EXPECT_TRUE(Bears(caller, "tidecaller_talent_1"));
  const float byDay = lift();
  SurvivalTimeManager::Instance()->SetDayTime(1175);
  EXPECT_TRUE(AdvanceUntil([&] { return lift() > byDay; }, 2)) << "at nightfall";
  // The bonus is added to the multiplier, not multiplied into it: from 1 by day it would go to
  // 1.15.
  EXPECT_NEAR(lift(), byDay + 0.15f, 0.001f);
  SurvivalTimeManager::Instance()->SetDayTime(335);
  EXPECT_TRUE(AdvanceUntil([&] { return lift() == byDay; }, 2)) << "at dawn";
}

TEST_F(KitTest, WeaponBuffsChangeWhatEachBlowDeals) {
  const Handle<Unit> woodcutter = Hero("woodcutter", {0, 0, 0});
  const Handle<Unit> captain = Hero("captain", {-4, 0, 0});
  const Handle<Unit> golem = Creature("golem", {0, 0, 1.5f});
  // The golem needs hit points enough to outlast the blows measured below, since each reading
  // waits for a new blow to land on it.
  golem->hitPoint()->SetMaxValue(100000);
  Hit(golem, -100000);
  List<float> blows;
  // Sums the ordinary and the bonus damage of a blow, so that a buff shows whichever of the two it
  // raises.
  woodcutter->activeWeapon()->DamageDealt.Add(this, [&](AttackerComponent&, const DamageEventArgs& hit) {
    blows.Add(hit.damageInfo.damage + hit.damageInfo.bonusDamage);
  });
  // Empties the list first, so a blow struck before the latest change of buffs cannot be taken for
  // the next one. If six seconds bring no blow the expectation fails and 0 is returned, which
  // keeps the empty list from being indexed.
  const auto nextBlow = [&] {
    blows.clear();
    EXPECT_TRUE(AdvanceUntil([&] { return !blows.empty(); }, 6));
    return blows.empty() ? 0.0f : blows[0];
  };

  EXPECT_EQ(woodcutter->activeWeapon()->bonusDamage, 3) << "a keen edge";
  const float keen = nextBlow();
  // Taking the talent away gives the plain blow, which is both the proof that the edge counted and
  // the base for the captain's 40% below.
  woodcutter->effectHandler()->RemoveStatusByConfigId("woodcutter_talent_1");
  const float plain = nextBlow();
  EXPECT_LT(plain, keen);

  // The captain's call adds 40% to each blow of every weapon it reaches.
  Cast(captain, nullptr);
  ASSERT_TRUE(AdvanceUntil([&] { return Bears(woodcutter, "captain_skill_1"); }, 4));
  // With a plain blow of 20 the call should give 28, and anything from 27 to 29 passes.
  EXPECT_NEAR(nextBlow(), plain * 1.4f, 1);
}

TEST_F(KitTest, HalfOfTheWardensBlowsCostHerWeaponNoWear) {
  const Handle<Unit> warden = Hero("warden", {0, 0, 0});
  // The golem strikes back, and she has to stay up through two rounds that may last up to 120
  // seconds each.
  warden->statModifiers->invincible.AddBuff();
  const Handle<Unit> golem = Creature("golem", {0, 0, 1.5f});
  golem->hitPoint()->SetMaxValue(100000);
  Hit(golem, -100000);
  const Ref<SurvivalWeaponData> sword = SurvivalItemManager::Instance()->CreateItem<SurvivalWeaponData>("sword");
  SurvivalItemStorage::Of(warden)->AddItem(sword);
  // Using the sword from her storage is what equips it, so it has to be added first. The assertion
  // then makes sure that the durability read later belongs to the weapon in her hand.
  warden->survivalActor->UseItem(sword);
  ASSERT_EQ(warden->survivalActor->equippedWeapon(), sword);
  // Returns how much durability the sword loses over at least `count` blows, counted by a listener
  // on the active weapon.
  const auto wearOfBlows = [&](int count) {
    int blows = 0;
    warden->activeWeapon()->DamageDealt.Add(this, [&](AttackerComponent&, const DamageEventArgs&) { ++blows; });
    const float fresh = sword->durability();
    EXPECT_TRUE(AdvanceUntil([&] { return blows >= count; }, 120));
    // The listener refers to the local counter, so it has to go before the lambda returns;
    // otherwise the next round's blows would write to a variable that no longer exists.
    warden->activeWeapon()->DamageDealt.RemoveAll(this);
    return fresh - sword->durability();
  };

  const float spared = wearOfBlows(24);
  warden->effectHandler()->RemoveStatusByConfigId("warden_talent_1");
  const float plain = wearOfBlows(24);
  EXPECT_GT(spared, 0);
  // If 24 plain blows cost 24 durability, sparing half costs 12, and anything below 18 passes. The
  // check above it rejects the opposite case, in which no blow costs anything.
  EXPECT_LT(spared, plain * 0.75f) << "no blow was spared";
}

TEST_F(KitTest, TheCampAndItsTowersMendWhenLeftInPeaceButCreaturesDoNot) {
  const Handle<Entity> base = EntityManager::Instance()->BaseStation();
  const Handle<Entity> tower = SpawnEntity("bolt_tower", Here() + Vec3{-6, 0, 6}, 0);
  const Handle<Unit> wolf = Creature("wolf", {14, 0, 0});
  // The loss of 20 leaves room to mend: five seconds of recovery fit under the maximum as long as
  // the rate is no more than 4 a second.
  for (const Handle<Entity>& hurt : {base, tower, Handle<Entity>(wolf)}) Hit(hurt, 20);
  const List<float> wounded{Hp(base), Hp(tower), Hp(wolf)};
  Advance(4);
  EXPECT_EQ(Hp(base), wounded[0]) << "it mends only once left alone for five seconds";
  Advance(6);
  const float perSecond = GameConfigManager::Instance()->generalConfig()->autoHpRecovery;
  // Ten seconds have passed since the blow and the first five bring nothing, which leaves five of
  // recovery. One second's worth either way is allowed for where the ticks fall.
  EXPECT_NEAR(Hp(base), wounded[0] + 5 * perSecond, perSecond);
  EXPECT_NEAR(Hp(tower), wounded[1] + 5 * perSecond, perSecond);
  EXPECT_EQ(Hp(wolf), wounded[2]);
}

TEST_F(KitTest, AnEffectThatEndsAsItBeginsShowsItsVisualAsItEnds) {
  // What an effect shows at its start is taken down as it ends: on an effect that ends at once it would never be seen.
  List<std::string> unseen;
  for (const StatusEffectVFXAction& action : StatusEffectVFXManager::Instance()->statusEffectVFXActions) {
    const Ref<StatusEffectConfig> row = GameConfigManager::Instance()->statusEffectConfig[action.statusEffectId];
    ASSERT_TRUE(row) << action.statusEffectId;
    // Offending ids are gathered instead of failing at the first, so that one run names them all.
    if (action.onEnterVFX && row->duration == 0) unseen.Add(action.statusEffectId);
  }
  EXPECT_THAT(unseen, testing::IsEmpty());

  // A knock, over as it lands, splashes.
  const Handle<Unit> wolf = Creature("wolf", {6, 0, 0});
  const auto splashing = [] {
    return FindComponents<VFX>().Any([](const Handle<VFX>& vfx) {
      return vfx->running() && vfx->object()->name().find("Splash") != std::string::npos;
    });
  };
  // Without this check a splash already running from something else would let the last expectation
  // pass.
  ASSERT_FALSE(splashing());
  wolf->effectHandler()->AddStatus(MakeRef<StatusEffect>("knockback", wolf));
  RunFrames(3);
  EXPECT_TRUE(splashing());
}

TEST_F(KitTest, CreaturesLeaveTheirAilmentsOnTheHeroesTheyStrike) {
  const Handle<Unit> hero = Hero("warden", {0, 0, 0});
  hero->hitPoint()->SetMaxValue(100000);
  for (const auto& [row, ailment] : List<std::pair<std::string, std::string>>{
           {"toad", "poison"}, {"bogling_hunter", "weaken"}, {"golem", "golem_aftershock"}}) {
    SCOPED_TRACE(row);
    // Refilled for each creature, so that the wounds of one round do not weigh on the next.
    hero->hitPoint()->Reset();
    const Handle<Unit> creature = Creature(row, {0, 0, 4});
    // The warden fights back, and the creature has to live long enough to pass on its ailment.
    creature->hitPoint()->Invincible = true;
    creature->commandReceiver->IssueAttackCommand(hero);
    EXPECT_TRUE(AdvanceUntil([&] { return Bears(hero, ailment); }, 15));
    creature->DisappearDirectly(false);
    Advance(1);
  }
}

TEST_F(KitTest, TheTidemawChillsWhoeverStandsAtItsJawsAndCallsCrabsOnWhoeverKeepsAway) {
  const Handle<Unit> hero = Hero("woodcutter", {0, 0, 0});
  hero->hitPoint()->SetMaxValue(100000);
  hero->hitPoint()->Reset();
  // Read before the tidemaw arrives, so it is the unchilled speed: from 1, the chill would bring
  // it to 0.65.
  const float speed = hero->statModifiers->movementSpeedMultiplier;
  const Handle<Unit> tidemaw = Creature("tidemaw", {0, 0, 2.5f});
  tidemaw->hitPoint()->Invincible = true;
  // The order to attack keeps the hero at the jaws, which is the condition both for the chill and
  // for no crab being called.
  hero->commandReceiver->IssueAttackCommand(tidemaw);
  ASSERT_TRUE(AdvanceUntil([&] { return Bears(hero, "chill"); }, 10)) << "the jaws never closed on a hero at them";
  EXPECT_NEAR(hero->statModifiers->movementSpeedMultiplier, speed - 0.35f, 0.001f);
  EXPECT_TRUE(EntitiesOfRow("crab").empty()) << "it glared at a hero at its jaws";

  // Out of its reach the cold lets go, and its eye calls a crab.
  hero->commandReceiver->IssueMoveCommand(Here() + Vec3{0, 0, -5});
  // The retreat ends about 7.5 from where the tidemaw was spawned, at z = 2.5.
  EXPECT_TRUE(AdvanceUntil([&] { return !Bears(hero, "chill"); }, 6));
  EXPECT_NEAR(hero->statModifiers->movementSpeedMultiplier, speed, 0.001f);
  EXPECT_TRUE(AdvanceUntil([] { return !EntitiesOfRow("crab").empty(); }, 15)) << "no crab came";
}

TEST_F(KitTest, TheTidemawsRisingRousesTheCreaturesAlreadyAboutUntilItFalls) {
  const Handle<Unit> hero = Hero("woodcutter", {0, 0, 0});
  const Handle<Unit> early = Creature("reef_crab", {14, 0, 0});
  RunFrames(2);
  const auto lift = [](Handle<Unit> unit) -> float { return unit->statModifiers->damageMultipliers; };
  const float calm = lift(early);
  const float heroLift = lift(hero);
  const Handle<Unit> tidemaw = Creature("tidemaw", {-14, 0, 0});
  RunFrames(2);
  const Ref<StatusEffect> roar = tidemaw->effectHandler()->statusEffectList.Find(
      [](const auto& effect) { return effect->statusEffectConfigId() == "tidemaw_roar"; });
  ASSERT_TRUE(roar);
  // The roar multiplies what is there, so 1 becomes 1.2, and it carries across the 28 between the
  // two spawn points.
  EXPECT_NEAR(lift(early), calm * 1.2f, 0.001f) << "far off, but on the island";
  EXPECT_EQ(lift(hero), heroLift) << "not the squad";
  const Handle<Unit> late = Creature("reef_crab", {14, 0, 2});
  RunFrames(2);
  // Spawned while the tidemaw is alive and roaring, this crab still keeps the calm value: the roar
  // picks its creatures when it begins.
  EXPECT_EQ(lift(late), calm) << "only those already about";

  tidemaw->KillIt();
  RunFrames(2);
  EXPECT_EQ(lift(early), calm);
}

TEST_F(KitTest, AnEmberMiteStingsOnceAndBurnsOut) {
  const Handle<Unit> hero = Hero("warden", {0, 0, 0});
  const Handle<Unit> mite = Creature("ember_mite", {0, 0, 4});
  const float full = Hp(hero);
  mite->commandReceiver->IssueAttackCommand(hero);
  // The handle may already be empty when the mite is gone, so it is tested before the mite is
  // asked whether it is dead.
  ASSERT_TRUE(AdvanceUntil([&] { return !mite || mite->isDead(); }, 10));
  EXPECT_LT(Hp(hero), full);
}

TEST_F(KitTest, NightWolvesQuickenOnlyInTheDeadOfNight) {
  const Handle<Unit> wolf = Creature("night_wolf", {0, 0, 8});
  // Half a second gives a frenzy that wrongly came by day the time to show.
  Advance(0.5);
  EXPECT_FALSE(Bears(wolf, "night_wolf_frenzy"));
  SurvivalTimeManager::Instance()->SetDayTime(1325);
  EXPECT_TRUE(AdvanceUntil([&] { return Bears(wolf, "night_wolf_frenzy"); }, 2));
  SurvivalTimeManager::Instance()->SetDayTime(335);
  EXPECT_TRUE(AdvanceUntil([&] { return !Bears(wolf, "night_wolf_frenzy"); }, 2));
}

TEST_F(KitTest, EachPartOfATwoSidedTalentIsInForce) {
  using Stats = EntityStatModifierCollection;
  // Every condition joins its parts with &&, where the talent has more than one to check, so a
  // talent with just one side in force fails and the row's name is printed.
  const List<std::pair<std::string, std::function<bool(Stats&)>>> talents = {
      {"warden", [](Stats& stats) -> bool { return stats.unaffectedByWeaponMovementSpeedModifier; }},
      {"fisher", [](Stats& stats) { return stats.unaffectedByTemperature && stats.movementSpeedMultiplier > 1; }},
      {"miner", [](Stats& stats) { return stats.noHunger && stats.specificArmorDamageMultiplierLookup["large"] > 1; }},
      {"scout", [](Stats& stats) { return stats.noVisionPenalty && stats.visionMultiplier > 1; }},
      {"tinker",
       [](Stats& stats) {
         // The signs differ here: the setup discount is in force below zero, while the durability
         // multiplier is in force above 1.
         return stats.noDurabilityConsumption && stats.deployableSetupTimeDiscount < 0 &&
                stats.deployableDurabilityMultipliers > 1;
       }},
  };
  float x = 0;
  for (const auto& [row, inForce] : talents) {
    const Handle<Unit> hero = Hero(row, {x += 2, 0, 0});
    EXPECT_TRUE(inForce(*hero->statModifiers)) << row;
  }
}

TEST_F(KitTest, AStruckBoarBoltsAndABadlyHurtOneLimps) {
  const Handle<Unit> boar = Creature("boar", {0, 0, 8});
  const auto speed = [&]() -> float { return boar->statModifiers->movementSpeedMultiplier; };
  const float calm = speed();
  Hit(boar, 5);
  EXPECT_GT(speed(), calm);
  const float bolting = speed();
  // Brings the boar down to a fifth of its maximum: with 95 left of 100 the blow is 75 and leaves
  // 20. The blow of 1 after it then strikes a boar that is already badly hurt.
  Hit(boar, Hp(boar) - boar->hitPoint()->maxValue() * 0.2f);
  Hit(boar, 1);
  // Compared with the bolting speed rather than the calm one, so the check is that the haste of
  // the first blow has given way.
  EXPECT_LT(speed(), bolting);
}

}  // namespace
}  // namespace tide
