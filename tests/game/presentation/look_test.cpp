/*
 * Checks what ends up on the screen for fades, halos and fog, and the values behind the blur, the
 * fortress lighting and line-drawn sectors. The Look tests read the red channel of one screenshot
 * pixel under a fixed camera, so a number stands for what is visible there. The Overlays tests do
 * without screenshots and read the ambient colour or the line's positions directly.
 */
#include "engine/fog/fog_of_war.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screenshot.h"
#include "game/presentation/materials/fade_material.h"
#include "game/presentation/materials/glow_controller.h"
#include "game/presentation/materials/glow_object_cmd.h"
#include "game/presentation/overlays/fog_of_war_layer_controller.h"
#include "game/presentation/overlays/fortress_visual_settings.h"
#include "game/presentation/overlays/line_renderer_drawer.h"
#include "support/game_test.h"

namespace tide {
namespace {

/// Looks down on a white crate, 4 wide, on black; a unit is 10 pixels.
class Look : public GameTest {
 protected:
  Look() {
    options.screenshots = true;
    options.screenSize = {200, 200};
    Restart();
    camera = Spawn<Camera>();
    camera->object()->SetPosition({0, 20, 0});
    camera->object()->SetEulerAngles({90, 0, 0});
    camera->orthographic = true;
    // Half the height of the view in units: 20 units fill 200 pixels, which gives the 10 pixels
    // per unit that RedAt counts on.
    camera->orthographicSize = 10;
    camera->backgroundColor = Color::black;
    Ambient::SetColor(Color::white);
    crate = Instantiate(Assets::LoadTemplate("motion/crate"));
  }

  // Takes a new screenshot on each call and reads its middle row. The middle column is 100, so x =
  // 2.2 reads column 122; x has to stay between -10 and 9.9 to remain in that row.
  static int RedAt(float x) { return Screenshot::Capture().pixels[100 * 200 + 100 + RoundToInt(x * 10)].r; }

