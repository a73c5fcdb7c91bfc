#pragma once

#include "game/core/scenes/scene_data_receiver.h"

namespace tide {

/// Lets a stage's scene be opened directly: with no stage entered, it makes up the entry request from the scene
/// and delivers it once the start-up has finished.
class StartWithTestSceneInit : public Component {
  REFLECTED(StartWithTestSceneInit, Component)

 protected:
  void OnWake() override;

 private:
  Routine DeliverAfterStartUp(SceneData data);
};

}  // namespace tide
