/*
 * Plays each track named in the stage's day or night list as a PlayBGM layer of its own, copied
 * from a template. StartStageBGM gives the layers already playing one more second and starts the
 * new ones at once, so the two sets overlap. When day and night change, OnModeChanged leaves the
 * choice to StageDataManager instead of starting music itself.
 */
#include "game/presentation/audio/stage_bgm.h"

#include "game/core/global_var.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/presentation/audio/play_bgm.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/clock/survival_time_manager.h"

namespace tide {

REFLECT(StageBGM) {
  FIELD_AS("template", layerTemplate);
  FIELD(audioMixerGroups);
}

Handle<StageBGM> StageBGM::instance() { return RunState<Handle<StageBGM>>(); }

void StageBGM::OnWake() {
  RunState<Handle<StageBGM>>() = this;
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&StageBGM::ListenToDayModes>(
      this, GlobalVar::SaveRestoreExecuteOrder::UIPanel);
}

void StageBGM::ListenToDayModes() {
  SurvivalTimeManager::Instance()->ModeChanged.AddOnce(this, &StageBGM::OnModeChanged);
}

void StageBGM::OnModeChanged(const SurvivalDayNightModeChangedEventArgs& args) {
  // The first mode has no previous one and is passed over, as is a change between two modes that
  // are both day or both night.
  if (args.previousMode && args.previousMode->isNight != args.mode->isNight) StageDataManager::Instance()->UpdateBGM();
}

void StageBGM::StartStageBGM() {
  StopStageBGMDelayed(1);
  const Ref<StageConfig> stage = StageStateManager::Instance()->currentStage;
  const Ref<DayTimeMode> mode = SurvivalTimeManager::Instance()->CurrentMode();
  // There must be at least one group, as the list is indexed here and its count is the divisor
  // below. With two groups, successive starts use 0, 1, 0.
  const Ref<AudioMixerGroup> group = audioMixerGroups[audioMixerGroupIdx_];
  audioMixerGroupIdx_ = (audioMixerGroupIdx_ + 1) % audioMixerGroups.count();
  // Without a current mode the day list is used.
  for (const std::string& musicName : mode && mode->isNight ? stage->nightBgm : stage->bgm) {
    if (!musicName.empty()) StartLayer(musicName, group);
  }
}

void StageBGM::StartLayer(const std::string& musicName, const Ref<AudioMixerGroup>& group) {
  const Ref<AudioClip> clip = AssetBundleManager::Instance()->LoadAsset<AudioClip>("BGM/" + musicName);
  // A track that cannot be loaded drops out alone; the other layers still play.
  if (!clip) return;
  const Handle<PlayBGM> layer = Instantiate(layerTemplate, object());
  layer->object()->SetActive(true);
  // The template needs a setup at index 0, which is filled in here for the copy.
  layer->GetSetup(0).clips = {clip};
  layer->GetSetup(0).mixerGroup = group;
  layer->Play(0);
  playingBGM_.Add(layer);
}

void StageBGM::StopStageBGMDelayed(float delay) {
  // The list is emptied first, so layers that are about to end no longer count as playing. A layer
  // may have been destroyed by now, hence the test below.
  for (Handle<PlayBGM> layer : std::exchange(playingBGM_, {})) {
    if (layer) layer->StopAndDestroyDelayed(delay);
  }
}

}  // namespace tide
