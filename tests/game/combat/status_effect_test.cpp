/*
 * Checks the status effect rules with small rows made for testing: how effects are accepted,
 * stacked, timed, saved, shared and ended. Effects are given through a target's handler, and their
 * result is read from the stats of the unit, its active weapon or the whole stage. One large table
 * covers the kinds that last for a while, and separate tests cover conditions, auras, sequences,
 * stuns and one-time work. The fixture supplies one unit for each test; a save and resume means
 * that entities must be looked up again by id, because older handles belong to the stage before
 * it.
 */
#include "game/combat/status_effects/status_effect.h"

#include "game/combat/attackable_component.h"
#include "game/combat/attacker_component.h"
#include "game/combat/status_effects/status_effect_actions.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/combat/weapon_stat_modifier_collection.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/crafting_config.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/day_time_mode.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/entity/hit_point.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Stats = EntityStatModifierCollection;
using StageStats = StageStatModifierCollection;
using WeaponStats = WeaponStatModifierCollection;

float Speed(Handle<Entity> entity) { return entity->statModifiers->movementSpeedMultiplier; }
float Hp(Handle<Entity> entity) { return entity->hitPoint()->value(); }

// Ids come in the order of the handler's list, so the checks with ElementsAre fix the order as
// well as the contents.
List<std::string> EffectsOn(Handle<Entity> entity) {
  return entity->effectHandler()->statusEffectList.Select(
      [](const auto& effect) { return effect->statusEffectConfigId(); });
}

// Returns whether the handler accepted the effect. With no source given the target counts as its
// own source, so an effect with a truly null source has to be built by hand.
bool Give(Handle<Entity> target, const std::string& id, Handle<Entity> source = nullptr) {
  return target->effectHandler()->AddStatus(MakeRef<StatusEffect>(id, source ? source : target));
}

// Raises the change of phase directly, without touching the clock, so effects that listen for it
// react at once and no game time passes.
void AnnouncePhase(const std::string& name, bool isNight) {
  const auto mode = MakeRef<DayTimeMode>();
  mode->name = name;
  mode->isNight = isNight;
  SurvivalTimeManager::Instance()->ModeChanged.Invoke(*SurvivalTimeManager::Instance(), {.mode = mode});
}

class StatusEffects : public StageTest {
 protected:
  Handle<Unit> SpawnUnit(Vec3 position = {}, int team = 1) { return SpawnEntity<Unit>("test_caster", position, team); }

  /// `unit` is found again afterwards.
  void Resume() {
    // The id is read before the save, since the handle held until then is not relied on
    // afterwards.
    const std::string id = unit->id();
    SaveAndResume();
    unit = FindEntity(id).As<Unit>();
  }

  // Made when the fixture is built, after the stage itself, and placed at the default position on
  // team 1. Distances in the tests below are measured from it.
  Handle<Unit> unit = SpawnUnit();
};

// The stat is a template argument, so each reading becomes a plain function that fits the pointer
// in LastingCase.
template <auto Stat>
float OfUnit(Unit& unit) {
  return (*unit.statModifiers).*Stat;
}

// Looks up the active weapon at each call, so after a switch of weapons it reads the stats of the
// new one.
template <auto Stat>
float OfWeapon(Unit& unit) {
  return (*unit.activeWeapon()->statModifiers).*Stat;
}

// The unit is ignored; the parameter is there to give all readings the same signature.
template <auto Stat>
float OfStage(Unit&) {
  return StageDataManager::Instance()->statModifiers.*Stat;
}

// One kind of effect and the reading that shows it. `before` is expected both ahead of the effect
// and after its end, `during` while it is in force.
struct LastingCase {
  std::string kind;
  // A plain function pointer, so a lambda in the table may not capture anything and has to find
  // what it reads through its argument or the stage.
  float (*read)(Unit&);
  float before;
  float during;
};

