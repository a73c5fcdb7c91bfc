/*
 * Presents one hero model at a time, for the draw or for the showcase, by tweening two animators
 * over a normalized range from 0 to 1. A draw goes from LoadModelGacha, which builds the model
 * hidden, through PlayCamMoveAnimation to PlayDrawAnimation, whose tween ends by starting Reveal.
 * LoadModelCharForInfo shows its model at once and leaves LoopPlay running on it. Both paths share
 * modelGO_, modelAnimation_ and modelRoutine_, so each load first destroys the model before it.
 */
#include "game/meta/hub/draw_animation_stage.h"

#include "engine/anim/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/meta/hub/figure.h"
#include "game/presentation/animation/animator_normalized_time_control.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/presentation/audio/play_bgm.h"
#include "game/presentation/audio/stage_bgm.h"

namespace tide {

REFLECT(DrawAnimationStage) {
  FIELD(gachaCam);
  FIELD(charManuCam);
  FIELD(GachaStage);
  FIELD(modelContainer);
  FIELD(gacha_shining);
  FIELD(dummyChar);
  FIELD(playsfx);
  FIELD(playAmbience);
  FIELD(gachaCamAnimatorControl);
  FIELD(cryopodAnimatorControl);
  FIELD(camRotateDuration);
  FIELD(camRotateEase);
  FIELD(camMoveDuration);
  FIELD(camMoveEase);
  FIELD(camMoveStartInterpolate);
  FIELD(cryopodRiseDuration);
  FIELD(cryopodRiseEase);
  FIELD(cryopodOpenDuration);
  FIELD(cryopodOpenEase);
  FIELD(cryopodOpenStartInterpolate);
  FIELD(shiningDuration);
  FIELD(shiningDelay);
  FIELD(shiningEase);
  FIELD(animationClipTest);
}

namespace {

constexpr const char* kTurnTweens = "DrawChar";
constexpr Vec3 kFlashScale{3, 2, 2};

// Interp is the tween's setter: each step writes one value between `from` and `to` into the
// control.
Tween Pose(Handle<AnimatorNormalizedTimeControl> control, float from, float to, float duration, Ease ease) {
  return Tweens::Value(from, to, duration, {control, &AnimatorNormalizedTimeControl::Interp})
      .SetEase(ease)
      .SetUnscaled();
}

// Reads the voice from the template itself, so it is known before a model exists. Null if the
// template has no PlaySFX.
Ref<AudioClip> DrawVoiceOf(Handle<SceneObject> entityTemplate) {
  const Handle<PlaySFX> sounds = entityTemplate->GetComponentInChildren<PlaySFX>(true);
  if (!sounds) return nullptr;
  return sounds->sfxSetups.Find([](const PlaySFXSetup& setup) { return setup.name == "gacha"; }).RandomClip();
}

}  // namespace

// The ambience replaces the stage music until EndGacha, so the two calls belong in pairs. Both
// also work where there is no StageBGM.
void DrawAnimationStage::StartGacha() {
  playAmbience->Play(0);
  if (const Handle<StageBGM> music = StageBGM::instance()) music->StopStageBGMDelayed(1);
}

void DrawAnimationStage::EndGacha() {
  playAmbience->Stop();
  if (const Handle<StageBGM> music = StageBGM::instance()) music->StartStageBGM();
}

// The model.

void DrawAnimationStage::LoadModelGacha(const std::string& entityTemplatePath, int,
                                        const std::string& weaponModelPath) {
  // Unload also hides the container, which is why it is activated again below.
  if (modelGO_) Unload();
  // Cleared before the lookup, so that a failed load keeps no voice of the former hero.
  gachaAudioClip_ = nullptr;
  modelContainer->SetActive(true);
  charManuCam->object()->SetActive(false);
  const Handle<SceneObject> entityTemplate = AssetBundleManager::Instance()->LoadTemplate(entityTemplatePath);
  if (!entityTemplate) return;
  gachaAudioClip_ = DrawVoiceOf(entityTemplate);
  PlaceModel(entityTemplate, weaponModelPath);
  modelGO_->SetActive(false);
}

void DrawAnimationStage::LoadModelCharForInfo(const std::string& entityTemplatePath,
                                              const std::string& weaponModelPath) {
  DestroyModel();
  modelContainer->SetActive(true);
  modelContainer->SetLocalScale(Vec3::one);
  charManuCam->object()->SetActive(true);
  const Handle<SceneObject> entityTemplate = AssetBundleManager::Instance()->LoadTemplate(entityTemplatePath);
  if (!entityTemplate) return;
  PlaceModel(entityTemplate, weaponModelPath);
  // LoopPlay waits for this clip to run out and then repeats the second: "gacha1" and then
  // "gacha2", or "idle1" and then "idle2".
  modelAnimation_->Play(ClipFamily() + "1");
  modelRoutine_ = StartRoutine(LoopPlay(ClipFamily() + "2"));
}

// Overwrites modelGO_, so the caller must have destroyed the former model. The figure needs a
// ClipPlayer on its own object, not on a child.
void DrawAnimationStage::PlaceModel(Handle<SceneObject> entityTemplate, const std::string& weaponModelPath) {
  modelGO_ = Instantiate(FigureOf(entityTemplate), modelContainer);
  modelGO_->SetLocalPosition(Vec3::zero);
  ResetRotateModel();
  modelAnimation_ = modelGO_->GetComponent<ClipPlayer>();
  modelAnimation_->unscaledTime = true;
  GiveWeaponModel(modelGO_, weaponModelPath);
  // Comes after the weapon, so that the copy in the hand gets the UI layer too.
  modelGO_->SetLayerRecursively(Layers::IndexOf("UI"));
}

void DrawAnimationStage::DestroyModel() {
  // Reveal and LoopPlay both work on the model's clips, so the routine stops before the model
  // goes.
  modelRoutine_.Stop();
  playUpgrade_ = false;
  DestroyNow(modelGO_);
}

// A model with "gacha1" but no "gacha2" counts as "idle", so the two clips played in a row come
// from one family.
std::string DrawAnimationStage::ClipFamily() const {
  return modelAnimation_->GetState("gacha1") && modelAnimation_->GetState("gacha2") ? "gacha" : "idle";
}

// Leaves the camera at the end of its path and the pod risen but closed, the pose from which the
// opening starts.
void DrawAnimationStage::ResetGachaModel() {
  gachaCamAnimatorControl->Interp(1);
  cryopodAnimatorControl->Interp(cryopodOpenStartInterpolate);
  DestroyModel();
}

void DrawAnimationStage::ShowGachaSet(bool shown) {
  GachaStage->SetActive(shown);
  gachaCam->object()->SetActive(shown);
}

void DrawAnimationStage::DisableGachaCam() { ShowGachaSet(false); }

void DrawAnimationStage::Unload() {
  ShowGachaSet(false);
  charManuCam->object()->SetActive(false);
  modelContainer->SetActive(false);
  modelContainer->SetLocalScale(Vec3::one);
  Tweens::Rewind(kTurnTweens);
  DestroyModel();
}

// The draw.

void DrawAnimationStage::PlayCamMoveAnimation(Action<> callback) {
  ShowGachaSet(true);
  // Both are set now because the sequence reaches the pod only after the camera's flight; until
  // then the pod would show its former pose.
  gachaCamAnimatorControl->Interp(0);
  cryopodAnimatorControl->Interp(0);
  // With the default values the camera goes from 0 to 0.7 in the first second and the pod from 0
  // to 0.75 in the next, so `callback` runs after 2 seconds. The camera's way from 0.7 to 1 is
  // left to PlayCryopodOpenAnimation.
  Tweens::Sequence()
      .AppendCallback({this, [this] { playsfx->Play("cryopod"); }})
      .Append(Pose(gachaCamAnimatorControl, 0, camMoveStartInterpolate, camRotateDuration, camRotateEase))
      .Append(Pose(cryopodAnimatorControl, 0, cryopodOpenStartInterpolate, cryopodRiseDuration, cryopodRiseEase))
      .SetUnscaled()
      .OnComplete(callback);
}

// The rise alone, without camera or sound. It starts from 0 even if the pod is already up.
void DrawAnimationStage::PlayCryopodRiseAnimation(Action<> callback) {
  Pose(cryopodAnimatorControl, 0, cryopodOpenStartInterpolate, cryopodRiseDuration, cryopodRiseEase)
      .OnComplete(callback);
}

void DrawAnimationStage::PlayDrawAnimation(Action<> rotateEndAction, Action<> action) {
  ShowGachaSet(true);
  playsfx->Play("unlock");
  // modelGO_ is tested when the tween ends, not when it starts. If the model was unloaded
  // meanwhile, `rotateEndAction` still runs but `action` does not.
  PlayCryopodOpenAnimation({this, [=, this] {
                              rotateEndAction();
                              if (modelGO_) modelRoutine_ = StartRoutine(Reveal(action));
                            }});
}

void DrawAnimationStage::PlayCryopodOpenAnimation(Action<> callback) {
  // These are the poses in which PlayCamMoveAnimation ends. Setting them again lets the opening
  // play on its own, as TestLoad does.
  gachaCamAnimatorControl->Interp(camMoveStartInterpolate);
  cryopodAnimatorControl->Interp(cryopodOpenStartInterpolate);
  gacha_shining->SetLocalScale(Vec3::zero);
  gacha_shining->SetActive(true);
  dummyChar->SetActive(true);
  // The flash is joined to the pod's tween, so its delay counts from the opening and not from the
  // camera's start. By default the camera moves for 2 seconds, the pod opens from 2 to 4, and the
  // flash grows from 3 to 4.
  Tweens::Sequence()
      .Append(Pose(gachaCamAnimatorControl, camMoveStartInterpolate, 1, camMoveDuration, camMoveEase))
      .Append(Pose(cryopodAnimatorControl, cryopodOpenStartInterpolate, 1, cryopodOpenDuration, cryopodOpenEase))
      .Join(Tweens::Scale(gacha_shining, kFlashScale, shiningDuration).SetEase(shiningEase).SetDelay(shiningDelay))
      .SetUnscaled()
      .OnComplete({this, [this, callback] {
                     gacha_shining->SetActive(false);
                     dummyChar->SetActive(false);
                     callback();
                   }});
}

Routine DrawAnimationStage::Reveal(Action<> action) {
  modelGO_->SetActive(true);
  const std::string family = ClipFamily();
  if (gachaAudioClip_) AudioManager::Instance()->PlaySFX(gachaAudioClip_);
  // The wait is in real time because PlaceModel sets the clip player to unscaled time. If the
  // first clip can't play there is no wait, and the second clip and `action` follow at once.
  if (modelAnimation_->Play(family + "1")) co_await WaitRealSeconds(modelAnimation_->GetState(family + "1")->length());
  modelAnimation_->Play(family + "2");
  action();
}

void DrawAnimationStage::PlayRotateAnimation(Action<> action) {
  if (modelAnimation_) modelAnimation_->Play("idle");
  Tweens::Rewind(kTurnTweens);
  Tweens::Play(kTurnTweens);
  // A fixed delay from the start of the turn: it does not follow the length of the tweens.
  Tweens::DelayedCall(2, action);
}

// The showcase.

Routine DrawAnimationStage::LoopPlay(std::string animName) {
  while (true) {
    co_await EndOfFrame();
    if (!modelAnimation_) co_return;
    if (modelAnimation_->isPlaying()) continue;
    // When an upgrade clip has ended, this pass only clears the flag, and the pass of the next
    // frame starts the loop again.
    if (!std::exchange(playUpgrade_, false)) modelAnimation_->Play(animName);
  }
}

void DrawAnimationStage::RotateModel(float angle) {
  // Adds to the rotation so far, about the model's own vertical axis. A positive angle about
  // `down` turns it the opposite way from one about `up`.
  if (modelGO_) modelGO_->SetLocalRotation(modelGO_->localRotation() * Quat::AngleAxis(angle, Vec3::down));
}

void DrawAnimationStage::ResetRotateModel() {
  if (modelGO_) modelGO_->SetLocalRotation(Quat::identity);
}

void DrawAnimationStage::PlayUpgradeAnimation() {
  playUpgrade_ = true;
  if (modelAnimation_) modelAnimation_->Play("upgrade");
}

void DrawAnimationStage::TestLoad() {
  LoadModelGacha("Entity/PlayerCharacter/Charbaldy", 0);
  CallLaterRealtime(0.1, {this, [this] { PlayDrawAnimation(nullptr, nullptr); }});
}

void DrawAnimationStage::TestAnimationClip() {
  if (modelAnimation_) modelAnimation_->Play(animationClipTest);
}

}  // namespace tide
