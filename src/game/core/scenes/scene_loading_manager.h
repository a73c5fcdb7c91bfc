#pragma once

#include "game/core/scenes/scene_data_receiver.h"
#include "game/core/singleton.h"

namespace tide {

/// Moves the game to another scene behind the loading screen, with input off and the stage clock held.
class SceneLoadingManager : public Singleton<SceneLoadingManager> {
  REFLECTED(SceneLoadingManager, Singleton<SceneLoadingManager>)

 public:
  static constexpr const char* LoadingScenePath = "BattleDemo/LoadingScene";

  struct SceneLoadingEventArgs {
    std::string targetSceneName;
  };
  using SceneEvent = Event<SceneLoadingManager&, const SceneLoadingEventArgs&>;

  /// From `LoadScene` until the old scenes are gone.
  static bool sceneUnloading() { return RunState<SceneTeardown>().sceneUnloading; }
  static bool applicationQuiting();
  /// False during a transition.
  static bool sceneLoaded();
  /// Whether the start-up has reached the title scene.
  static bool initSceneUnloaded();
  static void SetInitSceneUnloaded(bool unloaded);
  static void CreateInstance() { Instance(); }

  // In the order in which a transition raises them.
  SceneEvent PreviosuSceneUnloaded;
  SceneEvent SceneLoaded;
  /// Once a stage has been restored.
  SceneEvent StageLoaded;
  SceneEvent LoadingSceneUnloaded;

  /// Ignored while `sceneUnloading`.
  void LoadScene(const std::string& name, std::optional<SceneData> data = std::nullopt);
  /// Treats a scene that is loaded already as if a transition had just loaded it.
  void DebugSceneLoaded(Handle<Scene> scene, std::optional<SceneData> data);
  bool IsSceneExist(const std::string& name) const;

  const std::string& sceneName() const { return sceneName_; }
  Handle<Scene> currentScene() const { return currentScene_; }
  /// With none, whoever waits for a scene goes on only after the next load.
  void SetCurrentScene(Handle<Scene> scene) { currentScene_ = scene; }

  SingletonLifeCycleType GetSingletonLifeCycleType() const override { return SingletonLifeCycleType::LiveForever; }

 protected:
  void SingletonInitialize() override { currentScene_ = Scenes::active(); }
  void OnApplicationQuit() override { RunState<SceneTeardown>().applicationQuiting = true; }

 private:
  Routine Transition();
  Routine UnloadScenesExcept(Handle<Scene> kept);
  Routine EnterTargetScene();
  void OnSceneLoaded(Handle<Scene> scene);

  std::string sceneName_;
  std::optional<SceneData> sceneData_;
  Handle<Scene> currentScene_;
};

}  // namespace tide
