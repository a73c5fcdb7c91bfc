#pragma once

#include "engine/base/task.h"
#include "engine/scene/scene_object.h"

namespace tide {

/// A loaded scene: the owner of its root objects.
class Scene final : public Object {
 public:
  explicit Scene(std::string path);

  /// The content path, and its last part.
  const std::string& path() const { return path_; }
  const std::string& name() const { return name_; }
  List<Handle<SceneObject>> roots() const;

 private:
  friend class SceneObject;
  friend class World;

  std::string path_;
  std::string name_;
  List<SceneObject*> roots_;
};

/// The loaded scenes. A scene is named by its content path or by the end of that path. Loads and unloads
/// happen at the start of the next frame, in the order of their calls. A scene's objects wake in the order
/// in which its file lists them.
namespace Scenes {

enum class LoadMode { Single, Additive };

/// `Single` first unloads every other scene, and makes the new one active. The future completes after the
/// wakes and before any first frame; it fails for an unknown scene.
Future<Handle<Scene>> Load(std::string name, LoadMode mode = LoadMode::Single);
Future<> Unload(Handle<Scene> scene);
Handle<Scene> CreateEmpty(std::string name);

/// Where new objects go. There always is one.
Handle<Scene> active();
void SetActive(Handle<Scene> scene);
List<Handle<Scene>> loaded();
/// None if it is not loaded.
Handle<Scene> Find(std::string_view name);
/// The paths of the scenes that can be loaded now.
List<std::string> available();

/// Makes the object a root of `scene`.
void MoveTo(Handle<SceneObject> object, Handle<Scene> scene);
/// The root above `object` survives every load from now on.
void MakePersistent(Handle<SceneObject> object);
/// The roots of every loaded scene, then the persistent ones.
List<Handle<SceneObject>> AllRoots();

/// True while the objects of a scene are being torn down.
bool unloading();

Event<Handle<Scene>>& Loaded();
Event<Handle<Scene>>& Unloaded();

}  // namespace Scenes

/// The first active object with that name, or whose path ends so ("Camp/Fire"; "/Camp" for a root).
Handle<SceneObject> FindObject(std::string_view path);
Handle<SceneObject> FindObjectWithTag(std::string_view tag);

/// These walk every scene: keep what they find.
template <class T>
List<Handle<T>> FindComponents(bool includeInactive = false) {
  List<Handle<T>> found;
  for (Handle<SceneObject> root : Scenes::AllRoots()) {
    if (includeInactive || root->activeSelf()) found.AddRange(root->GetComponentsInChildren<T>(includeInactive));
  }
  return found;
}
template <class T>
Handle<T> FindComponent(bool includeInactive = false) {
  for (Handle<SceneObject> root : Scenes::AllRoots()) {
    if (!includeInactive && !root->activeSelf()) continue;
    if (Handle<T> found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace tide