// The kind is also the row's id once "test_" is put in front, so a new entry needs a row of that
// name. Yes-or-no stats are read as 0 and 1. Readings that count or pick entities by row look at
// the whole stage, not at the bearer alone.
const List<LastingCase> kLastingCases = {
    {"Sequence", OfUnit<&Stats::movementSpeedMultiplier>, 1, 1.25f},
    {"Composite", OfUnit<&Stats::movementSpeedMultiplier>, 1, 1.25f},
    {"DayModeBuff", OfUnit<&Stats::movementSpeedMultiplier>, 1, 1.25f},
    {"AddEntityModifier", [](Unit&) { return Speed(StageDriver::EntitiesOfRow("test_recruit")[0]); }, 1, 1.25f},
    {"MainCampCarMovementSpeed", [](Unit&) { return Speed(StageDriver::EntitiesOfRow("test_cart")[0]); }, 1, 1.25f},
    {"SummonMinions", [](Unit&) -> float { return StageDriver::EntitiesOfRow("test_minion").count(); }, 0, 2},
    {"BaseAddon", [](Unit&) -> float { return StageDriver::EntitiesOfRow("test_vane").count(); }, 0, 1},
    {"UnitStateSwitchWeapon", [](Unit& unit) { return unit.activeWeapon()->weaponConfig->range; }, 5, 12},
    {"DrawAggro", OfUnit<&Stats::attackTargetPriorityModifier>, 0, 99999},
    {"Stun", OfUnit<&Stats::stun>, 0, 1},
    {"Freeze", OfUnit<&Stats::stun>, 0, 1},
    {"Invisible", [](Unit& unit) -> float { return unit.attackable()->isTargetable; }, 1, 0},
    {"ActionSpeedBuff", OfWeapon<&WeaponStats::attackCooldownMultiplier>, 1, 1.25f},
    {"WeaponCooldownBuff", OfWeapon<&WeaponStats::attackCooldownMultiplier>, 1, 1.25f},
    {"WeaponBonusDamage", [](Unit& unit) -> float { return unit.activeWeapon()->bonusDamage; }, 0, 2},
    {"WeaponDamageMultiplier", OfWeapon<&WeaponStats::damageMultipliers>, 1, 1.25f},
    {"WeaponDurability", OfUnit<&Stats::weaponDurabilityMultipliers>, 1, 1.25f},
    {"WeaponEffectRadiusModifier", OfWeapon<&WeaponStats::effectRadiusModifier>, 0, 0.25f},
    {"WeaponDefenseMultiplier", OfWeapon<&WeaponStats::defenseAdditiveMultiplier>, 0, 0.25f},
    {"WeaponRangeModifier", OfWeapon<&WeaponStats::rangeModifier>, 0, 0.25f},
    {"ExtraDamageToCertainArmor",
     [](Unit& unit) -> float { return unit.statModifiers->specificArmorDamageMultiplierLookup["large"]; }, 1, 1.25f},
    {"UnaffectedByTemperature", OfUnit<&Stats::unaffectedByTemperature>, 0, 1},
    {"NoHunger", OfUnit<&Stats::noHunger>, 0, 1},
    {"NoDurabilityConsumption", OfUnit<&Stats::noDurabilityConsumption>, 0, 1},
    {"Invincible", [](Unit& unit) -> float { return unit.hitPoint()->Invincible; }, 0, 1},
    {"UnaffectedByMovementSpeedModifier", OfUnit<&Stats::unaffectedByWeaponMovementSpeedModifier>, 0, 1},
    {"VisionPenalty", OfUnit<&Stats::noVisionPenalty>, 0, 1},
    {"HPBuff", [](Unit& unit) { return Hp(&unit); }, 100, 125},
    {"AttackBuff", OfUnit<&Stats::damageMultipliers>, 1, 1.25f},
    {"DefenseBuff", OfUnit<&Stats::defenseDamageAdditiveMultiplier>, 0, 0.25f},
    {"MovementSpeedBuff", OfUnit<&Stats::movementSpeedMultiplier>, 1, 1.25f},
    {"CollectSpeedBuff", OfUnit<&Stats::collectingSpeedMultiplier>, 1, 1.25f},
    {"SightRange", OfUnit<&Stats::visionMultiplier>, 1, 1.25f},
    {"StarveHpMultiplier", OfUnit<&Stats::starveHpReductionMultiplier>, 1, 1.25f},
    {"UpkeepModifier", OfUnit<&Stats::upkeepModifier>, 0, 0.25f},
    {"HPRecoveryMultiplier", OfUnit<&Stats::hpRecoveryMultiplier>, 1, 1.25f},
    {"ReusableItemProbability", OfUnit<&Stats::reusableItemProbability>, 0, 0.25f},
    {"DeployableDurabilityMultiplier", OfUnit<&Stats::deployableDurabilityMultipliers>, 1, 1.25f},
    {"DeployableSetupTime", OfUnit<&Stats::deployableSetupTimeDiscount>, 0, 0.25f},
    {"EvEXP", OfUnit<&Stats::expMultiplier>, 1, 1.25f},
    {"HealingItemBonus", OfUnit<&Stats::healingItemEffectMultiplier>, 1, 1.25f},
    {"IncreaseInventorySlotCapacity", OfUnit<&Stats::inventorySlotCapacity>, 0, 2},
    {"AdReviveHPMultiplier", OfUnit<&Stats::adReviveHpMultiplier>, 1, 1.25f},
    {"AutoReviveHPMultiplier", OfUnit<&Stats::autoReviveHpMultiplier>, 1, 1.25f},
    {"AutoReviveTimeMultiplier", OfUnit<&Stats::autoReviveTimeMultiplier>, 1, 1.25f},
    {"FacilityUpgradeTimeMultiplier", OfStage<&StageStats::upgradeTimeMulitplier>, 0, 0.25f},
    {"ConstructionTimeMultiplier", OfStage<&StageStats::constructionTimeMulitplier>, 0, 0.25f},
    {"LootBoxRewardMultiplier", OfStage<&StageStats::lootBoxRewardMultiplier>, 1, 1.25f},
    {"ResourceBoxRewardMultiplier", OfStage<&StageStats::resourceBoxRewardMultiplier>, 1, 1.25f},
    {"StageRewardMultiplier", OfStage<&StageStats::stageRewardMultiplier>, 1, 1.25f},
    {"CraftSpeedBuff", OfStage<&StageStats::craftingSpeedMultiplier>, 1, 1.25f},
    {"CookSpeedBuff", OfStage<&StageStats::cookingSpeedMultiplier>, 1, 1.25f},
    {"BonusCookingFood", OfStage<&StageStats::cookingFoodQuantityMultiplier>, 1, 1.25f},
    {"CraftingRecipeIngredientsQuantity",
     [](Unit&) -> float {
       // Read from the stage's combined buff, not from its modifiers as the entries using OfStage
       // are. The discount is expected to go from 0 to -1.
       return StageDataManager::Instance()->StageGlobalBuff().craftingRecipeIngredientsQuantityDiscount;
     },
     0, -1},
    {"FacilityHP", [](Unit& unit) { return Hp(&unit); }, 100, 100},
};