  Handle<Camera> camera;
  Handle<SceneObject> crate;
};

TEST_F(Look, AFadeThinsTheModelOnRealTimeAndPutsItsMaterialBack) {
  const Handle<Renderer> renderer = crate->GetComponent<Renderer>();
  const Ref<Material> own = renderer->material();
  const int solid = RedAt(0);
  const Handle<FadeMaterial> fade = crate->AddComponent<FadeMaterial>();
  int finishes = 0;
  Time::SetScale(0);
  fade->StartFading(false, {this, [&] { ++finishes; }});
  Advance(0.5);
  EXPECT_NEAR(RedAt(0), solid / 2, 25);

  fade->StartFadingIn();
  // Fading in starts from nearly clear, not from the half-faded state that the first fade had
  // reached.
  EXPECT_LT(RedAt(0), 15);
  Advance(1.2);
  EXPECT_EQ(finishes, 0) << "a fade that was cut short does not report";
  fade->StartFading(false, {this, [&] { ++finishes; }});
  Advance(1.2);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(crate->activeSelf());
  EXPECT_EQ(renderer->sharedMaterial(), own);
  // Had the fade changed the crate's own material instead of working on another, putting it back
  // would not be enough; its shader shows that it is as before.
  EXPECT_EQ(own->shader(), Material::Lit()->shader());
}

TEST_F(Look, AHaloEasesOnAndOffAndOutlivesNoObject) {
  camera->object()->AddComponent<GlowController>();
  camera->object()->AddComponent<GlowComposite>();
  const Handle<GlowObjectCmd> glow = crate->AddComponent<GlowObjectCmd>();
  glow->GlowColor = Color::red;
  RunFrames();
  for (bool on : {true, false, true}) {
    glow->Glow(on);
    Advance(1);
    // The crate is 4 wide and reaches x = 2, so 2.2 reads the strip beside it, where red can come
    // only from the halo. One second is enough for the easing to end either way, after which the
    // component has switched itself off.
    EXPECT_EQ(RedAt(2.2f) > 40, on);
    EXPECT_FALSE(glow->enabled());
  }
  Destroy(crate);
  RunFrames(2);
  EXPECT_EQ(RedAt(2.2f), 0);
}

TEST_F(Look, TheBlurIsCoarserOnWiderScreens) {
  // The widths are divided by 4, 7 and 10, so 1900 gives 271.4, cut to 271. The texel size is the
  // blur divided by that result: 0.1 / 200 = 0.0005 for the narrowest screen.
  for (auto [width, size, blur] : {std::tuple(800, 200, 0.1f), {1900, 271, 0.25f}, {3200, 320, 0.4f}}) {
    Screen::Set({width, 600});
    const Handle<GlowController> controller = Spawn<Camera>()->object()->AddComponent<GlowController>();
    EXPECT_EQ(controller->renderSize().x, size);
    EXPECT_FLOAT_EQ(controller->blurTexelSize().x, blur / size);
  }
}

TEST_F(Look, TheFogLayerIsMadeWhenFirstShownAndCoversWhatIsUnexplored) {
  const Handle<FogOfWar> fog = Spawn<FogOfWar>();
  const auto layer = fog->object()->AddComponent<FogOfWarLayerController>();
  layer->fowLayerTemplate = Assets::LoadTemplate<MeshRenderer>("effects/FogLayer");
  // There is no layer yet: hiding it has to work all the same, and neither this nor the fog
  // changes below may create one.
  layer->DisableFowLayer();
  fog->partialFogModifier = 0;
  // Clears the part that x = 8 shows below and leaves x = -8 fogged. Both points lie outside the
  // crate, so they show either fog or the black background.
  fog->Unfog({32, 0}, {32, 64});
  fog->SetFogValues(fog->fogValues().Copy());
  EXPECT_FALSE(layer->fowLayerRenderer());

  layer->EnableFowLayer();
  fog->SetFogColor(Color::red);
  EXPECT_GT(RedAt(-8), 200);
  EXPECT_LT(RedAt(8), 20);
  layer->DisableFowLayer();
  EXPECT_EQ(RedAt(-8), 0);
}

using Overlays = GameTest;

TEST_F(Overlays, TheFortressLookRestoresTheLightFromBeforeItWasFirstApplied) {
  Ambient::SetColor(Color::blue);
  const auto fortress = Spawn<FortressVisualSettings>();
  fortress->fortressLightingParent = SceneObject::Create("Lamps");
  const Handle<SceneObject> lamps = fortress->fortressLightingParent;
  fortress->ApplyVisualSettings();
  // The ambient light is already black here. If this call stored it as the light to restore, the
  // blue would be lost.
  fortress->ApplyVisualSettings();
  EXPECT_EQ(Ambient::color(), Color::black);
  DestroyNow(fortress->object());
  EXPECT_EQ(Ambient::color(), Color::blue);
  EXPECT_FALSE(lamps->activeSelf() || FortressVisualSettings::instance());
}

TEST_F(Overlays, ASectorFitsTheLineBufferAndASecondOneIsRefused) {
  const Handle<LineRenderer> line = Spawn<LineRenderer>();
  const auto drawer = line->object()->AddComponent<LineRendererDrawer>();
  drawer->SectorXZ(Vec3::zero, 8, 1, 1.5f * kPi, 0.5f * kPi);
  ASSERT_EQ(line->positions.count(), 168);
  // Angles run from +z towards +x, so the start at 1.5 pi gives x = 8 * sin(1.5 pi) = -8 and z =
  // 0. Position 43 is straight ahead, halfway along the half circle that passes through zero and
  // ends at 0.5 pi.
  EXPECT_THAT(line->positions[1], IsNear({-8, 0, 0}));
  EXPECT_THAT(line->positions[43], IsNear({0, 0, 8}));
  EXPECT_THROW(drawer->CircleXZ(Vec3::zero, 1, 0, kPi), Error);
}

}  // namespace
}  // namespace tide
