/*
 * Places a template of developers' tools in a scene once it has loaded, if the run was started
 * with them. OnSceneLoaded picks the template, from the scene's own entry in the settings or else
 * from the one for stages, and puts it in place. Only then does it start the timing and add the
 * menu entries that open other scenes, since both use objects that the template can bring.
 * PlacedTools goes the other way and finds the tools that the scenes hold.
 */
#include "game/debug/menu/developer_tools.h"

#include "engine/base/files.h"
#include "engine/base/profiler.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/debug/menu/debug_menu_view.h"
#include "game/debug/menu/debug_test_button_group.h"
#include "game/debug/menu/on_gui_debug_manager.h"
#include "game/debug/menu/ui_debug_menu.h"
#include "game/debug/stage/spawn_test.h"
#include "game/debug/stage/start_with_test_scene_init.h"
#include "game/debug/tools/bounds_debug.h"
#include "game/debug/tools/camera_frustum_gizmo.h"
#include "game/debug/tools/debug_time_counter.h"
#include "game/stage/stage_initialization.h"
#include "game/stage/stage_state_manager.h"

namespace tide {
namespace {

bool PlaysStage(const Scene& scene) {
  return scene.roots().Any(
      [](const Handle<SceneObject>& root) { return root->GetComponentInChildren<StageInitialization>(true); });
}

void Place(const std::string& tools, Handle<Scene> scene) {
  const Handle<SceneObject> placed = Instantiate(Assets::LoadTemplate(tools));
  placed->SetName("DeveloperTools");
  Scenes::MoveTo(placed, scene);
}

/// A stage's scene opens by itself, with no stage entered, as a developer opens it: its `StartWithTestSceneInit` makes
/// up the stage and the squad. Any other goes behind the loading screen.
void Open(const std::string& sceneName) {
  // The row's scene goes through NameOf but the argument does not, so a stage's scene has to be
  // listed in `opens` by its bare name to be recognised here.
  const bool stage = GameConfigManager::Instance()->stageConfig.GetValues().Any(
      [&](const Ref<StageConfig>& row) { return Files::NameOf(row->sceneName) == sceneName; });
  if (!stage) return SceneLoadingManager::Instance()->LoadScene(sceneName);
  // Cleared before the load, or the new scene could start with the previous stage still set.
  StageStateManager::Instance()->currentStage = nullptr;
  Scenes::Load(sceneName);
}

}  // namespace

REFLECT(DeveloperToolsSettings::SceneTools) {
  FIELD(scene);
  FIELD(tools).RefersTo("asset");
  FIELD(opens);
}

REFLECT(DeveloperToolsSettings) {
  FIELD(scenes);
  FIELD(stage).RefersTo("asset");
}

bool DeveloperTools::on() { return Runtime::Current().options().developerTools; }

template <class... Tools>
void AddHolders(List<std::string>& paths) {
  // The type can't be deduced from an argument, so the fold below names it for each tool. An
  // object that holds two of the tools is listed once, because its path is looked up first.
  const auto add = [&paths]<class T>() {
    for (const Handle<T>& tool : FindComponents<T>(true)) {
      if (!paths.Contains(tool->object()->path())) paths.Add(tool->object()->path());
    }
  };
  (add.template operator()<Tools>(), ...);
}

List<std::string> DeveloperTools::PlacedTools() {
  List<std::string> paths;
  AddHolders<OnGuiDebugManager, DebugTestButtonGroup, UIDebugMenu, DebugMenuView, StartWithTestSceneInit, SpawnTest,
             DebugTimeCounter, BoundsDebug, CameraFrustumGizmo>(paths);
  return paths;
}

void DeveloperTools::SingletonInitialize() {
  // Sampling runs from here on, not only while the menu shows the profiler, so there are figures
  // as soon as it is opened.
  Profiler::SetEnabled(true);
  Scenes::Loaded().Add(this, &DeveloperTools::OnSceneLoaded);
}

void DeveloperTools::OnSceneLoaded(Handle<Scene> scene) {
  if (!on()) return;
  const Ref<DeveloperToolsSettings> settings = Assets::Load<DeveloperToolsSettings>(kSettingsPath);
  const int own = settings->scenes.FindIndex(
      [&](const DeveloperToolsSettings::SceneTools& each) { return each.scene == scene->name(); });
  // The scene's own entry wins even if its template is empty. Such a scene gets no tools although
  // it may play a stage, and the return below also skips its `opens`.
  const std::string tools = own >= 0 ? settings->scenes[own].tools : PlaysStage(*scene) ? settings->stage : "";
  if (tools.empty()) return;
  Place(tools, scene);
  // Asked after Place, as the counter may have come with the template. The text has to match the
  // one given to LogTime below, which names the same measurement by it.
  if (DebugTimeCounter::Exists()) DebugTimeCounter::Instance()->StartCount("Entering " + scene->name());
  // How long a scene takes from its objects' wake to the end of its restore, behind the loading screen; asked for
  // only once the transitions have a manager of their own.
  if (!timingLoads_ && SceneLoadingManager::Exists()) {
    // The flag keeps the subscription single. Without it, each further scene would add another
    // handler, and one load would be logged several times.
    timingLoads_ = true;
    SceneLoadingManager::Instance()->StageLoaded.Add(
        this, [](SceneLoadingManager&, const SceneLoadingManager::SceneLoadingEventArgs& args) {
          if (DebugTimeCounter::Exists()) DebugTimeCounter::Instance()->LogTime("Entering " + args.targetSceneName);
        });
  }
  if (own >= 0) {
    for (const std::string& other : settings->scenes[own].opens) {
      // The name is captured by value, because the button is pressed long after this loop and its
      // references have ended.
      OnGuiDebugManager::Instance()->AddOnGUIButton({nullptr, [other] { Open(other); }}, other);
    }
  }
}

}  // namespace tide
