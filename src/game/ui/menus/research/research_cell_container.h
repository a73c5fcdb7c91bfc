#pragma once

#include "engine/tween/tween.h"
#include "game/ui/framework/cells/icon_array_cell.h"

namespace tide {

class GraphicSwitch;
class Image;
class ResearchCell;
class ResearchCellGroup;
class ResearchConfig;
class ShineEffect;
class Text;
struct FilterData;

/// The research tree of one page, left to right: nodes that nothing leads to in the first column, each further
/// column the next research of the one before, and lines from each node to its next research.
class ResearchCellContainer : public UIElementCellContainer {
  REFLECTED(ResearchCellContainer, UIElementCellContainer)

 public:
  Event<const Ref<ResearchConfig>&, Handle<ResearchCell>> OnClickBuilding;

  std::optional<List<Ref<ResearchConfig>>> availableResearchConfig;
  List<Ref<ResearchConfig>> displayingResearchConfig;
  Handle<ResearchCellGroup> containerTemplate;
  Map<std::string, Ref<ResearchConfig>> configLookup;
  Map<std::string, Handle<ResearchCellGroup>> groupLookup;
  List<Handle<ResearchCellGroup>> containerList;
  Map<std::string, Handle<ResearchCell>> researchCellLookup;
  /// A tree taller than its view is shrunk to fit it, but no further than this; beyond, it scrolls.
  float minimumScale = 1;

  void FilterItemData(const FilterData& filter);
  int GetNumberOfCell() override { return displayingResearchConfig.count(); }
  Ref<ResearchConfig> GetResearchConfig(int index) const { return displayingResearchConfig.ElementAtSafe(index); }
  Handle<ResearchCell> GetResearchCell(const std::string& id) const { return researchCellLookup.Get(id); }
  int GetNodeLevel(int index) const;
  bool IsNodeUnlocked(int index) const;
  bool IsNodeAffordable(int index) const;
  void UnselectCell();
  void OnCellButtonClicked(int cellIndex, int buttonIndex) override;

 protected:
  void SetupCells() override;
  void InitializeCell(int index) override;

 private:
  List<std::string> FindStartPoints() const;
  Handle<ResearchCellGroup> CreateContainer();
  void FitToView();
  Routine UpdateLinksAtEndOfFrame();
};

/// One column of the tree, with gaps between the children of different parents.
class ResearchCellGroup : public Component {
  REFLECTED(ResearchCellGroup, Component)

 public:
  Handle<SceneObject> spaceTemplate;
  List<Handle<SceneObject>> spaceGoList;
  int spaceGoListIndex = 0;
  List<Handle<ResearchCell>> cellList;

  void ResetGroup();
  void AddCell(Handle<ResearchCell> cell);
  void UpdateSpace();
};

/// A node: its icons, effect and level, whether it is locked, researched or selected, and a shine while its next
/// level is affordable. Icons 0 main, 1 effect; texts 0 effect, 1 lock, 2 level; switches 0 lock, 1 select,
/// 2 page, 3 researched, 4 big coloured icon.
class ResearchCell : public UIElementCell {
  REFLECTED(ResearchCell, UIElementCell)

 public:
  static constexpr float kLinkStart = 0.15f;
  static constexpr float kLinkEnd = 0.85f;

  Handle<SceneObject> inPointTransform;
  List<Handle<Image>> outLinkImages;
  List<Vec2> outLinkStartPoints;
  Color linkActiveColor = Color::white;
  Color linkInactiveColor = Color::white;
  Handle<ShineEffect> shineEffector;
  Tween shineEffectTween;
  std::string ParentId;
  bool Unlocked = false;
  bool Actived = false;

  Handle<Image> MainIcon() const { return iconImages.ElementAtSafe(0); }
  Handle<Image> EffectIcon() const { return iconImages.ElementAtSafe(1); }
  Handle<Text> EffectText() const { return valueTexts.ElementAtSafe(0); }
  Handle<Text> LockText() const { return valueTexts.ElementAtSafe(1); }
  Handle<Text> LevelText() const { return valueTexts.ElementAtSafe(2); }
  Handle<GraphicSwitch> LockSwitch() const { return graphicSwitchs.ElementAtSafe(0); }
  Handle<GraphicSwitch> SelectSwitch() const { return graphicSwitchs.ElementAtSafe(1); }
  Handle<GraphicSwitch> TypeSwitch() const { return graphicSwitchs.ElementAtSafe(2); }
  Handle<GraphicSwitch> LeveledUpSwitch() const { return graphicSwitchs.ElementAtSafe(3); }
  Handle<GraphicSwitch> BigIconSwitch() const { return graphicSwitchs.ElementAtSafe(4); }

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  void OnCellSelected() override;
  void OnCellDeselected() override;
  void UpdateLink(const List<Handle<ResearchCell>>& nextResearch, Handle<SceneObject> refTransform = nullptr);
  void StartShineEffect();
  void StopShineEffect();

 protected:
  void OnTeardown() override { StopShineEffect(); }
};

}  // namespace tide
