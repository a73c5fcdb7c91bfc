/*
 * Moves one scout over a small fogged map and checks both faces of the fog: the rules, which say
 * whether a place is in partial or complete fog, and the picture, read back as the alpha of the
 * fog texture. LookFrom places the scout and then updates the fog by hand for a given time.
 */
#include "engine/fog/fog_of_war.h"

#include "engine/fog/fog_notifier.h"
#include "engine/fog/fog_of_war_unit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

class Fog : public RuntimeTest {
 protected:
  Fog() {
    fog->mapSize = 100;
    fog->mapOffset = {20, 0};
    fog->mapResolution = {50, 50};
    fog->Reinitialize();
    scout->radius = 8;
  }

  // Five seconds is long enough for the picture to settle, so opacities can be compared exactly.
  void LookFrom(Vec3 position, float seconds = 5) {
    scout->object()->SetPosition(position);
    fog->ManualUpdate(seconds);
  }
  int OpacityAt(Vec3 position) const {
    const Vec2Int cell = fog->WorldToCell(position);
    return fog->fogTexture()->ReadPixels().At(cell.x, cell.y).a;
  }

  Handle<FogOfWar> fog = Spawn<FogOfWar>();
  Handle<FogOfWarUnit> scout = Spawn<FogOfWarUnit>();
};

TEST_F(Fog, GroundIsInSightExploredOrUnexplored) {
  LookFrom({0, 0, 10});
  LookFrom({40, 0, -20});
  const struct {
    Vec3 position;
    bool partial, complete;
    int opacity;
  } cases[] = {{{44, 0, -20}, false, false, 0}, {{0, 0, 14}, true, false, 128}, {{10, 0, 0}, true, true, 255}};
  for (const auto& [position, partial, complete, opacity] : cases) {
    EXPECT_EQ(fog->IsInPartialFog(position), partial);
    EXPECT_EQ(fog->IsInCompleteFog(position), complete);
    EXPECT_EQ(OpacityAt(position), opacity);
  }
  // Sight ends at 40 + 8 = 48, and this point and the next lie 0.1 to either side of it.
  EXPECT_FALSE(fog->IsInPartialFog({47.9f, 0, -20}));
  EXPECT_TRUE(fog->IsInPartialFog({48.1f, 0, -20}));
  EXPECT_TRUE(fog->IsInCompleteFog({500, 0, 0}));
  EXPECT_TRUE(fog->IsInCompleteFog(Vec3::infinity));
}

TEST_F(Fog, ThePictureFadesWhileTheRulesChangeAtOnce) {
  LookFrom(Vec3::zero, 0.1f);
  EXPECT_FALSE(fog->IsInPartialFog(Vec3::zero));
  EXPECT_THAT(OpacityAt(Vec3::zero), testing::AllOf(testing::Gt(0), testing::Lt(255)));
}

TEST_F(Fog, RectanglesAndSavedValuesSetWhatIsExplored) {
  const Vec2Int corner = fog->WorldToCell({60, 0, 40});
  // The rectangle is given from its far corner back to the near one, so its size runs backwards.
  fog->Unfog(corner, fog->WorldToCell({40, 0, 20}) - corner);
  // Reaches far beyond the map, of which it covers all from x = 50 on.
  fog->Fog(fog->WorldToCell({50, 0, -999}), {999, 9999});
  const Bytes saved = fog->fogValues();
  fog->Reinitialize();
  // A refused set must leave the fog as it was.
  EXPECT_THROW(fog->SetFogValues(Bytes(7)), Error);
  EXPECT_TRUE(fog->IsInCompleteFog({45, 0, 30}));
  fog->SetFogValues(saved);
  EXPECT_FALSE(fog->IsInCompleteFog({45, 0, 30}));
  EXPECT_TRUE(fog->IsInCompleteFog({55, 0, 30}));
  EXPECT_TRUE(fog->IsInCompleteFog({39, 0, 30}));
}

TEST_F(Fog, ObjectsHearOfEnteringAndLeavingAndHideMeanwhile) {
  const Handle<HideInFog> hider = Spawn<HideInFog>();
  const Handle<MeshRenderer> renderer = Spawn<MeshRenderer>(hider->object());
  std::string notices;
  hider->FogEntered.Add(this, [&] { notices += "in "; });
  hider->FogExited.Add(this, [&] { notices += "out "; });
  LookFrom({40, 0, 0});
  // The second look changes nothing, so it must bring no second notice.
  LookFrom({40, 0, 0});
  EXPECT_FALSE(renderer->enabled());
  // Switching the fog off counts as leaving it, which gives the first "out".
  fog->SetEnabled(false);
  EXPECT_TRUE(renderer->enabled());
  fog->SetEnabled(true);
  LookFrom({40, 0, 0});
  LookFrom(Vec3::zero);
  EXPECT_EQ(notices, "in out in out ");
}

}  // namespace
}  // namespace tide
