#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/debug_draw.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/terrain.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

MATCHER_P(Looks, expected, "") {
  *result_listener << "it is #" << arg.ToHexRgb() << ", not #" << expected.ToHexRgb();
  return Distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.06f;
}

class HaloEffect : public ImageEffect {
  REFLECTED(HaloEffect, ImageEffect)

 public:
  void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
    Graphics::Blit(source, destination, Material::Create(Assets::Load<Shader>("Shader/GlowComposite")));
  }
};
REFLECT(HaloEffect) {}

/// Paints the whole picture red, while it says that it changes it.
class RedWash : public ImageEffect {
  REFLECTED(RedWash, ImageEffect)

 public:
  void OnRenderImage(const Ref<RenderTexture>&, const Ref<RenderTexture>& destination) override {
    ++runs;
    Graphics::Blit(Texture::Create(Bitmap({1, 1}, {255, 0, 0, 255})), destination);
  }
  bool ChangesPicture() const override { return washing; }

  bool washing = false;
  int runs = 0;
};
REFLECT(RedWash) {}

/// Looks straight down on 20 by 20 units of black, with +z at the top.
class Drawing : public RuntimeTest {
 protected:
  Drawing() {
    options.screenshots = true;
    options.screenSize = {160, 160};
    Restart();
    camera = Spawn<Camera>();
    camera->object()->tag = "MainCamera";
    camera->object()->SetPosition({0, 30, 0});
    camera->object()->SetEulerAngles({90, 0, 0});
    camera->orthographic = true;
    camera->orthographicSize = 10;
    camera->backgroundColor = Color::black;
  }

  /// Lying flat, and facing up.
  template <class T>
  Handle<T> Lay(Vec3 position, float scale = 1) {
    const Handle<T> renderer = Spawn<T>();
    renderer->object()->SetPosition(position);
    renderer->object()->SetEulerAngles({90, 0, 0});
    renderer->object()->SetLocalScale(Vec3::one * scale);
    return renderer;
  }

  Handle<MeshRenderer> Tile(Vec3 position, float size, Color color, Ref<Material> material = Material::Unlit()) {
    const Handle<MeshRenderer> tile = Lay<MeshRenderer>(position, size);
    tile->mesh = Mesh::Quad();
    tile->color = color;
    tile->SetSharedMaterial(material);
    return tile;
  }

  /// One unit across, of 2,000 triangles.
  Handle<MeshRenderer> FineTile(Vec3 position) {
    static const Ref<Mesh> fine = [] {
      MeshData data;
      for (int i = 0; i < 1000; ++i) {
        const float x = -0.5f + i / 1000.0f, next = x + 1 / 1000.0f;
        data.AddTriangle({x, -0.5f, 0}, {x, 0.5f, 0}, {next, 0.5f, 0});
        data.AddTriangle({x, -0.5f, 0}, {next, 0.5f, 0}, {next, -0.5f, 0});
      }
      return Mesh::Create(std::move(data));
    }();
    const Handle<MeshRenderer> tile = Tile(position, 1, Color::white, Material::Lit());
    tile->mesh = fine;
    return tile;
  }

  /// Shines down towards +x at 45 degrees: a caster at height h shadows the ground h further along x.
  Handle<Light> Sun() {
    const Handle<Light> light = Spawn<Light>();
    light->type = LightType::Directional;
    light->object()->SetEulerAngles({45, 90, 0});
    return light;
  }

  /// A roof over wide ground and two casters of 2,000 triangles each, which no single frame should have to draw
  /// again, all settled in the sun's kept map.
  Handle<MeshRenderer> SettledRoofAmongFineCasters() {
    Ambient::SetColor(Color::black);
    Tile({}, 40, Color::white, Material::Lit());
    const Handle<MeshRenderer> roof = Tile({-5, 4, 0}, 3, Color::white, Material::Lit());
    for (float z : {-6.0f, 6.0f}) FineTile({3, 2, z});
    Sun();
    Quality::SetAntiAliasing(1);
    At(-1, 0);
    RunFrames(40);
    return roof;
  }

