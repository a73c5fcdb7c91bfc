/*
 * Declares the button group with its flags and the lists that let a press be undone. A flag holds
 * the state last asked for, not one read from the scene, so at the start it is right only if the
 * scene matches the default.
 */
#pragma once

#include "game/debug/menu/debug_test_button_group.h"

namespace tide {

class Camera;
class Canvas;
class MeshRenderer;
class ParticleEffectController;
class Renderer;

/// Measures what costs frame time in a stage: each button switches one kind of drawing or simulation off and on
/// again, picks a quality level, or runs a memory or diagnostic action.
class OptimizationTest : public DebugTestButtonGroup {
  REFLECTED(OptimizationTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "Optimization"; }

  static constexpr const char* toReplaceShaderName = "Mobile/Diffuse";
  static constexpr const char* replaceShaderName = "Standard";

  bool enableCam = true;
  bool camForceRT = true;
  bool camDepth = true;
  bool enableUI = true;
  bool enableCol = true;
  bool enableRenderer = true;
  bool enableTexture = true;
  bool enableFog = true;
  bool fogRenderMode = true;
  bool enableTerrain = true;
  bool enableRes = true;
  bool enableOcean = true;
  bool enableLighting = true;
  bool enableScript = true;
  bool enableParticles = true;
  bool enableGrass = true;
  bool useDefaultShader = true;
  // The one public flag that starts at false, so its first press switches on.
  bool enableInstancing = false;
  bool enableOutline = true;

  List<Handle<Canvas>> disabledCanvas;
  List<Handle<MeshRenderer>> meshRenderers;
  Handle<Camera> cam;
  // Filled when the outline goes off and read when it returns; a renderer may be gone by then.
  List<Handle<Renderer>> outlineMeshRenderers;

 protected:
  void Init() override;

 private:
  void Switch(bool& flag, Action<> apply, StringWrapper label);
  void ApplyUI();
  void ApplyFogMode();
  void ApplyShader();
  void ApplyInstancing();
  void ApplyOutline();

  Handle<SceneObject> ocean_;
  Handle<SceneObject> lighting_;
  List<Handle<ParticleEffectController>> particles_;
  List<Handle<ParticleEffectController>> grass_;
  // Kept apart from the list, so that a search that found nothing is not run again either.
  bool particlesFound_ = false;
  bool grassFound_ = false;
  StringWrapper fogModeLabel_;
  StringWrapper destroyName_;
  int collectorMode_ = 1;
};

}  // namespace tide
