/*
 * Drives the research screen with taps, back presses, direct calls and time steps, and checks its
 * tree, detail window, material drawer and stage shortcuts. The fixture opens the panel on the
 * building page and collects the ids sent through OnResponded in reported, so a test can tell a
 * request from a mere change on screen. Levels and materials are written straight into the save
 * data; the tests then reload the panel or show the detail window again before reading the result.
 * The last test needs no screen and calls the effect calculation directly.
 */
#include "game/ui/menus/research/research_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/research_config.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/events/game_mode_manager.h"
#include "game/meta/research_manager.h"
#include "game/persistence/player_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/menus/research/research_cell_container.h"
#include "game/ui/menus/research/research_detail_window.h"
#include "game/ui/menus/stages/stage_short_cut_cell_container.h"
#include "support/screen_test.h"

namespace tide {
namespace {

using testing::ElementsAre;

/// The building page: timber leads to towers and the forge, towers to masonry, the forge to the kitchen.
class ResearchScreenTest : public ScreenTest {
 protected:
  ResearchScreenTest() : ScreenTest("ui/roster_screen") {
    SetTutorialPassed(true);
    // The page is chosen and the listener added before ShowPanel, so the first layout is already
    // the building page and a response sent while opening would be recorded too.
    panel().selectedPage = static_cast<int>(ResearchConfigPage::building);
    panel().OnResponded.Add(this, [this](UIPanel&, const UIEventArgs& args) {
      // One event type serves two requests: a level up carries researchConfig, a stage shortcut
      // leaves it null and carries stageConfig.
      const auto& choice = args.As<ResearchPanelEventArgs>();
      reported.Add(choice.researchConfig ? choice.researchConfig->id : choice.stageConfig->id);
    });
    UIPanelManager::Instance()->ShowPanel<ResearchPanel>();
    Settle();
  }

  static ResearchPanel& panel() { return *UIPanelManager::Instance()->GetPanel<ResearchPanel>(); }
  static ResearchCellContainer& tree() { return *panel().researchCellContainer; }
  static ResearchDetailWindow& detail() { return *panel().researchDetailWindow; }
  static Handle<ResearchCell> Node(const std::string& id) { return tree().GetResearchCell(id); }
  // The column is the position of the node's group in containerList, so 0 is the column of the
  // roots.
  static int ColumnOf(const std::string& id) { return tree().containerList.IndexOf(tree().groupLookup.Get(id)); }
  // Reads the line's own active flag, so the answer does not depend on whether its parents are
  // shown.
  static bool Line(const std::string& id, int k) { return Node(id)->outLinkImages[k]->object()->activeSelf(); }
  // Replaces the whole saved entry but leaves the screen as it was; call ReloadResearch afterwards
  // to see the new level.
  static void SetLevel(const std::string& id, int level) {
    ResearchManager::Instance()->nodeData()[id] = ResearchNodeData{id, level};
  }
  // Comparing keys instead of shown words keeps a check independent of the language and of edits
  // to the translations.
  static std::string KeyOf(const Handle<Text>& text) { return text.As<LocalizeText>()->key; }

