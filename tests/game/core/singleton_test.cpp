/*
 * Checks when singletons are created, kept across scenes, replaced and refused. Harbour keeps the
 * default lifetime and counts its initializations, Lighthouse asks to live for ever, and Almanac
 * is a singleton without a component.
 */
#include "game/core/singleton.h"

#include "support/runtime_test.h"

namespace tide {
namespace {

class Harbour : public Singleton<Harbour> {
  REFLECTED(Harbour, Singleton<Harbour>)

 public:
  int initialized = 0;

 private:
  void SingletonInitialize() override { ++initialized; }
};
REFLECT(Harbour) {}

class Lighthouse : public Singleton<Lighthouse> {
  REFLECTED(Lighthouse, Singleton<Lighthouse>)

 public:
  SingletonLifeCycleType GetSingletonLifeCycleType() const override { return SingletonLifeCycleType::LiveForever; }
};
REFLECT(Lighthouse) {}

struct Almanac : PlainSingleton<Almanac> {};

using SingletonTest = RuntimeTest;

TEST_F(SingletonTest, ManagersLiveAsLongAsTheirLifetimeSays) {
  const Handle<Harbour> harbour = Harbour::Instance();
  const Handle<Lighthouse> lighthouse = Lighthouse::Instance();
  EXPECT_EQ(harbour->name(), "~Harbour");
  EXPECT_EQ(Harbour::Instance()->initialized, 1);
  LoadScene("empty");
  EXPECT_FALSE(Harbour::Exists());
  EXPECT_NE(Harbour::Instance(), harbour);
  // The counter belongs to the new object, so 1 means that it was initialized once, just as its
  // predecessor was.
  EXPECT_EQ(Harbour::Instance()->initialized, 1);
  EXPECT_EQ(Lighthouse::Instance(), lighthouse);
  // Living for ever covers scene changes only; an explicit destroy still makes room for a new
  // instance.
  lighthouse->DestroyInstance();
  EXPECT_NE(Lighthouse::Instance(), lighthouse);
}

TEST_F(SingletonTest, OneThatRegistersItselfIsNotKeptAndASecondIsDestroyed) {
  const Handle<Lighthouse> first = Spawn<Lighthouse>(), second = Spawn<Lighthouse>();
  ExpectError("Duplicate singleton");
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(Lighthouse::Instance(), first);
  LoadScene("empty");
  // The lifetime is the same as above, but this one was spawned in the scene and not made by
  // Instance, so it goes with the scene.
  EXPECT_FALSE(Lighthouse::Exists());
}

TEST_F(SingletonTest, NothingIsCreatedDuringTeardown) {
  // Instance returns null while this is set, so callers must be ready for that during an unload.
  RunState<SceneTeardown>().sceneUnloading = true;
  EXPECT_FALSE(Harbour::Instance());
  EXPECT_FALSE(Almanac::Instance());
  RunState<SceneTeardown>().sceneUnloading = false;
  EXPECT_TRUE(Almanac::Instance());
}

}  // namespace
}  // namespace tide
