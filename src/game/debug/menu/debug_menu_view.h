#pragma once

#include "engine/engine.h"

namespace tide {

class Button;
class DebugOptionCellContainer;
class Text;
struct OnGUIData;

/// Shows the scene's debug menu: the entries of the submenu that is open, the menu's log, and the profiler's
/// figures; and, while it is switched on, the debug drawing of the scene's objects.
class DebugMenuView : public Component {
  REFLECTED(DebugMenuView, Component)

 public:
  /// Folds and unfolds the menu.
  Handle<Button> collapseButton;
  Handle<Text> collapseLabel;
  Handle<SceneObject> menuRoot;
  Handle<Text> title;
  Handle<DebugOptionCellContainer> entries;
  Handle<Button> inspectorButton;
  Handle<Button> profilerButton;
  Handle<SceneObject> profilerView;
  Handle<Text> profilerText;
  Handle<Button> drawingButton;
  Handle<Text> drawingLabel;
  Handle<Text> logText;
  /// Of real time, between two readings of labels, log and profiler.
  float refreshInterval = 0.5f;
  int profilerRows = 14;
  int logLines = 3;

  /// The entries shown now, in order.
  const List<Ref<OnGUIData>>& shown() const { return shown_; }
  /// Reads the menu anew.
  void Refresh();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnTeardown() override;

 private:
  void OnCollapseClicked();
  void OnTextTyped(const std::string& text);
  void OnEntryClicked(int cellIndex, int buttonIndex);
  void OnInspectorClicked();
  void OnProfilerClicked();
  /// The actions that objects offer only to tools, as the inspector lists them.
  static List<Ref<OnGUIData>> InspectorEntries();
  void OnDrawingClicked();
  /// The test labels over campfires, resources and crafting facilities, which the drawing shows.
  static void LabelEntities(bool on);
  /// The path, the destination and the avoidance of every unit that moves; units that come later get them too.
  static void ShowPaths(bool on);
  void RefreshTexts();
  static void DrawGizmos();

  List<Ref<OnGUIData>> shown_;
  /// The labels last shown, to see when a group has changed one.
  List<std::string> shownLabels_;
  std::optional<std::string> shownSubmenu_;
  /// The text field that typing goes into, if any.
  Ref<OnGUIData> editing_;
  /// The text fields typed into so far: the first edit replaces the words that name the field.
  Set<const std::string*> typedInto_;
  bool showInspector_ = false;
  bool showProfiler_ = false;
  double nextRefresh_ = 0;
};

}  // namespace tide