  Color At(float x, float z) {
    const Vec3 pixel = camera->WorldToScreenPoint({x, 0, z});
    return Screenshot::Capture().At(ToInt(pixel.x), ToInt(pixel.y)).ToColor();
  }

  Handle<Camera> camera;
};

TEST_F(Drawing, EveryShaderCompiles) {
  for (const std::string& path : Assets::PathsIn("", Shader::StaticType())) {
    EXPECT_NO_THROW(Assets::Load<Shader>(path)->WarmUp()) << path;
  }
}

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysAndBlendFromBackToFront) {
  Tile({5, 2, 5}, 4, Color::blue.WithAlpha(0.5f));
  Tile({5, 0, 5}, 4, Color::red);
  const Handle<MeshRenderer> hidden = Tile({-5, 0, 5}, 4, Color::green);
  hidden->object()->SetLayer(3);
  camera->cullingMask = ~LayerMask::OfLayer(3);
  for (int samples : {1, 4}) {
    Quality::SetAntiAliasing(samples);
    EXPECT_THAT(At(5, 5), Looks(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At(-5, 5), Looks(Color::black));
  }
  Display::SetResolution({80, 80});
  EXPECT_THAT(At(5, 5), Looks(Color{0.5f, 0, 0.5f}));
}

TEST_F(Drawing, TheSunCastsShadowsAndAPointLightHasARange) {
  Ambient::SetColor(Color::black);
  Tile({}, 20, Color::white, Material::Lit());
  const Handle<MeshRenderer> roof = Tile({-5, 4, 0}, 3, Color::white, Material::Lit());
  const Handle<Light> light = Sun();
  EXPECT_LT(At(-1, 0).r, 0.1f);
  EXPECT_GT(At(-1, 5).r, 0.7f);
  roof->castShadows = false;
  EXPECT_GT(At(-1, 0).r, 0.7f);

  light->type = LightType::Point;
  light->color = Color::red;
  light->range = 5;
  light->object()->SetPosition({5, 1, 5});
  EXPECT_GT(At(5, 5).r, 0.7f);
  EXPECT_THAT(At(5, -1), Looks(Color::black));
}

TEST_F(Drawing, OnlyCastersWhoseShadowsReachTheViewAreDrawnIntoTheMap) {
  Ambient::SetColor(Color::black);
  Tile({}, 20, Color::white, Material::Lit());
  // Both lie beyond the right or left edge; the sun shines towards +x, so only the left one's shadow comes in.
  Tile({-12, 4, 0}, 3, Color::white, Material::Lit());
  Tile({12, 1, 0}, 1, Color::white, Material::Lit());
  Sun();
  Quality::SetAntiAliasing(1);
  EXPECT_LT(At(-8, 0).r, 0.1f);
  EXPECT_GT(At(-4, 0).r, 0.7f);
  EXPECT_EQ(Graphics::lastFrame().shadowTriangles, 4);
}

TEST_F(Drawing, WhatStandsStillIsKeptInTheShadowMapUntilItMovesOrGoes) {
  Ambient::SetColor(Color::black);
  Tile({}, 20, Color::white, Material::Lit());
  const Handle<MeshRenderer> roof = Tile({-5, 4, 0}, 3, Color::white, Material::Lit());
  Sun();
  Quality::SetAntiAliasing(1);
  EXPECT_LT(At(-1, 0).r, 0.1f);
  EXPECT_EQ(Graphics::lastFrame().shadowTriangles, 4);
  // Neither tile moves; once they are settled, they are drawn into the map once, and the shadow stays.
  RunFrames(40);
  EXPECT_LT(At(-1, 0).r, 0.1f);
  EXPECT_EQ(Graphics::lastFrame().shadowTriangles, 4);
  EXPECT_LT(At(-1, 0).r, 0.1f);
  EXPECT_EQ(Graphics::lastFrame().shadowTriangles, 0);

  // A moving caster is drawn each frame, where it is, and leaves no shadow behind.
  roof->object()->SetPosition({-5, 4, 6});
  EXPECT_GT(At(-1, 0).r, 0.7f);
  EXPECT_LT(At(-1, 6).r, 0.1f);
  EXPECT_EQ(Graphics::lastFrame().shadowTriangles, 2);

  RunFrames(40);
  EXPECT_LT(At(-1, 6).r, 0.1f);
  roof->castShadows = false;
  EXPECT_GT(At(-1, 6).r, 0.7f);
  roof->castShadows = true;
  EXPECT_LT(At(-1, 6).r, 0.1f);
  roof->SetEnabled(false);
  EXPECT_GT(At(-1, 6).r, 0.7f);
}

TEST_F(Drawing, AKeptMapIsDrawnAgainAShareAFrameWhileTheLastStandsInUnlessTheViewLeavesIt) {
  const Handle<MeshRenderer> roof = SettledRoofAmongFineCasters();
  EXPECT_LT(At(-1, 0).r, 0.1f);
  EXPECT_GT(Graphics::lastFrame().shadowTriangles, 4000) << "the first kept map is drawn whole";

  // The roof moves: while the next map is drawn, in two shares, the last one still shows where the roof stood.
  roof->object()->SetPosition({-5, 4, 3});
  EXPECT_LT(At(-1, 0).r, 0.1f);
  EXPECT_LT(Graphics::lastFrame().shadowTriangles, 2500);
  EXPECT_LT(At(-1, 3).r, 0.1f);
  EXPECT_LT(Graphics::lastFrame().shadowTriangles, 2500);
  EXPECT_GT(At(-1, -1.2f).r, 0.7f) << "the next map is in use";
  EXPECT_LT(At(-1, 3).r, 0.1f);
  EXPECT_LT(At(5, 6).r, 0.1f);

  // A jump of the camera beyond the kept area draws the next map whole at once, so no frame lacks its shadows.
  RunFrames(40);
  At(-1, 0);
  camera->object()->SetPosition({60, 30, 0});
  Tile({60, 0, 0}, 40, Color::white, Material::Lit());
  Tile({56, 4, 0}, 3, Color::white, Material::Lit());
  RunFrames(40);
  EXPECT_LT(At(60, 0).r, 0.1f);
}

TEST_F(Drawing, AKeptMapDrawnForWhereTheCameraWasTakesOverOnlyIfItCoversWhereItIs) {
  Ambient::SetColor(Color::black);
  Tile({}, 40, Color::white, Material::Lit());
  Tile({-5, 4, -12}, 1, Color::white, Material::Lit());
  for (float z : {-6.0f, 6.0f}) FineTile({3, 2, z});
  Sun();
  Quality::SetAntiAliasing(1);
  At(-1, 0);
  RunFrames(40);
  At(-1, 0);
  // A pan of a step starts the next map, in two shares; then the camera goes back, within the map in use but beyond
  // the next one, which must not take over.
  camera->object()->SetPosition({0, 30, 2});
  At(-1, 2);
  camera->object()->SetPosition({0, 30, -3});
  EXPECT_LT(At(-1, -12).r, 0.1f);
  EXPECT_LT(At(-1, -12).r, 0.1f);
}

TEST_F(Drawing, ACasterThatAShareMissesStillCastsItsShadowAndIsKeptByTheNextMap) {
  Ambient::SetColor(Color::black);
  Tile({}, 40, Color::white, Material::Lit());
  const Handle<MeshRenderer> pebble = Tile({-8, 1, -8}, 1, Color::white, Material::Lit());
  const Handle<MeshRenderer> roof = Tile({-5, 4, 0}, 3, Color::white, Material::Lit());
  FineTile({3, 2, -6});
  FineTile({3, 2, 6});
  Sun();
  Quality::SetAntiAliasing(1);
  At(-1, 0);
  RunFrames(40);
  EXPECT_LT(At(-7, -8).r, 0.1f);

  // The roof moves: the next map takes two shares, the ground and the pebble first. Then the pebble goes, the last
  // caster takes its place in the order, and the second share, which draws what now comes third, passes it by.
  roof->object()->SetPosition({-5, 4, 3});
  At(-1, 3);
  DestroyNow(pebble->object());
  EXPECT_LT(At(5, 6).r, 0.1f) << "what the map in use lacks is drawn each frame";
  for (int frame = 0; frame < 4; ++frame) At(5, 6);
  EXPECT_LT(At(5, 6).r, 0.1f);
  EXPECT_LT(At(-1, 3).r, 0.1f);
  EXPECT_GT(At(-7, -8).r, 0.7f) << "the pebble has left the kept map";
  EXPECT_EQ(Graphics::lastFrame().shadowTriangles, 2) << "the next map holds the caster, and only the roof moves";
}

TEST_F(Drawing, AKeptMapThatHoldsLessThanHalfOfWhatStandsIsDrawnAgainWholeAtOnce) {
  Ambient::SetColor(Color::black);
  Tile({}, 40, Color::white, Material::Lit());
  Sun();
  Quality::SetAntiAliasing(1);
  At(-1, 0);
  RunFrames(40);
  At(-1, 0);
  // The kept map holds the ground alone when the rest of the scene comes and, frame by frame, settles.
  Tile({-5, 4, 0}, 3, Color::white, Material::Lit());
  for (float z : {-6.0f, 6.0f}) FineTile({3, 2, z});
  for (int frame = 0; frame <= 30; ++frame) {
    RunFrames();
    At(-1, 0);
  }
  EXPECT_GT(Graphics::lastFrame().shadowTriangles, 4000) << "all has settled, and is drawn into the kept map at once";
  RunFrames();
  EXPECT_LT(At(-1, 0).r, 0.1f);
  EXPECT_EQ(Graphics::lastFrame().shadowTriangles, 0) << "no frame goes on drawing most of what stands as if it moved";
}

TEST_F(Drawing, AKeptMapStandsInOnlyFromOneDrawnFrameToTheNext) {
  const Handle<MeshRenderer> roof = SettledRoofAmongFineCasters();
  EXPECT_LT(At(-1, 0).r, 0.1f);

  // Frames go by undrawn, as between the pictures of a headless run: the roof moves and settles again meanwhile.
  roof->object()->SetPosition({-5, 4, 3});
  RunFrames(40);
  EXPECT_GT(At(-1, -1.2f).r, 0.7f) << "no shadow is left where the roof stood";
  EXPECT_LT(At(-1, 3).r, 0.1f) << "the roof casts its shadow where it stands";
  // The same when the roof goes and another renderer takes its place.
  DestroyNow(roof->object());
  Tile({-5, 4, -3}, 3, Color::white, Material::Lit());
  RunFrames(40);
  EXPECT_GT(At(-1, 3).r, 0.7f);
  EXPECT_LT(At(-1, -3).r, 0.1f);
}

TEST_F(Drawing, WhatAFigureCarriesIsNeverKeptInTheShadowMap) {
  Ambient::SetColor(Color::black);
  Tile({}, 20, Color::white, Material::Lit());
  const Handle<SkinnedMeshRenderer> figure = Spawn<SkinnedMeshRenderer>();
  figure->mesh = Mesh::Quad();
  figure->castShadows = false;
  const Handle<SceneObject> hand = SceneObject::Create("Hand", figure->object());
  const Handle<MeshRenderer> carried = Tile({-5, 4, 0}, 3, Color::white, Material::Lit());
  carried->object()->SetParent(hand);
  Sun();
  Quality::SetAntiAliasing(1);
  EXPECT_LT(At(-1, 0).r, 0.1f);
  // The figure and what it holds stand still, but it will move them again: the map draws the quad each frame.
  RunFrames(40);
  At(-1, 0);
  EXPECT_LT(At(-1, 0).r, 0.1f);
  EXPECT_EQ(Graphics::lastFrame().shadowTriangles, 2);

  // Put down, it is kept like anything else that stands still.
  carried->object()->SetParent(nullptr);
  At(-1, 0);
  RunFrames(40);
  At(-1, 0);
  EXPECT_LT(At(-1, 0).r, 0.1f);
  EXPECT_EQ(Graphics::lastFrame().shadowTriangles, 0);
}

TEST_F(Drawing, APictureOfTheMainCameraLeavesTheKeptShadowsToTheScreen) {
  Ambient::SetColor(Color::black);
  Tile({}, 40, Color::white, Material::Lit());
  Tile({-5, 4, 0}, 3, Color::white, Material::Lit());
  Sun();
  Quality::SetAntiAliasing(1);
  EXPECT_LT(At(-1, 0).r, 0.1f);
  RunFrames(40);
  EXPECT_LT(At(-1, 0).r, 0.1f);
  EXPECT_EQ(Graphics::lastFrame().shadowTriangles, 4);

  // A picture is taken between frames, from wherever the game wants one: its shadows are drawn whole, and what the
  // screen keeps is neither drawn nor used there. Back on the screen, a step of the view draws the kept map anew.
  camera->object()->SetPosition({8, 30, 0});
  camera->targetTexture = RenderTexture::Create({160, 160});
  camera->Render();
  camera->targetTexture = nullptr;
  EXPECT_LT(At(-1, 0).r, 0.1f);
  EXPECT_EQ(Graphics::lastFrame().shadowTriangles, 4);
}

TEST_F(Drawing, ACopyOfARenderTextureHoldsWhatWasDrawnIntoIt) {
  Tile({}, 4, Color::red);
  const Ref<RenderTexture> target = RenderTexture::Create({16, 16});
  camera->targetTexture = target;
  camera->Render();
  camera->targetTexture = nullptr;
  const Bitmap drawn = target->ReadPixels();
  EXPECT_EQ(drawn.At(8, 8), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(target->Copy()->ReadPixels().pixels, drawn.pixels);
}

TEST_F(Drawing, APictureOfTheMainCameraOfAnySizeIsAsShadowedAsTheScreen) {
  Ambient::SetColor(Color{0.3f, 0.3f, 0.3f});
  Tile({}, 400, Color::white, Material::Lit());
  Tile({-5, 4, 0}, 3, Color::white, Material::Lit());
  Sun();
  struct Pose {
    bool perspective;
    Vec3 position, angles;
  };
  // Straight down; aslant, as a stage's camera looks; and low, up to the horizon, as the title's does. The picture's
  // shape decides what ground takes shadows, and a picture larger than the screen is drawn without multisampling.
  for (const Pose& pose : {Pose{false, {0, 30, 0}, {90, 0, 0}}, Pose{true, {0, 25, -25}, {45, 0, 0}},
                           Pose{true, {0, 13, -28}, {20.3f, 0, 0}}}) {
    camera->orthographic = !pose.perspective;
    camera->fieldOfView = 32;
    camera->object()->SetPosition(pose.position);
    camera->object()->SetEulerAngles(pose.angles);
    for (int samples : {1, 4}) {
      Quality::SetAntiAliasing(samples);
      RunFrames(40);
      const Color shade = At(-1, 0), sunlit = At(-1, 5);
      ASSERT_LT(shade.r, sunlit.r - 0.2f);
      for (Vec2Int size : {Vec2Int{320, 160}, Vec2Int{100, 200}, Vec2Int{160, 160}}) {
        SCOPED_TRACE(fmt::format("seen from {}, {} samples, {}x{}", pose.position.y, samples, size.x, size.y));
        camera->targetTexture = RenderTexture::Create(size);
        camera->Render();
        const Bitmap picture = camera->targetTexture->ReadPixels();
        const auto pixel = [&](float x, float z) {
          const Vec3 at = camera->WorldToScreenPoint({x, 0, z});
          return picture.At(ToInt(at.x), ToInt(at.y)).ToColor();
        };
        const Color pictureShade = pixel(-1, 0), pictureSunlit = pixel(-1, 5);
        camera->targetTexture = nullptr;
        EXPECT_THAT(pictureShade, Looks(shade));
        EXPECT_THAT(pictureSunlit, Looks(sunlit));
      }
    }
  }
}

TEST_F(Drawing, AKeptShadowGoesWithItsCastersMaterialAndOutlastsASmallPan) {
  Ambient::SetColor(Color::black);
  Tile({}, 20, Color::white, Material::Lit());
  const Ref<Material> own = Material::Lit()->Copy();
  const Handle<MeshRenderer> roof = Tile({-5, 4, 0}, 3, Color::white, own);
  const Handle<Light> light = Sun();
  Quality::SetAntiAliasing(1);
  EXPECT_LT(At(-1, 0).r, 0.1f);
  RunFrames(40);
  EXPECT_LT(At(-1, 0).r, 0.1f);
  // A see-through material casts no shadow, whether it is another one or the same one changed; the shadow comes
  // back with an opaque one.
  const Ref<Material> glass = own->Copy();
  glass->renderQueue = Shader::kTransparentQueue;
  roof->SetSharedMaterial(glass);
  EXPECT_GT(At(-1, 0).r, 0.7f);
  roof->SetSharedMaterial(own);
  EXPECT_LT(At(-1, 0).r, 0.1f);
  own->renderQueue = Shader::kTransparentQueue;
  EXPECT_GT(At(-1, 0).r, 0.7f);
  own->renderQueue = -1;
  EXPECT_LT(At(-1, 0).r, 0.1f);

  // A low sun: a pan along its rays by less than an eighth of the kept map's width draws the map again once at most.
  light->object()->SetEulerAngles({15, 90, 0});
  At(0, 0);
  int redraws = 0;
  for (int step = 1; step <= 12; ++step) {
    camera->object()->SetPosition({step * 0.25f, 30, 0});
    At(0, 0);
    redraws += Graphics::lastFrame().shadowTriangles > 0;
  }
  EXPECT_LE(redraws, 1);
}

TEST_F(Drawing, AShadowMapDrawsTheCoarseMeshOfARendererThatHasOne) {
  Ambient::SetColor(Color::black);
  Tile({}, 20, Color::white, Material::Lit());
  const Handle<MeshRenderer> roof = Tile({-5, 4, 0}, 3, Color::red, Material::Lit());
  // The plainer mesh reaches further towards +z; only its shadow shows that.
  MeshData longer = Mesh::Quad()->data();
  for (MeshVertex& vertex : longer.vertices) vertex.position.y *= 3;
  roof->coarseMesh = Mesh::Create(std::move(longer));
  Sun();
  Quality::SetAntiAliasing(1);
  EXPECT_LT(At(-1, 3).r, 0.1f);
  EXPECT_LT(At(-5, 0).g, 0.1f);
  EXPECT_GT(At(-5, 3).g, 0.7f);
}

TEST_F(Drawing, EqualMeshesShareACallAndUnseenOnesCostNothing) {
  for (int i = 0; i < 40; ++i) Tile({i * 0.2f, 0, i % 2 ? 0.0f : 50.0f}, 1, Color::white, Material::Lit());
  Quality::SetAntiAliasing(1);
  Screenshot::Capture();
  EXPECT_EQ(Graphics::lastFrame().drawCalls, 1);
  EXPECT_EQ(Graphics::lastFrame().triangles, 40);
}

TEST_F(Drawing, AStaticBatchKeepsThePictureInFewerCalls) {
  const Handle<SceneObject> scenery = SceneObject::Create("Scenery");
  scenery->SetPosition({2, 0, 1});
  float x = -9;
  for (const char* model : {"models/nature/rock", "models/nature/stump", "models/camp/crate"}) {
    Instantiate(Assets::LoadTemplate(model), {x += 4, 0, 0}, Quat::Euler(0, 40, 0), scenery);
  }
  Quality::SetAntiAliasing(1);
  const List<Color> before{At(-5, 0), At(-1, 0), At(3, 0)};
  scenery->AddComponent<StaticBatch>();
  RunFrames();
  EXPECT_THAT((List<Color>{At(-5, 0), At(-1, 0), At(3, 0)}),
              testing::ElementsAre(Looks(before[0]), Looks(before[1]), Looks(before[2])));
  EXPECT_EQ(Graphics::lastFrame().drawCalls, 1);
}

TEST_F(Drawing, AFigureFollowsItsPartsAndHidesInactiveOnes) {
  const Handle<SceneObject> head = Instantiate(Assets::LoadTemplate("models/figures/hero"))->FindRecursive("Head");
  EXPECT_THAT(At(4, 4), Looks(Color::black));
  head->SetPosition({4, 1, 4});
  EXPECT_THAT(At(4, 4), testing::Not(Looks(Color::black)));
  head->SetActive(false);
  EXPECT_THAT(At(4, 4), Looks(Color::black));
}

TEST_F(Drawing, FadingOneRenderersMaterialLeavesTheSharedOneAlone) {
  Ambient::SetColor(Color::gray);
  const Handle<MeshRenderer> fading = Tile({-5, 0, 0}, 4, Color::white, Material::Lit());
  Tile({5, 0, 0}, 4, Color::white, Material::Lit());
  const Color solid = At(5, 0);
  fading->material()->SetShader(Assets::Load<Material>("Material/Fade")->shader());
  fading->material()->SetColor(Color::white.WithAlpha(0.5f));
  EXPECT_THAT(At(-5, 0), Looks(solid * 0.5f));
  EXPECT_THAT(At(5, 0), Looks(solid));
  fading->SetSharedMaterial(Material::Lit());
  EXPECT_THAT(At(-5, 0), Looks(solid));
}

TEST_F(Drawing, APhotographShownAsASpriteLiesAsTheWorldDid) {
  const Handle<MeshRenderer> tile = Tile({5, 0, -5}, 4, Color::green);
  camera->targetTexture = RenderTexture::Create({64, 64});
  RunFrames();
  const Ref<Texture> photograph = Texture::Create(camera->targetTexture->ReadPixels());
  camera->targetTexture = nullptr;
  tile->SetEnabled(false);
  Lay<SpriteRenderer>({})->sprite = Sprite::Create(photograph, {0.5f, 0.5f}, 64 / 20.0f);
  EXPECT_THAT(At(5, -5), Looks(Color::green));
  EXPECT_THAT(At(5, 5), Looks(Color::black));
}

TEST_F(Drawing, ADisabledCameraDrawsOnceWhenAskedAndAReleasedPictureComesBackBlank) {
  const Handle<MeshRenderer> tile = Tile({5, 0, -5}, 4, Color::green);
  const Ref<RenderTexture> picture = RenderTexture::Create({64, 64});
  camera->SetEnabled(false);
  camera->targetTexture = picture;
  camera->Render();
  tile->SetEnabled(false);
  RunFrames();
  // Where the tile lay, and an empty corner.
  EXPECT_EQ(picture->ReadPixels().At(48, 16), (Color32{0, 255, 0, 255})) << "the picture is kept as it was taken";
  EXPECT_EQ(picture->ReadPixels().At(16, 48), (Color32{0, 0, 0, 255}));

  picture->Release();
  EXPECT_EQ(picture->ReadPixels().At(48, 16), Color32{});
  camera->Render();
  EXPECT_EQ(picture->ReadPixels().At(48, 16), (Color32{0, 0, 0, 255}));
  EXPECT_THAT(At(5, -5), Looks(Color::black)) << "the screen has no camera";
}

TEST_F(Drawing, FogCoversEvenWhatStandsAboveIt) {
  Tile({0, 5, 0}, 20, Color::white, Material::Lit());
  Bitmap fogged({2, 1});
  fogged.At(1, 0).a = 255;
  const Ref<Material> fog =
      Tile({}, 20, Color::white, Assets::Load<Material>("render/materials/fog_of_war"))->material();
  fog->SetTexture("_Alpha", Texture::Create(fogged));
  fog->SetColor(Color::blue);
  EXPECT_THAT(At(8, 0), Looks(Color::blue));
  EXPECT_GT(At(-8, 0).r, 0.5f);
}

TEST_F(Drawing, LinesAreDrawnAndDebugLinesExpire) {
  const Handle<LineRenderer> line = Spawn<LineRenderer>();
  line->positions = {{-8, 0, 3}, {0, 0, 3}, {0, 0, 3}, {0, 0, 8}};
  line->startWidth = line->endWidth = 1;
  EXPECT_THAT(At(-4, 3), Looks(Color::white));
  EXPECT_THAT(At(0, 6), Looks(Color::white));

  DebugDraw::Line({-8, 0, -4.06f}, {8, 0, -4.06f}, Color::red, 1);
  Advance(0.5);
  EXPECT_GT(At(0, -4.06f).r, 0.2f);
  Advance(0.6);
  EXPECT_THAT(At(0, -4.06f), Looks(Color::black));
}

TEST_F(Drawing, ACommandBufferAndAnEffectMakeAHalo) {
  const Handle<MeshRenderer> glowing = Tile({}, 4, Color::blue);
  const Ref<Material> blur = Material::Create(Assets::Load<Shader>("Shader/Blur"));
  const Ref<CommandBuffer> buffer = MakeRef<CommandBuffer>("Halo");
  buffer->GetTemporaryTexture("_GlowPrePassTex", Screen::size());
  buffer->SetRenderTarget("_GlowPrePassTex");
  buffer->ClearRenderTarget(Color::clear);
  buffer->SetGlobalColor("_GlowColor", Color::red);
  buffer->DrawRenderer(glowing, Material::Create(Assets::Load<Shader>("Shader/GlowCmdShader")));
  for (const char* name : {"_GlowBlurredTex", "_TempTex0"}) buffer->GetTemporaryTexture(name, {40, 40});
  buffer->SetGlobalVector("_BlurSize", {0.005f, 0.005f});
  buffer->Blit("_GlowPrePassTex", "_TempTex0", blur, 0);
  buffer->Blit("_TempTex0", "_GlowBlurredTex", blur, 1);
  camera->commandBuffers.Add(buffer);
  camera->object()->AddComponent<HaloEffect>();
  camera->object()->AddComponent<PostProcessLayer>()->bloomIntensity = 0;

  EXPECT_GT(At(2.2f, 0).r, 0.4f);
  EXPECT_THAT(At(0, 0), Looks(Color::blue));
  EXPECT_THAT(At(7, 0), Looks(Color::black));
}

TEST_F(Drawing, AnEffectThatWouldOnlyCopyThePictureIsLeftOut) {
  Tile({}, 4, Color::blue);
  const Handle<RedWash> wash = camera->object()->AddComponent<RedWash>();
  const Handle<PostProcessLayer> post = camera->object()->AddComponent<PostProcessLayer>();
  post->bloomIntensity = 0;
  post->vignette = 0;
  EXPECT_THAT(At(0, 0), Looks(Color::blue));
  EXPECT_THAT(At(7, 0), Looks(Color::black));
  EXPECT_EQ(wash->runs, 0);
  wash->washing = true;
  EXPECT_THAT(At(0, 0), Looks(Color::red));
  EXPECT_EQ(wash->runs, 1);
}

TEST_F(Drawing, TheSeaIsShallowAtTheShoreAndTerrainLayersTakeTextures) {
  camera->orthographicSize = 60;
  Instantiate(Assets::LoadTemplate("look/island"));
  EXPECT_GT(At(-12, -13).g, At(-12, -40).g + 0.1f);
  EXPECT_GT(At(-14, 14).g, 0.3f);
  FindComponent<Terrain>()->layers[0]->diffuseTexture = Texture::Create(Bitmap({1, 1}, {255, 0, 0, 255}));
  FindObject("Cover")->SetActive(false);
  EXPECT_LT(At(-14, 14).g, 0.05f);
}

TEST_F(Drawing, TheOverlayIsDrawnWithoutAnyCamera) {
  int overlays = 0;
  Graphics::Overlay().Add(this, [&] { ++overlays; });
  camera->backgroundColor = Color::red;
  camera->SetEnabled(false);
  EXPECT_THAT(At(0, 0), Looks(Color::black));
  EXPECT_EQ(overlays, 1);
}

}  // namespace
}  // namespace tide
