/*
 * Fills the debug menu's widgets from the registry in OnGuiDebugManager and turns clicks and
 * typing back into calls on its entries. Refresh collects the entries to show in shown_, builds
 * the cells from them in the same order and leaves the log, the drawing label and the profiler to
 * RefreshTexts. A cell's index is therefore an index into shown_, which OnEntryClicked relies on.
 * Between clicks, OnFrame polls at an interval and rebuilds the cells only if a label has changed.
 * The drawing switch itself is kept in DeveloperTools, not here.
 */
#include "game/debug/menu/debug_menu_view.h"

#include "engine/base/profiler.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "game/core/components/markers.h"
#include "game/debug/menu/developer_tools.h"
#include "game/debug/menu/inspector_button_helper.h"
#include "game/debug/menu/on_gui_debug_manager.h"
#include "game/debug/menu/ui_debug_menu.h"
#include "game/debug/test/test_components.h"
#include "game/debug/tools/bounds_debug.h"
#include "game/debug/tools/camera_frustum_gizmo.h"
#include "game/debug/tools/debug_drawing_utils.h"
#include "game/stage/player_start_location.h"
#include "game/survival/facilities/survival_campfire.h"
#include "game/survival/facilities/survival_crafting_facility.h"
#include "game/survival/resources/survival_resource.h"
#include "game/units/movement/survival_movement_controller.h"
#include "game/units/movement/survival_path_finding_debug_toggle.h"

