/*
 * Checks the displays that float over entities and the warnings at the screen's edge. Most tests
 * instantiate the HUD canvas first, let a short time pass, spawn entities and then find their
 * displays under EntityHudPanel, matching them by the entity above their FollowTransform where
 * several may exist. Time is advanced by hand, so fades and lingering are measured at fixed
 * moments, and a handle that turns false shows that a display has gone.
 */
#include "engine/render/camera.h"
#include "engine/ui/graphics/image.h"
#include "game/core/quality/stage_shared_objects.h"
#include "game/ui/framework/bubbles/ui_bubble.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/stage/hud/being_attack_ui.h"
#include "game/ui/stage/hud/enemy_hud.h"
#include "game/ui/stage/hud/entity_hud_panel.h"
#include "game/ui/stage/hud/face_camera.h"
#include "game/ui/stage/hud/hit_point_bar.h"
#include "game/ui/stage/hud/hud_action.h"
#include "game/ui/stage/hud/player_hud_control.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"
#include "support/stage_test.h"

namespace tide {

using EntityHudTest = StageTest;

TEST_F(EntityHudTest, ACreaturesBarShowsWhileItIsHurt) {
  Instantiate(Assets::LoadTemplate("hud/hud_canvas"));
  Advance(0.1);
  const auto wolf = SpawnEntity("wolf", Vec3::zero, 1);
  Advance(0.1);
  const Handle<EnemyHUD> hud = EntityHudPanel::Find()->GetComponentInChildren<EnemyHUD>(true);
  const Handle<HitPointBar> bar = hud->hitPointBar;
  // An unhurt creature's display has no need to follow it yet, so this is read before any damage.
  EXPECT_FALSE(hud->ShouldUpdatePosition());

  // Half the maximum is taken away. The front fill drops to 0.5 at once, while the fade image is
  // still above 0.9 and needs the following 0.6 s to come down to the same 0.5.
  wolf->hitPoint()->Subtract(wolf->hitPoint()->maxValue() / 2);
  EXPECT_FLOAT_EQ(bar->hitPointFillImage->fillAmount(), 0.5f);
  EXPECT_GT(bar->hitPointFillFadeImage->fillAmount(), 0.9f);
  Advance(0.6);
  EXPECT_FLOAT_EQ(bar->HpGroupAlpha(), 1);
  EXPECT_FLOAT_EQ(bar->hitPointFillFadeImage->fillAmount(), 0.5f);

  // The heal is larger than the missing half, so the creature is no longer hurt and the bar must
  // have faded out 0.6 s later.
  wolf->hitPoint()->Add(wolf->hitPoint()->maxValue());
  Advance(0.6);
  EXPECT_FLOAT_EQ(bar->HpGroupAlpha(), 0);
}

TEST_F(EntityHudTest, ACreatureMadeAgainFromItsPoolHasOneDisplay) {
  Instantiate(Assets::LoadTemplate("hud/hud_canvas"));
  Advance(0.1);
  const auto displays = [] { return EntityHudPanel::Find()->GetComponentsInChildren<EnemyHUD>(true).count(); };
  const Handle<Entity> wolf = SpawnEntity("wolf", Vec3::zero, 1);
  Advance(0.1);
  ASSERT_EQ(displays(), 1);
  wolf->DisappearDirectly(false);
  // The display is still there 1 s after the creature and must be gone at 3.5 s, the sum of both
  // steps.
  Advance(1);
  EXPECT_EQ(displays(), 1) << "it lingers after its creature";
  Advance(2.5);
  EXPECT_EQ(displays(), 0);

  // The pool has to hand back the very same object, or the rest would prove nothing about reuse. A
  // count of one then shows that the earlier life left no second display behind.
  ASSERT_EQ(SpawnEntity("wolf", Vec3::zero, 1), wolf);
  Advance(0.1);
  ASSERT_EQ(displays(), 1);
  const Handle<EnemyHUD> hud = EntityHudPanel::Find()->GetComponentInChildren<EnemyHUD>(true);
  EXPECT_EQ(hud->object()->name(), "wolf");
  EXPECT_EQ(hud->FollowTransform->GetComponentInParent<Entity>(), wolf);
}

TEST_F(EntityHudTest, AHerosDisplayOutlastsTheHeroAndCarriesTheReviveRing) {
  Instantiate(Assets::LoadTemplate("hud/hud_canvas"));
  Advance(0.1);
  const Handle<Entity> hero = SpawnEntity("forager", Vec3::zero, 0);
  Advance(0.1);
  Handle<EntityHUD> hud;
  for (const Handle<EntityHUD>& each : EntityHudPanel::Find()->GetComponentsInChildren<EntityHUD>(true)) {
    // FollowTransform is tested first because a display may have nothing to follow.
    if (each->FollowTransform && each->FollowTransform->GetComponentInParent<Entity>() == hero) hud = each;
  }
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->object()->name(), "forager");
  EXPECT_TRUE(hud->actions.empty());
  const Handle<PlayerHudControl> control = hero->GetComponentInChildren<PlayerHudControl>(true);

