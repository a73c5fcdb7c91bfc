/*
 * Follows the look of the first base through an upgrade: scaffolding shader on, opening clip
 * stopped part of the way, then the next base in its place. The upgrade is an ordinary recipe
 * queued at the transformation facility, so the tests pay its ingredients in and add it to that
 * queue. The look is read from the model's materials and animation states. It must survive a save,
 * give way when the hut dies, and not be disturbed by work at the bench.
 */
#include "camp_test.h"
#include "engine/anim/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/survival/facilities/survival_production_facility.h"

namespace tide {
namespace {

/// Gull Cove's own camp, upgraded where it stands: half raised and in scaffolding until the lodge replaces it.
class BaseUpgradeLookTest : public CampTest {
 protected:
  BaseUpgradeLookTest() : CampTest("Stage003") {}

  static Handle<Entity> Base() { return Registry().BaseStation(); }
  static SurvivalProductionFacility& Banner() {
    return *Registry().TransformationFacility()->GetComponent<SurvivalProductionFacility>();
  }
  static List<Handle<Renderer>> Renderers(const Entity& entity) {
    // Particle systems are left out, since their materials are not part of the building's own
    // look.
    return entity.model->GetComponentsInChildren<Renderer>().Where(
        [](const Handle<Renderer>& renderer) { return !renderer.Is<ParticleSystem>(); });
  }
  static List<std::string> ShaderNames(const Entity& entity) {
    List<std::string> names;
    for (const Handle<Renderer>& renderer : Renderers(entity)) {
      for (const Ref<Material>& material : renderer->sharedMaterials()) names.Add(material->shader()->shaderName);
    }
    return names;
  }
  static List<Ref<Texture>> Textures(const Entity& entity) {
    List<Ref<Texture>> textures;
    for (const Handle<Renderer>& renderer : Renderers(entity)) {
      for (const Ref<Material>& material : renderer->sharedMaterials()) textures.Add(material->mainTexture());
    }
    return textures;
  }
  static bool InScaffolding(const Entity& entity) {
    const List<std::string> names = ShaderNames(entity);
    // All holds for an empty list, so a model without materials has to be ruled out first.
    return !names.empty() && names.All([](const std::string& name) { return name == "ScaffoldShader"; });
  }
  static List<float> ClipSpeeds(const Entity& entity) {
    return entity.modelAnimation->states().Select([](const Ref<AnimationState>& clip) { return clip->speed; });
  }
  static bool Still(const Entity& entity) {
    // Both are needed: a clip may be stopped with its speed intact, or count as playing at speed
    // 0.
    return !entity.modelAnimation->isPlaying() && ClipSpeeds(entity).All([](float speed) { return speed == 0; });
  }
};

TEST_F(BaseUpgradeLookTest, TheHutStandsHalfRaisedInScaffoldingUntilTheLodgeReplacesIt) {
  const Handle<Entity> hut = Base();
  ASSERT_TRUE(hut);
  ASSERT_EQ(hut->entityConfigId(), "base_station1");
  Advance(2);
  // Taken before the upgrade, to show later that the shader is swapped while the main textures
  // stay.
  const List<Ref<Texture>> ownTextures = Textures(*hut);
  EXPECT_FALSE(InScaffolding(*hut));

  // Exactly the ingredients are paid in, so the recipe can be afforded whatever the camp held
  // before.
  Camp()->AddItemCollection(Banner().GetUpgrade()->ingredients);
  ASSERT_TRUE(Banner().AddRecipeToQueue(Banner().GetUpgrade(), Camp()));
  ASSERT_EQ(hut->entityState(), "BaseUpgrading");
  EXPECT_TRUE(InScaffolding(*hut));
  EXPECT_EQ(Textures(*hut), ownTextures) << "the hut keeps its own textures under the scaffolding";
  const Ref<AnimationState> raising = hut->modelAnimation->GetState("open");
  ASSERT_TRUE(raising);
  EXPECT_NEAR(raising->normalizedTime(), 0.3f, 0.01f) << "the unpacking clip, stopped a third of the way up";

  // The pose is set at once, but the animation is frozen a frame later, so the hut is not still
  // after one frame and is after two.
  RunFrames(1);
  EXPECT_FALSE(Still(*hut)) << "held from the second frame, not the first";
  RunFrames(1);
  EXPECT_TRUE(Still(*hut));

  Advance(8);
  SaveAndResume();
  // The resumed base is looked up again, because the old handle belongs to the time before the
  // save.
  const Handle<Entity> resumed = Base();
  ASSERT_EQ(resumed->entityState(), "BaseUpgrading");
  EXPECT_TRUE(InScaffolding(*resumed)) << "the look comes back with the resumed upgrade";
  RunFrames(2);
  EXPECT_TRUE(Still(*resumed));

  ASSERT_TRUE(Appears("base_station2", 30));
  const Handle<Entity> lodge = First("base_station2");
  RunFrames(2);
  EXPECT_EQ(lodge->entityState(), "Idle");
  EXPECT_FALSE(InScaffolding(*lodge));
  // The new building must not inherit the speed of 0 that held the hut.
  EXPECT_THAT(ClipSpeeds(*lodge), testing::Each(1.0f));
}

TEST_F(BaseUpgradeLookTest, AHutThatFallsMidUpgradeFallsInItsOwnLook) {
  const Handle<Entity> hut = Base();
  Camp()->AddItemCollection(Banner().GetUpgrade()->ingredients);
  ASSERT_TRUE(Banner().AddRecipeToQueue(Banner().GetUpgrade(), Camp()));
  RunFrames(3);
  ASSERT_TRUE(Still(*hut));

  // One point more than it has left, so that this hit is certain to kill.
  Hit(hut, HpOf(hut) + 1);
  RunFrames(1);
  EXPECT_EQ(hut->entityState(), "Death");
  // Stricter than InScaffolding being false, which one restored material would satisfy: no
  // scaffolding may be left at all.
  EXPECT_FALSE(ShaderNames(*hut).Contains("ScaffoldShader"));
  // The clips must run again, or the hut would stay frozen in its fall.
  EXPECT_THAT(ClipSpeeds(*hut), testing::Each(1.0f));
}

TEST_F(BaseUpgradeLookTest, WorkAtTheBenchLeavesTheHutHeldUntilTheLodgeStands) {
  const Handle<Entity> hut = Base();
  // This reference is used again after the lodge stands, so the bench has to outlive the hut.
  SurvivalProductionFacility& bench = *Registry().CraftingFacility()->GetComponent<SurvivalProductionFacility>();
  Camp()->AddItemCollection(Banner().GetUpgrade()->ingredients);
  Camp()->AddItemCollection({{"wood", 100}, {"stone", 100}});
  ASSERT_TRUE(Banner().AddRecipeToQueue(Banner().GetUpgrade(), Camp()));
  // A run without a screen poses nothing by itself; each sample stands for a frame that is drawn.
  const auto shownHeight = [](const Entity& entity) {
    // Sampling applies the clip to the model, so the height read next is the pose and not a
    // leftover value.
    entity.modelAnimation->Sample();
    return entity.model->localScale().y;
  };
  RunFrames(1);
  const float held = shownHeight(*hut);
  ASSERT_LT(held, 0.95f) << "half raised";
  RunFrames(2);
  ASSERT_TRUE(Still(*hut));

  // Six clubs keep the bench busy for longer than the upgrade takes, which is checked once the
  // lodge stands.
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(bench.AddRecipeToQueue(Tables().craftingConfig["craft_club"], Camp()));
  bench.AddWorker(SpawnHero({0, 0, -8})->survivalActor, 1);
  for (int step = 0; step < 6; ++step) {
    Advance(0.5);
    ASSERT_EQ(hut->entityState(), "BaseUpgrading");
    EXPECT_TRUE(Still(*hut)) << "the bench's bustle does not move a hut in scaffolding";
    // The pose has to stay the same over all three seconds, not merely look stopped.
    EXPECT_FLOAT_EQ(shownHeight(*hut), held);
  }

  ASSERT_TRUE(Appears("base_station2", 30));
  ASSERT_FALSE(bench.productionQueue().empty());
  const Handle<Entity> lodge = First("base_station2");
  // The same work that left the hut alone must now set the lodge moving.
  EXPECT_TRUE(AdvanceUntil([&] { return lodge->modelAnimation->isPlaying(); }, 6))
      << "the lodge bustles with the bench";
}

}  // namespace
}  // namespace tide
