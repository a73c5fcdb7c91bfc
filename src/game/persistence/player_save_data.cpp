/*
 * Lists the fields by which the profile and its small parts are saved and read, and tidies a
 * profile once it has been read. The lists and the tidying belong together: a map or list of Ref
 * can come back with null entries, and OnAfterRead removes them so that other code can follow
 * those references directly.
 */
#include "game/persistence/player_save_data.h"

namespace tide {
namespace {

template <class T>
void DropEmptyEntries(List<Ref<T>>& list) {
  list.RemoveAll([](const Ref<T>& entry) { return !entry; });
}

// Removes the key along with its null Ref, so a lookup finds the entry missing rather than present
// and empty.
template <class T>
void DropEmptyEntries(Map<std::string, Ref<T>>& map) {
  for (const std::string& key : map.Keys()) {
    if (!map.At(key)) map.Remove(key);
  }
}

}  // namespace

REFLECT(GameOptionsData) {
  FIELD(sfxVolume);
  FIELD(bgmVolume);
  FIELD(qualityLevel);
  FIELD(disableDialogTextScrolling);
}

REFLECT(PowerupSaveData) {
  FIELD(id);
  FIELD(quantity);
}

// A member added to PlayerSaveData needs a line here as well as its declaration in the header.
REFLECT(PlayerSaveData) {
  FIELD(version);
  FIELD(isNewGame);
  FIELD(attributionNewGame);
  FIELD(isLinkedToCloud);
  FIELD(cloudSaveID);
  FIELD(cloudSaveTime);
  FIELD(coin);
  FIELD(gem);
  FIELD(stamina);
  FIELD(staminaLastRecoverTime);
  FIELD(storyToken);
  FIELD(idleToken);
  FIELD(eventToken);
  FIELD(characterExp);
  FIELD(limitBreakToken);
  FIELD(unlockedRecipeList);
  FIELD(characterData);
  FIELD(selectedCharacters);
  FIELD(powerupData);
  FIELD(stageProgressData);
  FIELD(stageCompletionDict);
  FIELD(randomStageSeed);
  FIELD(randomStageMapSeeds);
  FIELD(language);
  FIELD(gameTimeData);
  FIELD(recruitIslandUnlocked);
  FIELD(tutorialPassed);
  FIELD(currentTutorialSaveIndex);
  FIELD(currentTutorialCheckpointId);
  FIELD(lastPlayingStageId);
  FIELD(lastPlayingStageIdsByCategory);
  FIELD(shopRecord);
  FIELD(gameOptionsData);
  FIELD(pickedDailyEventSchedule);
  FIELD(timedEventRefreshTime);
  FIELD(newStageFlags);
  FIELD(newCharacterFlags);
  // This field and the next two stay listed so that an old profile's values are still read and can
  // be migrated.
  FIELD(dailyRewardIdx);
  FIELD(dailyRewardLevel);
  FIELD(dailyRewardRefreshTime);
  FIELD(dailyRewardData);
  FIELD(dailyAdRewardClaimed);
  FIELD(dailyAdId);
  FIELD(defaultGameQualityPicked);
  FIELD(desiredFPSAchievableMeasured);
  FIELD(triggerData);
  FIELD(firstLogin);
  FIELD(rated);
  FIELD(lastRatingPopupTime);
  FIELD(lastGameVictory);
  FIELD(lastVictoryStage);
  FIELD(gameEventData);
  FIELD(featuredUnlocked);
  FIELD(openingPlayed);
  FIELD(lastStagePlayedRecord);
  FIELD(confirmedLocalWIP);
  FIELD(researchData);
  FIELD(dailyRefreshTime);
  FIELD(dailyMissionData);
  FIELD(dailyMissionMilestoneRewardData);
  FIELD(dailyMissionMilestoneRewardRefreshTime);
  FIELD(weeklyMissionRefreshTime);
  FIELD(dailyEventWeeklyRefreshTime);
  FIELD(sessionCount);
  FIELD(rewardPassData);
}

// Only containers of Ref need this. Maps such as powerupData, gameEventData and rewardPassData
// hold plain values, which cannot be null.
void PlayerSaveData::OnAfterRead() {
  DropEmptyEntries(characterData);
  DropEmptyEntries(stageProgressData);
  DropEmptyEntries(stageCompletionDict);
  // Must follow the line above, since it dereferences every result left in the map and a null one
  // would crash here.
  for (auto& [stageId, result] : stageCompletionDict) DropEmptyEntries(result->achievementData);
  DropEmptyEntries(dailyMissionData.dailyMissions);
  DropEmptyEntries(dailyMissionMilestoneRewardData.dailyMissionMilestoneReward);
}

}  // namespace tide
