#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace tide {

class PlayBGM;
struct SurvivalDayNightModeChangedEventArgs;

/// Plays the layers of the stage's day or night music.
class StageBGM : public Component {
  REFLECTED(StageBGM, Component)

 public:
  /// None outside a stage that has one.
  static Handle<StageBGM> instance();

  void StartStageBGM();
  void StopStageBGMDelayed(float delay);
  const List<Handle<PlayBGM>>& playingBGM() const { return playingBGM_; }

  /// Copied for each layer. "template" in content.
  Handle<PlayBGM> layerTemplate;
  /// Used in turn, one for each start.
  List<Ref<AudioMixerGroup>> audioMixerGroups;

 protected:
  void OnWake() override;

 private:
  void ListenToDayModes();
  void OnModeChanged(const SurvivalDayNightModeChangedEventArgs& args);
  void StartLayer(const std::string& musicName, const Ref<AudioMixerGroup>& group);

  List<Handle<PlayBGM>> playingBGM_;
  int audioMixerGroupIdx_ = 0;
};

}  // namespace tide
