/*
 * Registers the serialized fields of the ad settings and loads the settings asset on first use,
 * keeping it for the run.
 */
#include "game/services/ads/mediation_settings.h"

namespace tide {

REFLECT(PlacementInfo) {
  FIELD(Key);
  FIELD(AdUnitID_IOS);
  FIELD(AdUnitID_ANDROID);
  FIELD(type);
  FIELD(position);
}

REFLECT(MediationSettings) {
  FIELD(placements);
  FIELD(testDevices);
  FIELD(IOSAdNetworkAppId);
  FIELD(AndroidAdNetworkAppId);
  FIELD(IOSMediationAppKey);
  FIELD(AndroidMediationAppKey);
}

Ref<PlacementInfoInstance> PlacementInfo::CreateRuntimeInstance() const {
  // Copies the configured fields and leaves the run's state at its defaults, so showing ads does
  // not alter the asset.
  return MakeRef<PlacementInfoInstance>(PlacementInfoInstance{*this});
}

Ref<MediationSettings> MediationSettings::Instance() {
  Ref<MediationSettings>& settings = RunState<Ref<MediationSettings>>();
  // A failed load leaves the reference empty, so the next call tries again.
  if (!settings) settings = Assets::Load<MediationSettings>("Placements/MediationPlacementSettings");
  if (!settings)
    Log::Error("MediationPlacementSettings.asset not setup. Please edit mediation settings at least once.");
  return settings;
}

}  // namespace tide