TEST_F(StatusEffects, EveryLastingKindHoldsAcrossASaveAndLeavesThingsAsItFoundThem) {
  // These have to stand before the first reading: two entries take the first recruit and the first
  // cart by index, which needs the lists to be filled.
  SpawnEntity("test_recruit", {-10, 0, -10}, 1);
  SpawnEntity("test_cart", {-20, 0, -10}, 0);
  SpawnEntity("test_station", {-30, 0, -10}, 0);
  Map<std::string, std::string> bearers;
  for (const LastingCase& each : kLastingCases) {
    // Each kind gets its own bearer, one step further along x. The right side of an assignment is
    // evaluated before the left, so the count does not yet include the new entry and the first
    // bearer stands at -30. Ids are kept because the bearers are looked up again after the resume.
    bearers[each.kind] = SpawnUnit(Vec3(bearers.count() - 30, 0, 10))->id();
  }
  // Takes a pointer to the field to compare with, so the same loop serves `before` and `during`,
  // and `when` tells in a failure which stage of the test it was.
  const auto expect = [&](float LastingCase::* value, const char* when) {
    for (const LastingCase& each : kLastingCases) {
      EXPECT_EQ(each.read(*FindEntity(bearers[each.kind]).As<Unit>()), each.*value) << each.kind << " " << when;
    }
  };
  expect(&LastingCase::before, "before");
  for (const auto& [kind, id] : bearers) EXPECT_TRUE(Give(FindEntity(id), "test_" + kind)) << kind;
  // The times add up across the save: 1.2 before it, 1.5 at the second check and 2.2 at the last.
  // Just 1.0 of that comes after the resume, so a countdown that started over would still be in
  // force at the end.
  Advance(1.2);
  expect(&LastingCase::during, "in force");

  SaveAndResume();
  Advance(0.3);
  expect(&LastingCase::during, "resumed");
  // Only if the countdowns went on from where they stood.
  Advance(0.7);
  expect(&LastingCase::before, "ended");
  for (const auto& [kind, id] : bearers) EXPECT_THAT(EffectsOn(FindEntity(id)), IsEmpty()) << kind;
}