  hero->DisappearDirectly(false);
  Advance(2);
  // The handle would be false if the display had been destroyed, so this is the proof that it
  // outlasts the hero.
  ASSERT_TRUE(hud);
  control->StartReviveAction({control, [] {}});
  ASSERT_EQ(hud->actions.count(), 1);
  const Handle<HUDAction> revive = hud->actions[0];
  EXPECT_EQ(revive->object()->name(), "Revive");
  control->UpdateReviveProgress(0.25f);
  EXPECT_FLOAT_EQ(revive->progressImage->fillAmount(), 0.25f);
  control->EndReviveAction();
  // The action's object needs a moment to go, after which both the list and the handle must be
  // empty.
  Advance(0.1);
  EXPECT_TRUE(hud->actions.empty());
  EXPECT_FALSE(revive);
  // Ending again with no action open must simply return, so there is nothing to expect afterwards.
  control->EndReviveAction();
}

TEST_F(EntityHudTest, TheEdgeFlashesOnceForAnAttackOutOfViewAndNotForOneInView) {
  Instantiate(Assets::LoadTemplate("hud/hud_canvas"));
  const Handle<Entity> near = SpawnEntity("palisade", {0, 0, 0}, 0);
  // The palisade at the origin is in view and this one is far outside it, so the same hit of 1
  // must give different results.
  const Handle<Entity> far = SpawnEntity("palisade", {36, 0, 36}, 0);
  Advance(0.1);
  const Handle<BeingAttackUI> warning = EntityHudPanel::Find()->GetComponentInChildren<BeingAttackUI>(true);
  ASSERT_TRUE(warning);
  const Handle<Image> glow = warning->GetComponentInChildren<Image>(true);
  EXPECT_FALSE(glow->enabled());

  Hit(near, 1);
  EXPECT_FALSE(glow->enabled());
  Hit(far, 1);
  EXPECT_TRUE(glow->enabled());
  EXPECT_FLOAT_EQ(glow->color().a, 1);
  Advance(1.5);
  const float fading = glow->color().a;
  EXPECT_LT(fading, 0.7f);
  // The second hit comes 1.5 s into the flash. A restart would lift the alpha back to 1 and keep
  // the glow on beyond the 0.7 s that follow, but it must be off 2.2 s after the first hit.
  Hit(far, 1);
  EXPECT_LE(glow->color().a, fading) << "a hit during the flash does not restart it";
  Advance(0.7);
  EXPECT_FALSE(glow->enabled());
}

TEST_F(EntityHudTest, ACreaturesLootFloatsOverItOnlyOnScreen) {
  Instantiate(Assets::LoadTemplate("hud/hud_canvas"));
  const auto wolf = SpawnEntity("wolf", {2, 0, 0}, 1);
  const auto far = SpawnEntity("wolf", {36, 0, 36}, 1);
  Advance(0.1);
  const auto bubbleOf = [](Handle<Entity> creature) -> Handle<AddResBubble> {
    for (const Handle<EnemyHUD>& hud : EntityHudPanel::Find()->GetComponentsInChildren<EnemyHUD>(true)) {
      if (hud->FollowTransform->GetComponentInParent<Entity>() == creature) return hud->addRes;
    }
    return nullptr;
  };
  // Both bubbles are looked up while the creatures live, and the handles are kept to be read after
  // their deaths.
  const Handle<AddResBubble> nearBubble = bubbleOf(wolf);
  const Handle<AddResBubble> farBubble = bubbleOf(far);
  ASSERT_TRUE(nearBubble && farBubble);
  const Handle<Entity> hunter = SpawnEntity("forager", {-2, 0, 0}, 0);
  Hit(far, 10000, hunter);
  Hit(wolf, 10000, hunter);
  Advance(0.3);
  EXPECT_TRUE(nearBubble->object()->activeSelf());
  EXPECT_TRUE(nearBubble->iconImage->sprite());
  EXPECT_EQ(nearBubble->signSwitch->CurrentIndex(), 1);
  EXPECT_FALSE(farBubble->object()->activeSelf());
  // Together with the 0.3 s above, 2.3 s have passed since the hits, just beyond the time a
  // display lingers.
  Advance(2);
  EXPECT_FALSE(nearBubble) << "the display lingers 2 s after its creature";
}

TEST_F(EntityHudTest, ALabelInTheWorldTurnsWithTheCameraOnlyWhenItHasMoved) {
  const Handle<SceneObject> label = Spawn<FaceCamera>()->object();
  Advance(0.1);
  const Handle<SceneObject> camera = StageSharedObjects::instance()->mainCam->object();
  EXPECT_THAT(label->forward(), IsNear(camera->forward(), 1e-4f));

  const Vec3 before = label->forward();
  // Turning the camera alone must leave the label as it was. It takes the camera's new direction
  // only after its own position has changed.
  camera->SetRotation(Quat::Euler({30, 40, 0}));
  Advance(0.1);
  EXPECT_THAT(label->forward(), IsNear(before, 1e-4f));
  label->SetPosition({1, 0, 1});
  Advance(0.1);
  EXPECT_THAT(label->forward(), IsNear(camera->forward(), 1e-4f));
}

}  // namespace tide
