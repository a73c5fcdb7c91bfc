#include "app/screen_survey.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/building_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_progress_data.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/tutorial/tutorial_config.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/survival/building/building_mode_manager.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/survival/facilities/survival_repairable.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/popups/ui_popup.h"
#include "game/ui/stage/building/building_cell.h"
#include "game/ui/stage/building/building_mode_panel.h"
#include "game/ui/stage/building/building_views.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/ui/stage/inventory/main_camp_popup.h"
#include "game/ui/stage/results/idle_result_popup.h"
#include "game/units/control/character_control_manager.h"
#include "game/units/control/selection_manager.h"
#include "game/world/registry/entity_manager.h"
#include "play/scripted_player.h"
#include "support/game_test.h"
#include "support/stage_run.h"
#include "support/touch.h"

namespace tide {
namespace {

using GameState = StageData::GameState;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// A story stage, the squad that a player has by then, how long the stage may take in real seconds, and what the
/// stage's objectives ask of the player.
struct StoryStage {
  std::string id;
  List<std::string> squad;
  double seconds = 3000;
  ScriptedPlayer::Style style;
  ScriptedPlayer::Hands hands = ScriptedPlayer::Hands::Touches;
};

ScriptedPlayer::Style Journey(const std::string& to) {
  ScriptedPlayer::Style style;
  style.journeyTo = to;
  return style;
}

ScriptedPlayer::Style Raise(List<std::string> buildings) {
  ScriptedPlayer::Style style;
  style.build = std::move(buildings);
  return style;
}

/// The wrecks that the story wants mended.
ScriptedPlayer::Style Mend(List<std::string> wrecks) {
  ScriptedPlayer::Style style;
  style.repair = std::move(wrecks);
  return style;
}

ScriptedPlayer::Style Enlarge(int baseLevel, List<std::string> hunt) {
  ScriptedPlayer::Style style;
  style.baseLevel = baseLevel;
  style.hunt = std::move(hunt);
  return style;
}

std::ostream& operator<<(std::ostream& out, const StoryStage& stage) { return out << stage.id; }

/// Enters a stage as `--stage` does after start-up, past the tutorial, with the squad given or else the one a new
/// profile offers.
class StoryPlay : public GameTest, public StageDriver {
 protected:
  StoryPlay() : StageDriver(static_cast<TestRun&>(*this)) { NoteAdLayerReadiness(*this); }

  /// A stage with steps of the tutorial keeps them with `tutorial`, from its first step.
  void Enter(const std::string& stageId, List<std::string> squad = {}, bool tutorial = false) {
    // The tutorial as the start-up makes it, with its layer over the screen.
    if (tutorial && !TutorialManager::Exists()) Instantiate(Assets::LoadTemplate("application/tutorial"));
    const Handle<TutorialManager> steps = TutorialManager::Instance();
    if (tutorial && !steps->GetStageCheckPointId(stageId).empty()) {
      if (!steps->TutorialInitialized()) steps->StartTutorial();
      steps->ResetTutorial(true, stageId, false);
    } else {
      steps->DebugEndTutorial();
    }
    if (squad.empty()) {
      for (const Ref<CharacterConfig>& character : GameConfigManager::Instance()->defaultAvailableCharacters())
        squad.Add(character->id);
    }
    const Ref<EnterStageArgs> args = MakeRef<EnterStageArgs>();
    args->stageId = stageId;
    args->selectedCharacters = squad;
    if (tutorial) {
      // By the game's own loading, which the tutorial's steps wait for.
      if (!PlayerSaveManager::Instance()->EnterStage(args, false, true)) throw Error("Could not enter " + stageId);
      if (!AdvanceUntil(
              [] {
                return Scenes::active()->name() != "InitScene" && StageSaveManager::Exists() &&
                       StageSaveManager::Instance()->saveRestoreState() == StageSaveManager::SaveRestoreState::Ended;
              },
              60))
        throw Error("The stage did not load: " + stageId);
    } else {
      EnterStage(args);
    }
    if (!AdvanceUntil([] { return !CharacterControlManager::Instance()->aliveSurvivalCharacters.empty(); }))
      throw Error("The squad did not land on " + stageId);
  }