namespace tide {

REFLECT(DebugMenuView) {
  FIELD(collapseButton);
  FIELD(collapseLabel);
  FIELD(menuRoot);
  FIELD(title);
  FIELD(entries);
  FIELD(inspectorButton);
  FIELD(profilerButton);
  FIELD(profilerView);
  FIELD(profilerText);
  FIELD(drawingButton);
  FIELD(drawingLabel);
  FIELD(logText);
  FIELD(refreshInterval);
  FIELD(profilerRows);
  FIELD(logLines);
}

void DebugMenuView::OnFirstFrame() {
  collapseButton->onClick.Add(this, &DebugMenuView::OnCollapseClicked);
  entries->CellButtonClicked.Add(this, &DebugMenuView::OnEntryClicked);
  entries->CloseButtonClicked.Add(this, [this](int, int) { OnCollapseClicked(); });
  inspectorButton->onClick.Add(this, &DebugMenuView::OnInspectorClicked);
  profilerButton->onClick.Add(this, &DebugMenuView::OnProfilerClicked);
  drawingButton->onClick.Add(this, &DebugMenuView::OnDrawingClicked);
  Input::TextTyped().Add(this, &DebugMenuView::OnTextTyped);
  Refresh();
}

void DebugMenuView::OnTeardown() {
  // A button may be gone before this view is, so the handle is tested first.
  if (collapseButton) collapseButton->onClick.Remove(this, &DebugMenuView::OnCollapseClicked);
  if (inspectorButton) inspectorButton->onClick.Remove(this, &DebugMenuView::OnInspectorClicked);
  if (profilerButton) profilerButton->onClick.Remove(this, &DebugMenuView::OnProfilerClicked);
  if (drawingButton) drawingButton->onClick.Remove(this, &DebugMenuView::OnDrawingClicked);
  // Typed text comes from Input and not from a widget of the menu, so this subscription would
  // outlast the view if it stayed.
  Input::TextTyped().Remove(this, &DebugMenuView::OnTextTyped);
}

void DebugMenuView::Refresh() {
  const Handle<OnGuiDebugManager> manager = OnGuiDebugManager::Instance();
  if (!manager) return;
  collapseLabel->SetText(manager->CollapseButton().label.value());
  menuRoot->SetActive(!manager->collapsed);
  title->SetText(showProfiler_    ? "debug_profiler"
                 : showInspector_ ? "debug_inspector"
                                  : manager->currentSubmenu.value_or("debug_menu_title"));
  // An entry without a submenu matches when none is open, as two empty optionals are equal. With
  // "Units" open, the entries tagged "Units" match, and so does that submenu's own Back button.
  shown_ = showInspector_ ? InspectorEntries() : manager->onGUIActions.Where([&](const Ref<OnGUIData>& entry) {
    return entry->submenu == manager->currentSubmenu;
  });
  // Kept without the typing mark that is added below. With the mark, OnFrame would see a
  // difference at each check while a field is being edited, and rebuild the cells for nothing.
  shownLabels_ = shown_.Select([](const Ref<OnGUIData>& entry) { return entry->label.value(); });
  entries->optionInfos = shown_.Select([this](const Ref<OnGUIData>& entry) {
    const Ref<OptionCellInfo> info = MakeRef<OptionCellInfo>();
    // The field that takes the typing shows where the next letter goes.
    info->text = entry->label.value() + (entry == editing_ ? "|" : "");
    info->isActive = entry->onGUIType == OnGUIType::Button;
    return info;
  });
  entries->numberOfCell = entries->optionInfos.count();
  entries->object()->SetActive(!showProfiler_);
  if (!manager->collapsed && !showProfiler_) entries->ReloadCell();
  // Another submenu starts at its top.
  const std::optional<std::string> submenu =
      showInspector_ ? std::optional<std::string>("~inspector") : manager->currentSubmenu;
  if (std::exchange(shownSubmenu_, submenu) != submenu) {
    if (const Handle<ScrollView> scroll = entries->GetComponent<ScrollView>()) scroll->SetVerticalNormalizedPosition(1);
  }
  profilerView->SetActive(showProfiler_);
  RefreshTexts();
}

void DebugMenuView::RefreshTexts() {
  const Handle<OnGuiDebugManager> manager = OnGuiDebugManager::Instance();
  if (!manager) return;
  drawingLabel->SetText(DeveloperTools::Instance()->drawGizmos ? "debug_drawing_on" : "debug_drawing_off");
  // The newest lines, as many as the box holds.
  List<std::string> lines = Split(manager->logString, "\n");
  // logString begins with the newest line, so cutting the tail drops the oldest. A negative
  // logLines counts as zero and leaves the box empty.
  if (lines.count() > logLines) lines.resize(std::max(logLines, 0));
  logText->SetText(Join(lines, "\n"));
  if (showProfiler_) {
    std::string lines;
    const List<Profiler::Sample>& samples = Profiler::lastSecond();
    for (int i = 0; i < std::min(samples.count(), profilerRows); ++i) {
      // A sample of 0.0042 seconds in 20 calls reads "4.20 ms  20×  " followed by its name.
      lines += fmt::format("{:.2f} ms  {}×  {}\n", samples[i].seconds * 1000, samples[i].calls, samples[i].name);
    }
    profilerText->SetText(lines.empty() ? "debug_profiler_empty" : lines);
  }
}

void DebugMenuView::OnFrame() {
  // Unscaled time keeps the polling going while the game is paused or slowed.
  if (Time::unscaledNow() < nextRefresh_) return;
  nextRefresh_ = Time::unscaledNow() + refreshInterval;
  // A group may have renamed an entry since: a chooser, a level, a side.
  const bool relabelled = shown_.count() != shownLabels_.count() || shown_.Select([](const Ref<OnGUIData>& entry) {
    return entry->label.value();
  }) != shownLabels_;
  // Refresh ends in RefreshTexts itself, so the texts are read once either way.
  if (relabelled) return Refresh();
  RefreshTexts();
}

void DebugMenuView::OnLateFrame() {
  if (DeveloperTools::Instance()->drawGizmos) DrawGizmos();
}

void DebugMenuView::OnCollapseClicked() {
  // CollapseButton builds a new entry at each call, but the action flips the manager's own flag,
  // so running it from a temporary works.
  OnGuiDebugManager::Instance()->CollapseButton().buttonAction();
  editing_ = nullptr;
  Refresh();
}

void DebugMenuView::OnTextTyped(const std::string& text) {
  // A field that is not listed at the moment, for instance because the inspector was opened, stays
  // in editing_ but takes no letters until it is shown again.
  if (!editing_ || !shown_.Contains(editing_)) return;
  std::string value = editing_->label.value();
  for (const char letter : text) {
    if (letter != '\b') {
      value += letter;
      continue;
    }
    // A whole letter, however many bytes it takes.
    while (!value.empty() && (static_cast<unsigned char>(value.back()) & 0xC0) == 0x80) value.pop_back();
    // The loop above has removed the continuation bytes and stopped at the lead byte. For é, the
    // bytes C3 A9, it drops A9 and this line drops C3. An empty text stays empty.
    if (!value.empty()) value.pop_back();
  }
  // Written into the string that copies of the label share, so the group that registered the field
  // can read the typed text from its own copy.
  editing_->label.SetValue(value);
  Refresh();
}

void DebugMenuView::OnEntryClicked(int cellIndex, int /*buttonIndex*/) {
  // This copy of the Ref keeps the entry alive while its action runs, even if the action causes
  // shown_ to be replaced.
  const Ref<OnGUIData> entry = shown_.ElementAtSafe(cellIndex);
  if (!entry) return;
  if (entry->onGUIType == OnGUIType::TextField) {
    // A second click on the same field ends the typing.
    editing_ = editing_ == entry ? nullptr : entry;
    // The set is keyed by the address of the shared string, which SetValue leaves unchanged. Only
    // the first choice of a field clears it; choosing it again continues the text typed before.
    if (editing_ && typedInto_.Add(&entry->label.value())) entry->label.SetValue("");
    return Refresh();
  }
  editing_ = nullptr;
  if (!entry->buttonAction) return Refresh();
  // A cheat that throws, as one of them does on purpose, ends only itself.
  Guarded([&] { entry->buttonAction(); });
  // The action may have destroyed this view, for instance by loading another scene, so its object
  // is checked before the widgets are touched.
  if (object()) Refresh();
}

// Makes new entries at each call, but they share the helpers' labels, so a later rename still
// shows up in OnFrame's comparison.
List<Ref<OnGUIData>> DebugMenuView::InspectorEntries() {
  // What a cheat group mirrors there is in the menu already: the same label, shared.
  Set<const std::string*> registered;
  for (const Ref<OnGUIData>& entry : OnGuiDebugManager::Instance()->OriginalGUIActions)
    registered.Add(&entry->label.value());
  List<Ref<OnGUIData>> entries;
  for (const Handle<InspectorButtonHelper>& helper : FindComponents<InspectorButtonHelper>()) {
    for (const InspectorButtonHelper::ButtonData& button : helper->buttonData) {
      // Labels are compared by address and not by text: two buttons that both read "Heal" stay
      // apart unless they hold copies of one StringWrapper. A text field mirrored by its group
      // without an action drops out here as well.
      if (!button.buttonAction || registered.Contains(&button.label.value())) continue;
      entries.Add(MakeRef<OnGUIData>(OnGUIData{.buttonAction = button.buttonAction, .label = button.label}));
    }
  }
  return entries;
}

void DebugMenuView::OnInspectorClicked() {
  showInspector_ = !showInspector_;
  // The inspector list and the profiler exclude each other, so opening one closes the other.
  showProfiler_ = false;
  Refresh();
}

void DebugMenuView::OnProfilerClicked() {
  showProfiler_ = !showProfiler_;
  showInspector_ = false;
  Refresh();
}

void DebugMenuView::OnDrawingClicked() {
  bool& drawing = DeveloperTools::Instance()->drawGizmos;
  drawing = !drawing;
  // Labels are handed out only on this click, whereas DrawGizmos repeats ShowPaths as it draws. A
  // campfire that appears while drawing is on has no label until the drawing is switched off and
  // on.
  LabelEntities(drawing);
  ShowPaths(drawing);
  RefreshTexts();
}

void DebugMenuView::ShowPaths(bool on) {
  for (const Handle<SurvivalMovementController>& mover : FindComponents<SurvivalMovementController>()) {
    // Switching off only looks for the toggle, so a unit that never had one does not gain one.
    const Handle<SurvivalPathFindingDebugToggle> toggle =
        on ? mover->object()->AddOrGetComponent<SurvivalPathFindingDebugToggle>()
           : mover->GetComponent<SurvivalPathFindingDebugToggle>();
    if (toggle) toggle->debug = on;
  }
}

template <class Label>
void RemoveLabels() {
  for (const Handle<Label>& label : FindComponents<Label>(true)) {
    // Only the small canvas that the label made for its words; a text it found is the entity's own.
    const Handle<SceneObject> canvas = label->text ? label->text->object()->parent() : nullptr;
    if (canvas && canvas->name() == "TextMesh") Destroy(canvas);
    Destroy(label);
  }
}

void DebugMenuView::LabelEntities(bool on) {
  if (!on) {
    RemoveLabels<TestCampfireHUD>();
    RemoveLabels<TestResourceHUD>();
    RemoveLabels<TestCraftingFacilityHUD>();
    return;
  }
  for (const Handle<SurvivalCampfire>& campfire : FindComponents<SurvivalCampfire>())
    campfire->object()->AddOrGetComponent<TestCampfireHUD>();
  for (const Handle<SurvivalResource>& resource : FindComponents<SurvivalResource>()) {
    const Handle<TestResourceHUD> label = resource->object()->AddOrGetComponent<TestResourceHUD>();
    // Read again as it is switched on, now with a text of its own.
    label->SetEnabled(false);
    label->createTextMesh = true;
    label->SetEnabled(true);
  }
  for (const Handle<SurvivalCraftingFacility>& facility : FindComponents<SurvivalCraftingFacility>()) {
    const Handle<TestCraftingFacilityHUD> label = facility->object()->AddOrGetComponent<TestCraftingFacilityHUD>();
    // A label that already has a text keeps it, so no second one is laid over the first.
    if (!label->text) label->text = CreateFloatingText(facility->object());
  }
}

void DebugMenuView::DrawGizmos() {
  for (const Handle<BoundsDebug>& bounds : FindComponents<BoundsDebug>())
    if (bounds->target) bounds->DrawGizmos();
  for (const Handle<CameraFrustumGizmo>& frustum : FindComponents<CameraFrustumGizmo>()) frustum->DrawGizmos();
  for (const Handle<GizmosSphere>& sphere : FindComponents<GizmosSphere>()) sphere->DrawGizmos();
  ShowPaths(true);
  // A scene may have no start location, so Instance() is asked for only after Exists() has
  // confirmed one.
  if (PlayerStartLocation::Exists()) {
    // Where the squad stands at the start, and the ring that the balance test puts it on.
    const Vec3 start = PlayerStartLocation::Instance()->position();
    DebugDrawingUtils& gizmos = DebugDrawingUtils::Gizmos();
    gizmos.CrossXZ(start, Color::yellow, 1.5f);
    gizmos.CircleXZ(start, 2, Color::yellow);
  }
}

}  // namespace tide
