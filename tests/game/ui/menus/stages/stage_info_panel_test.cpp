/*
 * Checks what opening and closing a stage's information does to the player's squad, its limits and
 * the view. The fixture saves a squad of four and records the stage ids that the panel reports
 * through OnResponded. The tests then drive the panel through ShowStoryStageInfo,
 * ShowEventStageInfo and HideContent, and read the outcome from the save manager, the slot
 * container and the view, which have to agree. The panel and the profile keep their state between
 * the steps of a test, so the order of the calls is part of what is checked.
 */
#include "game/ui/menus/stages/stage_info_panel.h"

#include "engine/ui/graphics/effects.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_progress_data.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/menus/characters/selected_character_cell_container.h"
#include "game/ui/menus/characters/selected_character_panel.h"
#include "game/ui/menus/stages/stage_info_view.h"
#include "game/ui/menus/stages/stage_select_event_args.h"
#include "game/ui/menus/stages/stage_select_panel.h"
#include "support/screen_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

// Four members, so that a stage with two slots has something to cut. The order counts: ElementsAre
// compares by position, and a cut keeps the front of the list.
const List<std::string> kSquad{"forager", "woodcutter", "fisher", "cook"};

class StageInfoTest : public ScreenTest {
 protected:
  StageInfoTest() : ScreenTest("ui/roster_screen") {
    SetTutorialPassed(true);
    // Saved before a stage is shown, so that this is the player's own squad, the one that closing
    // must bring back.
    profile().SetSelectedCharacters(kSquad);
    info().OnResponded.Add(this, [this](UIPanel&, const UIEventArgs& args) {
      starts.Add(args.As<StageSelectEventArgs>().stageData->stageId);
    });
  }

  static PlayerSaveManager& profile() { return *PlayerSaveManager::Instance(); }
  static StageInfoPanel& info() { return *UIPanelManager::Instance()->GetPanel<StageInfoPanel>(); }
  static StageInfoView& view() { return *info().stageInfoView; }
  static SelectedCharacterCellContainer& slots() {
    return *UIPanelManager::Instance()->GetPanel<SelectedCharacterPanel>()->characterCellContainer;
  }
  static Ref<StageProgressData> Stage(const std::string& id) { return profile().GetStageProgressData(id); }
  // Gives the localization key rather than the drawn words, so the expectations do not depend on
  // the language. The text has to be a LocalizeText.
  static std::string KeyOf(const Handle<Text>& text) { return text.As<LocalizeText>()->key; }

  List<std::string> starts;
};

TEST_F(StageInfoTest, AStageWithTwoSlotsCutsTheSquadAndClosingPutsItBack) {
  info().ShowStoryStageInfo(Stage("roster_pair"), false);
  // Read with no frame in between: the cut is made within the call itself, and of the four the
  // first two stay.
  EXPECT_THAT(profile().SelectedCharacters(), ElementsAre("forager", "woodcutter")) << "Read before the limits";
  EXPECT_EQ(profile().MaxSelectedCharacters, 2);
  EXPECT_EQ(slots().SlotLimit(), 2);
  Settle();
  TapOn("Start");
  EXPECT_THAT(starts, ElementsAre("roster_pair"));

  info().HideContent();
  // Closing undoes the squad, the size limit, the locked count and the slots together. One left
  // behind would carry this stage's rules into the next screen.
  EXPECT_THAT(profile().SelectedCharacters(), ElementsAre("forager", "woodcutter", "fisher", "cook"));
  EXPECT_EQ(profile().MaxSelectedCharacters, PlayerSaveManager::kDefaultTeamSize);
  EXPECT_EQ(profile().NumOfLockedCharacters, 0);
  EXPECT_EQ(slots().SlotLimit(), 4);
}

TEST_F(StageInfoTest, PresetsReplaceTheSquadAndAnotherStageStartsFromTheSavedOne) {
  info().ShowStoryStageInfo(Stage("roster_preset"), false);
  EXPECT_THAT(profile().SelectedCharacters(), ElementsAre("cook"));
  // The preset's one character is also a locked one, so the squad and the locked count change
  // together.
  EXPECT_EQ(profile().NumOfLockedCharacters, 1);
  EXPECT_EQ(KeyOf(view().startButtonText), "UNLOCK") << "Not unlocked yet";
  EXPECT_EQ(view().enText->text(), "4");

  // Showing another stage while one is held does not take the fitted squad for the player's own.
  info().ShowStoryStageInfo(Stage("roster_pair"), false);
  // Were the squad on show taken as the player's own at each opening, the preset's lone cook would
  // be cut here instead of the saved four.
  EXPECT_THAT(profile().SelectedCharacters(), ElementsAre("forager", "woodcutter"));
  info().ShowStoryStageInfo(Stage("roster_open"), false);
  // The way from two slots to an open stage gives all four back without a HideContent in between.
  EXPECT_THAT(profile().SelectedCharacters(), ElementsAre("forager", "woodcutter", "fisher", "cook"));
  info().HideContent();
  EXPECT_FALSE(profile().TemporarySelectList());
  EXPECT_THAT(profile().SelectedCharacters(), ElementsAre("forager", "woodcutter", "fisher", "cook"));
}