  List<std::string> reported;
};

TEST_F(ResearchScreenTest, NodesStandInTheColumnOfTheFirstLayerThatReachesThemWithLinesToTheirNextResearch) {
  EXPECT_EQ(ColumnOf("research_timber"), 0);
  EXPECT_EQ(ColumnOf("research_towers"), 1);
  EXPECT_EQ(ColumnOf("research_forge"), 1);
  EXPECT_EQ(ColumnOf("research_masonry"), 2);
  EXPECT_EQ(ColumnOf("research_kitchen"), 2);
  // The index alone could be right while the cell hangs elsewhere, so its real parent object is
  // checked too.
  EXPECT_EQ(Node("research_towers")->object()->parent(), tree().containerList[1]->object());
  // Lines fill from index 0: timber leads to two nodes, so images 0 and 1 are on and the spare
  // image 2 is off.
  EXPECT_TRUE(Line("research_timber", 0) && Line("research_timber", 1) && !Line("research_timber", 2));
  EXPECT_TRUE(Line("research_towers", 0) && !Line("research_towers", 1));
  EXPECT_TRUE(Line("research_kitchen", 0) && !Line("research_kitchen", 1));
  EXPECT_FALSE(Line("research_recipes", 0));

  const OptionCellContainer& tabs = *panel().optionCellContainer;
  EXPECT_EQ(tabs.GetOptionCellInfo(2)->text, "utility") << "A tab reads its page's name";
  TapOn("Page_0");
  EXPECT_EQ(panel().selectedPage, 0);
  EXPECT_EQ(ColumnOf("research_edge"), 0);
  EXPECT_GE(tree().containerList.count(), 3) << "Columns are kept for the next page";
}

/// The tree scrolls sideways, so only its height must fit.
TEST_F(ResearchScreenTest, EveryColumnOfEveryPageStandsInsideTheTreeOnA43AndOnAWideScreen) {
  // With a height of 1080, 1440 gives 4:3 and 2520 gives 21:9.
  for (const int width : {1440, 2520}) {
    Screen::Set({width, 1080});
    Settle();
    for (int page = 0; page < EnumValues<ResearchConfigPage>().count(); ++page) {
      TapOn("Page_" + std::to_string(page));
      Settle();
      // Measured again after the tap has settled, in world space like the node boxes, so the two
      // rectangles can be compared directly.
      const Rect frame = tree().GetComponent<ScrollView>()->viewport->worldRect();
      for (const auto& [id, node] : tree().researchCellLookup) {
        // The lookup may hold nodes that are not on show, and their boxes say nothing about the
        // current page.
        if (!node->object()->activeInHierarchy()) continue;
        const Rect box = RectTransform::Of(*node->object())->worldRect();
        EXPECT_TRUE(box.y >= frame.y && box.max().y <= frame.max().y) << id << " at " << width << " wide";
      }
    }
  }
}

TEST_F(ResearchScreenTest, ANodeShowsItsLockLevelAndEffectAndASavedLevelBeyondTheTableShowsTheLastValue) {
  const Handle<ResearchCell> towers = Node("research_towers");
  EXPECT_FALSE(towers->Unlocked) << "Its parent is at level 0";
  EXPECT_FALSE(towers->EffectIcon()->enabled());

  // Level 9 lies past the end of timber's values, so the text must fall back to the last one, 40%,
  // instead of failing or staying empty.
  SetLevel("research_timber", 9);
  panel().ReloadResearch();
  const Handle<ResearchCell> timber = Node("research_timber");
  EXPECT_EQ(timber->EffectText()->text(), "Buildings have 40% more health.");
  EXPECT_TRUE(timber->Actived);
  EXPECT_TRUE(Node("research_towers")->Unlocked);
  // Unlocked but never levelled: level 0 is written as dashes, not as a number.
  EXPECT_EQ(Node("research_towers")->LevelText()->text(), "Level --");
}

TEST_F(ResearchScreenTest, InSpanishTheNumbersFilledInWriteTheirDecimalsWithACommaUntilTheLanguageChangesBack) {
  LocalizationManager::Instance()->SetLanguage("es");
  TapOn("Page_" + std::to_string(static_cast<int>(ResearchConfigPage::weapon)));
  SetLevel("research_reach", 4);
  panel().ReloadResearch();
  panel().ShowDetailWindow(GameConfigManager::Instance()->researchConfig["research_reach"]);
  Advance(0.3);
  EXPECT_EQ(Node("research_reach")->EffectText()->text(), "Las armas de los héroes llegan 1,2 m más lejos.");
  EXPECT_EQ(detail().detailText->text(), "Las armas de los héroes llegan 1,2 m más lejos.");
  EXPECT_TRUE(Shows("1,2") && Shows("1,5")) << "the effect now and at the next level";

  // No reload follows, so the language switch itself has to rewrite the text of a node already on
  // screen.
  LocalizationManager::Instance()->SetLanguage("en");
  EXPECT_EQ(Node("research_reach")->EffectText()->text(), "Heroes' weapons reach 1.2 m farther.");
}

TEST_F(ResearchScreenTest, EveryNodesDetailIsAFilledSentenceInEachLanguage) {
  for (const char* language : {"en", "es"}) {
    LocalizationManager::Instance()->SetLanguage(language);
    for (const Ref<ResearchConfig>& node : GameConfigManager::Instance()->researchConfig.GetValues()) {
      // The window takes the config directly, so nodes of all pages can be checked without
      // switching tabs.
      panel().ShowDetailWindow(node);
      const std::string text = detail().detailText->text();
      // Text equal to desc() would be the raw description, and a remaining brace would be a
      // placeholder that got no value.
      EXPECT_TRUE(text != node->desc() && !Contains(text, "{") && text.ends_with(".")) << language << ": " << text;
    }
  }
}

TEST_F(ResearchScreenTest, TheDetailWindowMarksShortMaterialsAndAsksForTheLevelUp) {
  // Level 1 on timber is what unlocks towers, the node tapped below.
  SetLevel("research_timber", 1);
  PlayerSaveManager::Instance()->powerupData()["research_plans"] = PowerupSaveData{"research_plans", 1500};
  panel().ReloadResearch();
  TapOn("research_towers");
  Advance(0.3);
  EXPECT_TRUE(detail().IsShowing());
  EXPECT_FLOAT_EQ(detail().tweenTransform->anchoredPosition().x, ResearchDetailWindow::kShownX);
  EXPECT_EQ(KeyOf(detail().confirmButtonText), "research_unlock_btn");
  EXPECT_EQ(detail().levelText->text(), "Level --");
  // The cost is 2 and 1500 are owned; the owned amount is capped in the text, so it reads 999+.
  EXPECT_THAT(detail().reqResCellContainer->valueTexts, ElementsAre("999+/2"));
  PlayerSaveManager::Instance()->powerupData()["research_plans"] = PowerupSaveData{"research_plans", 1};
  // Showing the same node again makes the window read the changed material count; no panel reload
  // is needed for that.
  panel().ShowDetailWindow(GameConfigManager::Instance()->researchConfig["research_towers"]);
  EXPECT_THAT(detail().reqResCellContainer->valueTexts, ElementsAre("<color=red>1/2</color>"));
  // The request goes out with 1 of 2 materials in hand, so a listener must not take it as proof
  // that the cost can be paid.
  TapOn("Confirm");
  EXPECT_THAT(reported, ElementsAre("research_towers"));
  PressBack();
  EXPECT_FALSE(detail().IsShowing()) << "The back key closes the window first";
  EXPECT_TRUE(panel().IsActive());
}

TEST_F(ResearchScreenTest, ConfirmingAMaxedNodeOnlyClosesTheWindow) {
  SetLevel("research_timber", 5);
  panel().ReloadResearch();
  TapOn("research_timber");
  Advance(0.3);
  EXPECT_EQ(KeyOf(detail().confirmButtonText), "close_btn");
  // At the last level there is no next cost, so the material row is empty and the button key
  // changes to close.
  EXPECT_EQ(detail().reqResCellContainer->cells().count(), 0);
  TapOn("Confirm");
  Advance(0.3);
  EXPECT_FALSE(detail().IsShowing());
  // Closing also clears the tree's selection; -1 stands for no selected cell.
  EXPECT_EQ(tree().LastSelectedCellIndex(), -1);
  EXPECT_TRUE(reported.empty());
}

TEST_F(ResearchScreenTest, TheDrawerMovesOnceForTwoQuickTapsAndStaysOpenAcrossAClose) {
  const auto pressHandle = [] { panel().resButtom->onClick.Invoke(); };
  pressHandle();
  // No frame passes between the two presses. If the second one counted, it would turn the drawer
  // back and the position below would be the closed one.
  pressHandle();
  Advance(0.3);
  EXPECT_FLOAT_EQ(panel().resTweenTransform->anchoredPosition().x, ResearchPanel::kDrawerOpenX);
  panel().HideContent();
  panel().ShowContent();
  // Read without advancing time, so the drawer must already stand open when the content returns,
  // not slide there again.
  EXPECT_FLOAT_EQ(panel().resTweenTransform->anchoredPosition().x, ResearchPanel::kDrawerOpenX);
}

TEST_F(ResearchScreenTest, AMaterialLeadsToTodaysEventsElseToTheFirstWeekdayThatHasThem) {
  const auto pick = [](const std::string& group) {
    const Ref<DailyEventStageData> entry = MakeRef<DailyEventStageData>();
    entry->groupId = group;
    return entry;
  };
  const int today = GameModeManager::Instance()->todayDayOfWeek();
  List<int> otherDays;
  // Ascending days without today: if today is 2, the list starts 0, 1, 3, so the groups below land
  // on days 0 and 1 and today stays empty, which forces the fallback to another day.
  for (int day = 0; day < 7; ++day) {
    if (day != today) otherDays.Add(day);
  }
  DailyEventSchedule week;
  for (int day = 0; day < 7; ++day) week[day] = {};
  week[otherDays[0]] = {pick("daily_treasure"), pick("daily_bounty")};
  week[otherDays[1]] = {pick("daily_survival")};
  PlayerSaveManager::Instance()->playerSave()->pickedDailyEventSchedule = week;
  StageShortCutCellContainer& cards = *panel().stageShortCutCellContainer;

  panel().HandleOnResCellButtonClicked("research_scrap");
  EXPECT_TRUE(panel().resStageShortCutContent->activeSelf());
  EXPECT_FALSE(cards.TodayEvent);
  ASSERT_EQ(cards.GetNumberOfCell(), 1) << "Only the first group of the first day that drops it";
  EXPECT_EQ(cards.GetStageConfig(0)->id, "daily_treasure_easy");
  EXPECT_FALSE(cards.IsStageUnlocked(0));
  // A card for another day answers with a message about the schedule and reports nothing, so the
  // stage cannot be entered from here.
  cards.CellButtonClicked.Invoke(0, 0);
  const Handle<MessagePopup> message = PopupManager::Instance()->FindActivePopup<MessagePopup>();
  ASSERT_TRUE(message);
  EXPECT_EQ(KeyOf(message->messageText), "treasurehunt_schedule_lock");
  EXPECT_TRUE(reported.empty());

  // Today now has groups of its own, so the other weekdays must no longer matter. Both groups get
  // a card, in schedule order, which puts survival at index 1.
  PlayerSaveManager::Instance()->playerSave()->pickedDailyEventSchedule->At(today) = {pick("daily_defense"),
                                                                                      pick("daily_survival")};
  panel().HandleOnResCellButtonClicked("research_plans");
  EXPECT_TRUE(cards.TodayEvent);
  ASSERT_EQ(cards.GetNumberOfCell(), 2);
  EXPECT_EQ(cards.GetStageConfig(1)->id, "daily_survival_normal");
  // The event is raised directly because no step has closed the message popup from before, and a
  // real tap could land on it.
  cards.CellButtonClicked.Invoke(1, 0);
  EXPECT_THAT(reported, ElementsAre("daily_survival_normal"));
  EXPECT_FALSE(panel().resStageShortCutContent->activeSelf());
}

TEST(ResearchEffectValue, TheExpressionRoundsToHundredthsWithHalvesToEven) {
  ResearchConfig node;
  // Levels count from 1, so level 3 reads index 2, here 0.125.
  node.values = {0.1f, 0.2f, 0.125f, 0.4f, 0.5f};
  EXPECT_EQ(ResearchDetailWindow::EffectValue(node, 3), 0.125f) << "Without an expression, the value itself";
  node.valueExp = "x";
  // 0.125 is exact in binary, hence a true tie: 12.5 hundredths go to the even 12, where rounding
  // half up would give 0.13. Next, 13.5 goes to 14.
  EXPECT_FLOAT_EQ(*ResearchDetailWindow::EffectValue(node, 3), 0.12f);
  node.values[2] = 0.135f;
  EXPECT_FLOAT_EQ(*ResearchDetailWindow::EffectValue(node, 3), 0.14f);
  EXPECT_FLOAT_EQ(*ResearchDetailWindow::EffectValue(node, 0), 0.1f) << "Level 0 shows the first level's value";
  // Five values have no level 6, and the result is empty. There is no clamping upwards here, so a
  // caller must check before dereferencing.
  EXPECT_FALSE(ResearchDetailWindow::EffectValue(node, 6));
}

}  // namespace
}  // namespace tide
