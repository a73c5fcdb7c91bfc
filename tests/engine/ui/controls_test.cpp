/*
 * Sends simulated taps and drags to controls and checks what their listeners heard. The fixture
 * makes controls from the kit's templates, under the canvas unless a parent is given, and
 * listeners add words to `heard`, which Heard joins and empties. Several controls are often
 * stacked at the same spot, so a tap at `kMiddle` tells which of them takes the touch. The last
 * test sends no touches and counts draw batches instead.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/drawing/canvas_batches.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/masks.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui_test.h"

namespace tide {
namespace {

class ControlsTest : public UITest {
 protected:
  template <class T>
  Handle<T> FromKit(const std::string& name, Handle<SceneObject> parent = nullptr) {
    return Instantiate(Assets::LoadTemplate<T>("ui/kit/" + name), parent ? parent : canvas->object());
  }
  // `name` is the word a click leaves in `heard`; the object itself is not renamed.
  Handle<Button> AddButton(std::string name, Handle<SceneObject> parent = nullptr) {
    const Handle<Button> button = FromKit<Button>("button", parent);
    button->onClick.Add(this, [this, name] { heard.Add(name); });
    return button;
  }
  std::string Heard() { return Join(std::exchange(heard, {}), " "); }
  /// A double click is not what these tests are about.
  std::string TapAt(Vec2 position) {
    Advance(1);
    Tap(*this, position);
    return Heard();
  }

  static constexpr Vec2 kMiddle{640, 360};
  List<std::string> heard;
};

TEST_F(ControlsTest, TheTopmostThingThatTakesTouchesGetsThem) {
  const Handle<Button> lower = AddButton("lower"), upper = AddButton("upper");
  EXPECT_EQ(TapAt(kMiddle), "upper");
  // A button that is not interactable still takes the touch, so the one below it hears nothing
  // either.
  upper->SetInteractable(false);
  EXPECT_EQ(TapAt(kMiddle), "");
  upper->SetInteractable(true);

  // A canvas of its own with its sorting overridden lifts the lower button over its later sibling,
  // for as long as that canvas is enabled.
  const Handle<Canvas> raised = lower->object()->AddComponent<Canvas>();
  raised->overrideSorting = true;
  raised->sortingOrder = 1001;
  EXPECT_EQ(TapAt(kMiddle), "lower");
  raised->SetEnabled(false);
  EXPECT_EQ(TapAt(kMiddle), "upper");
  DestroyNow(raised);
  // Unlike a button that is not interactable, one in a group that blocks no raycasts lets the
  // touch through.
  upper->object()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(TapAt(kMiddle), "lower");

  // The copy is now on top and takes the tap, but has no listener to note it.
  Instantiate(lower, canvas->object());
  EXPECT_EQ(TapAt(kMiddle), "") << "a copy has none of the listeners that code added";
}

TEST_F(ControlsTest, MasksHolesAndClearPixelsDecideWhereATouchLands) {
  const Handle<RectMask> mask = Add<RectMask>(canvas, {100, 400});
  const Handle<Button> button = AddButton("button", mask->object());
  // The mask is 100 wide and reaches 50 to either side of the middle, so 80 is cut off, although
  // the button itself extends that far.
  EXPECT_EQ(TapAt(kMiddle + Vec2(80, 0)), "");
  mask->SetEnabled(false);
  // At a threshold of 1 a pixel that is not fully opaque lets the touch pass, which is why the tap
  // at (148, 48) from the middle finds no button.
  button->image()->alphaHitTestMinimumThreshold = 1;
  EXPECT_EQ(TapAt(kMiddle + Vec2(80, 0)), "button");
  EXPECT_EQ(TapAt(kMiddle + Vec2(148, 48)), "");

  const Handle<Image> dimmer = Add<Image>(canvas, {2000, 2000}), hole = Add<Image>(canvas, {40, 40});
  hole->object()->SetActive(false);
  // Opens the dimmer to touches only within the hole, which reaches 20 to each side. The middle
  // gets through to the button and 80 to the right does not. While the hole's object is inactive
  // the dimmer blocks everything.
  hole->object()->AddComponent<Cutout>()->target = dimmer;
  EXPECT_EQ(TapAt(kMiddle), "");
  hole->object()->SetActive(true);
  EXPECT_EQ(TapAt(kMiddle), "button");
  EXPECT_EQ(TapAt(kMiddle + Vec2(80, 0)), "");
}

TEST_F(ControlsTest, AReleaseReachesThePressedObjectWhereverTheFingerIs) {
  const Handle<EventTrigger> trigger = AddButton("click")->object()->AddComponent<EventTrigger>();
  trigger->onPointerDown.Add(this, [this] { heard.Add("down"); });
  trigger->onPointerUp.Add(this, [this] { heard.Add("up"); });
  EXPECT_EQ(TapAt(kMiddle), "down up click");
  // Ends far from the button: the pressed object still gets its release, but no click.
  Drag(*this, kMiddle, {100, 100});
  EXPECT_EQ(Heard(), "down up");

  // Added after the listener that notes "down", so that word still comes. Then the object is gone,
  // and neither a release nor a click may follow.
  trigger->onPointerDown.Add(this, [trigger] { DestroyNow(trigger->object()); });
  EXPECT_EQ(TapAt(kMiddle), "down");
}

TEST_F(ControlsTest, AListScrollsUnderAButtonThatListensToDragsAndSpringsBack) {
  const Handle<ScrollView> list = FromKit<ScrollView>("scroll_list");
  Vec2 dragged;
  for (int i = 0; i < 20; ++i) {
    // Each row has both a button and a drag listener of its own, and neither may keep the drag
    // from the list.
    AddButton("row", list->content->object())
        ->object()
        ->AddComponent<EventTrigger>()
        ->onDrag.Add(this, [&](const PointerEvent& event) { dragged += event.delta; });
  }
  RunFrames();
  // A value of 1 is the top of the list.
  EXPECT_NEAR(list->verticalNormalizedPosition(), 1, 0.0001f);
  const Vec2 row = MiddleOf(list->content->object()->GetChild(3));
  Drag(*this, row, row + Vec2(0, 200));
  const float atRelease = list->verticalNormalizedPosition();
  // The press turned into a drag, so no row counts as clicked.
  EXPECT_EQ(Heard(), "");
  EXPECT_NEAR(dragged.y, 200, 0.01f);
  Advance(0.5);
  // The list goes on moving after the release, further away from the top.
  EXPECT_LT(list->verticalNormalizedPosition(), atRelease);

  Tweens::Scroll(list, {0, 1}, 0.2f);
  Advance(0.5);
  // From the top the list is pulled down past its end, so the position exceeds 1 until it springs
  // back.
  Drag(*this, row, row - Vec2(0, 200));
  EXPECT_GT(list->verticalNormalizedPosition(), 1);
  Advance(2);
  EXPECT_NEAR(list->verticalNormalizedPosition(), 1, 0.0001f);
}

TEST_F(ControlsTest, AGroupReportsOffBeforeOnAndItsToggleAgainWhenTapped) {
  const Handle<ToggleGroup> group = Add<ToggleGroup>(canvas);
  List<Handle<Toggle>> tabs;
  for (const char* name : {"a", "b"}) {
    tabs.Add(FromKit<Toggle>("tab", group->object()));
    tabs.back()->onValueChanged.Add(this,
                                    [this, name](bool on) { heard.Add(fmt::format("{}{}", name, on ? "+" : "-")); });
  }
  tabs[0]->SetIsOn(true);
  // Setting what is set already reports nothing, so "a+" comes only once.
  tabs[0]->SetIsOn(true);
  EXPECT_EQ(Heard(), "a+");
  // Both tabs lie in the middle, and b, added later, gets the tap.
  EXPECT_EQ(TapAt(kMiddle), "a- b+");
  // The group lets no tap switch its last toggle off, so b stays on and reports that again, unlike
  // a repeated SetIsOn. Once switching off is allowed, the same tap turns it off.
  EXPECT_EQ(TapAt(kMiddle), "b+");
  group->allowSwitchOff = true;
  EXPECT_EQ(TapAt(kMiddle), "b-");
}

TEST_F(ControlsTest, ASliderClampsAndReportsOnlyChanges) {
  const Handle<Slider> slider = FromKit<Slider>("slider");
  slider->wholeNumbers = true;
  slider->onValueChanged.Add(this, [this](float value) { heard.Add(fmt::format("{:.0f}", value)); });
  slider->SetMaxValue(10);
  EXPECT_EQ(TapAt(kMiddle), "5");
  // 5 is the value already, 99 is clamped to 10, and then 10 is no change: one report for three
  // calls. Lowering the maximum to 4 pulls the value down and reports that as well.
  for (float value : {5.0f, 99.0f, 10.0f}) slider->SetValue(value);
  slider->SetMaxValue(4);
  EXPECT_EQ(Heard(), "10 4");
}

TEST_F(ControlsTest, ADropdownOpensOverEverythingAndClosesOnAChoiceOrATapElsewhere) {
  const Handle<Dropdown> dropdown = FromKit<Dropdown>("dropdown");
  // Placed below the dropdown, where the open list comes to lie over it. A tap on the list that
  // went through would note "covered".
  AddButton("covered")->rectTransform()->SetAnchoredPosition({0, -160});
  dropdown->AddOptions({"one", "two"});
  dropdown->onValueChanged.Add(this, [this](int value) { heard.Add(std::to_string(value)); });
  TapAt(kMiddle);
  // The value reported is the option's index, counted from 0.
  EXPECT_EQ(TapAt(MiddleOf(FindObject("List/two"))), "1");
  EXPECT_FALSE(dropdown->isOpen());
  TapAt(kMiddle);
  EXPECT_TRUE(dropdown->isOpen());
  // Far from the list: the tap closes it without choosing, so no value is reported.
  EXPECT_EQ(TapAt({10, 10}), "");
  EXPECT_FALSE(dropdown->isOpen());
}

TEST_F(ControlsTest, AHundredButtonsWithLabelsTakeOneDrawCall) {
  // Each button brings an image and a text, and with all of them in one place these take turns
  // from back to front. A single batch means that neither kind breaks up the other's.
  for (int i = 0; i < 100; ++i) AddButton("")->GetComponentInChildren<Text>()->SetText("Sail");
  CanvasBatches geometry;
  for (const CanvasItem& item : RunState<CanvasSystem>().CollectItems()) geometry.Add(item, AreaOf(canvas));
  EXPECT_EQ(geometry.batches.count(), 1);
}

}  // namespace
}  // namespace tide
