/*
 * Moves profiles between two simulated devices through one shared cloud account, including what
 * happens when the service fails, stays silent or answers from another thread. A device is a data
 * folder of its own, and switching restarts the game on that folder while the account's folder
 * stays the same. Tests change the profile, transfer it with a forced or automatic direction, then
 * compare the running profile, the saved file and the logged messages. Most transfers wait for a
 * single result, and the threaded ones also check how often and on which thread it arrives.
 */
#include "engine/base/workers.h"
#include "engine/scene/preferences.h"
#include "game/data/general_config.h"
#include "game/persistence/cloud/cloud_save_manager.h"
#include "support/profile_test.h"
#include "support/real_time.h"

namespace tide {
namespace {

using enum PlayerSaveManager::CloudSyncDirection;

/// The real folder-backed service, of which one operation fails a number of times.
class FlakySavedGames : public LocalSavedGames {
 public:
  using LocalSavedGames::LocalSavedGames;

  void SignIn(Action<SignInStatus> done) override {
    Fails("SignIn") ? done(SignInStatus::NetworkError) : LocalSavedGames::SignIn(done);
  }
  void FetchAll(ListCallback done) override {
    // Reports success but hands over no list, which is a different case from a fetch that says it
    // failed.
    if (Fails("NoList")) return done(true, std::nullopt);
    Fails("FetchAll") ? done(false, std::nullopt) : LocalSavedGames::FetchAll(done);
  }
  void Open(const std::string& fileName, MetadataCallback done) override {
    Fails("Open") ? done(std::nullopt) : LocalSavedGames::Open(fileName, done);
  }
  void Read(const SavedGameMetadata& game, Action<const std::optional<Bytes>&> done) override {
    Fails("Read") ? done(std::nullopt) : LocalSavedGames::Read(game, done);
  }
  void Commit(const SavedGameMetadata& game, const std::string& description, Bytes data,
              MetadataCallback done) override {
    Fails("Commit") ? done(std::nullopt) : LocalSavedGames::Commit(game, description, data, done);
  }

  std::string failing;
  int failures = 0;

 private:
  // The count falls only when the named operation is called, as a mismatch ends the expression
  // early. With failures = 3 the first three such calls fail and the fourth goes through.
  bool Fails(std::string_view operation) { return operation == failing && failures-- > 0; }
};

class CloudSaveTest : public ProfileTest {
 protected:
  CloudSaveTest() { SwitchTo(phone_); }
  // The folders are members of this class and are destroyed before the base class destructor runs,
  // so the game has to quit here, while they still exist.
  ~CloudSaveTest() override { Quit(); }

  void SwitchTo(const TemporaryFolder& device) {
    options.dataFolder = device.path();
    // Another seed for each switch, so that two devices do not draw the same random sequence.
    options.seed = *options.seed + 1;
    // A minute passes with each switch, which keeps the times of saves from different devices
    // apart.
    Restart(TimeSpan::FromMinutes(1));
    Preferences::SetString(LocalSavedGames::kFolderPreference, account_.path());
  }

  void RestartFailing(const std::string& operation, int times) {
    // Starting afresh also drops the earlier sign-in, so that the next transfer has to sign in and
    // a failure there can be provoked.
    Restart();
    auto& service = SavedGamesService::Replace<FlakySavedGames>(account_.path());
    service.failing = operation;
    service.failures = times;
  }

  bool Transfer(PlayerSaveManager::CloudSyncDirection direction, bool onConflictPush = false) {
    // The callback holds a copy that shares its state with this future, so the result set there
    // arrives here.
    const Future<bool> outcome;
    profile().TransferCloudSave(direction, onConflictPush,
                                {this, [outcome](bool succeeded) { outcome.Complete(succeeded); }}, 3);
    const bool succeeded = Await(outcome);
    // Retry messages are taken out here, which leaves callers to count only the failures
    // themselves.
    TakeErrors("[CloudSave] Retrying...");
    return succeeded;
  }

  /// The folder-backed service, answering as a real one does: from its own thread, late, and each answer twice.
  LocalSavedGames& AnswerFromAnotherThread() {
    auto& service = SavedGamesService::Replace<LocalSavedGames>(account_.path());
    service.behaviour = {.fromOtherThread = true, .delaySeconds = 0.01, .repeats = 1000};
    return service;
  }

