#pragma once

#include "engine/scene/component.h"

namespace tide {

class AnimatedValue;
class Material;
class Renderer;

/// Makes an object appear or disappear: its renderers get a see-through shader for as long as the fade lasts.
class FadeMaterial : public Component {
  REFLECTED(FadeMaterial, Component)

 public:
  /// Searched for on first use.
  const List<Handle<Renderer>>& renderers();
  void SearchRenderers();

  /// A fade in first activates the object; a fade out deactivates it at the end.
  void StartFading(bool fadeIn, Action<> finishAction = nullptr);
  void StartFadingIn() { StartFading(true); }
  void StartFadingOut() { StartFading(false); }
  /// Finishes at once, as a fade in that direction, without the finish action.
  void StopFading(bool fadeIn);
  /// A fade out is under way: the object is still shown, but will be hidden at its end.
  bool fadingOut() const { return fadingStarted_ && !fadingIn_; }

  /// In real seconds.
  float duration = 1;
  /// A shader whose name contains one of these is kept.
  List<std::string> excludeShaders{"HologramShader"};

 private:
  void SwapMaterials();
  void SetAlpha(float alpha);
  void OnFadeFinish(bool fadeIn);

  std::optional<List<Handle<Renderer>>> renderers_;
  Ref<AnimatedValue> materialColorFading_;
  Map<Handle<Renderer>, Ref<Material>> rendererMaterialMapping_;
  bool fadingStarted_ = false;
  bool fadingIn_ = false;
};

}  // namespace tide
