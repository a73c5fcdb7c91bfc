/*
 * Checks the debug menu, the groups that add entries to it, and the arcs drawn for debugging.
 * Groups register when they start, so the tests spawn them and run frames before looking at the
 * menu. What a button or a drawing call did is then read from the menu, the log or the recorded
 * segments.
 */
#include "engine/render/debug_draw.h"
#include "game/debug/menu/inspector_button_helper.h"
#include "game/debug/menu/on_gui_debug_manager.h"
#include "game/debug/tools/debug_drawing_utils.h"
#include "game/debug/tools/debug_log_test.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using DebugMenuTest = RuntimeTest;

List<std::string> Labels(const List<Ref<OnGUIData>>& entries) {
  return entries.Select([](const Ref<OnGUIData>& entry) { return entry->label.value(); });
}

TEST_F(DebugMenuTest, GeneratedEntriesComeFirstAndOncePerSubmenu) {
  const auto menu = OnGuiDebugManager::Instance();
  menu->AddOnGUIButton(nullptr, "top", "");
  menu->AddOnGUIButton(nullptr, "wood", "Items");
  menu->AddOnGUIButton(nullptr, "stone", "Items");
  // Three added buttons give five entries: the menu itself makes one opener and one "Back" for
  // "Items", however many buttons share that submenu.
  EXPECT_THAT(Labels(menu->onGUIActions), testing::ElementsAre("Items", "Back", "top", "wood", "stone"));
  EXPECT_THAT(Labels(menu->OriginalGUIActions), testing::ElementsAre("top", "wood", "stone"));
  menu->onGUIActions[0]->buttonAction();
  EXPECT_EQ(menu->currentSubmenu, "Items");
}

TEST_F(DebugMenuTest, AGroupRegistersOnlyIfAllowedWhenItStarts) {
  const auto toggle = Spawn<DebugToggle>();
  toggle->ToggleDebug();
  Spawn<DebugLogTest>();
  RunFrames();
  // Switching debugging on again comes too late, because the group has already started without
  // registering.
  toggle->ToggleDebug();
  RunFrames();
  EXPECT_TRUE(OnGuiDebugManager::Instance()->onGUIActions.empty());
}

TEST_F(DebugMenuTest, AGroupReadsTheTextThatItsFieldShares) {
  const auto group = Spawn<DebugLogTest>();
  SceneObject::Create("Twig", group->object());
  RunFrames();
  const auto& buttons = group->GetComponent<InspectorButtonHelper>()->buttonData;
  EXPECT_FALSE(buttons[0].buttonAction);
  // This stands for typing into the field. The group reads the text when a button is pressed, so
  // it must be set first.
  OnGuiDebugManager::Instance()->OriginalGUIActions[0]->label.SetValue(group->name());
  buttons[1].buttonAction();
  buttons[2].buttonAction();
  EXPECT_TRUE(Logged("Component 1:InspectorButtonHelper") && Logged("filter=") && Logged("Child 0:Twig"));
}

TEST_F(DebugMenuTest, AnArcThatStartsBeyondItsEndIsLoweredByATurn) {
  DebugDrawingUtils::Debug().CircleXZ({0, 1, 0}, 2, Color::red, 2 * kPi, kPi);
  const auto& segments = DebugDraw::segments();
  ASSERT_EQ(segments.count(), 40);
  // The start of 2 pi is lowered to 0, so 40 segments run from 0 to pi, counted from +z towards
  // +x. Halfway, at segment 20, the arc is at x = 2; running backwards from 2 pi it would pass x =
  // -2 instead.
  EXPECT_THAT(segments[0].from, IsNear({0, 1, 2}));
  EXPECT_THAT(segments[20].from, IsNear({2, 1, 0}));
  EXPECT_THAT(segments[39].to, IsNear({0, 1, -2}));
}

}  // namespace
}  // namespace tide