TEST_F(StatusEffects, OnlyFiveKindsHaveNoHandler) {
  StatusEffectActions::ValidateStatusEffectTypeAllHandled();
  ExpectError("CraftSpeedBuffNight not handled");
  // Together with the one expected by name this makes the five kinds of the test's title.
  EXPECT_EQ(TakeErrors(" not handled"), 4);
}

TEST_F(StatusEffects, StackingImmunityAndTargetingDecideWhatIsAdded) {
  const Handle<Entity> veteran = SpawnEntity("test_veteran", {5, 0, 0}, 1);
  // Both calls succeed, yet the list further down holds this id once: the second takes the place
  // of the first. The veteran's passive speed effect is left alone.
  EXPECT_TRUE(Give(veteran, "test_pace_cancels"));
  EXPECT_TRUE(Give(veteran, "test_pace_cancels"));
  // Four different refusals: a stacking rule that yields to what is there, a kind the veteran does
  // not take, a target that does not fit and an id without a row.
  for (const char* refused : {"test_pace_yields", "test_Stun", "test_for_buildings", "no_such_effect"}) {
    EXPECT_FALSE(Give(veteran, refused)) << refused;
  }
  EXPECT_THAT(EffectsOn(veteran), ElementsAre("test_pace_passive", "test_pace_cancels"));

  const auto forced = MakeRef<StatusEffect>("test_pace_yields", veteran);
  // Forcing gets the row in that was refused a moment ago, this time with a custom value of its
  // own.
  forced->data->forceApply = true;
  forced->data->customData.customValue = 1;
  EXPECT_TRUE(veteran->effectHandler()->AddStatus(forced));
  EXPECT_EQ(Speed(veteran), 2.5f);

  const std::string id = veteran->id();
  Resume();
  // The total has to be the same after the resume, so the forced effect must come back with its
  // value and not be refused or doubled on the way.
  EXPECT_EQ(Speed(FindEntity(id)), 2.5f);
  // Removal by type takes every speed effect at once, the passive one included, which is why the
  // speed drops all the way to 1.
  FindEntity(id)->effectHandler()->RemoveStatusByType(StatusEffectType::MovementSpeedBuff);
  EXPECT_EQ(Speed(FindEntity(id)), 1);
  EXPECT_FALSE(FindEntity(id)->effectHandler()->GetStatusByType(StatusEffectType::MovementSpeedBuff));
}

