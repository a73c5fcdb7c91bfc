#pragma once

#include "engine/engine.h"

namespace tide {

/// Brings the application from an empty process to the title scene. An error ends the sequence where it is.
class GameInitialization : public Component {
  REFLECTED(GameInitialization, Component)

 public:
  static constexpr const char* InitSceneName = "InitScene";
  static constexpr const char* NextSceneName = "TitleScene";

  /// Whether the ad layer has reported that it is ready.
  static bool MediationInitialized();
  /// From just before the title scene is loaded.
  static bool GameInitialized();
  /// The screen's size one frame after the start.
  static Vec2Int gameResolution();

  static void LoadShaders();
  /// Notes that the ad layer is ready. Start-up listens from its first step, since the layer may report it at any time.
  static void OnMediationInitialized();

 protected:
  void OnWake() override;

 private:
  Task<> InitializeGame();
};

}  // namespace tide
