/*
 * Tracks for each enabled notifier whether it stands in complete fog, and calls the hook and
 * events only when that changes; HideInFog uses the hook to switch renderers.
 */
#include "engine/fog/fog_notifier.h"

#include "engine/fog/fog_of_war.h"
#include "engine/render/renderer.h"

namespace tide {
namespace {

struct EnabledNotifiers {
  Set<Handle<FogNotifier>> notifiers;
};

}  // namespace

REFLECT(FogNotifier) {}

void FogNotifier::UpdateAll(const FogOfWar* fog) {
  // Goes through a copy, since handlers may switch notifiers on or off and so change the set.
  for (const Handle<FogNotifier>& notifier : RunState<EnabledNotifiers>().notifiers.ToList()) {
    if (notifier && notifier->isActiveAndEnabled())
      notifier->SetInFog(fog && fog->IsInCompleteFog(notifier->position()));
  }
}

void FogNotifier::OnEnable() { RunState<EnabledNotifiers>().notifiers.Add(this); }

void FogNotifier::OnDisable() {
  RunState<EnabledNotifiers>().notifiers.Remove(this);
  SetInFog(false);
}

void FogNotifier::SetInFog(bool inFog) {
  if (inFog == std::exchange(inFog_, inFog)) return;
  OnFogChanged();
  (inFog ? FogEntered : FogExited).SafeInvoke();
}

REFLECT(HideInFog) {}

void HideInFog::OnFogChanged() {
  if (inFog()) {
    for (const Handle<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
      // Renderers that were already off are not recorded, so leaving the fog does not switch them
      // on.
      if (renderer->enabled()) hidden_.Add(renderer);
    }
  }
  for (const Handle<Component>& renderer : hidden_) {
    if (renderer) renderer->SetEnabled(!inFog());
  }
  if (!inFog()) hidden_.clear();
}

}  // namespace tide
