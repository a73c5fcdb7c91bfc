/*
 * Checks the things that stand in the world and act on entities: stat buffs, auras, springs,
 * banners, highlights, map locations, the terrain and portals. Most tests place an object and some
 * entities, advance the stage a little so that overlaps are noticed, and then read a count, a list
 * or a multiplier. Moving, killing or removing something and advancing again shows whether the
 * effect is taken back. Entities on side 0 and side 1, and heroes beside plain fighters, show whom
 * an effect leaves out.
 */
#include "engine/physics/collider.h"
#include "game/core/global_var.h"
#include "game/world/areas/effect_aura.h"
#include "game/world/entity/highlight_helper.h"
#include "game/world/entity/hit_point.h"
#include "game/world/map/map_location_manager.h"
#include "game/world/map/map_terrain.h"
#include "game/world/objects/portal.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {
namespace {

class WorldObjectsTest : public StageTest {
 protected:
  // Builds a location while its object is inactive, so that it wakes with its collider, layer and
  // id in place. The answer comes from the manager and not from the new component, so a caller
  // also learns whether the location was registered under the id.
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
  // With all three buffs the product is 2 * 0.5 * 0.5 * 3 = 1.5. Removing 0.5 takes away one of
  // the two equal buffs, which leaves 3.
  for (const float buff : {0.5f, 0.5f, 3.0f}) product.AddBuff(buff);
  product.RemoveBuff(0.5f);
  EXPECT_EQ(product.GetValue(), 3);

  StatModifierBool flag(true);
  // A single false is enough to turn a true base value off.
  flag.AddBuff(false);
  EXPECT_FALSE(flag);

