#pragma once

#include "game/core/routine_helpers.h"

namespace tide {

class Camera;
class FogOfWar;
class Light;
class MeshRenderer;
class ReleaseGesture;
class RenderTexture;
class ScreenTransformGesture;
class Sprite;
class SpriteRenderer;
class TerrainLayer;
class Texture;

struct MinimapTerrainLayerData {
  REFLECTED_STRUCT(MinimapTerrainLayerData)

  Ref<TerrainLayer> layer;
  /// The layer's usual texture, and the one that it wears for the photograph.
  Ref<Texture> mapTexture;
  Ref<Texture> minimapTexture;
};

/// By terrain layer, each at most once.
using MinimapTerrainLayerTextureDict = List<MinimapTerrainLayerData>;

/// The ground that looks different on the minimap.
class MinimapTerrainLayerSettings : public Asset {
  REFLECTED(MinimapTerrainLayerSettings, Asset)

 public:
  MinimapTerrainLayerTextureDict dict;
};

/// A quad over the minimap that shows the stage's fog as it was last copied.
class MinimapFogLayer : public Component {
  REFLECTED(MinimapFogLayer, Component)

 public:
  Handle<MeshRenderer> quad;

  /// A scene without fog, or with its fog switched off, clears it.
  void CopyFrom(Handle<FogOfWar> source);
};

/// The overview of the stage. Its camera photographs the ground once; while the map is open it shows that picture
/// with the entities' icons in place of the main camera, and follows the finger.
class Minimap : public Component {
  REFLECTED(Minimap, Component)

 public:
  /// Below its rig, and with a light of its own below it.
  Handle<Camera> minimapCam;
  /// Holds the picture and the gestures.
  Handle<SceneObject> minimapUI;
  /// The map button, which stands apart from the stage's panels but shows only with them; may be none.
  Handle<SceneObject> opener;
  Handle<SpriteRenderer> minimapSpriteRenderer;
  Handle<MinimapFogLayer> fog;
  float minimapSize = 50;
  /// May be none.
  Ref<MinimapTerrainLayerSettings> terrainLayerSettings;
  /// World units for each pixel.
  float PanSpeed = 0.1f;
  float cameraDeceleration = 0.015f;
  float cameraVelocityEpsilon = 0.01f;

  /// None in a scene without a minimap.
  static Handle<Minimap> instance();
  Handle<Camera> minimapCamera() const { return minimapCam; }
  bool minimapShowing() const { return minimapShowing_; }
  bool isDragged() const { return isDragged_; }

  void ShowMinimap(bool show);
  void ToggleMinimap() { ShowMinimap(!minimapShowing_); }

 protected:
  void OnWake() override;
  void OnFrame() override;

 private:
  void StartPhotograph() { StartRoutine(CreateMinimapTexture()); }
  Routine CreateMinimapTexture();
  Ref<RenderTexture> EnterMinimapTextureCaptureMode();
  void ExitMinimapTextureCaptureMode();
  void SetCapturing(bool capturing);
  Ref<Sprite> CreateSpriteFromRenderTexture(RenderTexture& texture) const;

  void Transformed();
  void Release();
  bool isMoving() const { return cameraVelocity_.magnitude() > cameraVelocityEpsilon; }
  Routine MoveCamera();
  Routine DecelerateCamera();

  Handle<SceneObject> minimapCamParent_;
  Handle<Light> globalLight_;
  Handle<ScreenTransformGesture> transformGesture_;
  Handle<SceneObject> mainCam_;
  bool minimapShowing_ = false;
  bool isDragged_ = false;
  /// For each frame.
  Vec3 cameraVelocity_;
  RoutineWrapper moveCamera_{this, [this] { return MoveCamera(); }};
  RoutineWrapper decelerateCamera_{this, [this] { return DecelerateCamera(); }};
};

}  // namespace tide
