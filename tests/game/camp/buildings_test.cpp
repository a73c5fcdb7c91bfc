/*
 * Spawns camp buildings, steps the simulation and reads their effects back from heroes, enemies,
 * visual effects or the nav mesh. Where the moment of an event is not fixed, as when a fire goes
 * out or a shot lands, the tests poll with AdvanceUntil instead of waiting a set time. One test
 * fills the stage with camp rows and looks them up by id after a resume. The last two compare the
 * contour a nav cut computes with corners worked out from its collider.
 */
#include "camp_test.h"
#include "engine/fog/fog_of_war_unit.h"
#include "engine/nav/nav_tag_shape.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "game/combat/attacker_component.h"
#include "game/combat/weapons/projectile.h"
#include "game/data/entities/entity_config.h"
#include "game/presentation/effects/projectile_vfx_player.h"
#include "game/presentation/effects/vfx.h"
#include "game/survival/building/nav_mesh_collider_cut.h"
#include "game/survival/facilities/survival_campfire.h"
#include "game/units/movement/survival_graph_update.h"
#include "game/world/game_utils.h"
#include "support/nav_scene.h"

namespace tide {
namespace {

using BuildingsTest = CampTest;

// The hero stands 3 units from both fires, so two auras count on it at first; removing one fire
// must take away just that fire's share.
TEST_F(BuildingsTest, ACampfireWarmsUntilItBurnsDownOrGoes) {
  const Handle<Entity> fire = SpawnEntity("campfire", {}, 0), other = SpawnEntity("campfire", {6, 0, 0}, 0);
  const Handle<Unit> hero = SpawnHero({3, 0, 0});
  Advance(0.2);
  EXPECT_EQ(hero->campfireAuraCount(), 2);
  other->DisappearDirectly(false);
  Advance(2);
  EXPECT_EQ(hero->campfireAuraCount(), 1);

  // Burning wears down hit points, so 1.5 puts the fire close to going out. It stops at 1 instead
  // of dying, which leaves an entity that can still be refilled.
  fire->hitPoint()->SetValue(1.5f);
  ASSERT_TRUE(AdvanceUntil([&] { return !fire->GetComponent<SurvivalCampfire>()->activated(); }));
  Advance(2);
  EXPECT_EQ(HpOf(fire), 1);
  EXPECT_EQ(hero->campfireAuraCount(), 0);
  EXPECT_EQ(fire->fogUnit()->radius, 3);

  Camp()->AddItem("wood", 2);
  fire->commandReceiver->IssueCampfireRefillCommand(fire, "wood");
  Advance(0.2);
  EXPECT_EQ(hero->campfireAuraCount(), 1);
  EXPECT_EQ(fire->fogUnit()->radius, 8);
}

TEST_F(BuildingsTest, EveryArmedBuildingHurtsAnEnemy) {
  float x = -32;
  for (const char* row : {"bolt_tower", "cannon_tower", "beam_tower", "sentry", "spike_trap"}) {
    // x grows before it is used, so the five pairs stand at -20, -8, 4, 16 and 28, and both
    // members are removed before the next pair comes.
    const Handle<Entity> building = SpawnEntity(row, {x += 12, 0, 0}, 0);
    // A building that takes up no space gets its enemy half a unit from its centre, the others 5
    // units away.
    const Handle<Entity> enemy = SpawnEntity("reef_crab", {x, 0, building->notOccupySpace() ? 0.5f : 5.0f});
    const float hp = HpOf(enemy);
    EXPECT_TRUE(AdvanceUntil([&] { return HpOf(enemy) < hp; }, 5)) << row;
    enemy->DisappearDirectly(false);
    building->DisappearDirectly(false);
  }
}

TEST_F(BuildingsTest, ACannonsShellRingsTheFloorBeneathItUntilItLands) {
  SpawnEntity("cannon_tower", {}, 0);
  SpawnEntity("reef_crab", {0, 0, 8});
  Handle<ProjectileVFXPlayer> shell;
  // The condition assigns while it tests, so shell keeps the projectile that ended the wait.
  ASSERT_TRUE(AdvanceUntil([&] { return static_cast<bool>(shell = FindComponent<ProjectileVFXPlayer>()); }, 10));
  RunFrames(3);
  const Handle<VFX> ring = FindComponents<VFX>().Find(
      [](Handle<VFX> effect) { return effect->running() && effect->object()->name().starts_with("Warning"); });
  ASSERT_TRUE(ring);
  EXPECT_GT(shell->position().y, ring->position().y + 0.5f);
  // Both heights are flattened to 0, so this compares the horizontal offset alone.
  EXPECT_THAT(ring->position().WithY(0), IsNear(shell->position().WithY(0), 0.05f));
  EXPECT_TRUE(AdvanceUntil([&] { return !shell->object()->activeInHierarchy(); }, 5));
  EXPECT_FALSE(ring->running());
}

TEST_F(BuildingsTest, AShotWhoseTargetIsGoneLandsAsAPuffOrAsTheBurstOfAShell) {
  const auto showing = [](const std::string& effect) {
    // The name is cut at the first bracket, so an instance called "Miss(Clone)" matches "Miss".
    return FindComponents<VFX>().Any(
        [&](Handle<VFX> live) { return live->running() && Split(live->object()->name(), "(")[0] == effect; });
  };
  for (const auto& [row, landing] :
       List<std::pair<std::string, std::string>>{{"bolt_tower", "Miss"}, {"cannon_tower", "Explosion"}}) {
    const Handle<Entity> tower = SpawnEntity(row, {}, 0);
    const Handle<Entity> crab = SpawnEntity("reef_crab", {0, 0, 8.5f});
    ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(FindComponent<Projectile>()); }, 10)) << row;
    // The crab goes once a projectile exists; removed earlier, it would leave the tower nothing to
    // fire at.
    crab->DisappearDirectly(false);
    EXPECT_TRUE(AdvanceUntil([&] { return showing(landing); }, 3)) << row;
    tower->DisappearDirectly(false);
    // The wait lets this round's shot and effects run out, since the next round accepts whichever
    // projectile it finds first.
    Advance(3);
  }
}