TEST_F(StageInfoTest, ChangesToTheSavedSquadWhileAStageWithoutRulesShowsAreKept) {
  info().ShowStoryStageInfo(Stage("roster_open"), false);
  // A copy of the squad taken at opening and put back at closing would lose the miner here.
  // Without rules there is nothing to undo, so the new choice has to survive.
  profile().SetSelectedCharacters({"forager", "miner"});
  info().HideContent();
  EXPECT_THAT(profile().SelectedCharacters(), ElementsAre("forager", "miner"));
}

TEST_F(StageInfoTest, AStoryStageThatIsNotNormalComesToTheFrontWithoutRefreshingTheView) {
  info().ShowStoryStageInfo(Stage("roster_pair"), false);
  Settle();
  const StageSelectPanel& map = *UIPanelManager::Instance()->GetPanel<StageSelectPanel>();
  UIPanelManager::Instance()->ShowPanel<StageSelectPanel>();
  // Makes sure that the map really is in front first; otherwise the check after the call would
  // pass without the panel having moved.
  ASSERT_LT(info().object()->siblingIndex(), map.object()->siblingIndex());
  info().ShowStoryStageInfo(Stage("daily_survival_easy"), true);
  EXPECT_GT(info().object()->siblingIndex(), map.object()->siblingIndex()) << "Drawn above the stage map";
  // The target moves on although the view does not, so the two may differ after this call.
  EXPECT_EQ(info().targetStageData(), Stage("daily_survival_easy"));
  EXPECT_EQ(KeyOf(view().titleText), "roster_pair_title") << "The view still shows the stage before";
  EXPECT_THAT(profile().SelectedCharacters(), ElementsAre("forager", "woodcutter", "fisher", "cook"))
      << "The pair's cut is put back first";
}

TEST_F(StageInfoTest, EveryDifficultyHasAnOptionAndALockedOneOffersItsUnlock) {
  const Ref<StageProgressData> easy = Stage("daily_survival_easy");
  const Ref<StageProgressData> normal = Stage("daily_survival_normal");
  const Ref<StageProgressData> hard = Stage("daily_survival_hard");
  // Gives the three variants three states: easy is cleared, normal is open and hard is locked.
  easy->unlocked = normal->unlocked = true;
  easy->cleared = true;
  hard->unlocked = false;
  info().ShowEventStageInfo({easy, normal, hard}, 0, true, false);
  OptionCellContainer& options = *view().difficultyCellContainer;
  ASSERT_EQ(options.numberOfCell, 3);
  // Inactive does not mean that it cannot be chosen: selecting option 2 below still makes the
  // locked stage the target, with a button that offers its unlock.
  EXPECT_FALSE(options.GetOptionCellInfo(2)->isActive);
  EXPECT_TRUE(view().doubleRewardsGO->activeSelf());
  const Handle<IconCell> firstReward = view().firstTimeRewardCellContainer->GetCell<IconCell>(0);
  EXPECT_EQ(firstReward->iconImage->GetComponent<UIEffect>()->effectFactor, 1)
      << "A cleared stage's first rewards are greyed";
  // The ordinary rewards of the same cleared stage keep their colour, as they can be earned again.
  EXPECT_EQ(view().rewardCellContainer->GetCell<IconCell>(0)->iconImage->GetComponent<UIEffect>()->effectFactor, 0);

  options.Select(2);
  EXPECT_EQ(info().targetStageData(), hard);
  EXPECT_EQ(KeyOf(view().startButtonText), "UNLOCK");
  info().ChangeDifficulty(7);
  EXPECT_EQ(info().targetStageData(), hard) << "No variant of that difficulty";
  // The two ways in treat a bad index differently: ChangeDifficulty(7) leaves the target alone,
  // while opening with 9 on a list of three lands on index 2.
  info().ShowEventStageInfo({easy, normal, hard}, 9, false, false);
  EXPECT_EQ(info().targetStageData(), hard) << "An index beyond the list is clamped";
}

TEST_F(StageInfoTest, ShowingTheViewAgainPlaysNoSecondOpening) {
  view().Show();
  Advance(0.2);
  view().Show();
  // Read right after the second call, before a frame runs: an opening begun again would show as a
  // scale other than one.
  EXPECT_EQ(view().object()->localScale(), Vec3::one);
  view().Hide();
  Advance(0.2);
  EXPECT_FALSE(view().object()->activeSelf());
}

}  // namespace
}  // namespace tide
