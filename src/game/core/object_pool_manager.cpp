/*
 * Reuses copies of scene objects instead of creating and destroying them. Each original has a
 * pool; spawning takes a copy from it and notes the copy in `handedOut_`, and releasing follows
 * that note back to the pool. Poolable components are told as their copy goes in or out. Requests
 * for a larger stock wait in a queue that a single routine works through, spread over frames.
 */
#include "game/core/object_pool_manager.h"

namespace tide {
namespace {

void Tell(Handle<SceneObject> copy, void (IPoolableObject::*message)()) {
  for (Handle<IPoolableObject> poolable : copy->GetComponents<IPoolableObject>()) {
    // Tested just before each call, since an earlier component's answer may have destroyed a later
    // one.
    if (poolable) ((*poolable).*message)();
  }
}

}  // namespace

ObjectPool::ObjectPool(std::function<Handle<SceneObject>()> factory, int size) : factory_(std::move(factory)) {
  for (int i = 0; i < size; ++i) Return(Make());
}

Handle<SceneObject> ObjectPool::Take() {
  // An empty pool grows rather than fails, so a caller is never refused for lack of stock.
  if (free_.empty()) return Make();
  const Handle<SceneObject> copy = free_.front();
  free_.pop_front();
  return copy;
}

Handle<SceneObject> ObjectPool::Make() {
  const Handle<SceneObject> copy = factory_();
  ++count_;
  return copy;
}

REFLECT(ObjectPoolManager) { FIELD(preloadCountPerSecond); }

// Must run before the first pool is made, because each pool's factory keeps its own copy of
// `root_`.
void ObjectPoolManager::SingletonInitialize() {
  root_ = SceneObject::Create("ObjectPool");
  Scenes::MoveTo(root_, object()->scene());
}

void ObjectPoolManager::WarmPool(Handle<SceneObject> original, int size) {
  if (pools_.Contains(original)) return;
  // The original itself is switched off and is not switched on again here; `SpawnObject` activates
  // the copies.
  original->SetActive(false);
  const auto makeCopy = [original, root = root_] {
    const Handle<SceneObject> copy = Instantiate(original, root);
    Tell(copy, &IPoolableObject::OnEnterPool);
    return copy;
  };
  pools_[original] = MakeRef<ObjectPool>(makeCopy, size);
}

Handle<SceneObject> ObjectPoolManager::SpawnObject(Handle<SceneObject> original, Vec3 position, Quat rotation,
                                                   int topUpTarget) {
  const Ref<ObjectPool> pool = AddOrGetPool(original);
  // A copy may have been destroyed while it lay in the pool, so dead handles are dropped until a
  // live one comes. Once the free list runs out, `Take` makes a new copy.
  Handle<SceneObject> copy = pool->Take();
  while (!copy) copy = pool->Take();
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  copy->SetActive(true);
  // Noted before the components are told, so that one which releases its copy in `OnExitPool`
  // finds the pool.
  handedOut_[copy] = pool;
  Tell(copy, &IPoolableObject::OnExitPool);
  EnsurePoolSize(pool, topUpTarget);
  return copy;
}

Handle<SceneObject> ObjectPoolManager::SpawnObject(Handle<SceneObject> original, int topUpTarget) {
  return SpawnObject(original, Vec3::zero, Quat::identity, topUpTarget);
}

void ObjectPoolManager::ReleaseObject(Handle<SceneObject> copy) {
  const Ref<ObjectPool> pool = handedOut_.Get(copy);
  // An object that no pool handed out, or one already returned, has no entry and is destroyed
  // instead.
  if (!pool) return Destroy(copy);
  if (copy) Tell(copy, &IPoolableObject::OnEnterPool);
  // A component may have released the copy itself meanwhile.
  if (handedOut_.Remove(copy)) pool->Return(copy);
}

void ObjectPoolManager::EnsurePoolSize(const Ref<ObjectPool>& pool, int target) {
  if (target <= 0) return;
  preloadQueue_.push_back({pool, target});
  // The flag stays set while the routine runs, so further requests only join the queue and no
  // second routine starts.
  if (!std::exchange(preloading_, true)) StartRoutine(ProcessPreloadQueue());
}

void ObjectPoolManager::EnsurePoolSize(Handle<SceneObject> original, int target) {
  EnsurePoolSize(AddOrGetPool(original), target);
}

void ObjectPoolManager::PrintStatus() const {
  for (const auto& [original, pool] : pools_) {
    if (original) Log::Info("Pool of {}: {} in use, {} in all", original->name(), pool->inUseCount(), pool->count());
  }
}

Ref<ObjectPool> ObjectPoolManager::AddOrGetPool(Handle<SceneObject> original) {
  // Makes a pool with one copy for a new original and does nothing for a known one, so the lookup
  // after it always succeeds.
  WarmPool(original, 1);
  return pools_.At(original);
}

Routine ObjectPoolManager::ProcessPreloadQueue() {
  while (!preloadQueue_.empty()) {
    const PreloadData request = preloadQueue_.front();
    preloadQueue_.pop_front();
    // Caught for each request, so that one failure neither drops the rest of the queue nor leaves
    // `preloading_` set, which would block all later top-ups.
    try {
      co_await TopUp(request);
    } catch (const std::exception& error) {
      LogException(error);
    }
  }
  preloading_ = false;
}

// The request is taken by value because the routine outlives the call across its waits; its
// reference also keeps the pool alive.
Routine ObjectPoolManager::TopUp(PreloadData request) {
  ObjectPool& pool = *request.pool;
  const int available = pool.freeCount();
  // A rate of zero or less means no waiting, and keeps zero out of the division.
  const int frameWait = preloadCountPerSecond >= 1 ? std::min(1, Time::targetFrameRate() / preloadCountPerSecond) : 0;
  List<Handle<SceneObject>> taken;
  for (int counted = 0; available + counted < request.target;) {
    const Handle<SceneObject> copy = pool.Take();
    if (const auto poolable = copy ? copy->GetComponent<IPoolableObject>() : nullptr) poolable->OnPreloaded();
    // Held back until the end: if returned at once, the same copy could come out of the next
    // `Take` and no new one would be made. From an empty pool, a target of 2 makes two copies and
    // then returns both. Meanwhile a spawn cannot get the held copies.
    taken.Add(copy);
    if (pool.freeCount() > 0) continue;
    ++counted;
    if (frameWait > 0) co_await WaitFrames(frameWait);
  }
  for (Handle<SceneObject> copy : taken) pool.Return(copy);
}

}  // namespace tide