TEST_F(StatusEffects, DeathSparesOnlyReviveBonusesAndARevivalBringsNothingOldBack) {
  unit->SetCanBeRevived(true);
  Give(unit, "test_lasting_speed");
  // The save is made while the speed effect is on, and the effect is removed afterwards. The
  // revival must therefore go by the unit's present state and not by what was written here.
  SaveStage();
  unit->effectHandler()->RemoveStatusByConfigId("test_lasting_speed");
  unit->KillIt();
  // A dead unit takes no new effect, not even one that a living unit accepts.
  EXPECT_FALSE(Give(unit, "test_NoHunger"));
  unit->Revive(100);
  EXPECT_THAT(EffectsOn(unit), IsEmpty());

  for (const char* id : {"test_Composite", "test_AutoReviveHPMultiplier"}) Give(unit, id);
  unit->KillIt();
  // Death strips the composite but leaves the revive bonus, which is still needed for the revival
  // to come. Once the unit is up again that is spent too, even with a save in between.
  EXPECT_THAT(EffectsOn(unit), ElementsAre("test_AutoReviveHPMultiplier"));
  Resume();
  unit->Revive(100);
  EXPECT_THAT(EffectsOn(unit), IsEmpty());
}

TEST_F(StatusEffects, ConditionsWatchTheSourceAndKeepTheirCountAcrossASave) {
  // Raises the event of a landed blow by hand, with no victim and no damage. The lambda goes
  // through the fixture's `unit` at each call, so after Resume it reaches the unit that was found
  // again.
  const auto landHit = [&] { unit->AttackHit.Invoke(*unit->activeWeapon(), {}); };
  Give(unit, "test_on_third_hit");
  landHit();
  landHit();
  Resume();
  // Two hits were counted before the save, and the resume itself must not count as the third. The
  // next one brings the speed to 1.25, which it could not do if the count had started over.
  EXPECT_EQ(Speed(unit), 1);
  landHit();
  EXPECT_EQ(Speed(unit), 1.25f);

  const Handle<Unit> ward = SpawnUnit({5, 0, 0});
  // The ward bears the effect but `unit` is its source. A blow on the ward changes nothing, while
  // one on the source ends it.
  Give(ward, "test_until_hit", unit);
  Hit(ward, 1);
  EXPECT_THAT(EffectsOn(ward), ElementsAre("test_until_hit"));
  Hit(unit, 1);
  EXPECT_THAT(EffectsOn(ward), IsEmpty());

  // Built directly, because Give would put the target in place of the null source. Adding a
  // conditional effect with no source to watch has to work, and so does removing it again.
  EXPECT_TRUE(ward->effectHandler()->AddStatus(MakeRef<StatusEffect>("test_on_third_hit", nullptr)));
  ward->effectHandler()->RemoveAllStatus(true);
}

TEST_F(StatusEffects, PhasesSwitchAnEffectOnAndOff) {
  const Handle<Unit> byDay = SpawnUnit({5, 0, 0});
  Give(unit, "test_by_night");
  Give(byDay, "test_DayModeBuff");
  // Night comes twice, so the night effect has to switch on again after it was off, and the day
  // effect the other way round. The expectations follow the announcement with no time run.
  for (const bool night : {true, false, true}) {
    AnnouncePhase(night ? "Night" : "Day", night);
    EXPECT_EQ(Speed(unit), night ? 1.25f : 1);
    EXPECT_EQ(Speed(byDay), night ? 1 : 1.25f);
  }
}

TEST_F(StatusEffects, AnAuraHoldsForAlliesWhileTheyAreInsideIt) {
  const Handle<Unit> ally = SpawnUnit({3, 0, 0});
  const Handle<Unit> enemy = SpawnUnit({-3, 0, 0}, 0);
  Give(unit, "test_rally");
  // In, out and in again: the ally is helped at 3 and 2 but not at 9. The bearer itself stays at
  // 1, as does the enemy, who stands inside the reach but on the other team.
  for (const float x : {3, 9, 2}) {
    ally->object()->SetPosition({x, 0, 0});
    Advance(0.1);
    EXPECT_THAT((List<float>{Speed(unit), Speed(ally), Speed(enemy)}), ElementsAre(1, x < 4 ? 1.25f : 1, 1));
  }
  // The ally was last inside the aura, so its speed has to fall back as the bearer dies, without
  // waiting for another tick.
  unit->KillIt();
  EXPECT_EQ(Speed(ally), 1);
}