  MultiplierSet set, other;
  // Within one set the two sources multiply: a share of 0.5 gives 1.5, a share of 0.25 gives 1.25.
  set.AddBuff(MultiplierSet::CharStats, 0.5f);
  set.AddBuff(MultiplierSet::Item, 0.25f);
  set.AddBuff("", 9);
  other.AddBuff(MultiplierSet::Skill, 0.25f);
  EXPECT_EQ(set.CalculateMultiplier(), 1.5f * 1.25f);
  // Across sets the item and skill shares add up before they multiply: 1 + 0.25 + 0.25 = 1.5,
  // beside 1.5 from the character's stats. A null set is passed over.
  EXPECT_EQ(MultiplierSet::CalculateMultiplier({&set, nullptr, &other}), 1.5f * 1.5f);
}

TEST_F(WorldObjectsTest, AHitPointBuffKeepsTheValueOrItsShare) {
  for (const auto& [affectCurrentHp, expected] : {std::pair(false, 40.0f), std::pair(true, 60.0f)}) {
    const Handle<Entity> unit = SpawnEntity("test_fighter");
    // The fighter has 100 at most, so the hit leaves 40. The buff raises the maximum to 150 and
    // either keeps the 40 or scales it by 1.5 to 60.
    Hit(unit, 60);
    // The switch has to be set before the buff is added, because adding it is what changes the hit
    // points.
    unit->statModifiers->hpMultipliers.affectCurrentHp = affectCurrentHp;
    unit->statModifiers->hpMultipliers.AddBuff(MultiplierSet::CharStats, 0.5f);
    EXPECT_EQ(unit->hitPoint()->maxValue(), 150);
    EXPECT_FLOAT_EQ(unit->hitPoint()->value(), expected);
  }
}

TEST_F(WorldObjectsTest, EveryoneWhoEntersAnAuraLeavesItExactlyOnce) {
  const Handle<Entity> hut = SpawnEntity("test_warm_hut");
  const Handle<EffectAura> aura = hut->GetComponentInChildren<EffectAura>();
  // Counts up on entering and down on leaving. At the end 0 means that both came equally often: a
  // missed exit would leave 1, a doubled one -1.
  Map<Handle<Entity>, int> inside;
  aura->EntityEnterAura.Add(this, [&](const EffectAura::EntityAuraEventArgs& args) { ++inside[args.entity]; });
  aura->EntityExitAura.Add(this, [&](const EffectAura::EntityAuraEventArgs& args) { --inside[args.entity]; });
  const auto walker = SpawnEntity("test_fighter", {3, 0, 0}), dying = SpawnEntity("test_fighter", {-3, 0, 0});
  const auto staying = SpawnEntity("test_fighter", {0, 0, 3});
  Advance(0.1);
  EXPECT_EQ(inside[walker] + inside[dying] + inside[staying], 3);
  // One walks out and one dies inside; the third stays until the aura itself goes with its hut.
  // Each way has to raise the exit event.
  walker->object()->SetPosition({9, 0, 0});
  dying->KillIt();
  Advance(0.1);
  EXPECT_TRUE(aura->IsAffectingEntity(staying));
  EXPECT_EQ(inside[walker] + inside[dying], 0);
  hut->KillIt();
  Advance(0.1);
  EXPECT_THAT(inside.Values(), testing::Each(0));
}

TEST_F(WorldObjectsTest, ASpringHealsTheLivingHeroesOfItsSideUntilItGoes) {
  const Handle<Entity> friendly = SpawnEntity("forager", {2, 0, 0}, 0), hostile = SpawnEntity("forager", {-2, 0, 0}, 1),
                       fighter = SpawnEntity("test_fighter", {0, 0, 2}, 0);
  Map<Handle<Entity>, List<float>> heals;
  for (const Handle<Entity>& patient : {friendly, hostile, fighter}) {
    Hit(patient, 50);
    // The spring labels a heal with the patient's own row, which tells it from the patient's own recovery.
    patient->hitPoint()->OnHealthAdded.Add(this, [&heals, patient](const StatChangeEventArgs& change) {
      if (change.source == patient->entityConfigId()) heals[patient].Add(change.amount);
    });
  }
  // The real spring heals 4 every 2 s; the test one, with no amount, a tenth of the maximum.
  for (const auto& [row, heal] :
       {std::pair("healing_spring", 4.0f), {"test_spring", 0.1f * friendly->hitPoint()->maxValue()}}) {
    heals.clear();
    const Handle<Entity> spring = SpawnEntity(row, {}, 0);
    // Two beats of 2 s fit into 4.1 s, with a little to spare for the second. A heal on arrival
    // would make three.
    Advance(4.1);
    EXPECT_THAT(heals[friendly], testing::ElementsAre(heal, heal)) << row;
    EXPECT_THAT(heals[hostile], testing::IsEmpty());
    EXPECT_THAT(heals[fighter], testing::IsEmpty());

    // The spring has to go before the next row is tried, or both would heal at once. Its list must
    // still hold two heals after as long a wait again.
    spring->DisappearDirectly(false);
    Advance(4.1);
    EXPECT_EQ(heals[friendly].count(), 2) << "a spring that has gone heals no more";
  }
}

TEST_F(WorldObjectsTest, ABannerRaisesTheDamageOfTheLivingHeroesOfItsSideWhileTheyStay) {
  const Handle<Entity> friendly = SpawnEntity("forager", {2, 0, 0}, 0), hostile = SpawnEntity("forager", {-2, 0, 0}, 1),
                       fighter = SpawnEntity("test_fighter", {0, 0, 2}, 0);
  const auto damage = [](Handle<Entity> entity) {
    return entity->statModifiers->damageMultipliers.CalculateMultiplier();
  };
  // Measured before a banner stands, since the checks are relative to whatever multiplier a row
  // starts with.
  const float base = damage(friendly), hostileBase = damage(hostile), fighterBase = damage(fighter);
  SpawnEntity("war_banner", {}, 0);
  Advance(0.1);
  EXPECT_FLOAT_EQ(damage(friendly), base * 1.25f) << "the banner's share goes to the item source";
  EXPECT_FLOAT_EQ(damage(hostile), hostileBase);
  EXPECT_FLOAT_EQ(damage(fighter), fighterBase);

  SpawnEntity("war_banner", {0, 0, -3}, 0);
  Advance(0.1);
  // The shares of two banners add up within their source: 1 + 0.25 + 0.25 = 1.5, not 1.25 * 1.25.
  EXPECT_FLOAT_EQ(damage(friendly), base * 1.5f) << "two banners give two buffs";
  // Far outside both banners, so both buffs have to be withdrawn and not just the latest.
  friendly->object()->SetPosition({30, 0, 0});
  Advance(0.1);
  EXPECT_FLOAT_EQ(damage(friendly), base);
}

TEST_F(WorldObjectsTest, AHighlightHidesAtFirstAndMovesItsCornersOutInTheirQuadrants) {
  const Handle<SceneObject> marker = SceneObject::Create("Marker");
  const Handle<SceneObject> highlight = SceneObject::Create("Highlight", marker);
  const Handle<SceneObject> corner = SceneObject::Create("Corner", highlight),
                            edge = SceneObject::Create("Edge", highlight);
  corner->SetLocalPosition({-0.5f, 0.3f, 0.1f});
  edge->SetLocalPosition({0, -1, 0});
  // Added last, when the highlight and its corners already hang under the marker, because the
  // helper hides what it finds there at once.
  const Handle<HighlightHelper> helper = marker->AddComponent<HighlightHelper>();
  EXPECT_FALSE(highlight->activeSelf());

  // The size replaces x and y but keeps their signs and leaves z alone: (-0.5, 0.3, 0.1) becomes
  // (-2, 1.5, 0.1).
  helper->SetSize({2, 1.5f});
  EXPECT_THAT(corner->localPosition(), IsNear({-2, 1.5f, 0.1f}));
  EXPECT_THAT(edge->localPosition(), IsNear({2, -1.5f, 0})) << "a corner on an axis goes to the positive side";
}

TEST_F(WorldObjectsTest, ASelectionMarkLiesSquareToTheWorldWhicheverWayItsEntityFaces) {
  const Handle<Entity> fighter = SpawnEntity("test_fighter", {28, 0, 30});
  const Handle<HighlightHelper> helper = fighter->GetComponentInChildren<HighlightHelper>();
  ASSERT_TRUE(helper);
  helper->Highlight(true);
  const Handle<SceneObject> corner = helper->HighlightGO()->GetChild(0);
  // The corner's offset from the middle of the mark, taken before the turn. It is compared again
  // afterwards, since the mark has to keep its direction in the world while the fighter turns by
  // 70 degrees.
  const Vec3 square = corner->position() - helper->HighlightGO()->position();
  fighter->object()->SetRotation(Quat::Euler({0, 70, 0}));
  Advance(0.1);
  EXPECT_LT(Angle(helper->HighlightGO()->rotation(), Quat::Euler({90, 0, 0})), 0.1f);
  EXPECT_THAT(corner->position() - helper->HighlightGO()->position(), IsNear(square)) << "the corner turned away";
}

TEST_F(WorldObjectsTest, AfterAResumeAnAreaCountsWhoIsInsideOnceEach) {
  // The stage's clearing is a box of 10 around (30, 0, 30).
  const std::string inside = SpawnEntity("test_fighter", {28, 0, 30})->id(),
                    also = SpawnEntity("test_hut", {32, 0, 31})->id();
  SpawnEntity("test_fighter", {10, 0, 10});
  // Lets the area notice its visitors before the save, so that the resume has a list which it
  // could count twice. The fighter at (10, 0, 10) is outside the box, which runs from 25 to 35.
  Advance(0.1);
  SaveAndResume();
  Advance(0.1);
  EXPECT_THAT(MapLocationManager::Instance()->GetLocation(1)->GetCollidingEntities(),
              testing::UnorderedElementsAre(FindEntity(inside), FindEntity(also)));
}

TEST_F(WorldObjectsTest, WithoutATerrainTheWorldIsAHundredSquareOfWhichTheCameraShowsEighty) {
  MapTerrain& terrain = *MapTerrain::Instance();
  // The order of these calls matters: asking for the world's bounds is what measures the world,
  // and the camera's bounds stay empty until then.
  EXPECT_EQ(terrain.cameraBounds().size, Vec3::zero) << "not before the world has been measured";
  EXPECT_EQ(terrain.worldBounds().center, Vec3::zero);
  EXPECT_EQ(terrain.worldBounds().size, Vec3(100, 0, 100));
  EXPECT_EQ(terrain.cameraBounds().size, Vec3(80, 0, 80));
  EXPECT_EQ(terrain.floor()->name(), "Floor");
}

TEST_F(WorldObjectsTest, ALocationPlacedLaterTakesTheIdOfAnEarlierOne) {
  // The second call takes over id 5. The first location still exists, which is why the two handles
  // can be compared.
  const Handle<MapLocation> earlier = PlaceLocation(5, {10, 0, 10}), later = PlaceLocation(5, {-10, 0, 10});
  EXPECT_NE(earlier, later);
  EXPECT_EQ(MapLocationManager::Instance()->GetLocation(5), later);
  EXPECT_FALSE(MapLocationManager::Instance()->GetLocation(-1)) << "the whole map is no place of its own";
  // A location is also found by its name, and there upper and lower case count.
  EXPECT_EQ(MapLocationManager::Instance()->GetLocation("Clearing")->id(), 1);
  EXPECT_FALSE(MapLocationManager::Instance()->GetLocation("clearing"));
}

TEST_F(WorldObjectsTest, APortalSendsWhomItAdmitsToALocationThatThenListsThem) {
  const Handle<MapLocation> beach = PlaceLocation(77, {10, 0, 10});
  const Handle<SceneObject> gate = SceneObject::Create("Gate");
  gate->AddComponent<EffectAura>()->SetRadius(3);
  const Handle<Portal> portal = gate->AddComponent<Portal>();
  portal->destinationLocation = beach;
  // Both fighters stand 1 from the gate, well within the aura's 3, so this condition alone tells
  // them apart.
  portal->canEnter = &Entity::IsPlayerTeam;
  const Handle<Entity> friendly = SpawnEntity("test_fighter", {1, 0, 0}, 0),
                       hostile = SpawnEntity("test_fighter", {-1, 0, 0}, 1);
  Advance(0.2);
  EXPECT_EQ(beach->GetCollidingEntities(), List<Handle<Entity>>{friendly});
  EXPECT_THAT(hostile->object()->position(), IsNear({-1, 0, 0}, 0.2f));
  // Ten away from the beach's centre, so its list has to be empty again.
  friendly->object()->SetPosition({20, 0, 10});
  Advance(0.2);
  EXPECT_TRUE(beach->GetCollidingEntities().empty());
  // An unknown id is refused with false and a logged error, which the next line claims by its
  // text.
  EXPECT_FALSE(MapLocationManager::Instance()->SubscribeToLocationTrigger(78, {this, [] {}}));
  ExpectError("Location not found: 78");
}

}  // namespace
}  // namespace tide
