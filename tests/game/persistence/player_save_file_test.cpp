/*
 * Checks how the saved profile is created, written, migrated and recovered. The profile loads on
 * its first use after a start, so a test prepares tables and files between Restart or
 * RestartWithProfile and the first profile() or save() call. Around the profile file there is a
 * digest, a previous generation and, after damage, a copy set aside. Fault injectors make writes
 * to chosen paths fail, to show which state survives, and loadNotice() tells how the load went.
 */
#include "game/data/characters/character_config.h"
#include "game/data/general_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/data/stages/stage_config.h"
#include "support/profile_test.h"

namespace tide {
namespace {

using testing::Contains;
using testing::Not;

class PlayerSaveFileTest : public ProfileTest {};

TEST_F(PlayerSaveFileTest, AFirstStartMakesAProfileFromTheTables) {
  // These edits must precede the first profile() call, which builds the new record from the
  // tables.
  tables().generalConfig()->defaultMaxStamina = 250;
  tables().generalConfig()->defaultUnlockedFeatures = {"endless"};
  tables().characterConfig["ledger_ann"]->unlockType = CharacterUnlockType::Default;
  tables().stageConfig["ledger_one"]->defaultRevealed = true;
  tables().stageConfig["ledger_two"]->defaultRevealed = true;

  // The starting stamina is 200 and does not follow the default maximum of 250.
  EXPECT_EQ(profile().Stamina(), 200);
  EXPECT_TRUE(profile().IsFeatureUnlocked("endless"));
  EXPECT_TRUE(profile().IsNewCharacter("ledger_ann"));
  EXPECT_TRUE(profile().IsStageUnlocked("ledger_one") && profile().IsNewStage("ledger_one"));
  // Being revealed is not enough to be unlocked: both stages are revealed by default, but just the
  // first is open at once.
  EXPECT_TRUE(profile().IsStageRevealed("ledger_two") && !profile().IsStageUnlocked("ledger_two"));
  EXPECT_FALSE(profile().previousSaveVersion.Valid());
  EXPECT_EQ(SavedProfile()->version, "1.0.9");
  EXPECT_EQ(SavedProfile()->sessionCount, 1);
}

TEST_F(PlayerSaveFileTest, ARestartKeepsEverything) {
  profile().AddCharacterFragment("ledger_ann", 1);
  profile().DebugClearStage("ledger_one");
  profile().AddPackage(*tables().shopPackageConfig["ledger_bundle"], true);
  profile().SaveDailyPackages({tables().shopPackageConfig["ledger_gems"]}, true, false);
  save().lastPlayingStageIdsByCategory[StageCategory::Event] = "ledger_easy";
  save().triggerData["door"] = true;
  save().cloudSaveTime = 1798286400.1234567;
  // Holds on to the old record, which the restart replaces with one read from the file.
  const Ref<PlayerSaveData> before = profile().playerSave();

  Restart();
  EXPECT_EQ(save().sessionCount, 2);
  // The session count and the game time change with a start by design, so both are levelled before
  // the records are compared as JSON.
  save().sessionCount = 1;
  save().gameTimeData = before->gameTimeData;
  EXPECT_EQ(ToJson(profile().playerSave()), ToJson(before));
  // Compared as a number as well, because two equal JSON texts would not show that digits of the
  // fraction were lost in writing.
  EXPECT_EQ(save().cloudSaveTime, before->cloudSaveTime);
  EXPECT_EQ(profile().GetShopRecord(*tables().shopPackageConfig["ledger_bundle"]), 1);
  EXPECT_EQ(profile().AddPackage(*profile().LoadDailyPackages()->front(), false).front().currency.value, 7);
}

TEST_F(PlayerSaveFileTest, EachVersionRunsTheMigrationsFromItsOwnOn) {
  // The list index is the patch number that the conditions below use. 1.0.10 comes last since it
  // must rank above 1.0.9; sorted as text it would fall before 1.0.2 and run old migrations again.
  const List<std::string> versions = {"1.0",   "1.0.1", "1.0.2", "1.0.3", "1.0.4", "1.0.5",
                                      "1.0.6", "1.0.7", "1.0.8", "1.0.9", "1.0.10"};
  for (int patch = 0; patch < versions.count(); ++patch) {
    SCOPED_TRACE(versions[patch]);
    // One record carries the input for all the migrations, so a changed field shows which of them
    // ran. From 1.0.4, for example, stamina, device time and daily reward stay as they are handled
    // by a later version, while the tutorial checkpoint is still cleared.
    RestartWithProfile(Replace(R"({"version": "VERSION", "isNewGame": false, "stamina": 500,
        "gameTimeData": {"deviceTime": 1000}, "lastPlayingStageId": "ledger_one", "currentTutorialCheckpointId": "late",
        "dailyRewardIdx": 4, "dailyRewardLevel": 2, "featuredUnlocked": ["endless"], "weeklyMissionRefreshTime": 77,
        "characterData": {"ledger_ann": {"id": "ledger_ann", "characterPoint": 2.55}},
        "shopRecord": {"FeaturedRotatePackages": {"$type": "ShopPackageList", "values": [{"packageType": 6}]}}})",
                               "VERSION", versions[patch]));
    // With no default features, "endless" can come just from the record, so its absence shows that
    // the migration dropped it.
    tables().generalConfig()->defaultUnlockedFeatures.clear();
    // Written before the first profile() call, since the migration that deletes old stage files
    // runs during that load.
    Files::Write(PathOf("old/StageSaveFile_other_2.sav"), "x");

