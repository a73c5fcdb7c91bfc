/*
 * Takes effects from the object pool and starts them. CreateEffect also files the copy under its
 * template and listens for its end, while the independent calls leave it to run out alone. When an
 * effect stops, by its own timer or through DestroyEffect, its event leads back here and the copy
 * is taken off the list.
 */
#include "game/presentation/effects/vfx_player.h"

#include "game/data/bundles/asset_bundle_manager.h"
#include "game/presentation/effects/vfx.h"

namespace tide {

namespace {

Handle<VFX> Spawn(Handle<VFX> effectTemplate, const VisualEffectInfo& info) {
  const Handle<ObjectPoolManager> pools = effectTemplate ? ObjectPoolManager::Instance() : nullptr;
  // Where it is asked for, already as it wakes: what sounds as an effect comes sounds from its place.
  const Handle<SceneObject> copy =
      pools ? pools->SpawnObject(effectTemplate->object(), info.position, info.rotation) : nullptr;
  // A missing template, a missing pool manager and a failed spawn all end here.
  if (!copy) return nullptr;
  const Handle<VFX> effect = copy->GetComponent<VFX>();
  effect->StartEffect(info);
  return effect;
}

}  // namespace

REFLECT(VFXDict) { FIELD(effects); }

REFLECT(VFXPlayer) {}

REFLECT(SurvivalResourceVFXPlayer) {}

Handle<VFX> VFXPlayer::CreateEffect(Handle<VFX> effectTemplate, const VisualEffectInfo& info) {
  const Handle<VFX> effect = Spawn(effectTemplate, info);
  if (!effect) return nullptr;
  instanceDict_[effectTemplate].Add(effect);
  effect->VisualEffectStopped.Add(this, &VFXPlayer::OnVisualEffectStopped);
  return effect;
}

void VFXPlayer::CreateIndependentEffect(Handle<VFX> effectTemplate, const VisualEffectInfo& info) {
  Spawn(effectTemplate, info);
}

void VFXPlayer::CreateIndependentEffect(const std::string& vfxId, const VisualEffectInfo& info) {
  const Ref<VFXDict> dict = AssetBundleManager::Instance()->LoadAsset<VFXDict>("Effects/Common/VFXDict");
  if (dict) Spawn(dict->effects.Get(vfxId), info);
}

void VFXPlayer::PreloadVFX(Handle<VFX> effectTemplate) {
  // One copy is made ready ahead of the first use.
  if (effectTemplate) ObjectPoolManager::Instance()->WarmPool(effectTemplate->object(), 1);
}

void VFXPlayer::DestroyEffect(Handle<VFX> effectTemplate) {
  for (Handle<VFX> effect : instanceDict_.Get(effectTemplate)) {
    // The stop raises VisualEffectStopped, which takes the effect out of the tracked lists.
    if (effect) effect->StopEffect();
  }
}

void VFXPlayer::OnVisualEffectStopped(VFX& effect, const VisualEffectEventArgs&) {
  // The copy goes back to the pool and may next serve another player, whose stops must not be
  // reported here. This runs even when OnDisable has already cleared the lists.
  effect.VisualEffectStopped.Remove(this, &VFXPlayer::OnVisualEffectStopped);
  // The event names the copy but not its template, so the lists are searched until one held it.
  for (auto& [effectTemplate, effects] : instanceDict_) {
    if (effects.Remove(Handle(&effect))) return;
  }
}

}  // namespace tide
