#pragma once

#include "game/core/singleton.h"

namespace tide {

/// Implemented by components on the root of a pooled object.
class IPoolableObject {
 public:
  virtual ~IPoolableObject() = default;
  /// A copy that should disappear deactivates itself here.
  virtual void OnEnterPool() = 0;
  /// It has been handed out, placed and activated.
  virtual void OnExitPool() = 0;
  /// It has been taken out for a top-up.
  virtual void OnPreloaded() = 0;
};

/// The copies of one template. Free copies are handed out in the order in which they were freed.
class ObjectPool {
 public:
  ObjectPool(std::function<Handle<SceneObject>()> factory, int size);

  /// None for a copy that was destroyed while it was free; that one stays in use for good.
  Handle<SceneObject> Take();
  void Return(Handle<SceneObject> copy) { free_.push_back(copy); }

  int count() const { return count_; }
  int freeCount() const { return static_cast<int>(free_.size()); }
  int inUseCount() const { return count_ - freeCount(); }

 private:
  Handle<SceneObject> Make();

  std::function<Handle<SceneObject>()> factory_;
  std::deque<Handle<SceneObject>> free_;
  int count_ = 0;
};

/// Keeps a pool for each template, for as long as the scene lasts.
class ObjectPoolManager : public Singleton<ObjectPoolManager> {
  REFLECTED(ObjectPoolManager, Singleton<ObjectPoolManager>)

 public:
  /// From 1 up, a top-up makes at most one copy a frame.
  int preloadCountPerSecond = -1;

  /// Makes the template's pool unless it has one. Deactivates the template.
  void WarmPool(Handle<SceneObject> original, int size);
  /// Then tops the pool up to `topUpTarget` free copies.
  Handle<SceneObject> SpawnObject(Handle<SceneObject> original, Vec3 position, Quat rotation, int topUpTarget = 0);
  Handle<SceneObject> SpawnObject(Handle<SceneObject> original, int topUpTarget = 0);
  /// Destroys an object that is not handed out.
  void ReleaseObject(Handle<SceneObject> copy);

  void EnsurePoolSize(const Ref<ObjectPool>& pool, int target);
  void EnsurePoolSize(Handle<SceneObject> original, int target);
  /// None if the template has no pool.
  Ref<ObjectPool> FindPool(Handle<SceneObject> original) const { return pools_.Get(original); }
  /// The parent of new copies.
  Handle<SceneObject> root() const { return root_; }
  void PrintStatus() const;

 protected:
  void SingletonInitialize() override;

 private:
  struct PreloadData {
    Ref<ObjectPool> pool;
    int target = 0;
  };

  Ref<ObjectPool> AddOrGetPool(Handle<SceneObject> original);
  Routine ProcessPreloadQueue();
  Routine TopUp(PreloadData request);

  Handle<SceneObject> root_;
  Map<Handle<SceneObject>, Ref<ObjectPool>> pools_;
  Map<Handle<SceneObject>, Ref<ObjectPool>> handedOut_;
  std::deque<PreloadData> preloadQueue_;
  bool preloading_ = false;
};

}  // namespace tide