    EXPECT_EQ(profile().Stamina(), patch == 0 ? 200 : 500);
    EXPECT_EQ(save().gameTimeData.deviceTime > 1e9, patch <= 1);
    EXPECT_EQ(save().dailyRewardData.Get("Default").idx, patch <= 3 ? 4 : 0);
    EXPECT_EQ(save().currentTutorialCheckpointId, patch <= 5 ? "" : "late");
    EXPECT_EQ(Files::Exists(PathOf("old/StageSaveFile_other_2.sav")), patch > 5);
    // Character points of 2.55 become 26 experience, so the fraction is carried over and the
    // result rounded. A record from 1.0.7 on is not converted again.
    EXPECT_EQ(profile().CharacterExp(), patch <= 6 ? 26 : 0);
    EXPECT_EQ(profile().convertedCharExp, profile().CharacterExp());
    EXPECT_EQ(profile().LoadFeaturedRotatePackages()->front()->bundle, patch <= 6);
    EXPECT_EQ(profile().IsFeatureUnlocked("endless"), patch > 7);
    EXPECT_EQ(save().dailyMissionMilestoneRewardRefreshTime, patch <= 8 ? 77 : 0);
    EXPECT_EQ(profile().previousSaveVersion, GameVersion(versions[patch]));
  }
}

TEST_F(PlayerSaveFileTest, AnOldRecordThatArrivesInPlayIsMigratedToo) {
  // Loads the first profile now, so that the table change below can reach just the record set
  // afterwards.
  profile();
  tables().characterConfig["ledger_ann"]->unlockType = CharacterUnlockType::Default;
  // A record set during play takes the same path as a loaded one: 1.0.0 equals 1.0, so stamina
  // drops from 500 to 200, and the default character it lacks is added.
  profile().SetPlayerSave(FromJson<Ref<PlayerSaveData>>(R"({"version": "1.0.0", "isNewGame": false, "stamina": 500})"));
  EXPECT_EQ(SavedProfile()->stamina, 200);
  EXPECT_TRUE(SavedProfile()->characterData.Contains("ledger_ann"));
}

TEST_F(PlayerSaveFileTest, AnUnreadableFileWithoutAGenerationBeforeItIsKeptAside) {
  const std::string damaged[] = {"not a container", FileIO::EncodeContainer(R"({"coin": 5)"),
                                 FileIO::EncodeContainer("null"), FileIO::EncodeContainer(Bytes{1, 2})};
  int number = 0;
  for (const std::string& content : damaged) {
    Restart();
    Files::Write(profilePath(), content);
    // With the previous generation in place the load would fall back to it instead of starting
    // afresh.
    Files::Delete(profilePath() + PlayerSaveManager::kPreviousSuffix);
    EXPECT_EQ(save().sessionCount, 1);
    // The number goes up with each damaged file, so an earlier copy is not overwritten, and the
    // content is kept unchanged.
    EXPECT_EQ(Files::Read(fmt::format("{}.damaged{}", profilePath(), ++number)), content);
    TakeErrors("");
  }
}

