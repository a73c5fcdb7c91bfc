/*
 * Lays out research nodes as a tree of columns and draws the links between them. FilterItemData
 * chooses the nodes to display; SetupCells then assigns each one a column by its distance from the
 * start nodes, and InitializeCell puts the cells into those columns. Spacers, scaling and links
 * follow in that order, because each step depends on the layout left by the one before. The
 * lookups by node id connect configs, columns and cells, and are rebuilt along with the tree.
 */
#include "game/ui/menus/research/research_cell_container.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/effects.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/data/shop/research_config.h"
#include "game/meta/research_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/filter/filter_data.h"

namespace tide {
namespace {

// Used for both the sweep and the pause after it, so one shine cycle takes twice this time.
constexpr float kShineTime = 1;
// Icons, texts and switches are numbered separately, each from 0. The numbers must match the order
// in which the cell holds its icons, texts and switches.
constexpr int kMainIcon = 0;
constexpr int kEffectIcon = 1;
constexpr int kEffectText = 0;
constexpr int kLockSwitch = 0;
constexpr int kSelectSwitch = 1;
constexpr int kTypeSwitch = 2;
constexpr int kLeveledUpSwitch = 3;
constexpr int kBigIconSwitch = 4;

std::string LayerLine(int number, const List<std::string>& ids) {
  std::string line = fmt::format("groupList:{} - ", number);
  for (const std::string& id : ids) line += id + ",";
  return line;
}

}  // namespace

REFLECT(ResearchCellContainer) {
  FIELD(containerTemplate);
  FIELD(minimumScale);
}

REFLECT(ResearchCellGroup) { FIELD(spaceTemplate); }

REFLECT(ResearchCell) {
  FIELD(inPointTransform);
  FIELD(outLinkImages);
  FIELD(outLinkStartPoints);
  FIELD(linkActiveColor);
  FIELD(linkInactiveColor);
  FIELD(shineEffector);
}

void ResearchCellContainer::FilterItemData(const FilterData& filter) {
  if (!availableResearchConfig) return;
  // Null nodes are dropped here, which lets the code below use displayed nodes without a check.
  displayingResearchConfig = availableResearchConfig->Where([&](const Ref<ResearchConfig>& node) {
    if (!node) return false;
    // A mask of 0 means no filter. Otherwise bit n stands for the page with value n: a mask of 5
    // keeps pages 0 and 2. A node whose page name cannot be parsed shows only without a filter.
    if (filter.researchPages == 0) return true;
    const std::optional<ResearchConfigPage> page = TryParseTo<ResearchConfigPage>(node->page);
    return page && (filter.researchPages & (1 << static_cast<int>(*page))) != 0;
  });
  ReloadCell();
}

// An index without a node counts as level 0, and in the next two methods as locked and not
// affordable.
int ResearchCellContainer::GetNodeLevel(int index) const {
  const Ref<ResearchConfig> node = GetResearchConfig(index);
  return node ? ResearchManager::Instance()->GetNodeLevel(node->id) : 0;
}

bool ResearchCellContainer::IsNodeUnlocked(int index) const {
  const Ref<ResearchConfig> node = GetResearchConfig(index);
  return node && ResearchManager::Instance()->IsAnyNodeParentUnlocked(node->id);
}

bool ResearchCellContainer::IsNodeAffordable(int index) const {
  const Ref<ResearchConfig> node = GetResearchConfig(index);
  return node && ResearchManager::Instance()->IsNodeAffordable(node->id);
}

void ResearchCellContainer::UnselectCell() {
  DeselectLast();
  // No cell has index -1, so after a reload no cell gets its select switch turned on.
  lastSelectedCellIndex_ = -1;
}

void ResearchCellContainer::OnCellButtonClicked(int cellIndex, int buttonIndex) {
  Super::OnCellButtonClicked(cellIndex, buttonIndex);
  if (const Ref<ResearchConfig> node = GetResearchConfig(cellIndex)) {
    OnClickBuilding.SafeInvoke(node, GetCell<ResearchCell>(cellIndex));
  }
}

// A start is a node that no displayed node names as its next one. The filter therefore matters: in
// a chain a, b, c with a filtered out, b becomes a start. If the displayed nodes only form a
// cycle, the result is empty.
List<std::string> ResearchCellContainer::FindStartPoints() const {
  Set<std::string> named;
  for (const Ref<ResearchConfig>& node : displayingResearchConfig) {
    for (const std::string& next : node->nextResearch) named.Add(next);
  }
  List<std::string> starts;
  for (const Ref<ResearchConfig>& node : displayingResearchConfig) {
    if (!named.Contains(node->id)) starts.Add(node->id);
  }
  return starts;
}

// Appends the new column, so its index in containerList is its layer number.
Handle<ResearchCellGroup> ResearchCellContainer::CreateContainer() {
  const Handle<SceneObject> column = Instantiate(containerTemplate->object(), ContainerTransform());
  column->SetActive(true);
  column->SetLocalScale(Vec3::one);
  const Handle<ResearchCellGroup> group = column->GetComponent<ResearchCellGroup>();
  containerList.Add(group);
  return group;
}

// Walks the graph layer by layer from the start nodes. With a leading to b and c, and b also
// leading to c, the layers are a; b, c; c. The cell for c stays in column 1, where it was first
// listed.
void ResearchCellContainer::SetupCells() {
  researchCellLookup.clear();
  // One empty layer is there from the start, so layers[0] and layers.back() are valid even without
  // start nodes.
  List<List<std::string>> layers{{}};
  if (!displayingResearchConfig.empty()) {
    configLookup.clear();
    for (const Ref<ResearchConfig>& node : displayingResearchConfig) configLookup[node->id] = node;
    groupLookup.clear();
    const List<std::string> starts = FindStartPoints();
    if (containerList.empty()) {
      CreateContainer();
    } else {
      // Existing columns are emptied and reused. After a deeper tree, the surplus ones stay in the
      // list without cells.
      for (Handle<ResearchCellGroup> column : containerList) column->ResetGroup();
    }
    // Starts count as expanded at once, so if all displayed nodes are starts, the loop below does
    // not run.
    Set<std::string> expanded;
    for (const std::string& id : starts) {
      layers[0].Add(id);
      groupLookup[id] = containerList[0];
      expanded.Add(id);
    }
    // A node sits in the column of the first layer that lists it. The layering also ends when a pass neither
    // expands a node nor reaches a new one, as on a cycle; nodes that were never reached go to the first column.
    Set<std::string> reached = expanded;
    while (expanded.count() < displayingResearchConfig.count()) {
      const int expandedBefore = expanded.count();
      bool reachedNew = false;
      List<std::string> layer;
      for (const std::string& id : layers.back().Copy()) {
        for (const std::string& next : configLookup.Get(id)->nextResearch) {
          // configLookup holds just the displayed nodes. Skipping other ids here also ensures that
          // the next pass finds a config for each id it expands.
          if (!configLookup.Contains(next)) continue;
          while (containerList.count() <= layers.count()) CreateContainer();
          // The new layer is not in the list yet, so layers.count() is its index: while only layer
          // 0 exists, this gives column 1.
          if (!groupLookup.Contains(next)) groupLookup[next] = containerList[layers.count()];
          layer.Add(next);
          if (!reached.Contains(next)) {
            reached.Add(next);
            reachedNew = true;
          }
        }
        expanded.Add(id);
      }
      if (!layer.empty()) layers.Add(layer);
      // Take a lone start s beside x and y, which name each other. The first pass finds nothing
      // new, the loop ends, and x and y get column 0 below.
      if (!reachedNew && expanded.count() == expandedBefore) break;
    }
    for (const Ref<ResearchConfig>& node : displayingResearchConfig) {
      if (!groupLookup.Contains(node->id)) groupLookup[node->id] = containerList[0];
    }
  }
  for (int i = 0; i < layers.count(); ++i) Log::Info(LayerLine(i, layers[i]));
  // The base call comes after the grouping because InitializeCell reads groupLookup to find each
  // cell's column.
  Super::SetupCells();
  for (Handle<ResearchCellGroup> column : containerList) column->UpdateSpace();
  FitToView();
  StartRoutine(UpdateLinksAtEndOfFrame());
}

void ResearchCellContainer::InitializeCell(int index) {
  const Ref<ResearchConfig> node = GetResearchConfig(index);
  const Handle<ResearchCell> cell = GetCell<ResearchCell>(index);
  if (!node || !cell) return;
  // Cells are registered by id for the links. A cell without a node stays out and gets none.
  researchCellLookup[node->id] = cell;
  Super::InitializeCell(index);
  cell->object()->SetName(node->id);
  if (const Handle<ResearchCellGroup> column = groupLookup.Get(node->id)) column->AddCell(cell);
}

void ResearchCellContainer::FitToView() {
  const Handle<ScrollView> scroll = GetComponent<ScrollView>();
  const Handle<RectTransform> content =
      ContainerTransform() ? ContainerTransform()->GetComponent<RectTransform>() : nullptr;
  if (!scroll || !content) return;
  // The heights read below are only right once the layout is up to date, including the spacers
  // just placed.
  Layout::UpdateCanvases();
  Layout::RebuildNow(content);
  const RectTransform& view = scroll->viewport ? *scroll->viewport : *scroll->rectTransform();
  const float height = content->rect().height, room = view.rect().height;
  // Content is shrunk to fit but not below minimumScale. A height of 1200 in a room of 900 gives
  // 0.75, or 0.8 if that is the minimum, which leaves the rest to scrolling. Content that fits
  // goes back to 1.
  const float scale = height > room ? std::max(room / height, minimumScale) : 1;
  content->object()->SetLocalScale({scale, scale, 1});
}

Routine ResearchCellContainer::UpdateLinksAtEndOfFrame() {
  // Links are computed from world positions, so they wait until the frame's layout is done. Cells
  // may have gone by then, hence the check in the loop.
  co_await EndOfFrame();
  for (const auto& [id, cell] : researchCellLookup.Copy()) {
    const Ref<ResearchConfig> node = configLookup.Get(id);
    if (!cell || !node) continue;
    List<Handle<ResearchCell>> next;
    // Targets that are not displayed are left out, so UpdateLink counts displayed targets rather
    // than places in nextResearch.
    for (const std::string& nextId : node->nextResearch) {
      if (const Handle<ResearchCell> target = researchCellLookup.Get(nextId)) next.Add(target);
    }
    cell->UpdateLink(next);
  }
}

void ResearchCellGroup::ResetGroup() {
  cellList.clear();
  for (Handle<SceneObject> space : spaceGoList) space->SetActive(false);
  spaceGoListIndex = 0;
}

// Adding at the end keeps cellList in the same order as the siblings, which UpdateSpace relies on.
void ResearchCellGroup::AddCell(Handle<ResearchCell> cell) {
  cell->object()->SetParent(object(), false);
  cell->object()->SetAsLastSibling();
  cellList.Add(cell);
}

void ResearchCellGroup::UpdateSpace() {
  // Spacers from an earlier layout go to the end first, so they neither sit between the cells nor
  // shift the sibling indices read below.
  for (Handle<SceneObject> space : spaceGoList) {
    space->SetAsLastSibling();
    space->SetActive(false);
  }
  spaceGoListIndex = 0;
  std::optional<std::string> remembered;
  for (Handle<ResearchCell> cell : cellList.Copy()) {
    if (!cell || cell->ParentId.empty()) continue;
    // A spacer separates neighbours whose first parents differ: parents p, p, q give one, before
    // the third cell. The first cell gets none, and cells without a parent are skipped.
    if (remembered && cell->ParentId != *remembered) {
      Handle<SceneObject> space = spaceGoList.ElementAtSafe(spaceGoListIndex);
      if (!space) {
        space = Instantiate(spaceTemplate, object());
        spaceGoList.Add(space);
      }
      ++spaceGoListIndex;
      space->SetActive(true);
      // Taking the cell's sibling index puts the spacer in front of it and moves the cell one
      // place back.
      space->SetSiblingIndex(cell->object()->siblingIndex());
    }
    remembered = cell->ParentId;
  }
}

void ResearchCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  // The cell may have been used for another node, so a shine still running is stopped before the
  // new state is known.
  StopShineEffect();
  const Handle<ResearchCellContainer> tree = container.As<ResearchCellContainer>();
  const Ref<ResearchConfig> node = tree->GetResearchConfig(index);
  if (!node) return;
  // Only the first parent counts; UpdateSpace compares it to decide where gaps go.
  ParentId = node->parents.empty() ? std::string() : node->parents[0]->id;
  const std::optional<ResearchConfigPage> page = TryParseTo<ResearchConfigPage>(node->page);
  SetSwitch(page ? static_cast<int>(*page) : 0, kTypeSwitch);
  const int level = tree->GetNodeLevel(index);
  Unlocked = tree->IsNodeUnlocked(index);
  const bool affordable = tree->IsNodeAffordable(index);
  UIResourceManager& icons = *UIResourceManager::Instance();
  SetIcon(icons.GetIcon(node->mainIcon), kMainIcon);
  SetIcon(Unlocked && !node->effectIcon.empty() ? icons.GetIcon(node->effectIcon) : nullptr, kEffectIcon);
  SetSwitch(Unlocked ? 0 : 1, kLockSwitch);
  if (!node->values.empty() && EffectText()) {
    // A saved level beyond the table shows the last value.
    const int i = std::clamp(level - 1, 0, node->values.count() - 1);
    SetText(node->effect, kEffectText);
    LocalizedTextExtensions::SetParameters(EffectText(), {node->values[i]});
  }
  // Cells that link to this one read this flag to colour their lines.
  Actived = level > 0;
  if (LevelText()) {
    LocalizedTextExtensions::SetParameters(LevelText(), {level > 0 ? std::to_string(level) : std::string("--")});
    LevelText()->SetEnabled(true);
  }
  SetSwitch(Actived ? 1 : 0, kLeveledUpSwitch);
  SetSwitch(Unlocked && node->coloredIcon ? 1 : 0, kBigIconSwitch);
  // Restores the selected look when the cells are set up again.
  SetSwitch(tree->LastSelectedCellIndex() == index ? 1 : 0, kSelectSwitch);
  if (Unlocked && affordable) StartShineEffect();
}

