/*
 * Carries out the trigger actions for sights and sounds, each of which hands its parameters on and
 * ends at once. The fortress effect and the music overrides go through the StageDataManager, while
 * the other actions address the map, the fog, the effect player or a sound of their own.
 */
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/meta/hub/fortress_hologram_table_effect.h"
#include "game/presentation/audio/play_sfx.h"
#include "game/presentation/effects/vfx_player.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/triggers/trigger_actions.h"
#include "game/world/game_utils.h"
#include "game/world/map/map_location_manager.h"

namespace tide::TriggerActions {

void SetMapLocationIndicator(const SetMapLocationIndicatorActionParams& params) {
  if (params.show) {
    MapLocationManager::Instance()->ShowMapLocationIndicator(params.location, params.entityId);
  } else {
    MapLocationManager::Instance()->HideMapLocationIndicator(params.location);
  }
}

void SetFog(const SetFogActionParams& params) { GameUtils::SetFogAtLocation(params.location, params.enable); }

void SetFortressEffect(const SetFortressEffectActionParams& params) {
  StageDataManager::Instance()->SetEnableFortressEffect(params.enterFortress);
  if (const Handle<FortressHologramTableEffect> table = FortressHologramTableEffect::instance()) {
    // The table shows whichever of the two it was last told about, even if that was to hide it.
    table->ShowCanvasHologram(params.showCanvas, params.canvasText);
    // With showCanvas on and showObject off this call is left out, since hiding the object would
    // take the text just shown off the table.
    if (params.showObject || !params.showCanvas) table->ShowObjectHologram(params.showObject, params.objResPath);
  }
}

void PlayVFX(const PlayVFXActionParams& params) {
  const Handle<MapLocation> location = MapLocationManager::Instance()->RequireLocation(params.location);
  if (!location) return;
  VFXPlayer::CreateIndependentEffect(params.vfxId, {.position = location->position()});
}

void PlaySFX(const PlaySFXActionParams& params) {
  // The loader has logged a path that leads nowhere; the stage goes on without the sound.
  const Handle<tide::PlaySFX> settings =
      AssetBundleManager::Instance()->LoadTemplate<tide::PlaySFX>(params.playSFXSettings);
  if (!settings) return;
  const auto sound = Instantiate(settings);
  // No handle is kept, so the sound has to remove itself when it stops.
  sound->destroyOnStop = true;
  sound->Play(0);
}

void PlayBGM(const PlayBGMActionParams& params) {
  if (params.start && params.playBGMSettings.empty()) return Log::Error("BGM is empty");
  List<std::string>& overrides = StageDataManager::Instance()->GetStageData()->bgmOverride;
  // Starts pile up: after two of them the list holds both paths, and a single stop clears the
  // whole list.
  if (params.start) {
    overrides.Add(params.playBGMSettings);
  } else {
    overrides.clear();
  }
  StageDataManager::Instance()->UpdateBGM();
}

}  // namespace tide::TriggerActions
