#pragma once

#include "engine/engine.h"

namespace tide {

class CanvasGroup;
class Image;
class RawImage;
class RenderTexture;
class Sprite;
class Text;

/// The screen that covers a change of scene with a picture and a tip. The old scene dissolves into it.
class LoadingScene : public Component {
  REFLECTED(LoadingScene, Component)

 public:
  Handle<Image> bg;
  List<Ref<Sprite>> bgSprites;
  Handle<Text> tipText;
  Handle<RawImage> fadeOutTransitionImage;
  Handle<CanvasGroup> canvasGroup;
  /// The general tips are this and 001, 002 and so on, up to the first that is missing.
  std::string tipPrefix = "loading_tip_";
  /// In real seconds.
  float fadeInDuration = 0.2f;
  float fadeOutDuration = 0.2f;

  /// Fades out the picture of the old scene.
  void FadeOutRenderTexture();
  void FadeOutLoading();
  void CaptureRenderTexture() { StartRoutine(Capture()); }
  /// None without a camera.
  Ref<RenderTexture> GetCaptureSceneRenderTexture() const;

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  std::string ChooseTipKey() const;
  Ref<RenderTexture> picture() const;
  Routine Capture();
};

}  // namespace tide
