/*
 * Switches the table between its text holder and its model holder, and owns the one model on show.
 * Both show methods go through UpdateDisplayMode, so one holder is active in Canvas or Object mode
 * and neither in None. RecruitIsland's slide show loads a model, animates it and fades it in and
 * out, and it ends once it finds the table in Canvas mode.
 */
#include "game/meta/hub/fortress_hologram_table_effect.h"

#include "engine/anim/clip_player.h"
#include "engine/render/renderer.h"
#include "engine/ui/text/text.h"
#include "game/core/timing/animated_value.h"
#include "game/meta/hub/figure.h"

namespace tide {

REFLECT(FortressHologramTableEffect) {
  FIELD(canvasHologramHolder);
  FIELD(canvasHologramText);
  FIELD(objectHologramHolder);
  FIELD(objectHologramMaterial);
}

Handle<FortressHologramTableEffect> FortressHologramTableEffect::instance() {
  return RunState<Handle<FortressHologramTableEffect>>();
}

void FortressHologramTableEffect::OnWake() {
  RunState<Handle<FortressHologramTableEffect>>() = this;
  // Without `enable` this only sets the mode, so the table wakes in Object mode with no model
  // loaded.
  ShowObjectHologram(false);
}

void FortressHologramTableEffect::UpdateDisplayMode(DisplayMode mode) {
  displayMode_ = mode;
  canvasHologramHolder->SetActive(mode == DisplayMode::Canvas);
  objectHologramHolder->SetActive(mode == DisplayMode::Object);
}

void FortressHologramTableEffect::ShowCanvasHologram(bool enable, const std::string& text) {
  UpdateDisplayMode(DisplayMode::Canvas);
  if (enable) canvasHologramText->SetText(text);
}

void FortressHologramTableEffect::ShowObjectHologram(bool enable, const std::string& resourcePath) {
  UpdateDisplayMode(DisplayMode::Object);
  if (!enable) return;
  // The old model goes before the lookup, so a wrong path leaves no former creature on the table.
  DestroyNow(objectHologram_);
  const Handle<SceneObject> original = Assets::LoadTemplate(resourcePath);
  if (!original) return Log::Error("Hologram path not found: {}", resourcePath);

  objectHologram_ = Instantiate(FigureOf(original), objectHologramHolder);
  objectHologram_->SetLocalPosition(Vec3::zero);
  for (const Handle<Renderer> renderer : objectHologram_->GetComponentsInChildren<Renderer>(true)) {
    renderer->SetSharedMaterial(objectHologramMaterial);
    renderer->castShadows = false;
  }
}

void FortressHologramTableEffect::HandleObjectHologramAnim(const std::optional<std::string>& anim) {
  const Handle<ClipPlayer> player = objectHologram_ ? objectHologram_->GetComponentInChildren<ClipPlayer>() : nullptr;
  if (!player) return;
  player->SetEnabled(anim.has_value());
  if (anim) player->CrossFade(*anim);
}

void FortressHologramTableEffect::FadeObjectHologram(bool fadeIn, float duration) {
  const Handle<Renderer> renderer = objectHologram_ ? objectHologram_->GetComponentInChildren<Renderer>() : nullptr;
  if (!renderer) return;
  const Action<float> setAlpha{renderer, [renderer, fadeIn](float value) {
                                 // A value of 0.25 gives an alpha of 0.25 when fading in and 0.75
                                 // when fading out. The clamp keeps it from 0 to 1 if the value
                                 // overshoots.
                                 renderer->material()->SetFloat("_Alpha", Clamp01(fadeIn ? value : 1 - value));
                               }};
  // A fade that is still running would fight this one.
  StopAllRoutines();
  MakeRef<AnimatedValue>(this, setAlpha)->StartAnimatingValue(duration);
}

}  // namespace tide