TEST_F(BuildingsTest, ADeployableWearsOutWithItsLaunches) {
  const Handle<Unit> trap = SpawnEntity<Unit>("spike_trap", {}, 0);
  int launches = 0;
  // Launches are raised by hand, so no enemy is needed, and 99 bounds the loop if the trap does
  // not wear out. The launch that kills it is counted before isDead ends the loop.
  for (; launches < 99 && !trap->isDead(); ++launches) trap->activeWeapon()->RaiseAttackLaunchedEvent();
  EXPECT_EQ(launches, 12);
}

TEST_F(BuildingsTest, EveryRowOfTheCampSurvivesAResume) {
  Map<std::string, std::string> rowById;
  for (const Ref<EntityConfig>& row : Tables().entityConfig.GetValues()) {
    const bool ours =
        row->templatePath.starts_with("entities/camp/") || row->templatePath.starts_with("entities/nature/");
    if (!ours || row->IsConstruction() || !row->subEntities.empty()) continue;
    // Taken before the insertion below, so it is the grid slot of the new entity: index 10 gives
    // column 2, row 1, which is (-16, 0, -24).
    const int index = rowById.count();
    rowById[SpawnEntity(row->id, Vec3(index % 8, 0, index / 8) * 8 - Vec3(32, 0, 32))->id()] = row->id;
  }
  Advance(0.5);
  SaveAndResume();
  Advance(0.5);
  for (const auto& [id, rowId] : rowById) EXPECT_TRUE(FindEntity(id)) << rowId;
}

TEST_F(BuildingsTest, ACutFollowsTheShapeOfItsCollider) {
  const Handle<NavMeshColliderCut> cut = Spawn<NavMeshColliderCut>();
  cut->object()->SetPosition({10, 0, 0});
  // With no collider there is no contour, and ElementAtSafe then yields an empty one instead of
  // failing.
  const auto outline = [&] {
    List<NavContour> contours;
    cut->GetContour(contours);
    return contours.ElementAtSafe(0);
  };
  EXPECT_TRUE(outline().empty());

  const Handle<SphereCollider> sphere = cut->object()->AddComponent<SphereCollider>();
  sphere->SetRadius(1);
  cut->cutCollider = sphere;
  EXPECT_EQ(outline().count(), 5);
  EXPECT_THAT(outline()[0], IsNear({11, 0, 0}));

  const Handle<BoxCollider> box = cut->object()->AddComponent<BoxCollider>();
  box->SetSize({2, 1, 4});
  cut->cutCollider = box;
  cut->Initialize();
  // Half of the box's 2 by 4 footprint is 1 by 2, so this corner is the centre (10, 0, 0) plus (1,
  // 0, 2).
  EXPECT_THAT(outline()[2], IsNear({11, 0, 2}));
  Advance(1);
  // z 1.5 lies inside the box's half depth of 2, while x 11.5 is half a unit past its edge at 11.
  EXPECT_FALSE(GameUtils::IsInNavmesh({10, 0, 1.5f}));
  EXPECT_TRUE(GameUtils::IsInNavmesh({11.5f, 0, 0}));
}

TEST_F(BuildingsTest, BesideAnAreaKeptForEnemiesACutPullsItsCornersBackOntoTheGroundNearestToThem) {
  // A strip that only enemies cross, and the ground cut away along its near side: a corner over the hole is nearer to
  // the ground below the hole than to the ground beyond the strip, although the strip is nearer to the latter.
  const Handle<SceneObject> ford = SceneObject::Create("Ford");
  ford->AddComponent<NavTagShape>()->points = {{-50, 0, 0}, {50, 0, 0}, {50, 0, 0.5f}, {-50, 0, 0.5f}};
  ford->AddComponent<SurvivalGraphUpdate>();
  // The hole spans x -1 to 3 and z -0.75 to 0, so it meets the strip's near edge exactly.
  PlaceCut({1, 0, -0.375f}, {4, 0.75f});
  Advance(0.5);
  ASSERT_EQ(Navigation::FindNearest({1, 0, 0.25f})->tag, SurvivalGraphUpdate::EnemyOnlyNodeTag);

  const Handle<NavMeshColliderCut> cut = Spawn<NavMeshColliderCut>();
  cut->object()->SetPosition({1, 0, 0});
  const Handle<BoxCollider> box = cut->object()->AddComponent<BoxCollider>();
  box->SetSize({2, 1, 0.5f});
  cut->cutCollider = box;
  List<NavContour> contours;
  cut->GetContour(contours);
  ASSERT_EQ(contours.count(), 1);
  // Unadjusted, the box would reach from z -0.25, over the hole, to 0.25, on the strip. The
  // corners end 0.1 past the hole's edge at -0.75 and 0.1 past the strip's far edge at 0.5.
  EXPECT_THAT(contours[0], testing::ElementsAre(IsNear({0, 0, -0.85f}), IsNear({2, 0, -0.85f}), IsNear({2, 0, 0.6f}),
                                                IsNear({0, 0, 0.6f})));
}

}  // namespace
}  // namespace tide
