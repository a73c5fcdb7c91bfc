#pragma once

#include "engine/tween/tweens.h"
#include "game/core/singleton.h"

namespace tide {

class AnimatorNormalizedTimeControl;
class AudioClip;
class Camera;
class ClipPlayer;
class PlayBGM;
class PlaySFX;

/// The small set on which the menus present a hero: the draw, in which a pod rises and opens, and the showcase of
/// the roster. The screens call it step by step. It runs on real time.
class DrawAnimationStage : public Singleton<DrawAnimationStage> {
  REFLECTED(DrawAnimationStage, Singleton<DrawAnimationStage>)

 public:
  Handle<Camera> gachaCam;
  Handle<Camera> charManuCam;
  Handle<SceneObject> GachaStage;
  Handle<SceneObject> modelContainer;
  Handle<SceneObject> gacha_shining;
  Handle<SceneObject> dummyChar;
  Handle<PlaySFX> playsfx;
  Handle<PlayBGM> playAmbience;
  Handle<AnimatorNormalizedTimeControl> gachaCamAnimatorControl;
  Handle<AnimatorNormalizedTimeControl> cryopodAnimatorControl;

  float camRotateDuration = 1;
  Ease camRotateEase = Ease::Linear;
  float camMoveDuration = 2;
  Ease camMoveEase = Ease::Linear;
  float camMoveStartInterpolate = 0.7f;
  float cryopodRiseDuration = 1;
  Ease cryopodRiseEase = Ease::Linear;
  float cryopodOpenDuration = 2;
  Ease cryopodOpenEase = Ease::Linear;
  float cryopodOpenStartInterpolate = 0.75f;
  float shiningDuration = 1;
  float shiningDelay = 1;
  Ease shiningEase = Ease::OutSine;
  std::string animationClipTest;

  Handle<SceneObject> modelGO() const { return modelGO_; }
  Handle<ClipPlayer> modelAnimation() const { return modelAnimation_; }

  // The draw.

  void StartGacha();
  void EndGacha();
  /// The model stays hidden until the reveal. Every rarity looks the same.
  void LoadModelGacha(const std::string& entityTemplatePath, int rarity, const std::string& weaponModelPath = {});
  /// The camera's flight, and then the pod's rise.
  void PlayCamMoveAnimation(Action<> callback = nullptr);
  void PlayCryopodRiseAnimation(Action<> callback);
  /// `rotateEndAction` runs as the hero appears, and `action` after their entrance.
  void PlayDrawAnimation(Action<> rotateEndAction, Action<> action);
  void PlayCryopodOpenAnimation(Action<> callback);
  void PlayRotateAnimation(Action<> action);
  void ResetGachaModel();
  void DisableGachaCam();
  void Unload();

  // The showcase.

  void LoadModelCharForInfo(const std::string& entityTemplatePath, const std::string& weaponModelPath = {});
  void RotateModel(float angle);
  void ResetRotateModel();
  void PlayUpgradeAnimation();

  void TestLoad();
  void TestAnimationClip();

 private:
  void ShowGachaSet(bool shown);
  void PlaceModel(Handle<SceneObject> entityTemplate, const std::string& weaponModelPath);
  void DestroyModel();
  /// "gacha" if the model has both of its clips, or else "idle".
  std::string ClipFamily() const;
  Routine Reveal(Action<> action);
  Routine LoopPlay(std::string animName);

  Handle<SceneObject> modelGO_;
  Handle<ClipPlayer> modelAnimation_;
  Ref<AudioClip> gachaAudioClip_;
  bool playUpgrade_ = false;
  RoutineHandle modelRoutine_;
};

}  // namespace tide
