/*
 * Plays out weapon attacks on a test stage and checks who loses how many hit points, when an
 * attack hits, and which target or weapon a unit settles on. The fixture spawns units, arms them
 * from rows of the weapon config and reads damage as lost hit points; team 0 is the player's side
 * and team 1 its foes. A typical test starts an attack routine, advances the stage to a chosen
 * moment, and then looks or interferes. For target selection, a plain restatement of the rule
 * serves as the yardstick for the selector's own choice.
 */
#include "engine/physics/collider.h"
#include "game/combat/attack_target_selector.h"
#include "game/combat/attackable_component.h"
#include "game/combat/attacker_component.h"
#include "game/combat/damage_modifiers.h"
#include "game/combat/weapon_modifier.h"
#include "game/combat/weapon_stat_modifier_collection.h"
#include "game/combat/weapons/attack_shape.h"
#include "game/core/global_var.h"
#include "game/core/timing/interval_action.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_item_manager.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/world/entity/entity_scanner.h"
#include "game/world/entity/hit_point.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/game_utils.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {
namespace {

class WeaponTest : public StageTest {
 protected:
  /// A unit of the player's team at the origin, facing +z.
  Handle<AttackerComponent> Wield(const std::string& weaponId) {
    return Arm(SpawnEntity<Unit>("test_fighter", {}, 0), weaponId);
  }
  // Adds the weapon and makes it the active one, so the handle returned is the unit's active
  // weapon at that moment. Arming a unit that already carries weapons adds one more and switches
  // to it.
  static Handle<AttackerComponent> Arm(Handle<Unit> unit, const std::string& weaponId) {
    unit->SetActiveWeapon(unit->AddWeapon(GameConfigManager::Instance()->weaponConfig[weaponId], true, true));
    return unit->activeWeapon();
  }
  Handle<Unit> Foe(float x, float z, const std::string& row = "test_fighter") {
    return SpawnEntity<Unit>(row, {x, 0, z}, 1);
  }
  // Damage adds up over a test: after hits of 10 and 5 this reads 15, and healing brings it down
  // again. Tests that hit the same unit twice have to expect the running total.
  static float Lost(Handle<Entity> entity) { return entity->hitPoint()->maxValue() - entity->hitPoint()->value(); }
};

// One row of the table of weapon kinds. The order of the losses has to match the order in which
// the test builds its field, since the two are compared index by index.
struct Volley {
  const char* weapon;
  /// By the target at (0, 3), a foe behind it at (0, 4.5), one to the side at (3.5, 0) and an ally at (0, 1.5).
  std::array<float, 4> losses;
};

class WeaponKindTest : public WeaponTest, public testing::WithParamInterface<Volley> {};

TEST_P(WeaponKindTest, HitsWhomItShould) {
  const Handle<AttackerComponent> weapon = Wield(GetParam().weapon);
  // The ally stands between the wielder and the target, so a weapon that strikes whatever it
  // passes would show up in the last entry.
  const std::array<Handle<Entity>, 4> field{Foe(0, 3), Foe(0, 4.5f), Foe(3.5f, 0),
                                            SpawnEntity("test_fighter", {0, 0, 1.5f}, 0)};
  // The attack names the first entity alone; what the others lose comes from the shape or the path
  // of the attack.
  weapon->AttackRoutine(field[0]);
  // Long enough for slow kinds too: the losses are read once, after repeated hits and lingering
  // areas have added up.
  Advance(4.5);
  for (size_t i = 0; i < field.size(); ++i) EXPECT_EQ(Lost(field[i]), GetParam().losses[i]) << "entity " << i;
}

// Takes away one party in the middle of an attack, for each kind of weapon. The body states no
// expectation about damage; it checks that the attack can be played to its end without that party.
TEST_P(WeaponKindTest, SurvivesLosingItsTargetOrItselfOrItsWielder) {
  using Loss = void (*)(Handle<Unit> foe, Handle<AttackerComponent> weapon);
  // In order: the foe dies, the foe's object is destroyed, the weapon is destroyed, and the
  // wielder is destroyed together with what it holds.
  const Loss losses[] = {
      [](Handle<Unit> foe, Handle<AttackerComponent>) { foe->KillIt(); },
      [](Handle<Unit> foe, Handle<AttackerComponent>) { Destroy(foe->object()); },
      [](Handle<Unit>, Handle<AttackerComponent> weapon) { weapon->unit()->DestroyWeapon(weapon); },
      [](Handle<Unit>, Handle<AttackerComponent> weapon) { Destroy(weapon->unit()->object()); },
  };
  for (const Loss loss : losses) {
    const Handle<AttackerComponent> weapon = Wield(GetParam().weapon);
    const Handle<Unit> foe = Foe(0, 5);
    weapon->AttackRoutine(foe);
    // For test_flurry, which hits at 0.3 and 0.5, the loss falls between its two hits, while the
    // routine still has work to do on the missing party.
    Advance(0.35);
    loss(foe, weapon);
    // Runs past the moments at which the interrupted attack would have gone on. Nothing is cleared
    // between passes, so whatever a loss leaves standing is still there for the next one.
    Advance(3);
  }
}

// Read a row as target, behind, side, ally: test_rifle takes 10 from its target and 5 from the foe
// behind it, while test_stomp reaches the foe at the side but not the one behind. The ally's entry
// is 0 in every row.
constexpr Volley kVolleys[] = {
    {"test_flurry", {20, 0, 0, 0}},     {"test_stomp", {20, 0, 20, 0}},  {"test_wave", {10, 10, 0, 0}},
    {"test_laser", {10, 10, 0, 0}},     {"test_charge", {10, 10, 0, 0}}, {"test_roll", {10, 10, 0, 0}},
    {"test_burst", {10, 0, 10, 0}},     {"test_cone", {10, 10, 0, 0}},   {"test_thrust", {10, 0, 0, 0}},
    {"test_gun", {10, 0, 0, 0}},        {"test_sling", {10, 0, 0, 0}},   {"test_shotgun", {10, 0, 0, 0}},
    {"test_rifle", {10, 5, 0, 0}},      {"test_cannon", {13, 10, 0, 0}}, {"test_pot", {30, 30, 0, 0}},
    {"test_lightning", {10, 10, 0, 0}}, {"test_lava", {11, 0, 0, 0}},
};
// The weapon id becomes the name of the test case. GoogleTest requires these names to be unique,
// so a weapon can have just one row here.
INSTANTIATE_TEST_SUITE_P(Kinds, WeaponKindTest, testing::ValuesIn(kVolleys),
                         [](const auto& info) { return info.param.weapon; });

TEST_F(WeaponTest, AnAttackHitsOnItsTimingsAndThenCoolsDown) {
  const Handle<AttackerComponent> weapon = Wield("test_flurry");
  const Handle<Unit> foe = Foe(0, 2);
  const double start = Time::now();
  List<double> moments;
  // Hits and the stop go into the same list, so the three moments expected below are two hits and
  // then the end of the attack. The tolerance of 0.06 leaves room for events that fall on frames.
  weapon->AttackHit.Add(this, [&] { moments.Add(Time::now() - start); });
  weapon->AttackStopped.Add(this, [&] { moments.Add(Time::now() - start); });
  weapon->AttackRoutine(foe);
  Advance(1.5);
  using testing::DoubleNear;
  EXPECT_THAT(moments, testing::ElementsAre(DoubleNear(0.3, 0.06), DoubleNear(0.5, 0.06), DoubleNear(1, 0.06)));
  // While the weapon cools down, a further attack is answered with the shared instant action and
  // adds nothing to the list.
  EXPECT_EQ(weapon->AttackRoutine(foe), TimerIntervalAction::instantAction());
  EXPECT_NEAR(weapon->cooldown(), 1.5, 0.06);

  // Outlasts the remaining cooldown of about 1.5; otherwise the next attack would be refused like
  // the one above.
  Advance(1.6);
  // Has to be set before the attack that is to go without a cooldown; the check for 0 at the end
  // depends on it.
  weapon->skipNextCD = true;
  weapon->AttackRoutine(foe);
  foe->KillIt();
  // Three moments come from the first attack and the fourth is the stop of this one. No time is
  // advanced after the kill, so the stop has to be reported at once.
  EXPECT_EQ(moments.count(), 4) << "a death before the first hit ends the attack";
  EXPECT_EQ(weapon->cooldown(), 0);
}

TEST_F(WeaponTest, AUnitWhoseTargetHasGoneAttacksWithWhatItsWeaponHolds) {
  const Handle<AttackerComponent> weapon = Wield("test_flurry");
  const Handle<Unit> unit = weapon->unit();
  const Handle<Unit> foe = Foe(0, 2);
  unit->SetCurrentTargetEntity(foe);
  Destroy(foe->object());
  // Gives the stage time to drop the destroyed foe, so that the current target reads as empty
  // before the unit attacks. The assertion below makes sure that this case is really the one
  // tested.
  Advance(0.1);
  ASSERT_FALSE(unit->currentTargetEntity());
  EXPECT_TRUE(unit->AttackRoutine()) << "the weapon's own attack, not none";
  EXPECT_EQ(unit->CurrentRoutine(), Unit::RoutineType::Attack);
}

TEST_F(WeaponTest, OnlyAShotThatFollowsNoTargetStopsAtWhatIsInItsWay) {
  // Both weapons shoot at the farther foe with another foe on the line: the one that follows its
  // target passes the nearer foe by, the other spends its 10 on it.
  for (const auto [weaponId, following] : {std::pair("test_gun", true), std::pair("test_shotgun", false)}) {
    const Handle<AttackerComponent> weapon = Wield(weaponId);
    const Handle<Unit> inTheWay = Foe(0, 3), aimedAt = Foe(0, 6);
    weapon->AttackRoutine(aimedAt);
    Advance(1.5);
    EXPECT_EQ(Lost(inTheWay), following ? 0 : 10) << weaponId;
    EXPECT_EQ(Lost(aimedAt), following ? 10 : 0) << weaponId;
    // The second pass uses the same places, so leftovers would stand in the line of fire. The
    // short advance lets the destruction take effect before new units are spawned.
    Destroy(weapon->unit()->object());
    Destroy(inTheWay->object());
    Destroy(aimedAt->object());
    Advance(0.1);
  }
}

TEST_F(WeaponTest, AShotInFlightStillHitsWhenItsShooterHasGone) {
  const Handle<AttackerComponent> weapon = Wield("test_gun");
  // One buff sits on the shooter and one on the weapon, so the damage tells which of them still
  // counts: 10 * 1.5 = 15 with the weapon's alone, 10 * 2 * 1.5 = 30 with both.
  weapon->entity()->statModifiers->damageMultipliers.AddBuff(MultiplierSet::CharStats, 1);
  weapon->statModifiers->damageMultipliers.AddBuff(MultiplierSet::Item, 0.5f);
  const Handle<Unit> foe = Foe(0, 5);
  weapon->AttackRoutine(foe);
  Advance(0.35);
  // The shooter goes while the shot is on its way, which leaves the shot to finish with what it
  // carries.
  Destroy(weapon->unit()->object());
  Advance(1);
  EXPECT_EQ(Lost(foe), 15) << "the shooter's own buffs went with it";
  // With the shooter destroyed there is no entity left to name as the attacker, although the
  // damage itself has landed.
  EXPECT_FALSE(foe->lastHitBy());
}

TEST_F(WeaponTest, ALavaGunWithoutItsListSkipsEveryHit) {
  const Handle<AttackerComponent> weapon = Wield("test_lava_unset");
  const Handle<Unit> foe = Foe(0, 3);
  int hits = 0;
  weapon->AttackHit.Add(this, [&] { ++hits; });
  weapon->AttackRoutine(foe);
  Advance(6);
  EXPECT_EQ(Lost(foe), 0);
  EXPECT_EQ(hits, 0);
  // The attack runs for 6 seconds and would tick many times, so a count of 1 shows that the
  // missing list is reported once and the hits are then skipped in silence.
  EXPECT_EQ(TakeErrors("No damageList in weapon row test_lava_unset"), 1) << "once, not on every tick";
}

TEST_F(WeaponTest, AThiefTakesAtMostTenOfAStackFromTheCampAndDealsNoDamage) {
  const Handle<AttackerComponent> weapon = Wield("test_steal");
  // The station has to be spawned before the main camp is asked for, because it is what the
  // manager then returns.
  SpawnEntity("base_station1", {0, 0, 4}, 0);
  const Handle<Entity> camp = EntityManager::Instance()->MainCamp();
  SurvivalMainCamp& storage = *SurvivalMainCamp::Instance();
  // Empties the storage, so that the quantities below count from zero.
  storage.SetItemData({});
  // This foe stays on the stage and is the one in reach that the thief has to pass over further
  // down.
  EXPECT_FALSE(weapon->CanTargetEntity(Foe(0, 2)));
  ASSERT_TRUE(weapon->CanTargetEntity(camp));
  // Left to choose for itself with no other weapon, the thief picks the camp over the foe in reach.
  const Handle<Unit> thief = SpawnEntity<Unit>("test_duelist", {0, 0, 1}, 0);
  Arm(thief, "test_steal");
  // Without this mode the unit could judge targets by the weapons its row already gave it, and the
  // foe would be a valid choice again.
  thief->selectWeaponMode = Unit::SelectPreferredWeaponMode::None;
  RunFrames();
  EXPECT_EQ(thief->attackTargetSelector->SelectBestTarget(), camp);
  int dealt = 0;
  weapon->DamageDealt.Add(this, [&] { ++dealt; });
  // A stack of 4 is smaller than the limit and is taken whole, leaving 0; of 25 the thief takes 10
  // and leaves 15.
  for (const auto [stored, left] : {std::pair(4, 0), std::pair(25, 15)}) {
    storage.AddItem("wood", stored);
    // Lets the second theft start right away instead of being refused by the cooldown of the
    // first.
    weapon->SetCooldown(0);
    weapon->AttackRoutine(camp);
    Advance(1.1);
    EXPECT_EQ(storage.GetItemQuantity("wood"), left) << stored;
    // Takes out what the theft left, so that the next stack again starts from nothing.
    storage.AddItem("wood", -left);
  }
  EXPECT_EQ(dealt, 0);
}

TEST_F(WeaponTest, ALampShieldsHeroesNearItWhileItIsHeldAndBurnsDown) {
  const Handle<Unit> bearer = SpawnEntity<Unit>("forager", {}, 0);
  const Handle<Unit> near = SpawnEntity<Unit>("forager", {2, 0, 0}, 0);
  const Handle<Unit> far = SpawnEntity<Unit>("forager", {9, 0, 0}, 0);
  const Handle<Unit> guard = SpawnEntity<Unit>("test_fighter", {0, 0, 2}, 0);
  // The flags come in the order bearer, near, far, guard. The guard stands as close as the near
  // forager but is of another row, so its flag tells whether distance alone is enough for the
  // shield.
  const auto shielded = [&] {
    List<bool> flags;
    for (const Handle<Unit>& unit : {bearer, near, far, guard}) flags.Add(unit->statModifiers->unaffectedByTemperature);
    return flags;
  };
  const Ref<SurvivalWeaponData> torch = SurvivalItemManager::Instance()->CreateItem<SurvivalWeaponData>("torch");
  bearer->survivalActor->inventory->AddItem(torch);
  bearer->survivalActor->UseItem(torch);
  Advance(3.05);
  EXPECT_THAT(shielded(), testing::ElementsAre(true, true, false, false));
  EXPECT_EQ(torch->durability(), 147);

  // Using the held torch a second time puts it away. From then on the shield has to fade for
  // everyone and the durability has to stay at 147.
  bearer->survivalActor->UseItem(torch);
  ASSERT_NE(bearer->activeWeapon()->weaponConfig->id, "torch");
  Advance(2);
  EXPECT_THAT(shielded(), testing::ElementsAre(false, false, false, false));
  EXPECT_EQ(torch->durability(), 147);
}

TEST_F(WeaponTest, ASectorGrowsOverItsDurationAndSparesWhatIsTooNearOrBesideIt) {
  const Handle<SectorAttackShape> sector = Spawn<SectorAttackShape>();
  // The shape looks for colliders on this layer, so the mask has to be set before the first query.
  sector->layerMask = GlobalVar::LayerMasks::entityLayer();
  const Handle<Unit> ahead = Foe(0, 6);
  // Two foes that must never be found: one at distance 1, closer than the sector begins, and one
  // about 56 degrees off its forward axis.
  Foe(0, 1);
  Foe(-6, 4);
  Advance(0.1);
  // Asks for the sector as it stands at time t and maps the colliders back to their entities. The
  // foe at distance 6 is not reached at 0.5 but is at 1, and stays inside up to the full time of
  // 3.
  const auto inside = [&](float t) {
    return sector->GetCollisions(t).Select(
        [](Handle<Collider> collider) { return RTSExtensions::GetRootEntity(collider); });
  };
  EXPECT_THAT(inside(0), testing::IsEmpty());
  EXPECT_THAT(inside(0.5f), testing::IsEmpty());
  EXPECT_THAT(inside(1), testing::ElementsAre(ahead));
  EXPECT_THAT(inside(3), testing::ElementsAre(ahead));
  EXPECT_EQ(sector->attackTime, 3);
}

TEST_F(WeaponTest, DamagePassesThroughModifiersArmourAndDefence) {
  const Handle<AttackerComponent> weapon = Wield("test_pierce");
  weapon->entity()->statModifiers->damageMultipliers.AddBuff(MultiplierSet::CharStats, 1);
  weapon->entity()->statModifiers->damageMultipliers.AddBuff(MultiplierSet::Skill, 0.25f);
  weapon->statModifiers->damageMultipliers.AddBuff(MultiplierSet::Item, 0.25f);
  weapon->bonusDamage = 3;
  const Handle<Unit> foe = Foe(0, 2, "test_armoured");
  Arm(foe, "test_shield");
  foe->statModifiers->defenseDamageAdditiveMultiplier.AddBuff(-0.25f);
  weapon->DealDamage(foe);
  // Base 10, times 2 for the CharStats buff of 1, times 1.5 for the Skill and Item buffs of 0.25
  // each, which add up, then the two factors on the foe's side. That makes 9.375, and the flat
  // bonus of 3 comes last: 12.375.
  const float expected = 10 * 2 * 1.5f * 1.25f * 0.25f + 3;
  EXPECT_FLOAT_EQ(Lost(foe), expected);

  // A factor of 0 wipes out the scaled part, so the second hit adds just the bonus of 3 and the
  // total becomes 15.375.
  foe->attackable()->damageModifiers.Add(MakeRef<BossArmorDamageModifier>(0.0f));
  weapon->DealDamage(foe);
  EXPECT_FLOAT_EQ(Lost(foe), expected + 3) << "the bonus is never scaled";
  // A negative amount heals by exactly that much: 15.375 goes down to 10.375, with neither the
  // bonus nor the factor of 0 applied.
  weapon->DealDamage(foe, -5);
  EXPECT_FLOAT_EQ(Lost(foe), expected - 2);

  const Handle<Unit> unarmoured = Foe(2, 0);
  weapon->DealDamage(unarmoured);
  EXPECT_FLOAT_EQ(Lost(unarmoured), 10 * 2 * 1.5f + 3) << "a row without armour takes typed hits unscaled";
}

TEST_F(WeaponTest, ADamageAreaGoesOnAfterAResume) {
  // Keeps the id rather than the handle, because the foe has to be looked up anew after the
  // resume.
  const std::string foeId = Foe(0, 3)->id();
  Wield("test_pot")->AttackRoutine(FindEntity(foeId));
  // Saves after the first damage, when the area is already burning. The total of 30 afterwards
  // equals what test_pot deals without a break, so the resume neither drops nor repeats a tick.
  ASSERT_TRUE(AdvanceUntil([&] { return Lost(FindEntity(foeId)) > 0; }));
  SaveAndResume();
  Advance(4);
  EXPECT_EQ(Lost(FindEntity(foeId)), 30);
  EXPECT_TRUE(EntitiesOfRow("burning_ground").empty());
}

TEST_F(WeaponTest, AUnitPrefersAWeaponByItsMode) {
  const Handle<Unit> duelist = SpawnEntity<Unit>("test_duelist", {}, 0);
  // Every call spawns another foe at the given distance and leaves it there; the question concerns
  // that foe alone, so the earlier ones don't matter.
  const auto preferredAt = [&](float distance) {
    return duelist->GetPreferredWeapon(Foe(0, distance))->weaponConfig->id;
  };
  EXPECT_EQ(preferredAt(3), "test_near");
  EXPECT_EQ(preferredAt(8), "test_far");
  // At 20 the foe is beyond the longest range of 12, and the choice falls back to the near weapon.
  EXPECT_EQ(preferredAt(20), "test_near");
  EXPECT_EQ(duelist->MaxAttackRange(), 12);
  // An ally can't be targeted by either weapon, so there is no preferred one and the handle is
  // empty.
  EXPECT_FALSE(duelist->GetPreferredWeapon(SpawnEntity("test_fighter", {2, 0, 0}, 0)));
  duelist->selectWeaponMode = Unit::SelectPreferredWeaponMode::Priority;
  EXPECT_EQ(preferredAt(8), "test_near");
}

TEST_F(WeaponTest, AWeaponModifierFollowsTheActiveWeapon) {
  const Handle<Unit> duelist = SpawnEntity<Unit>("test_duelist", {}, 0);
  const Handle<AttackerComponent> near = duelist->weapons[0], far = duelist->weapons[1];
  // The modifier consists of a condition, a change and its reversal. The reversal has to mirror
  // the change exactly, or the bonus would drift each time the active weapon switches.
  duelist->AddWeaponModifier(
      MakeRef<WeaponModifier>(WeaponModifier{[](AttackerComponent& weapon) { return weapon.range < 10; },
                                             {this, [](AttackerComponent& weapon) { weapon.bonusDamage += 4; }},
                                             {this, [](AttackerComponent& weapon) { weapon.bonusDamage -= 4; }}}));
  EXPECT_EQ(near->bonusDamage, 4);
  duelist->SetActiveWeapon(far);
  // The bonus has been taken back from the near weapon and not given to the far one, whose range
  // fails the condition.
  EXPECT_EQ(near->bonusDamage + far->bonusDamage, 0);
  // Losing the active weapon makes the unit fall back to the remaining one, and the modifier is
  // applied to it again.
  duelist->DestroyWeapon(far);
  EXPECT_EQ(duelist->activeWeapon(), near);
  EXPECT_EQ(near->bonusDamage, 4);
}

TEST_F(WeaponTest, TheSelectorPrefersArmedFoesAndRemembersItsAttacker) {
  const Handle<Unit> duelist = SpawnEntity<Unit>("test_duelist", {}, 0);
  const Handle<AttackTargetSelector> selector = duelist->attackTargetSelector;
  SpawnEntity("test_fighter", {1, 0, 0}, 2);
  EXPECT_FALSE(selector->SelectBestTarget());
  // The unarmed foe is closer, at 2 against 4, so distance alone would choose it; being armed
  // outweighs that.
  const Handle<Unit> unarmed = Foe(0, 2), armed = Foe(0, -4, "test_duelist");
  EXPECT_EQ(selector->SelectBestTarget(), armed);
  selector->sightMode = AttackTargetSelector::SightMode::Require;
  // The duelist faces +z and the armed foe stands straight behind it, outside the field of view,
  // which leaves the unarmed one.
  selector->sightAngle = 60;
  EXPECT_EQ(selector->SelectBestTarget(), unarmed);
  duelist->hostileType = HostileType::NonHostile;
  EXPECT_FALSE(selector->SelectBestTarget());
  // Being hit gives the unit a target even though it is not hostile and its attacker stands
  // outside the field of view.
  Hit(duelist, 1, armed);
  EXPECT_EQ(selector->SelectBestTarget(), armed);
}

TEST_F(WeaponTest, AUnitThatChangesSidesIsChosenByItsNewFoesAndNoLongerByItsOld) {
  // Each stands among its own side, which a chooser's scan passes over unseen once the rule of the weapon it uses
  // turns that side away; the turncoat is nearest to both.
  const Handle<Unit> chooser = SpawnEntity<Unit>("test_duelist", {}, 0);
  const Handle<Unit> enemy = Foe(0, -4, "test_duelist");
  for (const Handle<Unit>& unit : {chooser, enemy}) unit->selectWeaponMode = Unit::SelectPreferredWeaponMode::None;
  const Handle<Unit> turncoat = SpawnEntity<Unit>("test_duelist", {0, 0, -2}, 0);
  for (const float x : {-1.5f, 1.5f}) {
    SpawnEntity("test_fighter", {x, 0, 0}, 0);
    Foe(x, -4);
  }
  RunFrames();
  EXPECT_EQ(turncoat->entityCollider()->group(), 0);
  // Scans afresh on each call. No frame is run after a change of team, so the collider's group has
  // to follow at once for the next choice to be right.
  const auto choices = [&] {
    return std::pair(chooser->attackTargetSelector->SelectBestTarget(),
                     enemy->attackTargetSelector->SelectBestTarget());
  };
  EXPECT_EQ(choices(), std::pair(Handle<Entity>(enemy), Handle<Entity>(turncoat)));
  turncoat->SetTeam(1);
  EXPECT_EQ(turncoat->entityCollider()->group(), 1);
  EXPECT_EQ(choices(), std::pair(Handle<Entity>(turncoat), Handle<Entity>(chooser)));
  turncoat->SetTeam(0);
  EXPECT_EQ(choices(), std::pair(Handle<Entity>(enemy), Handle<Entity>(turncoat)));
}

TEST_F(WeaponTest, AFoeThatAFullScanCutsOffIsNotChosenTillTheBufferHasGrown) {
  // The scan's buffer holds 100 colliders at first: the chooser and 99 of the allies around it fill it, and the foe,
  // made after them all, is cut off. Turning its own side away, the chooser still sees what a full scan sees.
  const Handle<Unit> chooser = SpawnEntity<Unit>("test_duelist", {}, 0);
  chooser->selectWeaponMode = Unit::SelectPreferredWeaponMode::None;
  // 11 columns of 10 make 110 allies, enough to fill a buffer of 100 before the foe gets a place
  // in it.
  for (int x = -5; x <= 5; ++x) {
    for (int z = -10; z < 0; ++z) SpawnEntity("test_fighter", {float(x), 0, float(z)}, 0);
  }
  const Handle<Unit> foe = Foe(0, 3);
  RunFrames();
  // The first choice works on the truncated scan and finds nobody, but it also reports the error
  // and makes the buffer grow, so the second choice sees the foe.
  EXPECT_FALSE(chooser->attackTargetSelector->SelectBestTarget());
  ExpectError("Preallocated array not enough");
  EXPECT_EQ(chooser->attackTargetSelector->SelectBestTarget(), foe);
}

TEST_F(WeaponTest, AHostileUnitLeavesItsAttackerOnlyForACandidateThatScoresAtLeastAsHigh) {
  // The attacker stands 3 behind, outside the field of view, so it is never a candidate itself; a foe of the same kind
  // ahead scores 3 minus its distance more, plus what being the unit's current target adds.
  const Handle<Unit> duelist = SpawnEntity<Unit>("test_duelist", {}, 0);
  AttackTargetSelector& selector = *duelist->attackTargetSelector;
  selector.sightMode = AttackTargetSelector::SightMode::Require;
  selector.sightAngle = 60;
  const Handle<Unit> attacker = Foe(0, -3, "test_duelist"), ahead = Foe(0, 2.9f, "test_duelist");
  Hit(duelist, 1, attacker);
  ASSERT_TRUE(selector.IsLastHitByValid(duelist));
  struct Case {
    const char* what;
    float distanceAhead;
    Handle<Unit> currentTarget;
    Handle<Unit> chosen;
  };
  // With the attacker at 3, a foe at 2.9 scores 0.1 more and wins, at 3 it ties and still wins,
  // and at 3.1 it loses. The last two rows need the current target's extra to outweigh a
  // difference of 0.5 in either direction.
  const Case cases[] = {
      {"nearer", 2.9f, nullptr, ahead},
      {"as near", 3, nullptr, ahead},
      {"farther", 3.1f, nullptr, attacker},
      {"farther, but the current target", 3.5f, ahead, ahead},
      {"nearer, but the attacker is the current target", 2.5f, attacker, attacker},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ahead->object()->SetPosition({0, 0, c.distanceAhead});
    duelist->SetCurrentTargetEntity(c.currentTarget);
    EXPECT_EQ(selector.SelectBestTarget(), c.chosen);
  }
}

/// Whether the rule, step by step, lets the selector score a candidate.
bool AdmittedByTheRule(AttackTargetSelector& selector, Handle<Entity> candidate) {
  const Handle<Unit> self = selector.unit();
  if (candidate->team() == GlobalVar::Team::NeutralTeam || !self->CanTargetEntity(candidate)) return false;
  const Vec3 toCandidate = candidate->object()->position() - self->object()->position();
  // The field of view counts only while the unit has no valid behaviour target, and a candidate at
  // exactly the sight angle is already outside.
  if (selector.sightMode == AttackTargetSelector::SightMode::Require && !self->behaviourTarget->isValid() &&
      Angle(self->object()->forward(), toCandidate) >= selector.sightAngle) {
    return false;
  }
  return GameUtils::CanAttackTargetInFog(self, candidate->position());
}

/// The choice as the rule states it, step by step over a copy of what the scanner saw, for the selector's own pass to
/// be checked against. Also counts how many share the best score, so that a test can see that ties were decided.
std::pair<Handle<Entity>, int> ChosenByTheRule(AttackTargetSelector& selector) {
  const List<Handle<Entity>> seen = selector.scanner()->Scan();
  Handle<Entity> best;
  float bestScore = -kInfinity;
  int sharing = 0;
  for (const Handle<Entity>& candidate : seen) {
    if (!AdmittedByTheRule(selector, candidate)) continue;
    const float score = selector.SelectTargetScore(candidate);
    // Strictly greater, so the first of several equal candidates stays the best. The count drops
    // to 0 here because the next line counts the new best itself: scores 2, 5, 5 give counts 1, 1,
    // 2.
    if (score > bestScore) std::tie(best, bestScore, sharing) = std::tuple(candidate, score, 0);
    if (score == bestScore) ++sharing;
  }
  return {best, sharing};
}

TEST_F(WeaponTest, InACrowdTheSelectorChoosesAsTheRuleDoes) {
  // A square of units around each chooser: points that mirror each other hold the same kind, so that the nearest of
  // each kind come in equal pairs. The kinds: neutral, armed foe, ally, unarmed foe. The third chooser keeps to its
  // active weapon, so that its side's weapon alone judges every candidate.
  const Handle<Unit> chooser = SpawnEntity<Unit>("test_duelist", {}, 0);
  const Handle<Unit> other = SpawnEntity<Unit>("test_duelist", {0, 0, 20}, 1);
  const Handle<Unit> steady = SpawnEntity<Unit>("test_duelist", {0, 0, 40}, 0);
  steady->selectWeaponMode = Unit::SelectPreferredWeaponMode::None;
  List<Handle<Unit>> crowd;
  for (const float centre : {0.0f, 20.0f, 40.0f}) {
    for (int i = -3; i <= 3; ++i) {
      for (int j = -3; j <= 3; ++j) {
        if (i == 0 && j == 0) continue;
        // The sum of squares is the same for mirrored points: (1, 0) and (-1, 0) both give 1, an
        // armed foe, while (1, 1) gives 2, an ally, and (2, 0) gives 0, a neutral.
        const int kind = (i * i + j * j) % 4;
        // The chooser in the middle square is on team 1, so its foes are on team 0; in the other
        // two squares it is the other way round.
        const int foe = centre == 20 ? 0 : 1;
        const int team = kind == 0 ? GlobalVar::Team::NeutralTeam : kind == 2 ? 1 - foe : foe;
        crowd.Add(
            SpawnEntity<Unit>(kind == 1 ? "test_duelist" : "test_fighter", {i * 1.2f, 0, centre + j * 1.2f}, team));
      }
    }
  }
  // Index 9 is i = -2, j = -1: seven units of the first row and two of the second come before it,
  // and (4 + 1) % 4 = 1 makes it armed.
  Hit(crowd[9], 1e6f);  // an armed foe beside the chooser, fallen
  RunFrames();

  for (const Handle<Unit>& unit : {chooser, other, steady}) {
    AttackTargetSelector& selector = *unit->attackTargetSelector;
    SCOPED_TRACE(unit == chooser ? "player's side" : unit == other ? "enemy side" : "one weapon");
    const auto [best, sharing] = ChosenByTheRule(selector);
    ASSERT_TRUE(best);
    // Without a tie at the top, the comparison below couldn't tell whether the selector keeps the
    // first of equal candidates.
    EXPECT_GE(sharing, 2);
    EXPECT_EQ(selector.SelectBestTarget(), best);
    // Every candidate is judged as the rule judges it, not only the one that wins.
    List<Handle<Entity>> admitted = selector.scanner()->Scan();
    const List<Handle<Entity>> expected =
        admitted.Where([&](Handle<Entity> candidate) { return AdmittedByTheRule(selector, candidate); });
    // Filters the list in place, so the scan is taken into a list of its own first. The check
    // after it makes sure that something was turned away at all.
    selector.FilterCandidates(admitted);
    EXPECT_EQ(admitted, expected);
    EXPECT_LT(admitted.count(), selector.scanner()->GetComponentsScanned().count());

    selector.sightMode = AttackTargetSelector::SightMode::Require;
    selector.sightAngle = 60;
    EXPECT_EQ(selector.SelectBestTarget(), ChosenByTheRule(selector).first) << "within the field of view";
    // A valid behaviour target lifts the limit on the field of view, so the set of candidates
    // changes although the sight mode stays as it was.
    unit->behaviourTarget->SetValue(Handle<Entity>(crowd.back()));
    EXPECT_EQ(selector.SelectBestTarget(), ChosenByTheRule(selector).first) << "with a behaviour target";

    selector.selectTargetMode = AttackTargetSelector::SelectTargetMode::LowestHpAlly;
    // Each chooser's turn hits the same units once more, so within a turn they have all been hit
    // equally often and ties for the lowest remain.
    for (int k = 3; k < crowd.count(); k += 7) Hit(crowd[k], 1);
    const auto [hurt, hurtSharing] = ChosenByTheRule(selector);
    EXPECT_GE(hurtSharing, 2);
    EXPECT_EQ(selector.SelectBestTarget(), hurt) << "the first hurt one";
  }
}

TEST_F(WeaponTest, AnEnemyThatIsHitCallsThoseNearIt) {
  const Handle<Entity> attacker = Wield("test_gun")->entity();
  const Handle<Unit> victim = Foe(0, 5, "test_duelist"), near = Foe(1, 5, "test_duelist"),
                     far = Foe(0, 40, "test_duelist");
  Hit(victim, 1, attacker);
  // The neighbour was not hit itself: the attacker is passed on to it from the victim 1 away, but
  // not to the unit 35 away.
  EXPECT_EQ(near->lastHitBy(), attacker);
  EXPECT_FALSE(far->lastHitBy());
}

}  // namespace
}  // namespace tide
