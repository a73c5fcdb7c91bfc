/*
 * Loads, unloads and searches scenes through the one `World`, which holds the scene list and the
 * active scene. `Load` and `Unload` only queue a closure; `World::RunSceneOperations` runs it
 * later, and the future reports the outcome. A load registers the scene, tears down the others if
 * asked, builds the content tree under a holder object and only then lets `World::Populate` wake
 * it. Object searches walk the roots depth first and skip inactive branches.
 */
#include "engine/scene/scene.h"

#include "engine/assets/archive.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_reader.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// The slash put before both sides makes the match begin at a whole path part: "Camp" fits
// "Levels/Camp" but not "Levels/BaseCamp".
bool IsNamed(const std::string& path, std::string_view name) {
  return ("/" + Archive::KeyOf(path)).ends_with("/" + Archive::KeyOf(name));
}

Handle<Scene> LoadNow(const std::string& name, Scenes::LoadMode mode) {
  const std::string path = Scenes::available().Find([&name](const std::string& path) { return IsNamed(path, name); });
  const Ref<SceneAsset> asset = Assets::Load<SceneAsset>(path);
  if (!asset) throw Error("There is no scene named " + name);

  World& world = World::Get();
  // Taken before `AddScene`, so the new scene is not in the list of those to unload.
  const List<Handle<Scene>> others = Scenes::loaded();
  const Handle<Scene> scene = &world.AddScene(path);
  if (mode == Scenes::LoadMode::Single) {
    // The new scene is already registered, so when the active scene goes, `UnloadScenes` finds a
    // successor at the back of the list and adds no empty one.
    world.UnloadScenes(others);
    RunState<ClockState>().sceneLoadTime = Time::now();
  }
  ContentReader reader(path);
  SceneObject& holder = reader.BuildTree(asset->name, asset->tree);
  reader.ReadComponents();
  world.Populate(*scene, holder);
  world.sceneLoaded.SafeInvoke(scene);
  return scene;
}

Handle<SceneObject> FindActive(const std::function<bool(const SceneObject&)>& test) {
  const auto search = [&test](const auto& recurse, SceneObject& object) -> SceneObject* {
    // Testing `activeSelf` on the way down from a root is enough: an inactive ancestor has already
    // ended its branch.
    if (!object.activeSelf()) return nullptr;
    if (test(object)) return &object;
    for (SceneObject* child : object.rawChildren()) {
      if (SceneObject* found = recurse(recurse, *child)) return found;
    }
    return nullptr;
  };
  for (const Handle<SceneObject>& root : Scenes::AllRoots()) {
    if (SceneObject* found = search(search, *root)) return found;
  }
  return nullptr;
}

}  // namespace

Scene::Scene(std::string path) : path_(std::move(path)), name_(Files::NameOf(path_)) {}

List<Handle<SceneObject>> Scene::roots() const { return {roots_.begin(), roots_.end()}; }

namespace Scenes {

Future<Handle<Scene>> Load(std::string name, LoadMode mode) {
  Future<Handle<Scene>> future;
  World::Get().sceneOperations.Add([future, name, mode] {
    try {
      // Runs the wakes and the `sceneLoaded` listeners too, so the future completes after them.
      future.Complete(LoadNow(name, mode));
    } catch (const std::exception&) {
      future.Fail(std::current_exception());
    }
  });
  return future;
}

Future<> Unload(Handle<Scene> scene) {
  Future<> future;
  World::Get().sceneOperations.Add([future, scene] {
    // The scene may have gone between the call and its turn in the queue; the future completes
    // either way.
    if (loaded().Contains(scene)) World::Get().UnloadScenes({scene});
    future.Complete();
  });
  return future;
}

Handle<Scene> CreateEmpty(std::string name) { return &World::Get().AddScene(std::move(name)); }

Handle<Scene> active() { return World::Get().active; }

void SetActive(Handle<Scene> scene) { World::Get().active = &*scene; }

List<Handle<Scene>> loaded() { return {World::Get().scenes.begin(), World::Get().scenes.end()}; }

Handle<Scene> Find(std::string_view name) {
  return loaded().Find([name](Handle<Scene> scene) { return IsNamed(scene->path(), name); });
}

List<std::string> available() { return Assets::PathsIn("", SceneAsset::StaticType()); }

void MoveTo(Handle<SceneObject> object, Handle<Scene> scene) {
  object->SetParent(nullptr);
  // Checked afresh, since callbacks run by `SetParent` may have destroyed the object or put it
  // under another parent.
  if (object && !object->parent() && object->scene() != scene) World::Get().Attach(*object, nullptr, &*scene);
}

void MakePersistent(Handle<SceneObject> object) { MoveTo(object->root(), World::Get().persistent); }

List<Handle<SceneObject>> AllRoots() {
  List<Handle<SceneObject>> roots;
  for (const Ref<Scene>& scene : World::Get().scenes) roots.AddRange(scene->roots());
  roots.AddRange(World::Get().persistent->roots());
  return roots;
}

bool unloading() { return World::Get().unloading; }

Event<Handle<Scene>>& Loaded() { return World::Get().sceneLoaded; }

Event<Handle<Scene>>& Unloaded() { return World::Get().sceneUnloaded; }

}  // namespace Scenes

Handle<SceneObject> FindObject(std::string_view path) {
  const std::string name = Files::NameOf(path);
  return FindActive([&](const SceneObject& object) {
    // The last path part is compared first, which spares building the full path for most objects.
    // "Camp/Fire" then fits "/World/Camp/Fire" but not "/BaseCamp/Fire".
    if (object.name() != name) return false;
    const std::string full = "/" + object.path();
    return path.starts_with('/') ? full == path : full.ends_with("/" + std::string(path));
  });
}

Handle<SceneObject> FindObjectWithTag(std::string_view tag) {
  return FindActive([tag](const SceneObject& object) { return object.tag == tag; });
}

}  // namespace tide
