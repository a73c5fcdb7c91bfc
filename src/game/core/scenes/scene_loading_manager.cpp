/*
 * Replaces the loaded scenes with a target scene while a loading scene covers the change.
 * `LoadScene` records the request and starts `Transition`, which loads the loading scene, unloads
 * the rest, enters the target and finally removes the loading scene. The shared `sceneUnloading`
 * flag refuses new requests until the old scenes are gone; after that, a new request stops the
 * running transition. `OnSceneLoaded` announces the scene and hands the data over once.
 */
#include "game/core/scenes/scene_loading_manager.h"

#include "engine/assets/archive.h"
#include "engine/input/input.h"
#include "game/core/routine_helpers.h"
#include "game/persistence/stage_save_manager.h"
#include "game/presentation/audio/global_bgm.h"
#include "game/stage/stage_state_manager.h"
#include "game/survival/clock/stage_pause.h"
#include "game/ui/framework/loading_scene.h"

namespace tide {
namespace {

struct Progress {
  bool sceneLoaded = true;
  bool initSceneUnloaded = false;
};

std::string LastPartOf(const std::string& path) { return Split(path, "/").back(); }

/// None, after an error line, for a scene that cannot be loaded.
Task<Handle<Scene>> LoadAdditively(std::string name) {
  try {
    co_return co_await Scenes::Load(name, Scenes::LoadMode::Additive);
  } catch (const std::exception& error) {
    LogException(error);
    co_return nullptr;
  }
}

/// What a scene's objects make as they wake, managers above all, lands in the loading scene and must not end with it.
Task<Handle<Scene>> LoadAndActivate(std::string name) {
  const Handle<Scene> interim = Scenes::active();
  // Noted before the load, so that newcomers can be told apart: with root A before and roots A and
  // B after, only B moves.
  const List<Handle<SceneObject>> ownRoots = interim->roots();
  const Handle<Scene> scene = co_await LoadAdditively(name);
  // A failed load gets an empty scene in its place, so the newcomers still have somewhere to go,
  // though the caller receives none. The scene must be active before the loop, which moves them to
  // whichever scene is active.
  Scenes::SetActive(scene ? scene : Scenes::CreateEmpty(LastPartOf(name)));
  for (Handle<SceneObject> root : interim->roots()) {
    if (!ownRoots.Contains(root)) Scenes::MoveTo(root, Scenes::active());
  }
  co_return scene;
}

Handle<LoadingScene> FindLoadingScreen(Handle<Scene> scene) {
  if (!scene) return nullptr;
  for (Handle<SceneObject> root : scene->roots()) {
    if (const Handle<LoadingScene> screen = root->GetComponentInChildren<LoadingScene>()) return screen;
  }
  return nullptr;
}

// With no current stage there is nothing to restore, which counts as restored.
bool StageRestored() {
  if (!StageStateManager::Instance()->currentStage) return true;
  return StageSaveManager::Instance()->saveRestoreState() == StageSaveManager::SaveRestoreState::Ended;
}

}  // namespace

REFLECT(SceneLoadingManager) {}

bool SceneLoadingManager::applicationQuiting() {
  return RunState<SceneTeardown>().applicationQuiting || Runtime::Current().quitting();
}

bool SceneLoadingManager::sceneLoaded() { return RunState<Progress>().sceneLoaded; }

bool SceneLoadingManager::initSceneUnloaded() { return RunState<Progress>().initSceneUnloaded; }

void SceneLoadingManager::SetInitSceneUnloaded(bool unloaded) { RunState<Progress>().initSceneUnloaded = unloaded; }

void SceneLoadingManager::LoadScene(const std::string& name, std::optional<SceneData> data) {
  // Tests and sets the flag in one step; a refused call returns before it can overwrite the name
  // and data of the transition under way.
  if (std::exchange(RunState<SceneTeardown>().sceneUnloading, true)) return;
  RunState<Progress>().sceneLoaded = false;
  sceneName_ = name;
  sceneData_ = std::move(data);
  // A transition that is still finishing gives way; its loading screen is unloaded with the other scenes.
  StopAllRoutines();
  StartRoutine(Transition());
}

void SceneLoadingManager::DebugSceneLoaded(Handle<Scene> scene, std::optional<SceneData> data) {
  sceneData_ = std::move(data);
  OnSceneLoaded(scene);
}

bool SceneLoadingManager::IsSceneExist(const std::string& name) const {
  // The slash put before both sides makes the match cover whole path parts: "LoadingScene" fits
  // "BattleDemo/LoadingScene", while "Scene" does not.
  const std::string ending = Archive::KeyOf("/" + name);
  return Scenes::available().Any([&](const std::string& path) { return Archive::KeyOf("/" + path).ends_with(ending); });
}

Routine SceneLoadingManager::Transition() {
  Input::SetGesturesEnabled(false);
  const Handle<Scene> loadingScene = co_await LoadAdditively(LoadingScenePath);
  const Handle<LoadingScene> screen = FindLoadingScreen(loadingScene);
  if (screen) co_await RoutineUtil::WaitForRealSeconds(screen->fadeInDuration);
  co_await UnloadScenesExcept(loadingScene);
  co_await EnterTargetScene();

  StageLoaded.SafeInvoke(*this, {sceneName_});
  StagePause pause;
  pause.Take();
  if (screen) {
    screen->FadeOutLoading();
    co_await RoutineUtil::WaitForRealSeconds(screen->fadeOutDuration);
  }
  if (loadingScene) co_await Scenes::Unload(loadingScene);

  LoadingSceneUnloaded.SafeInvoke(*this, {LoadingScenePath});
  // A handler of the event may have called `LoadScene`. Stopping a routine cannot cut it off in
  // the middle of a step, so it leaves here before it turns gestures on or reports a loaded scene
  // during the new transition.
  if (sceneUnloading()) co_return;
  Input::SetGesturesEnabled(true);
  Assets::ReleaseUnused();
  pause.Release();
  RunState<Progress>().sceneLoaded = true;
}

Routine SceneLoadingManager::UnloadScenesExcept(Handle<Scene> kept) {
  for (Handle<Scene> scene : Scenes::loaded()) {
    if (scene && scene != kept) co_await Scenes::Unload(scene);
  }
  PreviosuSceneUnloaded.SafeInvoke(*this, {sceneName_});
  if (GlobalBGM::instance()) Guarded([] { GlobalBGM::instance()->HandleEnterLoading(); });
  Assets::ReleaseUnused();
  // Kept up through the handlers above, and lowered before the target loads because no manager can
  // be created while it is up.
  RunState<SceneTeardown>().sceneUnloading = false;
}

Routine SceneLoadingManager::EnterTargetScene() {
  const Handle<Scene> scene = co_await LoadAndActivate(sceneName_);
  StagePause pause;
  pause.Take();
  Input::SetGesturesEnabled(false);
  Log::Info("OnSceneLoaded:{}", LastPartOf(sceneName_));
  OnSceneLoaded(scene);
  if (GlobalBGM::instance()) Guarded([] { GlobalBGM::instance()->HandleExitLoading(); });
  // Nothing would ever end the restore of a stage that has no scene.
  if (scene) co_await WaitUntil([] { return sceneUnloading() || StageRestored(); });
  pause.Release();
  co_await NextFrame();
}

void SceneLoadingManager::OnSceneLoaded(Handle<Scene> scene) {
  if (scene) {
    Scenes::SetActive(scene);
  } else {
    Log::Error("Scene {} is invalid", sceneName_);
  }
  currentScene_ = scene;
  SceneLoaded.SafeInvoke(*this, {sceneName_});
  // If a handler of `SceneLoaded` has asked for another scene, `sceneData_` already belongs to
  // that one and is left in place. Otherwise it is emptied here, so the data is delivered once.
  const std::optional<SceneData> data = sceneUnloading() ? std::nullopt : std::exchange(sceneData_, std::nullopt);
  if (!data || !scene) return;
  for (Handle<SceneObject> root : scene->roots()) {
    if (!root) continue;
    for (Handle<ISceneDataReceiver> receiver : root->GetComponents<ISceneDataReceiver>()) {
      Guarded([&] { receiver->ReceiveSceneData(*data); });
    }
  }
}

}  // namespace tide