  /// None if the transfer does not end. Checks that it ends once, on the main thread.
  std::optional<bool> TransferAnsweredElsewhere(PlayerSaveManager::CloudSyncDirection direction, double seconds = 10) {
    int ends = 0;
    bool succeeded = false, onMainThread = true;
    profile().TransferCloudSave(direction, false,
                                {this,
                                 [&](bool result) {
                                   ++ends;
                                   succeeded = result;
                                   onMainThread &= Workers::IsMainThread();
                                 }},
                                3);
    if (!RunFramesUntil(*this, [&] { return ends > 0; }, seconds)) return std::nullopt;
    // Gives repeated answers time to arrive, since a second end would otherwise go unnoticed by
    // the count below.
    RunFramesFor(*this, 0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(onMainThread);
    return succeeded;
  }

  TemporaryFolder account_, phone_, tablet_;
};

TEST_F(CloudSaveTest, AnswersFromTheServicesOwnThreadReachTheProfileOnceAndOnTheMainThread) {
  AnswerFromAnotherThread();
  profile().AddGem(70);
  ASSERT_EQ(TransferAnsweredElsewhere(FORCE_PUSH), true);
  List<CloudSaveInfo> listed;
  CloudSaveManager::Instance()->FetchSaves(
      {this, [&](const std::optional<List<CloudSaveInfo>>& saves, CloudSaveErrors, const std::string&) {
         listed = saves.value_or(List<CloudSaveInfo>{});
       }});
  ASSERT_TRUE(RunFramesUntil(*this, [&] { return !listed.empty(); }));
  EXPECT_THAT(listed[0].description, testing::MatchesRegex(R"(Saved at [0-9]+/[0-9]+/2026 [0-9]+:[0-9][0-9] [AP]M)"));

  // Signed in, the next two listings fail and are tried again.
  SwitchTo(tablet_);
  LocalSavedGames& service = AnswerFromAnotherThread();
  bool signedIn = false;
  CloudSaveManager::Instance()->Init(
      {this, [&](CloudSaveErrors error, const std::string&) { signedIn = error == CloudSaveErrors::NONE; }});
  ASSERT_TRUE(RunFramesUntil(*this, [&] { return signedIn; }));
  // Set only after signing in, because a failed sign-in is not retried and would end the transfer
  // at once.
  service.behaviour.failures = 2;
  ASSERT_EQ(TransferAnsweredElsewhere(FORCE_PULL), true);
  EXPECT_EQ(TakeErrors("[CloudSave] Sync Error: FETCH_FAILED"), 2);
  EXPECT_EQ(TakeErrors("[CloudSave] Retrying..."), 2);
  EXPECT_EQ(profile().Gem(), 70);
  EXPECT_EQ(SavedProfile()->gem, 70);
}

TEST_F(CloudSaveTest, AServiceThatNeverAnswersChangesNothingAndLetsTheGameEnd) {
  profile().AddGem(70);
  // The service keeps one answer to itself, so the transfer is still open after the second allowed
  // to it, and the profile must not count as linked.
  AnswerFromAnotherThread().behaviour.silences = 1;
  EXPECT_EQ(TransferAnsweredElsewhere(FORCE_PUSH, 1), std::nullopt);
  EXPECT_FALSE(SavedProfile()->isLinkedToCloud);

  // An answer that its thread is still handing to the main thread when the game ends is dropped, and the game ends.
  AnswerFromAnotherThread();
  bool answered = false;
  CloudSaveManager::Instance()->Init({this, [&](CloudSaveErrors, const std::string&) { answered = true; }});
  // Sleeping runs no frames, so the answer reaches its hand-over to the main thread and waits
  // there while the restart begins.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  Restart();
  // An answer that had survived the restart would be delivered in these frames.
  RunFrames(2);
  EXPECT_FALSE(answered);
}

TEST_F(CloudSaveTest, AProfileGoesUpFromOneDeviceAndDownIntoAnother) {
  profile().AddGem(70);
  ASSERT_TRUE(Transfer(FORCE_PUSH));
  const Ref<PlayerSaveData> uploaded = SavedProfile();
  EXPECT_TRUE(uploaded->isLinkedToCloud);
  // The length of a UUID written out with its hyphens.
  EXPECT_EQ(uploaded->cloudSaveID->size(), 36u);

  SwitchTo(tablet_);
  EXPECT_EQ(profile().Gem(), 0);
  ASSERT_TRUE(Transfer(FORCE_PULL));
  EXPECT_EQ(profile().Gem(), 70);
  EXPECT_EQ(SavedProfile()->gem, 70);
  // The tablet takes over the identity and time of the copy as well as its contents; a later
  // automatic transfer compares these to find out whether the two have diverged.
  EXPECT_EQ(SavedProfile()->cloudSaveID, uploaded->cloudSaveID);
  EXPECT_EQ(SavedProfile()->cloudSaveTime, uploaded->cloudSaveTime);
  EXPECT_FALSE(Logged("does not match the digest")) << "the download is written with a digest of its own";
}

TEST_F(CloudSaveTest, DivergedCopiesAreSettledAsTheCallerAsks) {
  profile().AddGem(1);
  ASSERT_TRUE(Transfer(AUTO));
  // The same device after a restart: its link and time still match the cloud copy, so the second
  // upload raises no conflict.
  SwitchTo(phone_);
  profile().AddGem(1);
  ASSERT_TRUE(Transfer(AUTO));
  EXPECT_FALSE(Logged("require human intervention")) << "nobody else has written meanwhile";

  SwitchTo(tablet_);
  // The tablet has a profile of its own that was not linked before, which counts as a conflict.
  // Without onConflictPush the cloud copy wins, so its 2 gems replace the tablet's.
  ASSERT_TRUE(Transfer(AUTO));
  EXPECT_TRUE(Logged("New save - require"));
  EXPECT_EQ(profile().Gem(), 2);
  profile().AddGem(10);
  ASSERT_TRUE(Transfer(AUTO));

  SwitchTo(phone_);
  // The tablet has since uploaded 12 gems, so the phone's time is out of date. Here the caller
  // asks for a push, and the phone's 2 gems replace the 12.
  ASSERT_TRUE(Transfer(AUTO, true));
  EXPECT_TRUE(Logged("Timestamp mismatch"));
  // Once unlinked, the phone uploads under a new identity, so the tablet meets a different SaveID
  // and not merely a later time.
  profile().UnlinkFromCloud();
  ASSERT_TRUE(Transfer(FORCE_PUSH));

  SwitchTo(tablet_);
  ASSERT_TRUE(Transfer(AUTO));
  EXPECT_TRUE(Logged("SaveID mismatch"));
  EXPECT_EQ(SavedProfile()->gem, 2);
}

TEST_F(CloudSaveTest, ADownloadedProfileBringsTheUpgradeMarksOfItsOwnHeroes) {
  // The phone's heroes can pay for a level; the tablet's cannot.
  profile().SetCharacterExp(100000);
  ASSERT_TRUE(Transfer(FORCE_PUSH));
  SwitchTo(tablet_);
  ASSERT_TRUE(profile().upgradeableCharacterFlags().empty());
  ASSERT_TRUE(Transfer(FORCE_PULL));
  const List<std::string> marks = profile().upgradeableCharacterFlags().ToList();
  EXPECT_FALSE(marks.empty());
  Restart();
  // The marks made after the download must equal those that a restart works out from the same
  // saved profile.
  EXPECT_EQ(profile().upgradeableCharacterFlags().ToList(), marks) << "as a start makes them";

  // Settled as a conflict, in favour of a copy whose heroes cannot pay: the marks go.
  SwitchTo(phone_);
  profile().SetCharacterExp(0);
  // This upload makes the tablet's copy out of date, which is what turns the automatic transfer
  // below into a conflict.
  ASSERT_TRUE(Transfer(FORCE_PUSH));
  SwitchTo(tablet_);
  ASSERT_FALSE(profile().upgradeableCharacterFlags().empty());
  ASSERT_TRUE(Transfer(AUTO));
  EXPECT_TRUE(Logged("Timestamp mismatch"));
  EXPECT_EQ(profile().CharacterExp(), 0);
  EXPECT_TRUE(profile().upgradeableCharacterFlags().empty());
}

TEST_F(CloudSaveTest, ADownloadedProfileHasTheFeaturesEveryProfileHas) {
  // The phone's profile lacks the feature, as one that a build without it uploaded.
  const auto withTheFeature = [this](const TemporaryFolder& device) {
    SwitchTo(device);
    tables().generalConfig()->defaultUnlockedFeatures = {"research"};
  };
  const auto uploadWithoutIt = [&] {
    withTheFeature(phone_);
    save().featuredUnlocked.Remove("research");
    // Tells the two uploads apart: the first carries 1 gem and the second 2, so the counts below
    // show which copy arrived.
    profile().AddGem(1);
    ASSERT_TRUE(Transfer(FORCE_PUSH));
  };

  uploadWithoutIt();
  withTheFeature(tablet_);
  // The tablet has the feature before the transfer and the copy lacks it, so a download that
  // merely replaced the profile would lose it.
  ASSERT_TRUE(profile().IsFeatureUnlocked("research"));
  ASSERT_TRUE(Transfer(FORCE_PULL));
  EXPECT_EQ(profile().Gem(), 1);
  EXPECT_TRUE(profile().IsFeatureUnlocked("research")) << "forced download";

  // Settled as a conflict, in favour of the cloud copy.
  uploadWithoutIt();
  withTheFeature(tablet_);
  ASSERT_TRUE(profile().IsFeatureUnlocked("research"));
  ASSERT_TRUE(Transfer(AUTO));
  EXPECT_TRUE(Logged("Timestamp mismatch"));
  EXPECT_EQ(profile().Gem(), 2);
  EXPECT_TRUE(profile().IsFeatureUnlocked("research")) << "conflict settled for the cloud copy";
}

TEST_F(CloudSaveTest, EveryFailureButASignInIsRetriedThreeTimes) {
  // Puts a copy in the cloud first, so that the pulls below can fail only through the failures set
  // for them.
  ASSERT_TRUE(Transfer(FORCE_PUSH));
  // Opening is listed twice because the same failure is reported differently when loading and when
  // uploading.
  const struct {
    const char* operation;
    PlayerSaveManager::CloudSyncDirection direction;
    const char* error;
  } cases[] = {{"FetchAll", FORCE_PULL, "FETCH_FAILED"},
               {"NoList", AUTO, "FETCH_FAILED"},
               {"Open", FORCE_PULL, "LOAD_FAILED"},
               {"Read", AUTO, "LOAD_FAILED"},
               {"Open", FORCE_PUSH, "CONFLICT_RESOLUTION_FAILED"},
               {"Commit", FORCE_PUSH, "CONFLICT_RESOLUTION_FAILED"}};
  for (const auto& [operation, direction, error] : cases) {
    // Three failures use up the retries and the fourth attempt succeeds; a fourth failure leaves
    // no attempt. Each failed attempt logs its own error.
    for (int failures : {3, 4}) {
      SCOPED_TRACE(fmt::format("{} fails {} times", operation, failures));
      RestartFailing(operation, failures);
      EXPECT_EQ(Transfer(direction), failures == 3);
      EXPECT_EQ(TakeErrors(error), failures);
    }
  }
  RestartFailing("SignIn", 1);
  EXPECT_FALSE(Transfer(FORCE_PUSH));
  EXPECT_EQ(TakeErrors("AUTHENTICATION_FAILED"), 1);
}

TEST_F(CloudSaveTest, AMissingEmptyOrDamagedCopyNeverReplacesTheProfile) {
  profile().AddGem(70);
  const auto expectRefusal = [&] {
    EXPECT_FALSE(Transfer(FORCE_PULL));
    // One attempt and three retries, each of which has to refuse the copy.
    EXPECT_EQ(TakeErrors("LOAD_FAILED - Failed to load remote save."), 4);
    TakeErrors("Deserialization error");
    EXPECT_EQ(profile().Gem(), 70);
    EXPECT_EQ(SavedProfile()->gem, 70);
  };
  // Nothing has been uploaded yet, so this is the case of the missing copy.
  expectRefusal();
  // Empty content, valid JSON that holds no object, an object cut off before its end, and a list
  // where an object belongs.
  for (std::string_view content : {"", "null", "{\"gem\": 1", "[1]"}) {
    SCOPED_TRACE(content);
    const Future<> written;
    CloudSaveManager::Instance()->WriteSave(PlayerSaveManager::GetSaveFileName(), content,
                                            {this, [written] { written.Complete(); }});
    // The write has to be finished before the pull starts, or the pull could still meet the
    // previous content.
    Await(written);
    expectRefusal();
  }
}

TEST_F(CloudSaveTest, ADownloadThatCannotBeWrittenChangesNothing) {
  ASSERT_TRUE(Transfer(FORCE_PUSH));
  // Added after the upload, so the cloud copy lacks these gems and a download that took effect in
  // memory would show as a lower count.
  profile().AddGem(70);
  // Reports a fault for every path, so the downloaded profile cannot be stored.
  Files::SetFaultInjector([](const std::string&) { return true; });
  EXPECT_FALSE(Transfer(FORCE_PULL));
  // Removed before the test ends, so that the game can write its files again when it quits.
  Files::SetFaultInjector(nullptr);
  TakeErrors("");
  EXPECT_EQ(profile().Gem(), 70);
}

}  // namespace
}  // namespace tide
