/*
 * Keeps one quad in step with the fog component of the same object. The fog's events lead to
 * `UpdateLayer` or `UpdateColor`, which copy its size, offset, texture and colour to the quad and
 * its material. The quad is made on the first update that finds the layer active, so the other
 * methods have to cope with there being none yet.
 */
#include "game/presentation/overlays/fog_of_war_layer_controller.h"

#include "engine/fog/fog_of_war.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/map/map_terrain.h"

namespace tide {

namespace {
/// Zoomed out, the camera sees far past the map's edge.
constexpr float kLayerSpread = 8;
}  // namespace

REFLECT(FogOfWarLayerController) {
  FIELD(fowLayerTemplate);
  FIELD(activeFowLayer_);
  METHOD(EnableFowLayer);
  METHOD(DisableFowLayer);
}

void FogOfWarLayerController::SingletonInitialize() {
  fogOfWar_ = GetComponent<FogOfWar>();
  if (!fogOfWar_) return;
  fogOfWar_->Reinitialized.Add(this, &FogOfWarLayerController::UpdateLayer);
  fogOfWar_->FogTextureReady.Add(this, &FogOfWarLayerController::UpdateLayer);
  fogOfWar_->FogColorUpdated.Add(this, &FogOfWarLayerController::UpdateColor);
}

void FogOfWarLayerController::OnTeardown() {
  // The layer may hang under the terrain's floor and not under this object, so it has to be
  // destroyed by hand.
  if (fowLayerRenderer_) Destroy(fowLayerRenderer_->object());
}

void FogOfWarLayerController::SetActiveFowLayer(bool active) {
  activeFowLayer_ = active;
  // The flag is set first because the update does nothing while it is off: switching on can make
  // the layer, switching off never does.
  UpdateLayer();
  if (fowLayerRenderer_) fowLayerRenderer_->object()->SetActive(active);
}

void FogOfWarLayerController::CreateLayer() {
  fowLayerRenderer_ = Instantiate(fowLayerTemplate, MapTerrain::Exists() ? MapTerrain::Instance()->floor() : nullptr);
  fowMaterial_ = fowLayerRenderer_->material();
  fowLayerRenderer_->object()->SetActive(true);
}

void FogOfWarLayerController::UpdateLayer() {
  if (!activeFowLayer_ || !fogOfWar_ || !fowLayerTemplate) return;
  if (!fowLayerRenderer_) CreateLayer();
  const Handle<SceneObject> layer = fowLayerRenderer_->object();
  // A map of size 100 gets a quad scaled to 800, and the material is told the same factor of 8.
  // The offset's y becomes the world's z, as the map lies flat.
  layer->SetLocalScale({fogOfWar_->mapSize * kLayerSpread, fogOfWar_->mapSize * kLayerSpread, 1});
  fowMaterial_->SetFloat("_Spread", kLayerSpread);
  layer->SetPosition({fogOfWar_->mapOffset.x, 0, fogOfWar_->mapOffset.y});
  fowMaterial_->SetTexture("_Alpha", fogOfWar_->fogTexture());
  UpdateColor();
}

void FogOfWarLayerController::UpdateColor() {
  // The colour can change before the layer exists; `UpdateLayer` calls this again once there is a
  // material.
  if (fowMaterial_ && fogOfWar_) fowMaterial_->SetColor(fogOfWar_->fogColor());
}

}  // namespace tide