TEST_F(StatusEffects, BlastsPulsesAndGlobalEffectsReachOnlyWhomTheyShould) {
  const Handle<Unit> ally = SpawnUnit({3, 0, 0});
  const Handle<Unit> near = SpawnUnit({-3, 0, 0}, 0);
  const Handle<Unit> far = SpawnUnit({-9, 0, 0}, 0);
  Give(unit, "test_blast");
  // The blast works at once, taking 10 from the near enemy. The pulses take 20 more over the next
  // four seconds, which gives the 70 below.
  EXPECT_EQ(Hp(near), 90);
  Give(unit, "test_pulse");
  Give(unit, "test_global_curse");
  Advance(4);
  EXPECT_THAT((List<float>{Hp(ally), Hp(near), Hp(far)}), ElementsAre(100, 70, 100));
  // The curse reaches the far enemy, whom neither blast nor pulse touched, and passes over the
  // ally. The last unit is spawned within this very line, after the curse was given, and is not
  // affected.
  EXPECT_THAT((List<float>{Speed(ally), Speed(far), Speed(SpawnUnit({9, 0, 0}, 0))}), ElementsAre(1, 1.25f, 1));
}

TEST_F(StatusEffects, ASequenceGoesOnAfterASaveAndEndsItsRunningChild) {
  Give(unit, "test_cycle");
  Advance(1.5);
  Resume();
  // The sequence and the child it is running are both in the bearer's list. At 3.5 seconds in all
  // the pause has taken the first child's place, and by 4.7 the sequence and its child are gone
  // together.
  EXPECT_THAT(EffectsOn(unit), ElementsAre("test_cycle", "test_NoHunger"));
  Advance(2);
  EXPECT_THAT(EffectsOn(unit), ElementsAre("test_cycle", "test_pause"));
  Advance(1.2);
  EXPECT_THAT(EffectsOn(unit), IsEmpty());
}

TEST_F(StatusEffects, TeamCopiesDoNotPileUpAndARuleReachesNewcomers) {
  const std::string rival = SpawnUnit({5, 0, 0}, 0)->id();
  Give(unit, "test_team_gift");
  Give(unit, "test_AddEntityModifier");
  Resume();
  // A second copy handed out on the resume would show as a speed other than 1.25.
  EXPECT_EQ(Speed(unit), 1.25f);
  EXPECT_EQ(Speed(FindEntity(rival)), 1);
  // Spawned after the rule was given and after a resume, the recruit is still covered, so the rule
  // goes on applying to arrivals. When it ends it lets go of them as well.
  const Handle<Entity> newcomer = SpawnEntity("test_recruit", {9, 0, 0}, 1);
  EXPECT_EQ(Speed(newcomer), 1.25f);
  Advance(2.1);
  EXPECT_EQ(Speed(newcomer), 1);
}

TEST_F(StatusEffects, OverlappingStunsReleaseAtTheLastAndNeverWakeTheDead) {
  Give(unit, "test_Stun");
  Give(unit, "test_long_stun");
  Advance(2.5);
  // By 2.5 seconds the shorter stun is over and the longer one still holds, so the first to end
  // must not free the unit. At 3.1 both are done and it goes idle.
  EXPECT_EQ(unit->entityState(), "Stun");
  Advance(0.6);
  EXPECT_EQ(unit->entityState(), "Idle");

  const Handle<Unit> killer = SpawnUnit({5, 0, 0}, 0);
  const auto order = MakeRef<MoveCommandArgs>();
  order->commandType = UnitCommandType::Move;
  // Set directly on the receiver, so that the stunned unit has an order waiting when the deadly
  // blow strikes.
  unit->commandReceiver->currentCommand = order;
  Give(unit, "test_Stun");
  Handle<Entity> credited;
  // Read inside the death event, so the killer has to be recorded by the time listeners are told
  // and not just afterwards.
  unit->EntityDeath.Add(this, [&] { credited = unit->lastHitBy(); });
  Hit(unit, 500, killer);
  EXPECT_EQ(credited, killer);
}

