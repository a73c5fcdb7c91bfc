/*
 * Each frame records a command buffer that draws the lit objects in their own colours, shrinks the
 * result and blurs it. The buffer is attached to the camera on waking, and leaving it empty is how
 * a frame says it has no halos. The composite finds the controller through the run state and picks
 * its material by that, so the buffer has to be cleared before anything else is decided.
 */
#include "game/presentation/materials/glow_controller.h"

#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/graphics.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/presentation/materials/glow_object_cmd.h"

namespace tide {

namespace {

constexpr int kBlurRounds = 4;

Ref<Material> MaterialOf(const std::string& shaderPath) {
  return Material::Create(AssetBundleManager::Instance()->LoadAsset<Shader>(shaderPath));
}

// Alpha is left out because a faded object rests at opaque black: (0, 0, 0, 1) becomes (0, 0, 0,
// 0) and counts as unlit. An empty handle is unlit too.
bool IsLit(Handle<GlowObjectCmd> glowing) { return glowing && glowing->CurrentColor().WithAlpha(0) != Color::clear; }

}  // namespace

REFLECT(GlowController) {}

REFLECT(GlowComposite) { FIELD(Intensity); }

void GlowController::RegisterObject(Handle<GlowObjectCmd> glowObj) {
  // The controller must be awake by now: a registration that finds none is dropped, and the object
  // does not repeat it.
  if (const auto controller = RunState<Handle<GlowController>>()) controller->glowableObjects_.Add(glowObj);
}

void GlowController::OnWake() {
  RunState<Handle<GlowController>>() = this;
  glowMat_ = MaterialOf("Shader/GlowCmdShader");
  blurMaterial_ = MaterialOf("Shader/Blur");
  prePassRenderTexID_ = "_GlowPrePassTex";
  blurPassRenderTexID_ = "_GlowBlurredTex";
  tempRenderTexID_ = "_TempTex0";
  blurSizeID_ = "_BlurSize";
  glowColorID_ = "_GlowColor";
  commandBuffer_ = MakeRef<CommandBuffer>("Glowing Objects Buffer");
  GetComponent<Camera>()->commandBuffers.Add(commandBuffer_);
  MeasureScreen();
}

void GlowController::MeasureScreen() {
  // At a width of 1900 the wideness is (1900 - 840) / 2120 = 0.5, so the divisor is 7, the texture
  // 271 wide and the blur step 0.25 / 271. The minimum of 1 keeps a tiny screen from dividing by
  // zero below.
  const float wideness = InverseLerp(840, 2960, static_cast<float>(Screen::width()));
  const int divisor = ToInt(Lerp(4, 10, wideness));
  renderSize_ = {std::max(Screen::width() / divisor, 1), std::max(Screen::height() / divisor, 1)};
  const float blurAmount = Lerp(0.1f, 0.4f, wideness);
  blurTexelSize_ = {blurAmount / static_cast<float>(renderSize_.x), blurAmount / static_cast<float>(renderSize_.y)};
}

bool GlowController::HasHalos() const { return commandBuffer_ && commandBuffer_->count() > 0; }

void GlowController::OnFrame() {
  CommandBuffer& buffer = *commandBuffer_;
  buffer.Clear();
  if (!glowableObjects_.Any(IsLit)) return;

  buffer.GetTemporaryTexture(prePassRenderTexID_, Screen::size());
  buffer.SetRenderTarget(prePassRenderTexID_);
  buffer.ClearRenderTarget(Color::clear);
  for (Handle<GlowObjectCmd> glowing : glowableObjects_) {
    if (!IsLit(glowing)) continue;
    buffer.SetGlobalColor(glowColorID_, glowing->CurrentColor());
    for (Handle<Renderer> renderer : glowing->Renderers) buffer.DrawRenderer(renderer, glowMat_);
  }

  buffer.GetTemporaryTexture(blurPassRenderTexID_, renderSize_);
  buffer.GetTemporaryTexture(tempRenderTexID_, renderSize_);
  buffer.Blit(prePassRenderTexID_, blurPassRenderTexID_);
  buffer.SetGlobalVector(blurSizeID_, {blurTexelSize_.x, blurTexelSize_.y});
  // A round goes out to the temporary texture and back, so the result ends in the blurred one
  // whatever the number of rounds.
  for (int round = 0; round < kBlurRounds; ++round) {
    buffer.Blit(blurPassRenderTexID_, tempRenderTexID_, blurMaterial_, 0);
    buffer.Blit(tempRenderTexID_, blurPassRenderTexID_, blurMaterial_, 1);
  }
}

void GlowComposite::OnEnable() { compositeMat_ = MaterialOf("Shader/GlowComposite"); }

bool GlowComposite::ChangesPicture() const {
  const auto controller = RunState<Handle<GlowController>>();
  return controller && controller->HasHalos();
}

void GlowComposite::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
  compositeMat_->SetFloat("_Intensity", Intensity);
  Graphics::Blit(source, destination, ChangesPicture() ? compositeMat_ : nullptr);
}

}  // namespace tide
