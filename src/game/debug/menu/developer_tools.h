#pragma once

#include "game/core/singleton.h"

namespace tide {

class Scene;

/// What the developers' tools put into the scenes.
class DeveloperToolsSettings : public Asset {
  REFLECTED(DeveloperToolsSettings, Asset)

 public:
  /// The template of the tools placed in a scene, by its name.
  struct SceneTools {
    REFLECTED_STRUCT(SceneTools)

    std::string scene;
    std::string tools;
    /// Scenes that a top-level entry of the scene's menu loads.
    List<std::string> opens;
  };

  List<SceneTools> scenes;
  /// For every scene that plays a stage and has no entry of its own.
  std::string stage;
};

/// The developers' mode: puts the debug menu and the cheats into every scene as it loads. Only the command line
/// makes one, so that a player never meets any of it.
class DeveloperTools : public PlainSingleton<DeveloperTools> {
 public:
  static constexpr const char* kSettingsPath = "debug/DeveloperToolsSettings";

  /// Whether this run was started with the developers' tools.
  static bool on();
  /// The paths of the objects in the loaded scenes that hold any of the tools.
  static List<std::string> PlacedTools();

  /// Whether the debug drawing of the scene's objects is shown.
  bool drawGizmos = false;
  /// Whether the tools are on and their debug drawing is shown: for development-only marks elsewhere.
  static bool drawing() { return on() && Instance()->drawGizmos; }

 protected:
  void SingletonInitialize() override;

 private:
  void OnSceneLoaded(Handle<Scene> scene);

  bool timingLoads_ = false;
};

}  // namespace tide