TEST_F(PlayerSaveFileTest, AProfileThatDoesNotReadWholeGivesWayToTheStateBeforeItsLastWrite) {
  // A profile counts as whole or not at all: a wrong type, a negative balance, a quoted number, a
  // repeated or misspelled key or a malformed version rejects the file. The gem count of 3 beside
  // the bad coin value is not taken over.
  const std::string damages[] = {
      "not a container", FileIO::EncodeContainer(R"({"coin": 5)"),
      FileIO::EncodeContainer(R"({"coin": "many", "gem": 3})"), FileIO::EncodeContainer(R"({"coin": -5})"),
      FileIO::EncodeContainer(R"({"coin": "100"})"), FileIO::EncodeContainer(R"({"coin": true})"),
      FileIO::EncodeContainer(R"({"isNewGame": "false", "coin": 2})"),
      FileIO::EncodeContainer(R"({"coin": 13, "gem": 2, "coin": 900})"),
      FileIO::EncodeContainer(R"({"version": "1.0.9", "coim": 13})"),
      FileIO::EncodeContainer(R"({"version": "1/0.9", "coin": 2})"),
      // Whole, but not what the game wrote: its digest tells.
      FileIO::EncodeContainer(R"({"version": "1.0.9", "isNewGame": false, "coin": 93})")};
  for (const std::string& damage : damages) {
    Restart();
    profile().SetCoin(13);
    Restart();
    Files::Write(profilePath(), damage);
    EXPECT_EQ(profile().Coin(), 13) << damage << ": the last whole state, kept beside the profile";
    EXPECT_EQ(profile().loadNotice(), PlayerSaveManager::LoadNotice::RestoredPrevious);
    EXPECT_EQ(Files::Find(options.dataFolder, "*.damaged*").count(), 1) << "the damaged file is kept";
    // Clears the copy so that the next round can again expect exactly one.
    for (const std::string& aside : Files::Find(options.dataFolder, "*.damaged*")) Files::Delete(aside);
  }
}

TEST_F(PlayerSaveFileTest, AProfileOfALaterVersionIsKeptAsItIs) {
  const std::string later = R"({"version": "99.0.0", "isNewGame": false, "coin": 7, "hoverboards": 2})";
  RestartWithProfile(later);
  EXPECT_EQ(profile().Coin(), 7);
  EXPECT_EQ(profile().loadNotice(), PlayerSaveManager::LoadNotice::NeedsUpdate);
  // This change stays in memory. Writing it would lose the hoverboards field, which this version
  // does not know, so the file must still match the given text after the restart.
  profile().SetCoin(8);
  Restart();
  EXPECT_EQ(FileIO::DecodeText(Files::Read(profilePath())), later) << "neither rewritten nor its unknown field dropped";
}

TEST_F(PlayerSaveFileTest, NullMembersAndRowsThatLeftTheTablesDoNotEndTheLoad) {
  // Null members take their defaults, such as a music volume of 1. Null rows are dropped, and so
  // are stage and event rows without a table entry. A character without one is kept with its
  // points.
  RestartWithProfile(R"({"version": "1.0.6", "isNewGame": false, "coin": 12, "selectedCharacters": null,
      "gameOptionsData": null, "dailyMissionData": {"dailyMissions": [null], "currencyEarned": null}, "shopRecord": null,
      "researchData": null, "gameTimeData": null, "stageCompletionDict": null, "cloudSaveID": null, "language": null,
      "characterData": {"nobody": null, "retired": {"id": "retired", "characterPoint": 3, "isDead": true}},
      "stageProgressData": {"ledger_one": null, "sunken": {"stageId": "sunken"}},
      "pickedDailyEventSchedule": {"1": [null, {"groupId": "gone"}, {"groupId": "ledger_event"}]}})");
  // Walks the characters while "retired" is marked dead and has no table row, which must not end
  // the call.
  profile().CheckReviveCharcater();
  // Causes a write, so that the repaired record can be read from the file; 12 + 1 = 13 also shows
  // that the valid field survived.
  profile().AddCoin(1);

  const Ref<PlayerSaveData> saved = SavedProfile();
  EXPECT_EQ(saved->coin, 13);
  EXPECT_EQ(saved->gameOptionsData.bgmVolume, 1);
  EXPECT_EQ(saved->characterData.At("retired")->characterPoint, 3);
  EXPECT_THAT(saved->characterData.Keys(), Not(Contains("nobody")));
  EXPECT_THAT(saved->stageProgressData.Keys(), Not(Contains("sunken")));
  EXPECT_EQ(saved->pickedDailyEventSchedule->At(1).count(), 1);
  EXPECT_FALSE(saved->cloudSaveID);
}