TEST_F(StatusEffects, PoisonHealingAndBlowsChangeHitPointsByTheirRows) {
  const Handle<Unit> victim = SpawnUnit({5, 0, 0}, 0);
  Give(victim, "test_poison");
  Advance(3);
  // The victim starts with 100, so the poison took 16.
  EXPECT_EQ(Hp(victim), 84);
  Give(unit, "test_AttackBuff");
  Give(victim, "test_blow", unit);
  // The effect sits on the victim, but `unit` is its source and its attack buff is what counts:
  // the blow takes 25, from 84 to 59.
  EXPECT_EQ(Hp(victim), 59);
  Give(victim, "test_heal");
  EXPECT_EQ(Hp(victim), 79);
  Give(victim, "test_last_blow", unit);
  EXPECT_EQ(Hp(victim), 59);
  // This row costs its source its life as well as taking 20 from the victim.
  EXPECT_TRUE(unit->isDead());

  Give(victim, "test_rest");
  Advance(2.2);
  // Rest gives nothing in the first 2.2 seconds and 10 by 4.2. The steady value also shows that
  // the poison is over.
  EXPECT_EQ(Hp(victim), 59);
  Advance(2);
  EXPECT_EQ(Hp(victim), 69);

  victim->hitPoint()->SetValue(1);
  Give(victim, "test_blow");
  // The blow kills the victim, so the effect that dealt it must not be left in the list of the
  // dead, and neither may the rest from before.
  EXPECT_THAT(EffectsOn(victim), IsEmpty());
}

TEST_F(StatusEffects, ReviveCatchesAsManyDeathsAsItsValue) {
  Give(unit, "test_two_lives");
  Hit(unit, 500);
  // One of the two lives is spent before the save. If the count were lost or reset here, the
  // second blow would kill or the effect would remain after it.
  Resume();
  Hit(unit, 500);
  EXPECT_EQ(Hp(unit), 100);
  EXPECT_THAT(EffectsOn(unit), IsEmpty());
  Hit(unit, 500);
  EXPECT_TRUE(unit->isDead());
}

TEST_F(StatusEffects, EachHitReplacesTheSpeedBuffOfTheOneBefore) {
  Give(unit, "test_panic");
  // Unhurt it runs, between the bounds it goes as usual, and badly hurt it limps.
  for (const float speed : {1.5f, 1.0f, 0.5f}) {
    // Three blows of 31 take 100 down to 69, 38 and 7, one in each band. The speeds are exact, so
    // every buff has to replace the one before instead of adding to it.
    Hit(unit, 31);
    EXPECT_EQ(Speed(unit), speed);
  }
  unit->effectHandler()->RemoveAllStatus(true);
  // With the effect removed a further blow brings no new buff. At 7 left, a blow of 1 does not
  // kill.
  Hit(unit, 1);
  EXPECT_EQ(Speed(unit), 1);
}

TEST_F(StatusEffects, WeaponEffectsFollowTheActiveWeapon) {
  const Handle<AttackerComponent> own = unit->activeWeapon();
  // The bow is carried but not yet active, so the range effect is accepted and waits: the modifier
  // reads 0 until the switch below.
  const auto bow = unit->AddWeapon(GameConfigManager::Instance()->weaponConfig["test_long_bow"], true, true);
  Give(unit, "test_long_bow_only");
  Give(unit, "test_poison_tips");
  EXPECT_EQ(OfWeapon<&WeaponStats::rangeModifier>(*unit), 0);
  unit->SetActiveWeapon(bow);
  EXPECT_EQ(OfWeapon<&WeaponStats::rangeModifier>(*unit), 2);

  const Handle<Unit> victim = SpawnUnit({3, 0, 0}, 0);
  // The unit's first weapon strikes while the bow is active and leaves no poison; the same blow
  // from the bow does.
  own->DealDamage(victim, 1);
  EXPECT_THAT(EffectsOn(victim), IsEmpty());
  bow->DealDamage(victim, 1);
  EXPECT_THAT(EffectsOn(victim), ElementsAre("test_poison"));

  // Put away, the bow reaches as far as its row says again.
  const float buffed = bow->range;
  unit->SetActiveWeapon(own);
  EXPECT_EQ(bow->statModifiers->rangeModifier, 0);
  EXPECT_LT(bow->range, buffed);
  unit->SetActiveWeapon(bow);
  // Exact equality shows that putting the bow away and taking it up again applies the bonus once,
  // not a second time on top.
  EXPECT_EQ(bow->range, buffed);
}