  static std::string Report(const ScriptedPlayer& player) {
    const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
    return fmt::format("day {} at {:.0f}, food {:.0f}\n{}", clock->Day(), clock->DayTime(),
                       StageDataManager::Instance()->Food(), Join(player.diary(), "\n"));
  }
};

class LongStoryPlayTest : public StoryPlay, public testing::WithParamInterface<StoryStage> {};

TEST_P(LongStoryPlayTest, TheScriptedPlayerWins) {
  Enter(GetParam().id, GetParam().squad);
  ScriptedPlayer player(*this, GetParam().style);
  EXPECT_EQ(player.Play(GetParam().seconds), GameState::Victory) << Report(player);
  EXPECT_THAT(errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Season, LongStoryPlayTest,
    testing::Values(StoryStage{"Stage001", {"woodcutter"}},
                    StoryStage{"Stage002", {"woodcutter", "cook"}, 3000, Raise({"palisade"})}, StoryStage{"Stage003"},
                    StoryStage{"Stage004", {}, 3000, Mend({"ruined_tower"})}, StoryStage{"Stage005"},
                    StoryStage{"Stage006", {}, 3000, Mend({"ruined_tower"})},
                    StoryStage{"Stage007", {}, 3000, Journey("Harbour")},
                    StoryStage{"Stage008", {}, 3000, Enlarge(2, {"ember_golem"})},
                    StoryStage{"Stage009", {"woodcutter", "fisher", "cook"}, 3000, Mend({"wrecked_boat"})},
                    StoryStage{"Stage010", {}, 3000, Mend({"ruined_tower"})}),
    [](const auto& info) { return info.param.id; });

/// Gull Cove with every act of the player a touch on the screen, from the first order to the reward collected.
class LongTouchPlayTest : public StoryPlay {
 protected:
  /// Waits for what `find` looks for on the screen, and taps it.
  void TapWhenShown(const std::string& what, const std::function<std::optional<Vec2>()>& find, double seconds = 30) {
    std::optional<Vec2> at;
    if (!AdvanceUntil([&] { return (at = find()).has_value(); }, seconds)) throw Error(what + " did not show");
    Tap(*this, *at);
  }
};

TEST_F(LongTouchPlayTest, GullCoveIsWonAndItsRewardCollectedByTouchesAlone) {
  Enter("Stage003");
  const PlayerSaveData& save = *PlayerSaveManager::Instance()->playerSave();
  const int coins = save.coin, gems = save.gem;
  ScriptedPlayer player(*this, ScriptedPlayer::Hands::Touches);
  ASSERT_EQ(player.Play(3000), GameState::Victory) << Report(player);
  // Its towers went up by the build button, the card and the tick too.
  EXPECT_EQ(player.diary().CountIf([](const std::string& line) { return line.ends_with(": builds a bolt_tower"); }), 2)
      << Report(player);
  TapWhenShown("the rating", [] { return ScreenSurvey().FindText("1-4 stars"); });
  TapWhenShown("the thanks", [] { return ScreenSurvey().FindObject("MessagePopup(Clone)/Frame/CloseButton"); });
  TapWhenShown("Collect", [] { return ScreenSurvey().FindObject("Collect"); });
  TapWhenShown("No, thanks", [] { return ScreenSurvey().FindText("No, thanks"); });
  ASSERT_TRUE(AdvanceUntil([] { return Scenes::active()->name() == "recruitIslandScene"; }, 60)) << "back in the hub";
  EXPECT_TRUE(AdvanceUntil([] { return ScreenSurvey().FindText("Set sail").has_value(); })) << "its main view";
  const PlayerSaveData& after = *PlayerSaveManager::Instance()->playerSave();
  // At least the first clear's 50 gems and 500 coins and the stage's own 250 coins; a challenge met adds its own.
  EXPECT_GE(after.gem - gems, 50);
  EXPECT_GE(after.coin - coins, 750);
  EXPECT_THAT(errors(), testing::IsEmpty());
}

/// A newcomer's first season, by touches alone: the squad that a new profile has, nothing known but what the screen
/// shows and the stage says, and at most three tries at each stage, a lost one played again from the defeat screen.
class LongNewcomerPlayTest : public LongTouchPlayTest, public testing::WithParamInterface<StoryStage> {};

TEST_P(LongNewcomerPlayTest, WinsWithinThreeTries) {
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  profile->playerSave()->recruitIslandUnlocked = GetParam().id == "Stage003";
  const Ref<StageProgressData> progress = MakeRef<StageProgressData>(GetParam().id);
  progress->revealed = progress->unlocked = true;
  profile->stageProgressData()[GetParam().id] = progress;
  List<std::string> squad = GetParam().squad;
  if (squad.empty()) {
    for (const Ref<CharacterConfig>& hero : GameConfigManager::Instance()->defaultAvailableCharacters())
      squad.Add(hero->id);
  }
  profile->SetSelectedCharacters(squad);
  // The first two stages are played through their tutorial, as it leads a newcomer.
  Enter(GetParam().id, squad, true);
  ScriptedPlayer::Style style = GetParam().style;
  style.newcomer = true;
  constexpr int kTries = 3;
  for (int tries = 1;; ++tries) {
    ScriptedPlayer player(*this, style, GetParam().hands);
    const GameState end = player.Play(GetParam().seconds);
    if (end == GameState::Victory) {
      const auto heeded = [&](const char* words) {
        return player.diary().Any([&](const std::string& line) { return line.find(words) != std::string::npos; });
      };
      if (TutorialManager::Instance()->GetStageCheckPointId(GetParam().id).size()) {
        // Up to the stage's last lesson.
        const char* last = GetParam().id == "Stage001" ? "reads the hint: Tap the crab" : "reads the hint: By day";
        EXPECT_TRUE(heeded(last)) << "the tutorial was followed to its end\n" << Report(player);
        EXPECT_FALSE(player.misses().Keys().Any([](const std::string& what) { return what.starts_with("tutorial"); }))
            << "every control that it lifted was tapped\n"
            << Report(player);
      }
      if (GetParam().id == "Stage003" && heeded("sees a red")) {
        EXPECT_TRUE(heeded("out of the red ring") || heeded("across the red lane"))
            << "the boss was beaten without a look at its warnings\n"
            << Report(player);
      }
      break;
    }
    ASSERT_EQ(end, GameState::GameOver) << "the stage went on\n" << Report(player);
    ASSERT_LT(tries, kTries) << "lost " << tries << " tries\n" << Report(player);
    TapWhenShown("Try again", [] { return ScreenSurvey().FindText("Try again"); });
    ASSERT_TRUE(AdvanceUntil(
        [] {
          return StageDataManager::Exists() && StageDataManager::Instance()->GetStageData() &&
                 StageDataManager::Instance()->gameState() == GameState::Normal && CharacterControlManager::Exists() &&
                 !CharacterControlManager::Instance()->aliveSurvivalCharacters.empty();
        },
        60))
        << "another try";
  }
  EXPECT_THAT(errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(FirstSeason, LongNewcomerPlayTest,
                         testing::Values(StoryStage{"Stage001", {"woodcutter"}},
                                         StoryStage{"Stage002", {"woodcutter", "cook"}}, StoryStage{"Stage003"}),
                         [](const auto& info) { return info.param.id; });

/// The stages that want a wreck mended or the camp enlarged, played by touches alone.
class LongTouchStoryPlayTest : public LongStoryPlayTest {};

TEST_P(LongTouchStoryPlayTest, TheScriptedPlayerWins) {
  Enter(GetParam().id, GetParam().squad);
  ScriptedPlayer player(*this, GetParam().style, ScriptedPlayer::Hands::Touches);
  EXPECT_EQ(player.Play(GetParam().seconds), GameState::Victory) << Report(player);
  EXPECT_THAT(errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Season, LongTouchStoryPlayTest,
    testing::Values(StoryStage{"Stage004", {}, 3000, Mend({"ruined_tower"})},
                    StoryStage{"Stage006", {}, 3000, Mend({"ruined_tower"})},
                    StoryStage{"Stage008", {}, 3000, Enlarge(2, {"ember_golem"})},
                    StoryStage{"Stage009", {"woodcutter", "fisher", "cook"}, 3000, Mend({"wrecked_boat"})}),
    [](const auto& info) { return info.param.id; });

/// The acts of the touch player that go through a screen: it reaches them by touches alone, as a player would.
class TouchActsTest : public StoryPlay {
 protected:
  /// Enters the stage and from then on notes the clicks on the buttons of its screens.
  void Enter(const std::string& stageId) {
    StoryPlay::Enter(stageId);
    // Only a touch on a button, or the confirmation of the selected control, raises its click.
    PopupManager::Instance()->onShowPopup.Add(this, [this](PopupManager&, const PopupEventArgs& args) {
      if (!args.popup) return;
      for (const Handle<Button>& button : args.popup->GetComponentsInChildren<Button>(true)) {
        button->onClick.RemoveAll(this);
        button->onClick.Add(
            this, [this, name = args.popup->object()->name() + ": " + button->object()->name()] { clicks.Add(name); });
      }
    });
  }

  /// Adds what a recipe or a building costs to the camp.
  template <class Costs>
  static void Stock(const Costs& costs) {
    for (const auto& [item, amount] : costs) SurvivalMainCamp::Instance()->AddItem(item, amount);
  }

  /// The screen's name and the button's, for each click on a button of a screen.
  List<std::string> clicks;
};

TEST_F(TouchActsTest, AWreckIsRepairedAndTheCampEnlargedByTapsOnTheirScreens) {
  Enter("Stage004");
  ScriptedPlayer::Style style;
  style.repair = {"ruined_tower"};
  style.baseLevel = 2;
  style.towers = 0;
  const Handle<Entity> wreck = EntitiesOfRow("ruined_tower").ElementAtSafe(0);
  const Handle<Entity> banner = EntityManager::Instance()->TransformationFacility();
  ASSERT_TRUE(wreck && banner);
  const Handle<SurvivalProductionFacility> works = banner->GetComponentInChildren<SurvivalProductionFacility>();
  ASSERT_TRUE(works->GetUpgrade());
  Stock(wreck->GetComponent<SurvivalRepairable>()->availableRecipe()[0]->ingredients);
  Stock(works->GetUpgrade()->ingredients);
  ScriptedPlayer player(*this, style, ScriptedPlayer::Hands::Touches);
  const auto done = [] {
    return EntitiesOfRow("ruined_tower").empty() && StageDataManager::Instance()->BaseLevel() == 2;
  };
  for (double played = 0; played < 300 && !done(); played += 5) ASSERT_EQ(player.Play(5), GameState::Normal);
  EXPECT_TRUE(done()) << Report(player);
  EXPECT_THAT(clicks, Contains("RepairPopup: Produce"));
  EXPECT_THAT(clicks, Contains("MainCampCarPopup: UpgradeButton"));
  EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(TouchActsTest, AButtonUnderSomethingElseIsMissedAndNeverPressedAnotherWay) {
  Enter("Stage004");
  ScriptedPlayer::Style style;
  style.baseLevel = 2;
  style.towers = 0;
  const Handle<Entity> banner = EntityManager::Instance()->TransformationFacility();
  ASSERT_TRUE(banner);
  const Handle<SurvivalProductionFacility> works = banner->GetComponentInChildren<SurvivalProductionFacility>();
  ASSERT_TRUE(works->GetUpgrade());
  Stock(works->GetUpgrade()->ingredients);
  // Each time the camp's screen opens, a plate lies over its upgrade button.
  PopupManager::Instance()->onShowPopup.Add(this, [this](PopupManager&, const PopupEventArgs& args) {
    const Handle<MainCampCarPopup> screen = args.popup.As<MainCampCarPopup>();
    const Handle<Button> upgrade = screen ? screen->buttons.ElementAtSafe(1) : nullptr;
    if (!upgrade) return;
    const RectTransform& under = *RectTransform::Of(*upgrade->object());
    RectTransform& over = *Spawn<Image>(upgrade->object()->parent())->AddOrGetComponent<RectTransform>();
    over.SetAnchors(under.anchorMin(), under.anchorMax());
    over.SetPivot(under.pivot());
    over.SetSizeDelta(under.sizeDelta());
    over.SetAnchoredPosition(under.anchoredPosition());
  });
  ScriptedPlayer player(*this, style, ScriptedPlayer::Hands::Touches);
  ASSERT_EQ(player.Play(120), GameState::Normal) << Report(player);
  EXPECT_THAT(clicks, Contains("MainCampCarPopup: CloseButton")) << "its screen was opened";
  EXPECT_THAT(player.misses().Keys(), Contains("upgrade button"));
  EXPECT_THAT(clicks, Not(Contains("MainCampCarPopup: UpgradeButton")));
  EXPECT_TRUE(works->productionQueue().empty());
  EXPECT_EQ(StageDataManager::Instance()->BaseLevel(), 1);
  EXPECT_THAT(errors(), IsEmpty());
}

/// Building mode at a size of the screen: the list shows the first few cards of a tab, and the player drags it for the
/// others.
class TouchBuildingListTest : public TouchActsTest, public testing::WithParamInterface<Vec2Int> {};

TEST_P(TouchBuildingListTest, ACardBelowTheListsViewIsDraggedIntoViewAndChosen) {
  Screen::Set(GetParam());
  Enter("Stage003");
  StageDataManager::Instance()->SetBaseLevel(3);
  // The last card of the combat tab, far below the first few.
  const Ref<BuildingConfig> row = GameConfigManager::Instance()->buildingConfig.GetDict().Values().Find(
      [](const Ref<BuildingConfig>& each) { return each->metadataId == "beam_tower"; });
  ASSERT_TRUE(row);
  Stock(row->cost);
  ScriptedPlayer::Style style;
  style.towers = 0;
  ScriptedPlayer player(*this, style, ScriptedPlayer::Hands::Touches);
  // Until the landing's dialogue is read and the squad has looked about.
  ASSERT_EQ(player.Play(20), GameState::Normal);
  BuildingModeManager& mode = *BuildingModeManager::Instance();
  {
    // It starts out of the list's view.
    mode.EnterBuildMode(BuildingModeManager::BuildingMode::Construction);
    BuildingSelectView& list = *UIPanelManager::Instance()->GetPanel<BuildingModePanel>()->buildingSelectView;
    list.ChangenIventoryFilter(static_cast<int>(row->filter_type));
    RunFrames(2);
    BuildingCellContainer& cards = *list.buildingCellContainer;
    int index = 0;
    while (index < cards.GetNumberOfCell() && cards.GetBuildingConfig(index) != row) ++index;
    const Handle<SceneObject> card = cards.cells().ElementAtSafe(index);
    const Handle<ScrollView> scroll = card->GetComponentInParent<ScrollView>();
    ASSERT_TRUE(card && scroll && scroll->viewport);
    EXPECT_FALSE(scroll->viewport->worldRect().Contains(MiddleOf(card)));
    mode.ExitBuildMode();
    RunFrames(2);
  }
  const int sites = mode.constructionCount();
  ASSERT_TRUE(player.Build(row, EntityManager::Instance()->Base()->object()->position() + Vec3(6, 0, -4)))
      << Join(player.misses().Keys(), ", ");
  EXPECT_EQ(mode.constructionCount(), sites + 1);
  EXPECT_FALSE(mode.isOn());
  EXPECT_THAT(player.misses().Keys(), IsEmpty());
  EXPECT_THAT(errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TouchBuildingListTest, testing::Values(Vec2Int(1280, 720), Vec2Int(1440, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

/// The stages where nothing overcomes an idle squad are left out.
class LongIdlePlayTest : public LongStoryPlayTest {};

TEST_P(LongIdlePlayTest, ASquadLeftToItselfLoses) {
  Enter(GetParam().id, GetParam().squad);
  const auto ended = [] { return StageDataManager::Instance()->gameState() != GameState::Normal; };
  ASSERT_TRUE(AdvanceUntil(ended, GetParam().seconds));
  EXPECT_EQ(StageDataManager::Instance()->gameState(), GameState::GameOver);
  EXPECT_THAT(errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Season, LongIdlePlayTest, testing::Values(StoryStage{"Stage003"}),
                         [](const auto& info) { return info.param.id; });

ScriptedPlayer::Style Gather(List<std::string> items) {
  ScriptedPlayer::Style style;
  style.gather = std::move(items);
  return style;
}

ScriptedPlayer::Style GoTo(const std::string& place) {
  ScriptedPlayer::Style style;
  style.goTo = place;
  return style;
}

/// The ring reef, the first difficulty of each kind of daily event, and the timed event: each is won.
class LongModePlayTest : public LongStoryPlayTest {};

TEST_P(LongModePlayTest, TheScriptedPlayerWins) {
  Enter(GetParam().id, GetParam().squad);
  ScriptedPlayer player(*this, GetParam().style);
  EXPECT_EQ(player.Play(GetParam().seconds), GameState::Victory) << Report(player);
  EXPECT_THAT(errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, LongModePlayTest,
                         testing::Values(StoryStage{"EndlessMap001"}, StoryStage{"daily_survival_easy"},
                                         StoryStage{"daily_defense_easy"}, StoryStage{"daily_bounty_easy"},
                                         StoryStage{"daily_treasure_easy", {}, 3000, Gather({"iron"})},
                                         StoryStage{"daily_escape_easy", {}, 3000, GoTo("Far")},
                                         StoryStage{"frost_tide_easy"}),
                         [](const auto& info) { return info.param.id; });

/// The lagoon never ends by itself: after a while there, its record pays for what the squad brought home.
class LongLagoonPlayTest : public StoryPlay {};

TEST_F(LongLagoonPlayTest, TheRecordPaysForWhatTheSquadGathered) {
  Enter("IdleMap");
  ScriptedPlayer player(*this);
  ASSERT_EQ(player.Play(300), GameState::Normal) << Report(player);
  InGameMenuControl::Instance()->ShowIdleResultPopup();
  RunFrames(2);
  const Handle<IdleResultPopup> record = PopupManager::Instance()->CurrentPopup().As<IdleResultPopup>();
  ASSERT_TRUE(record);
  EXPECT_GT(record->GetCoinValue(), 0) << Report(player);
  EXPECT_THAT(errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tide
