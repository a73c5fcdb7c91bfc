#include "engine/physics/collider.h"
#include "game/core/global_var.h"
#include "game/world/areas/effect_aura.h"
#include "game/world/entity/hit_point.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/objects/portal.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {
namespace {

class WorldObjectsTest : public StageTest {
 protected:
  static Handle<MapLocation> PlaceLocation(int id, Vec3 position) {
    const Handle<SceneObject> place = SceneObject::Create("Location");
    place->SetActive(false);
    place->SetPosition(position);
    place->SetLocalScale({4, 4, 4});
    place->SetLayer(GlobalVar::Layers::mapLocationLayer());
    place->AddComponent<BoxCollider>()->SetIsTrigger(true);
    place->AddComponent<MapLocation>()->SetId(id);
    place->SetActive(true);
    return MapLocationManager::Instance()->GetLocation(id);
  }
};

TEST(Stats, BuffsCombineByTheirKind) {
  StatModifierFloat product(2, StatModifierCalculationType::Multiplicative);
  for (const float buff : {0.5f, 0.5f, 3.0f}) product.AddBuff(buff);
  product.RemoveBuff(0.5f);
  EXPECT_EQ(product.GetValue(), 3);

  StatModifierBool flag(true);
  flag.AddBuff(false);
  EXPECT_FALSE(flag);

  MultiplierSet set, other;
  set.AddBuff(MultiplierSet::CharStats, 0.5f);
  set.AddBuff(MultiplierSet::Item, 0.25f);
  set.AddBuff("", 9);
  other.AddBuff(MultiplierSet::Skill, 0.25f);
  EXPECT_EQ(set.CalculateMultiplier(), 1.5f * 1.25f);
  EXPECT_EQ(MultiplierSet::CalculateMultiplier({&set, nullptr, &other}), 1.5f * 1.5f);
}

TEST_F(WorldObjectsTest, AHitPointBuffKeepsTheValueOrItsShare) {
  for (const auto& [affectCurrentHp, expected] : {std::pair(false, 40.0f), std::pair(true, 60.0f)}) {
    const Handle<Entity> unit = SpawnEntity("test_fighter");
    Hit(unit, 60);
    unit->statModifiers->hpMultipliers.affectCurrentHp = affectCurrentHp;
    unit->statModifiers->hpMultipliers.AddBuff(MultiplierSet::CharStats, 0.5f);
    EXPECT_EQ(unit->hitPoint()->maxValue(), 150);
    EXPECT_FLOAT_EQ(unit->hitPoint()->value(), expected);
  }
}

TEST_F(WorldObjectsTest, EveryoneWhoEntersAnAuraLeavesItExactlyOnce) {
  const Handle<Entity> hut = SpawnEntity("test_warm_hut");
  const Handle<EffectAura> aura = hut->GetComponentInChildren<EffectAura>();
  Map<Handle<Entity>, int> inside;
  aura->EntityEnterAura.Add(this, [&](const EffectAura::EntityAuraEventArgs& args) { ++inside[args.entity]; });
  aura->EntityExitAura.Add(this, [&](const EffectAura::EntityAuraEventArgs& args) { --inside[args.entity]; });
  const auto walker = SpawnEntity("test_fighter", {3, 0, 0}), dying = SpawnEntity("test_fighter", {-3, 0, 0});
  const auto staying = SpawnEntity("test_fighter", {0, 0, 3});
  Advance(0.1);
  EXPECT_EQ(inside[walker] + inside[dying] + inside[staying], 3);
  walker->object()->SetPosition({9, 0, 0});
  dying->KillIt();
  Advance(0.1);
  EXPECT_TRUE(aura->IsAffectingEntity(staying));
  EXPECT_EQ(inside[walker] + inside[dying], 0);
  hut->KillIt();
  Advance(0.1);
  EXPECT_THAT(inside.Values(), testing::Each(0));
}

TEST_F(WorldObjectsTest, APortalSendsWhomItAdmitsToALocationThatThenListsThem) {
  const Handle<MapLocation> beach = PlaceLocation(77, {10, 0, 10});
  const Handle<SceneObject> gate = SceneObject::Create("Gate");
  gate->AddComponent<EffectAura>()->SetRadius(3);
  const Handle<Portal> portal = gate->AddComponent<Portal>();
  portal->destinationLocation = beach;
  portal->canEnter = &Entity::IsPlayerTeam;
  const Handle<Entity> friendly = SpawnEntity("test_fighter", {1, 0, 0}, 0),
                       hostile = SpawnEntity("test_fighter", {-1, 0, 0}, 1);
  Advance(0.2);
  EXPECT_EQ(beach->GetCollidingEntities(), List<Handle<Entity>>{friendly});
  EXPECT_THAT(hostile->object()->position(), IsNear({-1, 0, 0}, 0.2f));
  friendly->object()->SetPosition({20, 0, 10});
  Advance(0.2);
  EXPECT_TRUE(beach->GetCollidingEntities().empty());
  EXPECT_FALSE(MapLocationManager::Instance()->SubscribeToLocationTrigger(78, {this, [] {}}));
  ExpectError("Location not found: 78");
}

}  // namespace
}  // namespace tide
