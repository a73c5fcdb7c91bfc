#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/presentation/effects/visual_effect_info.h"

namespace tide {

class VFX;
struct VisualEffectEventArgs;

/// The effects that can be started by name: the asset "Effects/Common/VFXDict".
class VFXDict : public Asset {
  REFLECTED(VFXDict, Asset)

 public:
  Map<std::string, Handle<VFX>> effects;
};

/// Starts pooled effects, and tracks the live ones by template so that they can be stopped together.
class VFXPlayer : public Component {
  REFLECTED(VFXPlayer, Component)

 public:
  /// None for a missing template.
  Handle<VFX> CreateEffect(Handle<VFX> effectTemplate, const VisualEffectInfo& info);
  /// These start an effect that nobody tracks. A missing template or an unknown name starts nothing.
  static void CreateIndependentEffect(Handle<VFX> effectTemplate, const VisualEffectInfo& info);
  static void CreateIndependentEffect(const std::string& vfxId, const VisualEffectInfo& info);
  static void PreloadVFX(Handle<VFX> effectTemplate);
  /// Stops every live effect that this player made from the template.
  void DestroyEffect(Handle<VFX> effectTemplate);

 protected:
  void OnDisable() override { instanceDict_.clear(); }
  void OnVisualEffectStopped(VFX& effect, const VisualEffectEventArgs& args);

  Map<Handle<VFX>, List<Handle<VFX>>> instanceDict_;
};

/// The plain player of a resource.
class SurvivalResourceVFXPlayer : public VFXPlayer {
  REFLECTED(SurvivalResourceVFXPlayer, VFXPlayer)
};

}  // namespace tide
