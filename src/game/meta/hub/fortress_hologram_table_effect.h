#pragma once

#include "engine/engine.h"

namespace tide {

class Material;
class Text;

/// The camp's hologram table. It shows a text panel, or a model in the hologram material.
class FortressHologramTableEffect : public Component {
  REFLECTED(FortressHologramTableEffect, Component)

 public:
  MEMBER_ENUM(DisplayMode, None, Canvas, Object);

  /// None in a scene without a table.
  static Handle<FortressHologramTableEffect> instance();

  Handle<SceneObject> canvasHologramHolder;
  Handle<Text> canvasHologramText;
  Handle<SceneObject> objectHologramHolder;
  /// It fades by its "_Alpha".
  Ref<Material> objectHologramMaterial;

  DisplayMode displayMode() const { return displayMode_; }
  Handle<SceneObject> objectHologram() const { return objectHologram_; }

  void UpdateDisplayMode(DisplayMode mode);
  /// These two switch the mode even without `enable`, and then leave what it shows as it was.
  void ShowCanvasHologram(bool enable, const std::string& text = {});
  void ShowObjectHologram(bool enable, const std::string& resourcePath = {});
  /// None stops the model's clips.
  void HandleObjectHologramAnim(const std::optional<std::string>& anim);
  void FadeObjectHologram(bool fadeIn, float duration);

 protected:
  void OnWake() override;

 private:
  Handle<SceneObject> objectHologram_;
  DisplayMode displayMode_ = DisplayMode::None;
};

}  // namespace tide
