/*
 * Links tabs and scrolling in both directions, and separately turns scrolling off along an axis
 * where the content fits. Both components react to the content's size through the same helper. For
 * the tabs, a resize rebuilds a map of where the sections start, each scroll looks up the section
 * reached and selects its tab, and a click on a tab scrolls to its section. Until the first
 * measurement the map is empty and scrolling selects nothing.
 */
#include "game/ui/framework/layout/scroll_snapping.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "game/ui/framework/cells/option_cell_container.h"
#include "game/ui/framework/cells/ui_behaviour_event_listener.h"
#include "game/ui/framework/layout/ui_component_extensions.h"

namespace tide {

namespace {

/// A section counts as reached this far before its left edge.
constexpr float kSectionLead = 50;

Event<>& ContentResized(const ScrollView& view) {
  // The listener is added to the content on first use, so the content needs no preparation.
  return view.content->AddOrGetComponent<UIBehaviourEventListener>()->onRectTransformDimensionsChanged;
}

}  // namespace

REFLECT(ScrollViewSnapOptions) {
  FIELD(scrollRect);
  FIELD(optionCellContainer);
  FIELD(targetRectTransforms);
}

void ScrollViewSnapOptions::OnWake() {
  optionCellContainer->CellButtonClicked.Add(this, [this](int cellIndex, int) { SnapToOption(cellIndex); });
  scrollRect->onValueChanged.Add(this, &ScrollViewSnapOptions::SelectSectionInView);
  ContentResized(*scrollRect).Add(this, &ScrollViewSnapOptions::ReloadSelectMap);
}

void ScrollViewSnapOptions::OnFirstFrame() { optionCellContainer->ReloadCell(); }

void ScrollViewSnapOptions::ReloadSelectMap() {
  if (object()->activeInHierarchy()) StartRoutine(MeasureSections());
}

Routine ScrollViewSnapOptions::MeasureSections() {
  // Lets the frame's remaining changes to the sections happen before their positions are read.
  co_await EndOfFrame();
  scrollValueXMap_.clear();
  for (int i = 0; i < targetRectTransforms.count(); ++i) {
    const RectTransform& section = *targetRectTransforms[i];
    if (section.object()->activeSelf()) {
      // Gives the left edge less the lead: a position of 600 with pivot 0.5 and width 400 starts
      // at 600 - 200 - 50 = 350. The tab's index is stored too, since skipped sections make map
      // positions and tab indices differ.
      scrollValueXMap_.Add({i, section.anchoredPosition().x - section.pivot().x * section.size().x - kSectionLead});
    } else if (const Handle<UICell> tab = optionCellContainer->GetCell(i)) {
      // A section that is switched off gets no entry, and its tab is hidden with it.
      tab->object()->SetActive(false);
    }
  }
}

void ScrollViewSnapOptions::SelectSectionInView() {
  if (scrollValueXMap_.empty()) return;
  // Scrolling to the right moves the content left, to a negative x.
  const float moved = -scrollRect->content->anchoredPosition().x;
  // Finds the first section not yet reached, which relies on the sections being listed from left
  // to right. With starts at -50, 350 and 750 and 400 moved, that is index 2, so section 1 is
  // selected. If none is ahead the last one counts, and before the first start the first one does.
  const int ahead = scrollValueXMap_.FindIndex([moved](const Section& section) { return section.start > moved; });
  const int reached = ahead < 0 ? scrollValueXMap_.count() - 1 : std::max(ahead - 1, 0);
  optionCellContainer->OnCellSelected(scrollValueXMap_[reached].tab);
}

void ScrollViewSnapOptions::SnapToOption(int optionIndex) {
  // Brings the layout up to date first, because the scroll target is computed from current
  // positions and sizes.
  Layout::UpdateCanvases();
  if (targetRectTransforms.HasIndex(optionIndex)) {
    UIComponentExtensions::ScrollItemToLeft(scrollRect, targetRectTransforms[optionIndex]);
  }
}

REFLECT(ScrollControlOnContentChange) { FIELD(scrollRect); }

void ScrollControlOnContentChange::OnWake() {
  if (!scrollRect) scrollRect = GetComponent<ScrollView>();
  if (!scrollRect) return;
  ContentResized(*scrollRect).Add(this, &ScrollControlOnContentChange::OnContentResized);
  // Remembers which directions were allowed at the start, so that a resize never enables one that
  // was off.
  horizontal_ = scrollRect->horizontal;
  vertical_ = scrollRect->vertical;
}

void ScrollControlOnContentChange::OnContentResized() {
  if (horizontal_) scrollRect->horizontal = OverflowsElseRewind(0);
  if (vertical_) scrollRect->vertical = OverflowsElseRewind(1);
}

bool ScrollControlOnContentChange::OverflowsElseRewind(int axis) const {
  RectTransform& content = *scrollRect->content;
  const Handle<RectTransform> viewport = scrollRect->viewport ? scrollRect->viewport : scrollRect->rectTransform();
  if (content.size()[axis] > viewport->size()[axis]) return true;
  Vec2 position = content.anchoredPosition();
  // Content that now fits may still be scrolled away, and with the axis turned off the user could
  // not bring it back.
  position[axis] = 0;
  content.SetAnchoredPosition(position);
  return false;
}

}  // namespace tide
