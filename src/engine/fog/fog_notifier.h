#pragma once

#include "engine/scene/component.h"

namespace tide {

class FogOfWar;

/// Says when its object passes into or out of complete fog. It starts outside, and is out again while it or the
/// fog is switched off.
class FogNotifier : public Component {
  REFLECTED(FogNotifier, Component)

 public:
  /// Called by the fog; with none, everything is in the clear.
  static void UpdateAll(const FogOfWar* fog);

  Event<> FogEntered;
  Event<> FogExited;

  bool inFog() const { return inFog_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnFogChanged() {}

 private:
  void SetInFog(bool inFog);

  bool inFog_ = false;
};

/// Switches off the renderers on and below its object while that is in complete fog.
class HideInFog : public FogNotifier {
  REFLECTED(HideInFog, FogNotifier)

 protected:
  void OnFogChanged() override;

 private:
  List<Handle<Component>> hidden_;
};

}  // namespace tide
