/*
 * Exercises the reusable interface parts one by one: lists, buttons, toggles, bubbles, switches,
 * tweens, labels and views. Most tests find a ready-made widget by its name in the "ui/widgets"
 * scene, and others build what they need on the spot. Listeners write short texts into the
 * fixture's notes, so one comparison covers which events came, how often and in what order. Taking
 * the notes empties them, which divides a test into separate steps.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/ui/framework/attributes/attribute_cell.h"
#include "game/ui/framework/attributes/attribute_view.h"
#include "game/ui/framework/bubbles/ui_bubble.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/controls/delay_activate_button.h"
#include "game/ui/framework/controls/enhance_button.h"
#include "game/ui/framework/controls/toggle_groups.h"
#include "game/ui/framework/layout/ui_canvas_scale_control.h"
#include "game/ui/framework/layout/ui_component_extensions.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/switches/object_switches.h"
#include "game/ui/framework/text/inline_emoji_text.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/framework/views/ui_circle_menu.h"
#include "game/ui/framework/views/ui_view_manager.h"
#include "support/authoring.h"
#include "support/screen_test.h"
#include "support/touch.h"

namespace tide {
namespace {

using testing::ElementsAre;

class WidgetTest : public ScreenTest {
 protected:
  WidgetTest() : ScreenTest("ui/widgets") {}

  // Looks a widget up by name or by a path such as "Locked/Badge" below the panel manager's
  // object. Neither the object nor the component is checked, so both must exist in the scene. The
  // reference belongs to the loaded scene: fetch it again after LoadScene.
  template <class T>
  static T& The(const std::string& name) {
    return *UIPanelManager::Instance()->object()->Find(name)->GetComponent<T>();
  }
  // Makes a listener that belongs to the fixture and keeps its own copy of the text, so a
  // temporary string may be passed in.
  Action<> Note(std::string what) {
    return {this, [this, what] { notes.Add(what); }};
  }
  // Hands out the notes and leaves an empty list behind, so the next expectation sees just what
  // came later.
  List<std::string> TakeNotes() { return std::exchange(notes, {}); }

  List<std::string> notes;
};

TEST_F(WidgetTest, APanelFreezesTheSceneOnceAndClosesByButtonOrKey) {
  UIPanelManager& panels = *UIPanelManager::Instance();
  UIPanel& panel = The<UIPanel>("UIPanel");
  panels.OnPanelTriggerEvent.Add(this, [this](UIPanelEventType type) { notes.Add(GetName(type)); });
  panels.ProcessUILink("UIPanel/Page");
  // The panel is on show already, so this is a second Show. The events report it twice, yet one
  // Close has to release the captured background again.
  panel.ShowContent();
  EXPECT_TRUE(panels.captureBGRawImage->enabled());
  TapOn("Close");
  EXPECT_THAT(TakeNotes(), ElementsAre("Show", "Show", "Close", "Hide"));
  EXPECT_FALSE(panels.captureBGRawImage->enabled());

  panels.HideAllPanel();
  // Hiding all panels stays in force for a panel shown afterwards: it remains inactive until
  // ShowAllPanel lifts the hiding.
  panels.ShowPanel<UIPanel>();
  EXPECT_FALSE(panel.IsActive());
  panels.ShowAllPanel();
  EXPECT_TRUE(panel.IsActive());

  // With this set, the panel steps aside while a popup is open and returns when the popup closes.
  panel.autoHandleOnShowPopup = true;
  PopupManager::Instance()->ShowMessagePopup("shop", "");
  EXPECT_FALSE(panel.IsActive());
  PressBack();
  EXPECT_TRUE(panel.IsActive());
  // The first press of back closed the popup, this one closes the panel itself, after which no
  // last panel is left.
  PressBack();
  EXPECT_FALSE(panels.GetLastPanel());
  PopupManager::Instance()->ShowMessagePopup("shop", "");
  PressBack();
  EXPECT_FALSE(panel.IsActive()) << "A hidden panel stays hidden when a popup closes";
}

TEST_F(WidgetTest, AListRefillsAndReportsCellAndButtonOnce) {
  for (bool tutorialPassed : {false, true}) {
    SCOPED_TRACE(tutorialPassed ? "tutorial passed" : "in the tutorial");
    // Notes left over from the previous round would otherwise mix into this one.
    TakeNotes();
    // Set before the scene is loaded again, so the list is built under the setting that the round
    // is about.
    SetTutorialPassed(tutorialPassed);
    LoadScene("ui/widgets");
    RunFrames();
    auto& tabs = The<OptionCellContainer>("Tabs");
    tabs.optionCellInfoGetter = [](int i) {
      return MakeRef<OptionCellInfo>(OptionCellInfo{.text = fmt::format("#{}", i)});
    };
    tabs.CellButtonClicked.Add(this, [this](int cell, int button) { notes.Add(fmt::format("{}/{}", cell, button)); });
    // The list first grows and then shrinks, so cells are both added and taken away. The last cell
    // has index count - 1, and "#count" must not be on show: after the step from 5 to 2, the old
    // "#2" has to be gone.
    for (int count : {3, 5, 2}) {
      tabs.numberOfCell = count;
      tabs.ReloadCell();
      TapText(fmt::format("#{}", count - 1));
      EXPECT_FALSE(Shows(fmt::format("#{}", count)));
    }
    // One note per tap in spite of three reloads, so refilling does not attach a cell's button a
    // second time.
    EXPECT_THAT(TakeNotes(), ElementsAre("2/0", "4/0", "1/0"));
    EXPECT_TRUE(FindOnScreen("Tab_1/Chosen"));
    // Two cells are left, with indices 0 and 1, so 2 is refused.
    EXPECT_FALSE(tabs.Select(2));

    // This listener empties the list while the list is still reporting the click. The cell that
    // was tapped goes away in the middle of its own event, and that has to be survivable.
    tabs.CellButtonClicked.Add(this, [&tabs] { tabs.ResetCell(); });
    TapOn("Tab_0");
    EXPECT_FALSE(Shows("#0"));
  }
}

TEST_F(WidgetTest, AHeldAttributeExplainsItselfUntilTheFingerLeaves) {
  auto& stats = The<AttributeCellContainer>("Stats");
  stats.numberOfCell = 2;
  stats.ReloadCell();
  stats.GetCell<AttributeCell>(1)->Set("Luck", nullptr, "7", 0);
  // Asks for the explanation from within the event, so the note "1 true" shows that it is already
  // visible when the hold is reported.
  stats.CellButtonHeld.Add(this,
                           [this](int cell, int) { notes.Add(fmt::format("{} {}", cell, Shows("Attribute_Luck"))); });
  stats.CellButtonClicked.Add(this, [this] { notes.Add("click"); });
  // Long enough to count as a hold. No "click" may follow on release, although a click listener is
  // attached.
  HoldOn("Stat_1", 0.7);
  EXPECT_THAT(notes, ElementsAre("1 true"));
  EXPECT_FALSE(Shows("Attribute_Luck"));
}

TEST_F(WidgetTest, IconCellsReadTheirListThenTheGetterAndJoinTheirGroups) {
  auto& icons = The<IconCellContainer>("Icons");
  // The list answers for cells 0 and 1, and its empty entry counts as an answer too: cell 1 hides
  // its label and does not turn to the getter, which serves cells 2 to 4.
  icons.valueTexts = {"7", ""};
  icons.valueTextGetter = [](int i) { return fmt::format("x{}", i); };
  icons.numberOfCell = 5;
  icons.ReloadCell();
  List<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    const Text& amount = *icons.GetCell<IconCell>(i)->valueText;
    shown.Add(amount.enabled() ? amount.text() : "-");
  }
  EXPECT_THAT(shown, ElementsAre("7", "-", "x2", "x3", "x4")) << "An empty text hides its label";
  // An index past the end gives an empty handle.
  EXPECT_FALSE(icons.GetCell(5));

  // These are group sizes, handed out in order: cells 0 and 1 go to the first group, cells 2 to 4
  // to the second. Together they cover all five.
  icons.SetGroups({2, 3});
  List<std::string> groups;
  for (int i = 0; i < 5; ++i) groups.Add(icons.GetCell(i)->object()->parent()->name());
  EXPECT_THAT(groups, ElementsAre("Left", "Left", "Right", "Right", "Right"));
}

TEST_F(WidgetTest, TheButtonTellsClicksHoldsAndDragsApart) {
  auto& button = The<EnhanceButton>("Eager");
  button.onClick.Add(Note("click"));
  button.onDoubleClick.Add(Note("double"));
  // The second tap is told as a double click in place of a click. It also ends the pair, so the
  // third tap starts afresh as a plain click.
  for (int i = 0; i < 3; ++i) TapOn("Eager");
  EXPECT_THAT(TakeNotes(), ElementsAre("click", "double", "click"));

  button.onHold.Add(Note("hold"));
  button.onRelease.Add(Note("release"));
  // A held press reports its hold once and no click. Its end is heard twice by the release
  // listener.
  HoldOn("Eager", 1.2);
  EXPECT_THAT(TakeNotes(), ElementsAre("hold", "release", "release"));

  // The finger moves 300 units to the left before it lifts. That is neither a click nor a hold, so
  // the release alone is noted.
  Drag(*this, MiddleOf(button.object()), MiddleOf(button.object()) + Vec2(-300, 0), 80);
  EXPECT_THAT(TakeNotes(), ElementsAre("release"));
}

TEST_F(WidgetTest, TabsAndSectionsFollowEachOtherPastAHiddenSection) {
  auto& list = The<ScrollView>("Sections");
  auto& tabs = The<OptionCellContainer>("SectionTabs");
  Settle();
  EXPECT_FALSE(FindOnScreen("Section_1"));
  // The far end belongs to the third section. The tabs must answer with its own index 2, not with
  // 1, its place among the sections on show.
  list.SetHorizontalNormalizedPosition(1);
  Settle();
  EXPECT_EQ(tabs.LastSelectedCellIndex(), 2);
  TapOn("Section_0");
  EXPECT_LT(list.horizontalNormalizedPosition(), 0.05f);
  // A direction with nothing to scroll has a range of 0, and 0 / 0 in floating point gives NaN.
  // The result must stay a usable number there as well.
  EXPECT_FALSE(std::isnan(UIComponentExtensions::GetNormalizedPosition(&list, list.content, Vec2::zero).y));
}

TEST_F(WidgetTest, PagesFollowTheirTabsAndOnlyOneChoiceStaysOn) {
  // The scene names the second page, but the first is shown at the start.
  EXPECT_TRUE(FindOnScreen("One"));
  EXPECT_FALSE(FindOnScreen("Two"));
  TapOn("PageB");
  EXPECT_TRUE(FindOnScreen("Two"));
  EXPECT_FALSE(FindOnScreen("One"));
  // Tapping the tab that is already on must not turn it off and leave no page at all.
  TapOn("PageB");
  EXPECT_TRUE(FindOnScreen("Two"));

  auto& choices = The<ToggleGroupAdv>("Choices");
  // The value is a bit mask with one bit for each toggle: the first choice reads 1, the second 2
  // and the third 4. The event, in contrast, passes the index.
  EXPECT_EQ(choices.GetToggleValue(), 1) << "The first choice starts on";
  choices.onToggleOn.Add(this, [this](int i) { notes.Add(fmt::format("+{}", i)); });
  TapOn("ChoiceC");
  EXPECT_EQ(choices.GetToggleValue(), 4);
  EXPECT_THAT(TakeNotes(), ElementsAre("+2"));
  choices.SetToggleOn(1);
  EXPECT_EQ(choices.GetToggleValue(), 2);
  EXPECT_THAT(TakeNotes(), ElementsAre("+1", "+1")) << "A choice made by code is told twice";
  // Hiding the chosen toggle also takes its bit away, and no other choice steps in.
  choices.SetVisibility(1, false);
  EXPECT_EQ(choices.GetToggleValue(), 0);
  EXPECT_FALSE(FindOnScreen("ChoiceB"));
}

TEST_F(WidgetTest, ALockedButtonCountsDownInRealSeconds) {
  auto& later = The<DelayActivateButton>("Later");
  const Handle<Button> button = later.GetComponent<Button>();
  // Kept before the delay starts, because the countdown is written over this label and the old
  // text has to return at the end.
  const std::string label = button->GetComponentInChildren<Text>()->text();
  // With scaled time standing still, the countdown can progress on real time alone.
  Time::SetScale(0);
  later.StartDelay();
  RunFrames(2);
  List<std::string> shown;
  // The label is read before each wait, at 0, 1 and 2 seconds, which gives 3, 2, 1. The last wait
  // completes the third second and unlocks the button.
  for (int second = 0; second < 3; ++second) {
    EXPECT_FALSE(button->IsInteractable());
    shown.Add(button->GetComponentInChildren<Text>()->text());
    Advance(1);
  }
  EXPECT_THAT(shown, ElementsAre("3", "2", "1"));
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_EQ(button->GetComponentInChildren<Text>()->text(), label);
}

TEST_F(WidgetTest, AButtonShrinksUnderTheFingerAndKeepsItsTintOnlyWhileItCanBePressed) {
  auto& locked = The<EnhanceButton>("Locked");
  // Presses, waits for the shrinking and reads the scale before the finger lifts. The frames after
  // the release let the button recover, so each call starts from rest.
  const auto scaleWhilePressed = [&] {
    Input::Press(0, MiddleOf(locked.object()));
    Advance(0.1);
    const float scale = locked.object()->localScale().x;
    Input::Release(0);
    RunFrames();
    return scale;
  };
  EXPECT_EQ(scaleWhilePressed(), 0.95f);
  // Read while the button is still enabled, to show later that disabling it leaves this image
  // untouched.
  const Color spare = The<Image>("Locked/Spare").color();
  locked.SetButtonEnabled(false);
  EXPECT_EQ(scaleWhilePressed(), 1);
  // The badge follows the button's tint, from the disabled colour here back to the normal one
  // further down.
  EXPECT_EQ(The<Image>("Locked/Badge").color(), locked.colors().disabledColor);
  EXPECT_EQ(The<Image>("Locked/Spare").color(), spare) << "An excluded image keeps its colour";
  locked.SetButtonEnabled(true);
  EXPECT_EQ(scaleWhilePressed(), 0.95f);
  EXPECT_EQ(The<Image>("Locked/Badge").color(), locked.colors().normalColor);
}

TEST_F(WidgetTest, ALayeredButtonShrinksItsLookButNotItsTouchArea) {
  auto& button = The<Image>("Layered");
  const Handle<SceneObject> layer = button.object()->Find("ButtonTweenLayer");
  ASSERT_TRUE(layer);
  // The button's own image turns invisible but stays in place, while the layer draws the same
  // sprite instead.
  EXPECT_EQ(button.color().a, 0);
  EXPECT_EQ(layer->GetComponent<Image>()->sprite(), button.sprite());
  EXPECT_TRUE(layer->Find("Label")) << "The button's parts move into the layer";
  Input::Press(0, MiddleOf(button.object()));
  Advance(0.1);
  EXPECT_EQ(layer->localScale().x, 0.95f);
  // The object that takes the touches keeps its full size, so a finger near the edge stays on the
  // button while the picture shrinks under it.
  EXPECT_EQ(button.object()->localScale().x, 1);
  Input::Release(0);
  RunFrames();
  EXPECT_EQ(layer->localScale().x, 1);
}

TEST_F(WidgetTest, AListScrollsOnlyWhereItsContentOverflows) {
  auto& list = The<ScrollView>("Fits");
  RectTransform& wide = The<RectTransform>("Fits/Viewport/Content/Wide");
  Settle();
  EXPECT_TRUE(list.horizontal);
  // Moved off its start on purpose, so that the 0 expected at the end has to come from the list
  // itself.
  list.content->SetAnchoredPosition({-30, 0});
  // The width at which the content just fills the viewport. If the part is 500 wide in a content
  // of 700 and a viewport of 600, it has to lose the extra 100 and becomes 400.
  const float fitting = wide.sizeDelta().x - (list.content->size().x - list.viewport->size().x);
  for (auto [change, scrolls] : {std::pair{0.0f, false}, {1.0f, true}}) {
    // An exact fit must switch scrolling off, and a single unit more must switch it on again. The
    // order also proves that the list remembers this direction was allowed in the first place.
    wide.SetSizeDelta({fitting + change, 60});
    Settle();
    EXPECT_EQ(list.content->size().x - list.viewport->size().x, change);
    EXPECT_EQ(list.horizontal, scrolls) << change;
    EXPECT_FALSE(list.vertical) << "A direction that was off stays off";
  }
  EXPECT_EQ(list.content->anchoredPosition().x, 0) << "Content that fits goes back to the start";
}

TEST_F(WidgetTest, AWeaponShowsItsStatsAndHidesWhatItLeavesAlone) {
  auto& view = The<ItemAttributeView>("Weapon");
  WeaponConfig weapon;
  weapon.attackType = "pierce";
  // Chosen to sit on a half: 12.5 is shown as 13, and the interval of 1.25 as 1.3s.
  weapon.damage = 12.5f;
  weapon.cooldownInterval = 1.25f;
  weapon.range = 3;
  weapon.durability = 40;
  for (auto [defence, speed, shownDefence, shownSpeed] :
       {std::tuple{0.8f, 1.0f, "20%", ""}, {1.1f, 1.5f, "<color=red>-10%</color>", "50%"}}) {
    // The damage multiplier is shown as what it takes away: 0.8 gives 20%, and 1.1 gives -10% in
    // red. A speed multiplier of 1 changes nothing, so its row is hidden; 1.5 reads 50%.
    weapon.damageMultiplier = defence;
    weapon.speedMultiplier = speed;
    view.SetValues(weapon);
    RunFrames();
    List<std::string> values;
    // Rows that are switched off are skipped. In the others the second text is the value.
    for (Handle<SceneObject> row : view.object()->children().Where([](auto row) { return row->activeSelf(); })) {
      values.Add(row->GetComponentsInChildren<Text>()[1]->text());
    }
    List<std::string> expected{"13", "1.3s", "3", "40", shownDefence};
    // Tests the first character: an empty text means that no row is expected.
    if (*shownSpeed) expected.Add(shownSpeed);
    EXPECT_EQ(values, expected);
  }
  EXPECT_EQ(view.object()->children().Where([](auto row) { return row->name() == "Attribute05"; }).count(), 1)
      << "A second filling replaces the rows";
}

TEST_F(WidgetTest, BubblesTypeFadeAndDeleteOnlyTheLastItem) {
  auto& talk = The<HUDTalkingBubble>("Talk");
  talk.Show("¡<b>Ho</b>y", 0.5f);
  // The bold tags are gone and the letters still to come are wrapped in a fully transparent
  // colour, so the line has its final width from the start. The first character takes two bytes in
  // UTF-8, so the text must be split by characters and not by bytes.
  EXPECT_EQ(talk.Msg(), "¡<color=#00000000>Hoy</color>");
  Advance(0.4);
  EXPECT_TRUE(talk.displayTextFinished && FindOnScreen("Talk"));
  // After 0.4 seconds the text was complete and still on show; at 0.8 the half second asked for is
  // over.
  Advance(0.4);
  EXPECT_FALSE(FindOnScreen("Talk"));

  auto& item = The<ItemInfoBubble>("Item");
  item.Show("shop", 1);
  item.ShowDeleteButton(Note("first"));
  // A later listener replaces the earlier one, so one tap on the button must not run both.
  item.ShowDeleteButton(Note("second"));
  TapOn("Delete");
  EXPECT_THAT(notes, ElementsAre("second"));
  TapOn("Item");
  // Shown without a time, the bubble stays. The wait of 1.5 seconds also makes sure that the 1
  // second given to the earlier Show no longer counts.
  item.Show("shop");
  Advance(1.5);
  EXPECT_TRUE(FindOnScreen("Item"));

  auto& gain = The<AddResBubble>("Gain");
  // Gaining and losing run through the same course: fully visible after half a second, gone after
  // one and a half.
  for (bool add : {true, false}) {
    gain.Show(Assets::Load<Sprite>("ui/icon/currency_coin"), add);
    Advance(0.5);
    EXPECT_EQ(gain.CanvasGroupAlpha(), 1);
    Advance(1);
    EXPECT_FALSE(gain.object()->activeSelf());
  }
}

TEST_F(WidgetTest, ASliderRefusesAJumpToZero) {
  auto& slider = The<Slider>("Volume");
  // The steps build on each other. Asking for 0 straight away yields 5, but once the slider stands
  // at 1 the same request is granted.
  for (auto [asked, taken] : {std::pair{0, 5}, {1, 1}, {0, 0}}) {
    slider.SetValue(asked);
    EXPECT_EQ(slider.value(), taken);
  }
}

TEST_F(WidgetTest, TheSafeAreaKeepsItsMinimumMargins) {
  // The lower left offsets count inwards as positive and the upper right ones as negative, so the
  // margins are 60 at the left, bottom and right and 10 at the top.
  EXPECT_EQ(The<RectTransform>("Inset").offsetMin(), Vec2(60, 60));
  EXPECT_EQ(The<RectTransform>("Inset").offsetMax(), Vec2(-60, -10));
}

TEST_F(WidgetTest, ASwitchWrapsAndFallsBackToItsFirstOption) {
  const Handle<Image> image = Spawn<Image>();
  const auto colors = Author<GraphicColorSwitch>("{colors: [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]], invarse: true}",
                                                 image->object());
  List<int> heard;
  colors->onSwitch.Add(this, [&](int index) { heard.Add(index); });
  // There are three colours, so 5 is out of range: it is reported as asked, followed by the fall
  // back to 0. Previous then wraps from 0 to 2, which is blue, and Off reports 1. First adds
  // nothing to the list, as the switch is disabled by then.
  colors->Switch(5);
  colors->Previous();
  EXPECT_EQ(image->color(), Color::blue);
  colors->Off();
  colors->SetEnabled(false);
  colors->First();
  EXPECT_THAT(heard, ElementsAre(5, 0, 2, 1));

  // Resetting through the setter switches off the object that carries the image.
  GraphicSwitchSetter(Handle<GraphicSwitch>(colors)).Reset();
  EXPECT_FALSE(image->object()->activeSelf());

  // An on-off switch of objects turns `invarse` round once more, and keeps its objects right while disabled.
  const Handle<SceneObject> shown = SceneObject::Create("Shown");
  const auto objects = Author<SceneObjectOnOffSwitch>("{invarse: true}");
  objects->sceneObjects = {shown};
  objects->On();
  EXPECT_TRUE(shown->activeSelf());
  objects->Switch(1);
  EXPECT_FALSE(shown->activeSelf());
  objects->SetEnabled(false);
  shown->SetActive(true);
  // A disabled switch does not take a new index. It stays at 1 and applies that state again, which
  // hides the object that was turned on behind its back.
  objects->On();
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_EQ(objects->CurrentIndex(), 1);
}

TEST_F(WidgetTest, GroupedTogglesKeepTheHighestBit) {
  const Handle<SceneObject> group = Spawn<ToggleGroup>()->object();
  for (int i = 0; i < 3; ++i) Spawn<Toggle>(group);
  const auto listener = group->AddComponent<ToggleGroupListener>();
  // Has to come after the toggles are created, since it collects those it finds.
  listener->FindToggles();
  listener->onToggleOn.Add(this, [this](int i) { notes.Add(fmt::format("+{}", i)); });
  listener->onToggleOff.Add(this, [this](int i) { notes.Add(fmt::format("-{}", i)); });
  // 6 is binary 110 and asks for toggles 1 and 2. The group lets one be on at a time, so 1 goes
  // on, then off again as 2 comes on, and the value ends at 4.
  listener->SetToggleValue(6);
  EXPECT_THAT(notes, ElementsAre("+1", "-1", "+2"));
  EXPECT_EQ(listener->GetToggleValue(), 4);
}

TEST_F(WidgetTest, AGuardedTweenEndsWithItsObject) {
  const Handle<SceneObject> object = SceneObject::Create("Counter");
  const Tween count = UITweenUtils::PlayNumTextChange(0, 1, 10, nullptr).OnComplete(Note("completed"));
  // Ties the ten-second tween to the object. Destroying the object ends it early, and the
  // completion is still reported, so code waiting for it is not left hanging.
  UITweenUtils::SetAutoKillDependency(count, object, true);
  Destroy(object);
  Settle();
  EXPECT_FALSE(count);
  EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(WidgetTest, ALabelFormatsItsKeyAndHandsItToACopy) {
  const Handle<SceneObject> copy = Instantiate(Assets::LoadTemplate("ui/kit/item_bubble"));
  const Handle<LocalizeText> label = copy->GetComponentInChildren<LocalizeText>(true);
  label->SetText("day_format");
  label->SetParameters({3});
  EXPECT_EQ(label->text(), "3d");
  const Handle<LocalizeText> twin = Instantiate(label);
  EXPECT_EQ(twin->key, "day_format");

  // A label on show follows a change of language at once, with its parameters; a hidden one when it shows.
  label->object()->SetActive(true);
  copy->SetActive(true);
  // Hidden before the language changes, so its text may stay as it was until it is shown again.
  twin->object()->SetActive(false);
  // Afterwards the twin reads with the parameter 3 as well, and not with the key alone.
  label->Copy(*twin);
  LocalizationManager::Instance()->SetLanguage("es");
  EXPECT_EQ(label->text(), "3 d");
  EXPECT_EQ(twin->text(), "3d");
  twin->object()->SetActive(true);
  EXPECT_EQ(twin->text(), "3 d");
}

TEST_F(WidgetTest, PanelAnimationsWaitForThePassedTutorialAndRunThroughAPause) {
  const Handle<SceneObject> panel = SceneObject::Create("Panel");
  // Before the tutorial is passed there is no tween to wait for: the end state is set and the
  // callback runs within the call, so callers must expect it before they get the result.
  EXPECT_FALSE(UITweenUtils::CreatePanelCloseTween(panel, Note("closed")));
  EXPECT_EQ(panel->localScale(), Vec3(1, 0, 1));
  EXPECT_THAT(TakeNotes(), ElementsAre("closed"));

  SetTutorialPassed(true);
  // The pause must not hold the animation up, as it runs on real time.
  Time::SetScale(0);
  const Tween open = UITweenUtils::CreatePanelOpenTween(panel, Note("opened"));
  ASSERT_TRUE(open);
  // Opening starts from a height of 0, and the callback waits until the full size is reached.
  EXPECT_EQ(panel->localScale().y, 0);
  EXPECT_TRUE(notes.empty());
  Advance(0.2);
  EXPECT_EQ(panel->localScale(), Vec3::one);
  EXPECT_THAT(TakeNotes(), ElementsAre("opened"));
}

TEST_F(WidgetTest, ACircleMenuEntersTakesADropAndLeaves) {
  UIViewManager& views = *UIViewManager::Instance();
  const UIView::StateCallback report(this, [this](UIView::ViewState state) { notes.Add(GetName(state)); });
  // No view has this name. The failure arrives through the same callback as the states of a real
  // view.
  views.AddView("Nowhere", report);
  views.AddView("TestCircle", report);
  const Handle<UICircleMenu> menu = views.GetExistedView("TestCircle").As<UICircleMenu>();
  menu->SetupItems(List<Ref<Sprite>>(4));
  // The items lie on a circle: with four of them, the second is 200 units to the right of the
  // middle.
  EXPECT_THAT(menu->items()[1]->object()->localPosition(), IsNear({200, 0, 0}, 0.01f));
  menu->OnButtonTriggered.Add(this, [this](int index) { notes.Add(std::to_string(index)); });
  // The drag begins on one item and ends on another; the index reported is that of the item it was
  // dropped on.
  Drag(*this, MiddleOf(menu->items()[0]->object()), MiddleOf(menu->items()[3]->object()));
  views.RemoveView("TestCircle");
  RunFrames();
  // Leaving is finished by now and the view has been destroyed, so the handle reads as empty.
  EXPECT_FALSE(menu);
  EXPECT_THAT(notes, ElementsAre("FailToAdd", "Init", "EnterStart", "EnterEnd", "OnTop", "3", "ExitStart", "ExitEnd"));
}

TEST_F(WidgetTest, TheViewRootAndTheCanvasFitTheShapeOfTheScreen) {
  // A match below 0 stands for the scene's own, which a very wide screen keeps.
  for (auto [width, match, bottom, top] :
       {std::tuple{2340, -1.0f, 70.0f, -90.0f}, {1920, 0.0f, 0.0f, 0.0f}, {1440, 1.0f, 0.0f, 0.0f}}) {
    // The size is set before the scene is loaded, so the layout is worked out for this shape from
    // the beginning.
    Screen::Set({width, 1080});
    LoadScene("ui/widgets");
    const RectTransform& root = The<RectTransform>("Views");
    EXPECT_EQ(root.offsetMin().y, bottom) << width;
    EXPECT_EQ(root.offsetMax().y, top) << width;
    const float matched = UIViewManager::Instance()->UiCanvas()->GetComponent<CanvasScaler>()->matchWidthOrHeight;
    if (match >= 0) EXPECT_EQ(matched, match) << width;
  }
  for (auto [width, height, tall] : {std::tuple{1080, 1920, true}, {1920, 1080, false}, {1000, 690, false}}) {
    // The upright screen gets the taller reference of 1640. At 1000 by 690 the screen is less wide
    // in shape than 1920 by 1080 but still lies flat, and keeps 1240.
    Screen::Set({width, height});
    const Handle<CanvasScaler> scaler = Spawn<CanvasScaler>();
    scaler->object()->AddComponent<UICanvasScaleControl>();
    RunFrames();
    EXPECT_EQ(scaler->referenceResolution, tall ? Vec2(1920, 1640) : Vec2(1920, 1240)) << width << "x" << height;
  }
}

TEST_F(WidgetTest, IconsAndImagesFallBackOnTheTexturesOnePicture) {
  UIResourceManager& pictures = *UIResourceManager::Instance();
  const auto icon = [](const std::string& name) { return Assets::Load<Sprite>("UI/Icon/" + name); };
  // Checks the pictures themselves first, since two missing ones would compare as equal below.
  ASSERT_TRUE(icon("twofold_1") && icon("twofold_0") && icon("onefold"));
  // For a texture cut into numbered pictures, icons and portraits take the one ending in _1 and
  // images the one ending in _0.
  EXPECT_EQ(pictures.GetIcon("twofold"), icon("twofold_1"));
  EXPECT_EQ(pictures.GetImage("twofold"), icon("twofold_0"));
  EXPECT_EQ(pictures.GetPlayerPortrait("twofold"), icon("twofold_1"));
  EXPECT_EQ(pictures.GetIcon("onefold"), icon("onefold"));
  EXPECT_EQ(pictures.GetImage("onefold"), icon("onefold"));
  // Icons and images accept a single picture without a number, whereas a portrait does not fall
  // back on it.
  EXPECT_FALSE(pictures.GetPlayerPortrait("onefold"));
  EXPECT_EQ(pictures.GetWeaponTypeIcon(WeaponType::SNIPER), icon("weapontype_sniper"));

  const Ref<PowerupConfig> crate = GameConfigManager::Instance()->powerupConfig["ledger_crate"];
  // The check below needs a power-up without an icon of its own, so this is made sure first.
  ASSERT_TRUE(crate && crate->itemIcon.empty());
  const Ref<Sprite> wood = pictures.GetIcon(GameConfigManager::Instance()->itemConfig["wood"]->itemIcon);
  EXPECT_TRUE(wood);
  EXPECT_EQ(pictures.GetPowerupIcon(*crate), wood) << "Without its own, a power-up shows its first item";

  EXPECT_FALSE(pictures.GetEntityIcon("nowhere"));
  // An unknown name gives an empty result, and the path that was tried ends up in the log.
  EXPECT_TRUE(Logged("LoadSprite null:UI/Icon/nowhere"));
}

TEST_F(WidgetTest, KnownTagsBecomePicturesAtTheirCharacter) {
  auto& emoji = The<InlineEmojiText>("Emoji");
  emoji.ShowEmoji();
  RunFrames(2);
  // The known tag gives way to two wide blanks that keep room for its picture. The unfinished tag
  // at the end is left as plain text.
  EXPECT_EQ(emoji.targetText->text(), "¡Sí \u2001\u2001 <img=open");
  ASSERT_EQ(emoji.emojiImages().count(), 1);
  // Each character has four vertices. Four characters come before the first blank, so its vertices
  // begin at index 4 * 4 = 16. Counting bytes would go wrong here, because two of those four take
  // two bytes each in UTF-8.
  EXPECT_EQ(emoji.emojiImages()[0]->object()->localPosition().xy(), emoji.targetText->CharacterVertices()[4 * 4]);

  emoji.ShowEmoji();
  RunFrames(2);
  EXPECT_EQ(emoji.emojiImages().count(), 1) << "the text shown has no tags left, and keeps its picture";
  // Kept to show later that the old picture is really destroyed and not just left out of the list.
  const Handle<RawImage> first = emoji.emojiImages()[0];
  emoji.targetText->SetText("<img=smile> again");
  emoji.ShowEmoji();
  RunFrames(2);
  ASSERT_EQ(emoji.emojiImages().count(), 1) << "a new text takes the place of the old one, and so do its pictures";
  EXPECT_NE(emoji.emojiImages()[0], first);
  EXPECT_FALSE(first) << "gone with the words it stood in";
}

TEST_F(WidgetTest, AFlipMirrorsAndABounceComesToRest) {
  const Handle<SceneObject> card = SceneObject::Create("Card");
  UITweenUtils::PlayFlipAnimation(card, false, 0.2f, Note("halfway"), Note("end"));
  Advance(0.3);
  EXPECT_EQ(card->localScale().x, -1);
  // The card is still mirrored at this point, and the bounce has to leave it at the plain scale of
  // 1 all the same. Both bounces fit into the half second that follows, with one call for each.
  UITweenUtils::PlayBouncingIconTween(1.5f, card, 2, 0.4f, Note("bounce"));
  Advance(0.5);
  EXPECT_EQ(card->localScale(), Vec3::one);
  EXPECT_THAT(notes, ElementsAre("halfway", "end", "bounce", "bounce"));
}

TEST(LabelContentTest, WordsMustBeKeys) {
  EXPECT_THAT(MistakesIn("components: {LocalizeText: {text: Ahoy}}"), ElementsAre(testing::HasSubstr("Ahoy")));
  // Digits and signs such as 3/5 contain no words to translate, so they may stand as they are.
  EXPECT_THAT(MistakesIn("components: {LocalizeText: {text: 3/5}}"), ElementsAre());
}

}  // namespace
}  // namespace tide
