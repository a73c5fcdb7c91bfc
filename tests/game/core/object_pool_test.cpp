/*
 * Checks how the pool hands out, takes back and preloads copies of an original. A probe component
 * on the original writes down the pool's callbacks, so a test can read both their order and the
 * state of the copy at that moment.
 */
#include "game/core/object_pool_manager.h"
#include "support/runtime_test.h"

namespace tide {

class PoolProbe : public Component, public IPoolableObject {
  REFLECTED(PoolProbe, Component)

 public:
  void OnEnterPool() override {
    history += "in ";
    // OnExitPool does not undo this, so an active copy shows that the pool switched it back on.
    object()->SetActive(false);
  }
  void OnExitPool() override { history += fmt::format("out at {} ", position().x); }
  void OnPreloaded() override {}

  std::string history;
};
REFLECT(PoolProbe) {}

namespace {

class ObjectPoolTest : public RuntimeTest {
 protected:
  Handle<SceneObject> original = Spawn<PoolProbe>()->object();
  Handle<ObjectPoolManager> pools = ObjectPoolManager::Instance();
};

TEST_F(ObjectPoolTest, CopiesComeBackInTheOrderInWhichTheyWereFreed) {
  const Handle<SceneObject> first = pools->SpawnObject(original), second = pools->SpawnObject(original);
  pools->ReleaseObject(second);
  pools->ReleaseObject(first);
  EXPECT_EQ(pools->SpawnObject(original, {4, 0, 0}, Quat::identity), second);
  EXPECT_TRUE(second->activeInHierarchy());
  // A new copy enters the pool before it is first handed out, and its position is set before
  // OnExitPool runs.
  EXPECT_EQ(second->GetComponent<PoolProbe>()->history, "in out at 0 in out at 4 ");
}

TEST_F(ObjectPoolTest, ASecondReleaseDestroysTheCopyAndThePoolSkipsIt) {
  const Handle<SceneObject> copy = pools->SpawnObject(original);
  pools->ReleaseObject(copy);
  pools->ReleaseObject(copy);
  RunFrames();
  EXPECT_FALSE(copy);
  EXPECT_TRUE(pools->SpawnObject(original));
  EXPECT_EQ(pools->FindPool(original)->inUseCount(), 2);
}

TEST_F(ObjectPoolTest, ATopUpEndsOneShortIfACopyWasFree) {
  // With none free the pool fills up to 5, with 2 free it stops at 4, and with 6 free it drops
  // nothing.
  for (const auto& [free, expected] : {std::pair(0, 5), std::pair(2, 4), std::pair(6, 6)}) {
    const Handle<SceneObject> other = Spawn<PoolProbe>()->object();
    pools->WarmPool(other, free);
    pools->EnsurePoolSize(other, 5);
    EXPECT_EQ(pools->FindPool(other)->freeCount(), expected);
  }
}

TEST_F(ObjectPoolTest, APacedTopUpMakesOneCopyAFrame) {
  Time::SetTargetFrameRate(60);
  // That is a sixth of a copy per frame at 60 frames a second, yet one is made in each.
  pools->preloadCountPerSecond = 10;
  pools->SpawnObject(original, 3);
  EXPECT_EQ(pools->FindPool(original)->count(), 2);
  RunFrames(4);
  EXPECT_EQ(pools->FindPool(original)->freeCount(), 3);
}

}  // namespace
}  // namespace tide
