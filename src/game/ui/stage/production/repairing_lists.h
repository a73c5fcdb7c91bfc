#pragma once

#include "game/ui/stage/production/production_lists.h"

namespace tide {

// The plain text lists of a screen that repairs a facility. They behave as their bases; only the cells differ.

/// A wreck's repairs, all of them and as they come: a repair screen has nothing to filter by.
class RepairingCellContainer : public ProductionFacilityCellContainer {
  REFLECTED(RepairingCellContainer, ProductionFacilityCellContainer)

 public:
  void SetAvailableRecipes(Recipes recipes) override;
  /// A wreck has one repair, and its materials show at once.
  Ref<ProductionConfig> RecipeChosenAtFirst() const override { return displayingRecipes.ElementAtSafe(0); }
};

/// A recipe by name, greyed while the camp lacks its materials.
class RepairingCell : public ButtonUICell {
  REFLECTED(RepairingCell, ButtonUICell)

 public:
  Handle<Image> image;
  Handle<Text> recipeName;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override {}
  void SetEnable(bool enable);
};

class RepairingMatCellContainer : public ProductionFacilityMatCellContainer {
  REFLECTED(RepairingMatCellContainer, ProductionFacilityMatCellContainer)
};

/// An ingredient, joined to the next one.
class RepairingMatCell : public UICell {
  REFLECTED(RepairingMatCell, UICell)

 public:
  Handle<Image> iconImage;
  Handle<Image> connectImage;
  Handle<Text> reqMatQtyText;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override {}
};

class RepairingQueueCellContainer : public ProductionFacilityQueueCellContainer {
  REFLECTED(RepairingQueueCellContainer, ProductionFacilityQueueCellContainer)
};

/// A group's recipe by name; the first also with the running repair's progress, which it follows.
class RepairingQueueCell : public UICell {
  REFLECTED(RepairingQueueCell, UICell)

 public:
  Handle<Text> itemName;
  Handle<Text> progress;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override {}

 protected:
  void OnTeardown() override { StopFollowing(); }

 private:
  void StopFollowing();
  void OnProgressChanged(float value);

  Handle<SurvivalProductionFacility> followed_;
};

}  // namespace tide
