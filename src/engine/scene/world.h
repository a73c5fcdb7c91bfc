#pragma once

#include <memory>
#include <span>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace tide {

/// Owns every scene object and component of the run and takes them through their lives. Internal to the engine.
class World {
 public:
  static World& Get() { return RunState<World>(); }
  World();

  // Building. A new object is in no scene and asleep until it is attached.

  SceneObject* NewObject(std::string name, SceneObject* parent);
  Component* NewComponent(SceneObject& object, const TypeInfo& type);
  SceneObject* Copy(const SceneObject& original);
  /// Moves `object` under `parent`, or to the roots of `scene`; with neither it becomes a template.
  void Attach(SceneObject& object, SceneObject* parent, Scene* scene);
  /// Makes the roots of `scene` from the children of `holder`, and wakes them together.
  void Populate(Scene& scene, SceneObject& holder);

  // Life cycle.

  /// Brings the active state of the trees in line with their flags, with the callbacks that this causes.
  void RefreshActive(std::span<SceneObject* const> roots);
  void RefreshActive(SceneObject& root) {
    SceneObject* const roots[] = {&root};
    RefreshActive(roots);
  }
  void Refresh(Component& component);
  void NotifyParentChanged(SceneObject& object);
  void NotifyChildrenChanged(SceneObject* object);
  void DestroyObjects(const List<SceneObject*>& roots);
  void DestroyComponent(Component& component);
  void DestroyAtFrameEnd(Handle<Object> target) { doomed_.Add(target); }

  // The frame.

  void RunFirstFrames();
  void RunCallbacks(Component::Callback callback);
  void NotifyPause(bool paused);
  void NotifyQuit();
  void NotifyLowMemory();
  void FinishFrame();

  // Scenes.

  Scene& AddScene(std::string path);
  void UnloadScenes(const List<Handle<Scene>>& doomed);
  void RunSceneOperations();
  /// Ends every scene, the persistent objects and the templates.
  void Clear();

  List<Ref<Scene>> scenes;
  Ref<Scene> persistent;
  Handle<Scene> active;
  bool unloading = false;
  List<std::function<void()>> sceneOperations;
  Event<Handle<Scene>> sceneLoaded;
  Event<Handle<Scene>> sceneUnloaded;

 private:
  List<SceneObject*>& SiblingsOf(SceneObject& object);
  List<Handle<Component>>& ListFor(Component::Callback callback);
  void Enlist(Component& component);
  void CollectActivityChanges(SceneObject& object, List<Component*>& affected);
  void CollectDoomed(SceneObject& object, List<SceneObject*>& objects);
  void TearDown(const List<Component*>& components);
  void Bury(Component& component);
  void Bury(SceneObject& object);
  void Broadcast(const std::function<void(Component&)>& call);

  friend class SceneObject;

  int nextInstanceId_ = 1;
  uint64_t nextComponentsVersion_ = 1;
  List<SceneObject*> templates_;
  List<Handle<Component>> firstFrame_;
  List<Handle<Component>> frame_;
  List<Handle<Component>> lateFrame_;
  List<Handle<Component>> fixedStep_;
  List<Handle<Object>> doomed_;
  /// Lists of affected components kept for the next refresh, one for each refresh in progress within another.
  List<List<Component*>> spareAffected_;
  /// Destroyed, but possibly still on the call stack.
  std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace tide
