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

/// The object of that path from one of the scene's roots, active or not.
Handle<SceneObject> FindIn(const Scene& scene, const std::string& path) {
  const size_t slash = path.find('/');
  const std::string rootName = path.substr(0, slash);
  for (const Handle<SceneObject>& root : scene.roots()) {
    if (root->name() != rootName) continue;
    if (slash == std::string::npos) return root;
    if (const Handle<SceneObject> found = root->Find(std::string_view(path).substr(slash + 1))) return found;
  }
  return nullptr;
}

void Place(const std::string& tools, Handle<Scene> scene, Handle<SceneObject> parent) {
  const Handle<SceneObject> original = Assets::LoadTemplate(tools);
  const Handle<SceneObject> placed = Instantiate(original, parent);
  placed->SetName("DeveloperTools");
  if (!parent) Scenes::MoveTo(placed, scene);
}

/// A stage's scene opens by itself, with no stage entered, as a developer opens it: its `StartWithTestSceneInit` makes
/// up the stage and the squad. Any other goes behind the loading screen.
void Open(const std::string& sceneName) {
  const bool stage = GameConfigManager::Instance()->stageConfig.GetValues().Any(
      [&](const Ref<StageConfig>& row) { return Files::NameOf(row->sceneName) == sceneName; });
  if (!stage) return SceneLoadingManager::Instance()->LoadScene(sceneName);
  StageStateManager::Instance()->currentStage = nullptr;
  Scenes::Load(sceneName);
}

}  // namespace

REFLECT(DeveloperToolsSettings::Attachment) {
  FIELD(path);
  FIELD(tools).RefersTo("asset");
}

REFLECT(DeveloperToolsSettings::SceneTools) {
  FIELD(scene);
  FIELD(tools).RefersTo("asset");
  FIELD(opens);
}

REFLECT(DeveloperToolsSettings) {
  FIELD(scenes);
  FIELD(stage).RefersTo("asset");
  FIELD(attachments);
}

bool DeveloperTools::on() { return Runtime::Current().options().developerTools; }

template <class... Tools>
void AddHolders(List<std::string>& paths) {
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
  Profiler::SetEnabled(true);
  Scenes::Loaded().Add(this, &DeveloperTools::OnSceneLoaded);
}

void DeveloperTools::OnSceneLoaded(Handle<Scene> scene) {
  if (!on()) return;
  const Ref<DeveloperToolsSettings> settings = Assets::Load<DeveloperToolsSettings>(kSettingsPath);
  const int own = settings->scenes.FindIndex(
      [&](const DeveloperToolsSettings::SceneTools& each) { return each.scene == scene->name(); });
  const std::string tools = own >= 0 ? settings->scenes[own].tools : PlaysStage(*scene) ? settings->stage : "";
  if (tools.empty()) return;
  Place(tools, scene, nullptr);
  if (own >= 0) {
    for (const std::string& other : settings->scenes[own].opens) {
      OnGuiDebugManager::Instance()->AddOnGUIButton({nullptr, [other] { Open(other); }}, other);
    }
  }
  for (const DeveloperToolsSettings::Attachment& attachment : settings->attachments) {
    if (const Handle<SceneObject> parent = FindIn(*scene, attachment.path)) Place(attachment.tools, scene, parent);
  }
}

}  // namespace tide
