#pragma once

#include "game/core/singleton.h"

namespace tide {

class FogOfWar;
class Material;
class MeshRenderer;

/// Shows the fog of war of its object as a quad over the map.
class FogOfWarLayerController : public Singleton<FogOfWarLayerController> {
  REFLECTED(FogOfWarLayerController, Singleton<FogOfWarLayerController>)

 public:
  bool ActiveFowLayer() const { return activeFowLayer_; }
  /// The layer is made the first time it is shown.
  void SetActiveFowLayer(bool active);
  void EnableFowLayer() { SetActiveFowLayer(true); }
  void DisableFowLayer() { SetActiveFowLayer(false); }
  Handle<MeshRenderer> fowLayerRenderer() const { return fowLayerRenderer_; }

  Handle<MeshRenderer> fowLayerTemplate;

 protected:
  void SingletonInitialize() override;
  void OnTeardown() override;

 private:
  void CreateLayer();
  void UpdateLayer();
  void UpdateColor();

  Handle<MeshRenderer> fowLayerRenderer_;
  Ref<Material> fowMaterial_;
  Handle<FogOfWar> fogOfWar_;
  bool activeFowLayer_ = true;
};

}  // namespace tide