void ResearchCell::Reset() {
  Super::Reset();
  StopShineEffect();
  SetSwitch(0, kSelectSwitch);
  for (Handle<Image> line : outLinkImages) {
    if (line) line->object()->SetActive(false);
  }
}

void ResearchCell::OnCellSelected() {
  SetSwitch(1, kSelectSwitch);
  Super::OnCellSelected();
}

void ResearchCell::OnCellDeselected() {
  SetSwitch(0, kSelectSwitch);
  Super::OnCellDeselected();
}

void ResearchCell::StartShineEffect() {
  // An earlier sweep is ended first, so that two never drive the same offset.
  shineEffectTween.Kill();
  if (!shineEffector) return;
  shineEffector->offset = -1;
  const Handle<ShineEffect> shine = shineEffector;
  // The offset runs from -1 to 1, rests, and repeats without end. Unscaled time keeps it going
  // when the game's time scale is 0. The lambdas hold the effect itself rather than the cell.
  shineEffectTween =
      Tweens::Sequence()
          .Append(Tweens::To(shine,
                             {[shine] { return shine->offset; }, [shine](float value) { shine->offset = value; }}, 1.0f,
                             kShineTime))
          .AppendInterval(kShineTime)
          .SetLoops(-1)
          .SetUnscaled()
          .Play();
}

