/*
 * Covers a scene change by laying a snapshot of the old scene over a background and a tip, then
 * fading the snapshot away. On waking it picks the texts and pictures, starts the capture and
 * starts the fade. The capture also draws the popups into the snapshot, one frame later, while the
 * fade is already running. The snapshot lives in the transition image's texture, which the other
 * methods read back, and it is released on teardown.
 */
#include "game/ui/framework/loading_scene.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/core/random_util.h"
#include "game/core/timing/animated_value.h"
#include "game/data/localization/localization_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/panels/scene_picture.h"
#include "game/ui/framework/popups/popup_manager.h"

namespace tide {

REFLECT(LoadingScene) {
  FIELD(bg);
  FIELD(bgSprites);
  FIELD(tipText);
  FIELD(fadeOutTransitionImage);
  FIELD(canvasGroup);
  FIELD(tipPrefix);
  FIELD(fadeInDuration);
  FIELD(fadeOutDuration);
}

void LoadingScene::OnWake() {
  // The tip is chosen only when there is a localization manager, since ChooseTipKey dereferences
  // it.
  tipText->SetText(LocalizationManager::Instance() ? LocalizationManager::Localize(ChooseTipKey()) : "");
  bg->SetSprite(RandomUtil::GetRandomElement(bgSprites));
  CaptureRenderTexture();
  FadeOutRenderTexture();
}

void LoadingScene::OnTeardown() {
  if (picture()) picture()->Release();
}

std::string LoadingScene::ChooseTipKey() const {
  LocalizationManager& texts = *LocalizationManager::Instance();
  const std::string stageId =
      PlayerSaveManager::Exists() ? PlayerSaveManager::Instance()->playerSave()->lastPlayingStageId : "";
  const std::string stageTipKey = "loading_tip_" + ToLower(stageId);
  Log::Info("LoadingScene PlayerSaveManager.Instance.playerSave.lastPlayingStageId:{}", stageId);
  Log::Info("LoadingScene stageTipKey:{}", stageTipKey);
  // A tip written for the last played stage takes precedence over the general ones.
  if (texts.ContainsKey(stageTipKey)) return stageTipKey;

  // Pads the number to three digits, so 7 with the default prefix becomes loading_tip_007.
  const auto keyOf = [this](int number) { return fmt::format("{}{:03}", tipPrefix, number); };
  // The count plus one is always the next number to try. If 001, 002 and 004 exist, the search
  // stops at 003 and only two tips are in the draw.
  List<std::string> tips;
  while (texts.ContainsKey(keyOf(tips.count() + 1))) tips.Add(keyOf(tips.count() + 1));
  Log::Info("tips key:{}", keyOf(1));
  return RandomUtil::GetRandomElement(tips);
}

Ref<RenderTexture> LoadingScene::picture() const {
  // Null also when the image holds a texture of another kind.
  return fadeOutTransitionImage ? fadeOutTransitionImage->texture().As<RenderTexture>() : nullptr;
}

Ref<RenderTexture> LoadingScene::GetCaptureSceneRenderTexture() const { return ScenePicture::Take(); }

Routine LoadingScene::Capture() {
  // A snapshot that the image already holds is kept.
  if (!picture()) fadeOutTransitionImage->SetTexture(GetCaptureSceneRenderTexture());
  // Without a picture it would cover the screen in white.
  fadeOutTransitionImage->SetEnabled(picture() != nullptr);
  const Handle<Canvas> popups = PopupManager::Exists() ? PopupManager::Instance()->GetCanvas() : nullptr;
  if (!picture() || !popups || !popups->object()->parent()) co_return;
  const Handle<Camera> camera = popups->object()->parent()->GetComponentInChildren<Camera>(true);
  if (!camera) co_return;
  // The popups' canvas is tied to their own camera, at its near plane, so that the camera can draw
  // them into the snapshot.
  popups->renderMode = CanvasRenderMode::Camera;
  popups->worldCamera = camera;
  popups->planeDistance = camera->nearClipPlane;
  camera->targetTexture = picture();
  co_await NextFrame();
  // The camera may have been destroyed with its scene during the wait.
  if (!camera) co_return;
  // It stays disabled and draws just once, since each further pass would darken the popups' backdrop.
  camera->Render();
  camera->targetTexture = nullptr;
}

void LoadingScene::FadeOutRenderTexture() {
  fadeOutTransitionImage->SetAlpha(1);
  // Progress runs the opposite way to opacity: at 0.25 the picture still has an alpha of 0.75.
  const Action<float> fade(this, [this](float progress) { fadeOutTransitionImage->SetAlpha(Clamp01(1 - progress)); });
  MakeRef<AnimatedValue>(this, fade, nullptr, true)->StartAnimatingValue(fadeInDuration);
}

void LoadingScene::FadeOutLoading() {
  // Fades the whole group, not just the snapshot as above.
  const Action<float> fade(this, [this](float progress) { canvasGroup->alpha = Clamp01(1 - progress); });
  MakeRef<AnimatedValue>(this, fade, nullptr, true)->StartAnimatingValue(fadeOutDuration);
}

}  // namespace tide
