#include "engine/ui/graphics/image.h"
#include "game/ui/stage/hud/enemy_hud.h"
#include "game/ui/stage/hud/entity_hud_panel.h"
#include "game/ui/stage/hud/hit_point_bar.h"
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
  EXPECT_FALSE(hud->ShouldUpdatePosition());

  wolf->hitPoint()->Subtract(wolf->hitPoint()->maxValue() / 2);
  EXPECT_FLOAT_EQ(bar->hitPointFillImage->fillAmount(), 0.5f);
  EXPECT_GT(bar->hitPointFillFadeImage->fillAmount(), 0.9f);
  Advance(0.6);
  EXPECT_FLOAT_EQ(bar->HpGroupAlpha(), 1);
  EXPECT_FLOAT_EQ(bar->hitPointFillFadeImage->fillAmount(), 0.5f);

  wolf->hitPoint()->Add(wolf->hitPoint()->maxValue());
  Advance(0.6);
  EXPECT_FLOAT_EQ(bar->HpGroupAlpha(), 0);
}

}  // namespace tide