void ResearchCell::StopShineEffect() {
  shineEffectTween.Kill();
  shineEffectTween = nullptr;
  if (shineEffector) shineEffector->offset = -1;
}

void ResearchCell::UpdateLink(const List<Handle<ResearchCell>>& nextResearch, Handle<SceneObject> /*refTransform*/) {
  for (int k = 0; k < outLinkImages.count(); ++k) {
    const Handle<Image> line = outLinkImages[k];
    if (!line) continue;
    if (k >= nextResearch.count() || k >= 3 || !nextResearch[k] || !nextResearch[k]->inPointTransform) {
      line->object()->SetActive(false);
      continue;
    }
    line->object()->SetActive(true);
    // One target uses the middle start point 1, two use the outer points 0 and 2, and three use 0,
    // 1 and 2.
    const int start = nextResearch.count() == 1 ? 1 : (nextResearch.count() == 2 && k == 1 ? 2 : k);
    const Handle<RectTransform> rect = line->GetComponent<RectTransform>();
    // A previous call left the line moved along its link, so it returns to its start point before
    // its world position is read.
    rect->SetAnchoredPosition(outLinkStartPoints.ElementAtSafe(start));
    const Vec3 p = line->object()->position();
    const Handle<SceneObject> inPoint = nextResearch[k]->inPointTransform;
    const Vec3 t = inPoint->position();
    // The line covers only the stretch between these two fractions of the way to the target's in
    // point.
    const Vec3 a = p + (t - p) * kLinkStart;
    const Vec3 b = p + (t - p) * kLinkEnd;
    line->object()->SetPosition(a);
    // The size is in the parent's local units, while a and b are world positions. Under a total
    // scale of 0.5, a world length of 100 needs a size of 200.
    const Vec3 local = line->object()->parent() ? line->object()->parent()->InverseTransformPoint(b) -
                                                      line->object()->parent()->InverseTransformPoint(a)
                                                : b - a;
    rect->SetSizeDelta({Vec2(local.x, local.y).magnitude(), rect->sizeDelta().y});
    const Vec3 back = a - b;
    // `back` points from the target to the start, so half a turn is taken off. A target straight
    // to the right gives 180 - 180 = 0; one straight above gives -90 - 180 = -270, the same as 90.
    const float angle = std::atan2(back.y, back.x) * kRadToDeg - 180;
    line->object()->SetLocalRotation(Quat::Euler(0, 0, angle));
    // The colour follows the target's level, not this cell's, so a line lights up once the node it
    // leads to has been researched.
    line->SetColor(nextResearch[k]->Actived ? linkActiveColor : linkInactiveColor);
    const std::string targetName = inPoint->parent() ? inPoint->parent()->name() : inPoint->name();
    Log::Info("{}:{} , {}:{}", name(), a, targetName, b);
    Log::Info("{} to {} : {}", name(), targetName, angle);
  }
}

}  // namespace tide