TEST_F(PlayerSaveFileTest, AStageIdFromTheFileCannotDeleteOutsideTheSaves) {
  // Version 1.0.2 still runs the migration that deletes old stage files, which builds their paths
  // from the last played stage id.
  RestartWithProfile(R"({"version": "1.0.2", "isNewGame": false, "lastPlayingStageId": "/../victim"})");
  // The path StageSaveFile_/../victim_0.sav leads to the victim where this folder exists; without
  // it the file might survive merely because the path did not resolve.
  Files::CreateFolder(PathOf("StageSaveFile_"));
  Files::Write(PathOf("victim_0.sav"), "x");
  profile();
  ExpectError("Not a stage id");
  EXPECT_TRUE(Files::Exists(PathOf("victim_0.sav")));
}

TEST_F(PlayerSaveFileTest, AFailedWriteLeavesThePreviousFile) {
  profile().AddGem(3);
  Files::SetFaultInjector([](const std::string&) { return true; });
  // The failed write reaches the caller as an exception, and the file still holds the state with 3
  // gems.
  EXPECT_THROW(profile().AddGem(4), FileError);
  Files::SetFaultInjector(nullptr);
  EXPECT_EQ(SavedProfile()->gem, 3);
}

TEST_F(PlayerSaveFileTest, AWriteStoppedAfterAnEarlierFailedOneStillLoadsTheLastWholeState) {
  profile().AddGem(3);
  // The new digest goes down, the new profile does not: the file keeps the 3 gems under a digest of 4.
  Files::SetFaultInjector([this](const std::string& path) { return path == profilePath(); });
  EXPECT_THROW(profile().AddGem(1), FileError);
  // The next write is stopped once the state before is kept, before its own digest.
  Files::SetFaultInjector(
      [this](const std::string& path) { return path == profilePath() + SaveFileHandlerBase::kDigestSuffix; });
  EXPECT_THROW(profile().AddGem(1), FileError);
  // Killed there: nothing more is written.
  Files::SetFaultInjector([](const std::string&) { return true; });
  // Quitting may try to save, so the injector that refuses all writes has to stay until
  // afterwards.
  Quit();
  Files::SetFaultInjector(nullptr);
  TakeErrors("Cannot");
  Restart();
  EXPECT_EQ(profile().Gem(), 3);
  // The file with 3 gems is accepted as it stands, although the last digest written belongs to
  // another state: it is neither restored from the previous generation nor set aside as damaged.
  EXPECT_EQ(profile().loadNotice(), PlayerSaveManager::LoadNotice::None);
  EXPECT_TRUE(Files::Find(options.dataFolder, "*.damaged*").empty());
}

TEST_F(PlayerSaveFileTest, AFullDiskAtStartStillLoadsTheProfileAndALaterWriteCatchesUp) {
  profile().AddCoin(12);
  Restart();
  // Fails the writes that go through temporary files, while reading still works.
  Files::SetFaultInjector([](const std::string& path) { return path.find(".tmp.") != std::string::npos; });
  EXPECT_EQ(profile().Coin(), 12);
  Files::SetFaultInjector(nullptr);
  // At start a failed write is logged and play goes on; it does not throw as a failed write in
  // play does.
  ExpectError("Cannot");
  profile().AddCoin(1);
  EXPECT_EQ(SavedProfile()->coin, 13);
  // The session count raised at start could not be written then, and reaches the file with the
  // next successful write.
  EXPECT_EQ(SavedProfile()->sessionCount, 2);
}

TEST_F(PlayerSaveFileTest, GoingToTheBackgroundSavesAndForgetsTheLastVictory) {
  save().lastGameVictory = true;
  profile().SetLanguage("es");
  Runtime::Current().SetPaused(true);
  EXPECT_EQ(SavedProfile()->language, "es");
  EXPECT_FALSE(SavedProfile()->lastGameVictory);
}

}  // namespace
}  // namespace tide
