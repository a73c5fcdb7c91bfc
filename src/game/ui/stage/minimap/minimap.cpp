/*
 * Photographs the stage's ground once, makes a sprite of it, and later shows that sprite through
 * the same camera. OnWake registers the instance, hooks up the gestures, closes the map and queues
 * the photograph among the save-restore routines. SetCapturing swaps lights, fog and terrain
 * textures for the picture and then back. Panning rests on one shared velocity: Transformed sets
 * it, MoveCamera adds it each frame, and after a drag DecelerateCamera wears it down until both
 * loops end.
 */
#include "game/ui/stage/minimap/minimap.h"

#include "engine/fog/fog_of_war.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/terrain.h"
#include "engine/ui/graphics/image.h"
#include "game/core/global_var.h"
#include "game/persistence/stage_save_manager.h"
#include "game/presentation/overlays/fortress_visual_settings.h"
#include "game/stage/stage_data_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/game_utils.h"

namespace tide {

namespace {

constexpr int kPicturePixels = 2048;
/// Half the side of the photographed square.
constexpr float kPictureReach = 150;
/// How many times wider than the fog's map its quad is; all around the map is fogged.
constexpr float kFogSpread = 8;

}  // namespace

REFLECT(MinimapTerrainLayerData) {
  FIELD(layer);
  FIELD(mapTexture);
  FIELD(minimapTexture);
}

REFLECT(MinimapTerrainLayerSettings) { FIELD(dict); }

REFLECT(MinimapFogLayer) { FIELD(quad); }

void MinimapFogLayer::CopyFrom(Handle<FogOfWar> source) {
  const bool fogged = source && source->fogTexture() && StageDataManager::Instance()->UseFog();
  quad->SetEnabled(fogged);
  if (!fogged) return;
  // The quad keeps its own height. A mapSize of 100 gives a scale of 800, and the material gets
  // the same factor so that the two agree.
  quad->object()->SetPosition({source->mapOffset.x, quad->position().y, source->mapOffset.y});
  quad->object()->SetLocalScale({source->mapSize * kFogSpread, source->mapSize * kFogSpread, 1});
  quad->material()->SetFloat("_Spread", kFogSpread);
  quad->material()->SetTexture("_Alpha", source->fogTexture()->Copy());
}

REFLECT(Minimap) {
  FIELD(minimapCam);
  FIELD(minimapUI);
  FIELD(opener);
  FIELD(minimapSpriteRenderer);
  FIELD(fog);
  FIELD(minimapSize);
  FIELD(terrainLayerSettings);
  FIELD(PanSpeed);
  FIELD(cameraDeceleration);
  FIELD(cameraVelocityEpsilon);
  METHOD(ShowMinimap);
  METHOD(ToggleMinimap);
}

Handle<Minimap> Minimap::instance() { return RunState<Handle<Minimap>>(); }

void Minimap::OnWake() {
  // Without a UI no instance is registered, so callers have to check instance() for none.
  if (!minimapUI) return;
  RunState<Handle<Minimap>>() = this;
  mainCam_ = FindObjectWithTag("MainCamera");
  transformGesture_ = minimapUI->GetComponentInChildren<ScreenTransformGesture>(true);
  transformGesture_->Recognized.Add(this, &Self::Transformed);
  minimapUI->GetComponentInChildren<ReleaseGesture>(true)->Recognized.Add(this, &Self::Release);
  minimapCamParent_ = minimapCam->object()->parent();
  ShowMinimap(false);
  // A generated map has no ground until its own restore step has run.
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&Self::StartPhotograph>(
      this, GlobalVar::SaveRestoreExecuteOrder::UIPanel);
}

void Minimap::OnFrame() {
  if (!opener || !UIPanelManager::Exists()) return;
  // Away while a cut-scene hides the panels, and while their canvas is off, so that it never stands there alone.
  const Handle<UIPanelManager> panels = UIPanelManager::Instance();
  const bool shown = panels->object()->activeInHierarchy() && !panels->panelHide();
  if (opener->activeSelf() != shown) opener->SetActive(shown);
}

Routine Minimap::CreateMinimapTexture() {
  const Ref<RenderTexture> picture = EnterMinimapTextureCaptureMode();
  co_await EndOfFrame();
  // Must come before the exit, which sets orthographicSize back to minimapSize; the sprite's scale
  // is worked out from the size used for the photograph.
  minimapSpriteRenderer->sprite = CreateSpriteFromRenderTexture(*picture);
  minimapSpriteRenderer->sprite->texture->name = "MinimapTerrainSprite";
  ExitMinimapTextureCaptureMode();
}

Ref<RenderTexture> Minimap::EnterMinimapTextureCaptureMode() {
  const Ref<RenderTexture> picture = RenderTexture::Create({kPicturePixels, kPicturePixels});
  minimapCam->targetTexture = picture;
  minimapUI->GetComponentInChildren<RawImage>(true)->SetTexture(picture);
  minimapCam->cullingMask = LayerMask::Of({"Floor", "Water"});
  minimapCam->orthographicSize = kPictureReach;
  // Looked up before SetCapturing, which switches it off.
  globalLight_ =
      FindComponents<Light>().Find([](Handle<Light> light) { return light->type == LightType::Directional; });
  SetCapturing(true);
  return picture;
}

void Minimap::ExitMinimapTextureCaptureMode() {
  minimapCam->cullingMask = LayerMask::Of({"Minimap"});
  minimapCam->orthographicSize = minimapSize;
  SetCapturing(false);
}

void Minimap::SetCapturing(bool capturing) {
  fog->object()->SetActive(!capturing);
  // If the map was opened while the picture was being taken, the camera stays on afterwards.
  minimapCam->object()->SetActive(capturing || minimapShowing_);
  if (globalLight_) {
    // A fortress's look, which may have come in while the picture was taken, keeps the sun out.
    const Handle<FortressVisualSettings> fortress = FortressVisualSettings::instance();
    globalLight_->SetEnabled(!capturing && !(fortress && fortress->applied()));
  }
  minimapCam->GetComponentInChildren<Light>(true)->SetEnabled(capturing);

  const Handle<Terrain> terrain = FindComponent<Terrain>();
  if (!terrain || !terrainLayerSettings) return;
  // The textures are written to the layers themselves, so a call with true needs a later one with
  // false to bring mapTexture back.
  for (const MinimapTerrainLayerData& entry : terrainLayerSettings->dict) {
    if (!terrain->layers.Contains(entry.layer)) continue;
    entry.layer->diffuseTexture = capturing ? entry.minimapTexture : entry.mapTexture;
  }
}

Ref<Sprite> Minimap::CreateSpriteFromRenderTexture(RenderTexture& texture) const {
  // 2048 pixels over 2 * 150 units is about 6.83 pixels per unit, so the sprite spans the 300
  // units that were photographed.
  const float pixelsPerUnit = static_cast<float>(texture.width()) / (2 * minimapCam->orthographicSize);
  // A copy, because the camera keeps its targetTexture after the capture and draws the open map
  // into it.
  return Sprite::Create(texture.Copy(), {0.5f, 0.5f}, pixelsPerUnit);
}

void Minimap::ShowMinimap(bool show) {
  if (show) {
    minimapCamParent_->SetPosition(CameraGestureControl::Instance()->position());
    fog->CopyFrom(GameUtils::GetFogOfWar());
  }
  minimapShowing_ = show;
  if (InGameMenuControl::Exists()) InGameMenuControl::Instance()->CoverPopupInPanel(show);
  minimapCam->object()->SetActive(show);
  minimapUI->SetActive(show);
  minimapSpriteRenderer->object()->SetActive(show);
  if (mainCam_) mainCam_->SetActive(!show);
}

void Minimap::Transformed() {
  const Vec2 moved = transformGesture_->deltaPosition();
  // Goes against the finger so that the ground follows it: 10 pixels to the right at a PanSpeed of
  // 0.1 gives -1 on x. Screen y becomes z, and the rig's rotation turns the result.
  cameraVelocity_ = minimapCamParent_->rotation() * Vec3{-moved.x, 0, -moved.y} * PanSpeed;
  moveCamera_.StartRoutine();
  isDragged_ = true;
}

void Minimap::Release() {
  // After a drag the map glides to a halt; a release without one stops a glide at once, since zero
  // velocity ends both loops.
  if (std::exchange(isDragged_, false)) return decelerateCamera_.StartRoutine();
  cameraVelocity_ = Vec3::zero;
}

Routine Minimap::MoveCamera() {
  while (isMoving()) {
    minimapCamParent_->SetLocalPosition(minimapCamParent_->localPosition() + cameraVelocity_);
    co_await NextFrame();
  }
}

Routine Minimap::DecelerateCamera() {
  // Braking grows stronger as t rises: at 0.015 the speed keeps 100%, then 98.5%, then 97% of its
  // previous value. MoveCamera does the actual moving.
  for (float t = 0; isMoving(); t = std::min(1.0f, t + cameraDeceleration)) {
    cameraVelocity_.x = Lerp(cameraVelocity_.x, 0.0f, t);
    cameraVelocity_.z = Lerp(cameraVelocity_.z, 0.0f, t);
    co_await NextFrame();
  }
}

}  // namespace tide
