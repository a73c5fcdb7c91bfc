#pragma once

#include "engine/engine.h"

namespace tide {

class MissionCellContainer;
class StageMissionData;
class Text;
struct MissionDataEventArgs;

/// The stage screen's short list of open objectives, with the countdown that a trigger started as timer 0.
class MissionMsgText : public Component {
  REFLECTED(MissionMsgText, Component)

 public:
  Handle<SceneObject> countdownTimerGO;
  Handle<Text> countdownTimerText;
  Handle<MissionCellContainer> missionCellContainer;

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnMissionDataUpdated(const MissionDataEventArgs& args);
  void ShowObjectives(const StageMissionData& missions);
  void ShowCountdown();
};

}  // namespace tide
