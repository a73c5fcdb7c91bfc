/*
 * Checks the scene loader from request to finished scene: the order of its events, failures on the
 * way, competing requests, data handed to the new scene and listeners that outlast it. Tests start
 * a load and then call Finish, which runs time until the loader reports completion and checks that
 * input, pausing and the loading screen are back to normal. Listeners leave short notes in a
 * shared list, whose order is the order of the calls.
 */
#include "engine/input/input.h"
#include "game/core/property_changing_notifier.h"
#include "game/core/scenes/scene_loading_manager.h"
#include "game/core/timing/timer_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "support/game_test.h"

namespace tide {

class SceneDataProbe : public Component, public ISceneDataReceiver {
  REFLECTED(SceneDataProbe, Component)

 public:
  // Adding instead of assigning makes a second delivery visible: it would give 14 in place of 7.
  void ReceiveSceneData(const SceneData& data) override { received += data.At("gift").As<int>(); }

  int received = 0;
};
REFLECT(SceneDataProbe) {}

namespace {

using testing::ElementsAre;

class SceneLoadingTest : public GameTest {
 protected:
  void Finish() {
    ASSERT_TRUE(AdvanceUntil(SceneLoadingManager::sceneLoaded));
    EXPECT_TRUE(Input::gesturesEnabled());
    // Pauses are counted, so a load that pauses the game without resuming it would leave this
    // above 0.
    EXPECT_EQ(SurvivalTimeManager::Instance()->UIGamePauseCount(), 0);
    EXPECT_EQ(Scenes::loaded().count(), 1);
  }
  Action<> Note(std::string text) {
    // The text is captured by value because the action runs long after Note has returned.
    return {this, [this, text] { notes.Add(text); }};
  }

  Handle<SceneLoadingManager> loader = SceneLoadingManager::Instance();
  List<std::string> notes;
};

TEST_F(SceneLoadingTest, RaisesItsEventsInOrderAndIgnoresASecondRequest) {
  loader->PreviosuSceneUnloaded.Add(this, Note("unloaded"));
  loader->SceneLoaded.Add(this, Note("loaded"));
  loader->StageLoaded.Add(this, Note("restored"));
  loader->LoadingSceneUnloaded.Add(this, Note("uncovered"));
  // Loading has to complete with game time stopped, so it cannot wait on scaled time.
  Time::SetScale(0);
  loader->LoadScene("scenes/TitleScene");
  loader->LoadScene("empty");
  EXPECT_FALSE(Input::gesturesEnabled());
  Finish();
  EXPECT_THAT(notes, ElementsAre("unloaded", "loaded", "restored", "uncovered"));
  EXPECT_EQ(Scenes::active()->name(), "TitleScene");
  EXPECT_TRUE(loader->IsSceneExist(SceneLoadingManager::LoadingScenePath));
  EXPECT_FALSE(loader->IsSceneExist("Scene"));
}

TEST_F(SceneLoadingTest, EndsCleanlyAfterFailingListenersAndAMissingScene) {
  for (auto* event : {&loader->PreviosuSceneUnloaded, &loader->SceneLoaded})
    event->Add(this, [] { throw Error("slipped"); });
  loader->LoadScene("Atlantis");
  Finish();
  // Both listeners throw, each error is logged, and the load still goes on to its end.
  EXPECT_EQ(TakeErrors("slipped"), 2);
  ExpectError("Scene Atlantis is invalid");
  ExpectError("no scene named Atlantis");
}

TEST_F(SceneLoadingTest, ARequestWhileTheLoadingScreenFadesTakesOver) {
  loader->StageLoaded.Add(this, [this](const auto& args) {
    // Unlike a second request at the start, one made from StageLoaded is accepted. The name check
    // keeps the second load from asking again.
    if (args.targetSceneName == "TitleScene") loader->LoadScene("empty");
  });
  loader->LoadScene("TitleScene");
  Finish();
  EXPECT_EQ(Scenes::active()->name(), "empty");
}

TEST_F(SceneLoadingTest, AManagerMadeAsTheNewSceneWakesOutlastsTheLoadingScreen) {
  Handle<TimerManager> timers;
  // The loading scene is still open at this moment; a manager placed in it would be unloaded along
  // with it.
  Scenes::Loaded().Add(this, [&] { timers = TimerManager::Instance(); });
  loader->LoadScene("empty");
  Finish();
  EXPECT_TRUE(timers);
}

TEST_F(SceneLoadingTest, DataReachesRootsAndTheActiveObjectsBelowAParent) {
  const auto root = Spawn<SceneDataProbe>(), unreached = Spawn<SceneDataProbe>(root->object());
  const auto parent = Spawn<SceneDataReceiverParent>()->object();
  const auto below = Spawn<SceneDataProbe>(parent), inactive = Spawn<SceneDataProbe>(parent);
  inactive->object()->SetActive(false);
  loader->DebugSceneLoaded(Scenes::active(), SceneData{{"gift", 7}});
  // Root objects get the data but their children do not, unless the parent carries
  // SceneDataReceiverParent, and then only the active ones.
  EXPECT_THAT((List<int>{root->received, unreached->received, below->received, inactive->received}),
              ElementsAre(7, 0, 7, 0));
}

TEST_F(SceneLoadingTest, OnlyPersistentPropertyListenersOutlastTheScene) {
  const auto notifier = PropertyChangingNotifier::Instance();
  const PropertyListener<int> scene(this, Note("scene")), lasting(this, Note("lasting")),
      demoted(this, Note("demoted"));
  notifier->ListenToProperty(this, "Gem", scene);
  notifier->ListenToProperty(this, "Gem", scene);
  notifier->ListenToPropertyPersistent(this, "Gem", lasting);
  notifier->ListenToPropertyPersistent(this, "Gem", demoted);
  // The later registration replaces the persistent one, so this listener ends with the scene.
  notifier->ListenToProperty(this, "Gem", demoted);
  notifier->NotifyPropertyChanging(this, "Gem", 1, 1);
  notifier->NotifyPropertyChanging(loader, "Gem", 1, 2);
  // The listener added twice is noted once. Emptying the list here leaves only later notes for the
  // last check.
  EXPECT_THAT(std::exchange(notes, {}), ElementsAre("scene", "lasting", "demoted"));
  // The listeners take an int, so a change of type bool is an error.
  EXPECT_THROW(notifier->NotifyPropertyChanging(this, "Gem", false, true), Error);

  loader->LoadScene("empty");
  Finish();
  notifier->NotifyPropertyChanging(this, "Gem", 1, 2);
  notifier->UnlistenToProperty(this, "Gem", lasting);
  // Unlistening also removes a persistent listener, so this change adds no second note.
  notifier->NotifyPropertyChanging(this, "Gem", 2, 3);
  EXPECT_THAT(notes, ElementsAre("lasting"));
}

}  // namespace
}  // namespace tide
