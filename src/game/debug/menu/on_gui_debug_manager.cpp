/*
 * Keeps the debug menu's entries and works out where buttons would lie on the screen. A new entry
 * first gets its submenu, with a button to enter and one to leave, and then joins the sorted list
 * that the menu shows. The registered entries are also kept apart without those navigation
 * buttons, which lets DebugMenuView tell what the groups themselves added.
 */
#include "game/debug/menu/on_gui_debug_manager.h"

namespace tide {
namespace {

// Above the 0 that AddOnGUIButton gives, so the navigation comes before ordinary entries; an entry
// of priority 2 would come before the navigation.
constexpr int kNavigationPriority = 1;

Ref<OnGUIData> MakeButton(Action<> action, StringWrapper label, std::optional<std::string> submenu, int priority) {
  return MakeRef<OnGUIData>(OnGUIData{OnGUIType::Button, action, label, std::move(submenu), priority});
}

}  // namespace

REFLECT(OnGuiDebugManager) {
  FIELD(enableGUIButtons);
  FIELD(alignment);
  FIELD(numberOfButtons);
  FIELD(collapsed);
}

void OnGuiDebugManager::OnEnable() {
  // A screen of 1920 pixels with 20 buttons gives squares of 96. The lower bound of 1 prevents a
  // division by zero.
  width = height = static_cast<float>(Screen::width() / std::max(numberOfButtons, 1));
  fontSize = ToInt(width / 7);
}

void OnGuiDebugManager::AddOnGUIButton(Action<> action, StringWrapper label, std::optional<std::string> submenu) {
  AddOnGUIAction(MakeButton(action, label, std::move(submenu), 0));
}

void OnGuiDebugManager::AddOnGUIAction(const Ref<OnGUIData>& data) {
  // Has to come before the sort, which also moves the navigation buttons added here into place.
  AddSubmenuIfNeeded(data->submenu);
  onGUIActions.Add(data);
  onGUIActions.Sort([](const Ref<OnGUIData>& a, const Ref<OnGUIData>& b) { return a->priority > b->priority; });
  OriginalGUIActions.Add(data);
}

void OnGuiDebugManager::AddSubmenuIfNeeded(const std::optional<std::string>& name) {
  if (!name || name->empty() || submenus.Contains(*name)) return;
  submenus.Add(*name);
  // The enter button belongs to the top level and Back to the submenu itself, so each is listed
  // only where it is of use. The lambdas hold their own copy of the name.
  onGUIActions.Add(MakeButton({this, [this, name] { EnterSubmenu(*name); }}, *name, std::nullopt, kNavigationPriority));
  onGUIActions.Add(MakeButton({this, [this, name] { ExitSubmenu(*name); }}, "Back", name, kNavigationPriority));
}

const OnGuiDebugManager::ButtonStyle& OnGuiDebugManager::buttonStyle() {
  // Made at the first call and then kept, so a later change of fontSize has no effect on it.
  if (!buttonStyle_) buttonStyle_ = ButtonStyle{.fontSize = fontSize};
  return *buttonStyle_;
}

Rect OnGuiDebugManager::GetRowFirstRect(Rect rect) const {
  // For a right-aligned row of 5 buttons of 96 on 1920 pixels, with at least 5 columns, the row is
  // 480 wide and starts at 1440.
  const float rowWidth = width * static_cast<float>(std::min(columnCount, buttonCount));
  return {alignment == Alignment::Left ? 0 : static_cast<float>(Screen::width()) - rowWidth, rect.y, width, height};
}

Rect OnGuiDebugManager::GetNextRect(Rect rect) const {
  rect.x += rect.width;
  // A button that ends exactly at the screen's edge still fits. With 1920 pixels and a width of
  // 96, x = 1824 stays and the next one starts a new row.
  if (rect.x + width <= static_cast<float>(Screen::width())) return rect;
  rect.y += height;
  return GetRowFirstRect(rect);
}

OnGUIData OnGuiDebugManager::CollapseButton() {
  // The label describes the state at the time of the call, so it has to be fetched again after the
  // action has run.
  return {.buttonAction = {this, [this] { collapsed = !collapsed; }}, .label = collapsed ? "Expand" : "Collapse"};
}

REFLECT(DebugToggle) { METHOD(ToggleDebug); }

void DebugToggle::ToggleDebug() {
  // Groups read this flag as they start, so a change reaches only those that start later;
  // registered entries stay.
  bool& enabled = OnGuiDebugManager::Instance()->enableGUIButtons;
  enabled = !enabled;
}

REFLECT(Hotkey) {}

}  // namespace tide
