/*
 * Picks the part of a template that a preview needs and arms the resulting figure with a weapon
 * model.
 */
#include "game/meta/hub/figure.h"

#include "engine/anim/clip_player.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/world/entity/entity.h"

namespace tide {

Handle<SceneObject> FigureOf(Handle<SceneObject> original) {
  const Handle<Entity> entity = original->GetComponent<Entity>();
  if (!entity) return original;
  const Handle<ClipPlayer> player = original->GetComponentInChildren<ClipPlayer>(true);
  // DrawAnimationStage looks for a ClipPlayer on the returned object itself, so the object that
  // carries one goes before the entity's `model`.
  return player ? player->object() : entity->model;
}

Handle<SceneObject> GiveWeaponModel(Handle<SceneObject> figure, const std::string& weaponModelPath) {
  const Handle<SceneObject> hand = figure->FindRecursive("items");
  if (!hand || weaponModelPath.empty()) return nullptr;
  const Handle<SceneObject> original = AssetBundleManager::Instance()->LoadTemplate(weaponModelPath);
  if (!original) return nullptr;
  // A template is kept inactive; its copy in the hand shows.
  const Handle<SceneObject> copy = Instantiate(original, hand);
  copy->SetActive(true);
  return copy;
}

}  // namespace tide
