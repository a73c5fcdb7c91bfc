#include "game/debug/menu/debug_menu_view.h"

#include "engine/base/profiler.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text/text.h"
#include "game/core/components/markers.h"
#include "game/debug/menu/developer_tools.h"
#include "game/debug/menu/on_gui_debug_manager.h"
#include "game/debug/menu/ui_debug_menu.h"
#include "game/debug/tools/bounds_debug.h"
#include "game/debug/tools/camera_frustum_gizmo.h"
#include "game/debug/tools/debug_drawing_utils.h"
#include "game/stage/player_start_location.h"

namespace tide {

REFLECT(DebugMenuView) {
  FIELD(collapseButton);
  FIELD(collapseLabel);
  FIELD(menuRoot);
  FIELD(title);
  FIELD(entries);
  FIELD(profilerButton);
  FIELD(profilerView);
  FIELD(profilerText);
  FIELD(drawingButton);
  FIELD(drawingLabel);
  FIELD(logText);
  FIELD(refreshInterval);
  FIELD(profilerRows);
}

void DebugMenuView::OnFirstFrame() {
  collapseButton->onClick.Add(this, &DebugMenuView::OnCollapseClicked);
  entries->CellButtonClicked.Add(this, &DebugMenuView::OnEntryClicked);
  entries->CloseButtonClicked.Add(this, [this](int, int) { OnCollapseClicked(); });
  profilerButton->onClick.Add(this, &DebugMenuView::OnProfilerClicked);
  drawingButton->onClick.Add(this, &DebugMenuView::OnDrawingClicked);
  Refresh();
}

void DebugMenuView::OnTeardown() {
  if (collapseButton) collapseButton->onClick.Remove(this, &DebugMenuView::OnCollapseClicked);
  if (profilerButton) profilerButton->onClick.Remove(this, &DebugMenuView::OnProfilerClicked);
  if (drawingButton) drawingButton->onClick.Remove(this, &DebugMenuView::OnDrawingClicked);
}

void DebugMenuView::Refresh() {
  const Handle<OnGuiDebugManager> manager = OnGuiDebugManager::Instance();
  if (!manager) return;
  collapseLabel->SetText(manager->CollapseButton().label.value());
  menuRoot->SetActive(!manager->collapsed);
  title->SetText(manager->currentSubmenu.value_or("debug_menu_title"));
  shown_ = manager->onGUIActions.Where(
      [&](const Ref<OnGUIData>& entry) { return entry->submenu == manager->currentSubmenu; });
  shownLabels_ = shown_.Select([](const Ref<OnGUIData>& entry) { return entry->label.value(); });
  entries->optionInfos = shown_.Select([](const Ref<OnGUIData>& entry) {
    const Ref<OptionCellInfo> info = MakeRef<OptionCellInfo>();
    info->text = entry->label.value();
    info->isActive = entry->onGUIType == OnGUIType::Button;
    return info;
  });
  entries->numberOfCell = entries->optionInfos.count();
  entries->object()->SetActive(!showProfiler_);
  if (!manager->collapsed && !showProfiler_) entries->ReloadCell();
  // Another submenu starts at its top.
  if (std::exchange(shownSubmenu_, manager->currentSubmenu) != manager->currentSubmenu) {
    if (const Handle<ScrollView> scroll = entries->GetComponent<ScrollView>()) scroll->SetVerticalNormalizedPosition(1);
  }
  profilerView->SetActive(showProfiler_);
  RefreshTexts();
}

void DebugMenuView::RefreshTexts() {
  const Handle<OnGuiDebugManager> manager = OnGuiDebugManager::Instance();
  if (!manager) return;
  drawingLabel->SetText(DeveloperTools::Instance()->drawGizmos ? "debug_drawing_on" : "debug_drawing_off");
  logText->SetText(manager->logString);
  if (showProfiler_) {
    std::string lines;
    const List<Profiler::Sample>& samples = Profiler::lastSecond();
    for (int i = 0; i < std::min(samples.count(), profilerRows); ++i) {
      lines += fmt::format("{:.2f} ms  {}×  {}\n", samples[i].seconds * 1000, samples[i].calls, samples[i].name);
    }
    profilerText->SetText(lines.empty() ? "debug_profiler_empty" : lines);
  }
}

void DebugMenuView::OnFrame() {
  if (Time::unscaledNow() < nextRefresh_) return;
  nextRefresh_ = Time::unscaledNow() + refreshInterval;
  // A group may have renamed an entry since: a chooser, a level, a side.
  const bool relabelled = shown_.count() != shownLabels_.count() || shown_.Select([](const Ref<OnGUIData>& entry) {
    return entry->label.value();
  }) != shownLabels_;
  if (relabelled) return Refresh();
  RefreshTexts();
}

void DebugMenuView::OnLateFrame() {
  if (DeveloperTools::Instance()->drawGizmos) DrawGizmos();
}

void DebugMenuView::OnCollapseClicked() {
  OnGuiDebugManager::Instance()->CollapseButton().buttonAction();
  Refresh();
}

void DebugMenuView::OnEntryClicked(int cellIndex, int /*buttonIndex*/) {
  const Ref<OnGUIData> entry = shown_.ElementAtSafe(cellIndex);
  if (!entry || !entry->buttonAction) return;
  // A cheat that throws, as one of them does on purpose, ends only itself.
  Guarded([&] { entry->buttonAction(); });
  if (object()) Refresh();
}

void DebugMenuView::OnProfilerClicked() {
  showProfiler_ = !showProfiler_;
  Refresh();
}

void DebugMenuView::OnDrawingClicked() {
  bool& drawing = DeveloperTools::Instance()->drawGizmos;
  drawing = !drawing;
  RefreshTexts();
}

void DebugMenuView::DrawGizmos() {
  for (const Handle<BoundsDebug>& bounds : FindComponents<BoundsDebug>())
    if (bounds->target) bounds->DrawGizmos();
  for (const Handle<CameraFrustumGizmo>& frustum : FindComponents<CameraFrustumGizmo>()) frustum->DrawGizmos();
  for (const Handle<GizmosSphere>& sphere : FindComponents<GizmosSphere>()) sphere->DrawGizmos();
  if (PlayerStartLocation::Exists()) {
    // Where the squad stands at the start, and the ring that the balance test puts it on.
    const Vec3 start = PlayerStartLocation::Instance()->position();
    DebugDrawingUtils& gizmos = DebugDrawingUtils::Gizmos();
    gizmos.CrossXZ(start, Color::yellow, 1.5f);
    gizmos.CircleXZ(start, 2, Color::yellow);
  }
}

}  // namespace tide