TEST_F(StatusEffects, OneTimeKindsLeaveTheirWorkBehind) {
  for (const char* id : {"test_SkipCD", "test_SkipDurabiltyConsumption", "test_push", "test_summon"}) Give(unit, id);
  Advance(2.1);
  // By now the effects themselves are gone, so the flags, the push and the minion checked below
  // have to outlive them.
  EXPECT_THAT(EffectsOn(unit), IsEmpty());
  EXPECT_TRUE(unit->activeWeapon()->skipNextCD);
  EXPECT_TRUE(unit->activeWeapon()->skipNextDurabilityConsumption);
  EXPECT_EQ(unit->unitData->pushbackDistance, 3);
  EXPECT_EQ(EntitiesOfRow("test_minion").count(), 1);
}

TEST_F(StatusEffects, AHeroHasItsAwakenedPassivesAndSharesHealingItems) {
  const Handle<Unit> hero = SpawnEntity<Unit>("forager", {10, 0, 0}, 0);
  EXPECT_THAT(EffectsOn(hero), testing::Contains("forager_talent_1"));
  const Handle<Unit> near = SpawnUnit({13, 0, 0}, 0);
  const Handle<Unit> far = SpawnUnit({20, 0, 0}, 0);
  for (const Handle<Unit>& hurt : {hero, near, far}) Hit(hurt, 50);
  // Her talent shares half of what a healing item gives with whoever stands within 5 m.
  const Handle<SurvivalItemStorage> bag = SurvivalItemStorage::Of(hero);
  bag->AddItem("healing_draught", 1);
  // The draught was added just before, and the last item in the bag is taken to be it. The near
  // unit, 3 away, goes from 50 to 70, which is half of 40; the far one at 10 gets nothing.
  hero->survivalActor->UseItem(bag->GetItemData().back());
  EXPECT_THAT((List<float>{Hp(near), Hp(far)}), ElementsAre(70, 50));
}

TEST_F(StatusEffects, CraftingIsFinishedNearbyAndRecipesStayUnlockedOnce) {
  const auto startCrafting = [&](Vec3 position) {
    const auto bench = SpawnEntity("crafting_facility1", position, 0)->GetComponent<SurvivalProductionFacility>();
    const Handle<SurvivalItemStorage> camp = SurvivalMainCamp::Instance();
    // Each bench gets its own wood in the camp before the recipe is queued from there, so the
    // second order does not depend on what the first left over.
    camp->AddItem("wood", 4);
    EXPECT_TRUE(bench->AddRecipeToQueue(GameConfigManager::Instance()->craftingConfig["craft_club"], camp));
    return bench;
  };
  const auto near = startCrafting({4, 0, 0});
  const auto far = startCrafting({12, 0, 0});
  for (const char* id : {"test_instant_craft", "test_crafting_lore", "test_cooking_lore"}) Give(unit, id);
  // Checked with no time run since the effect was given, so the near bench is finished outright
  // and not just sped up. The bench at 12 has not moved.
  EXPECT_EQ(near->progress(), 1);
  EXPECT_EQ(far->progress(), 0);
  RunFrames(3);

  Resume();
  // One each after the resume: the unlocked recipe has to be kept, and loading the save must not
  // enter it a second time.
  EXPECT_EQ(StageDataManager::Instance()->StageGlobalBuff().specialCraftingRecipes.count(), 1);
  EXPECT_EQ(StageDataManager::Instance()->StageGlobalBuff().specialCookingRecipes.count(), 1);
}

}  // namespace
}  // namespace tide
