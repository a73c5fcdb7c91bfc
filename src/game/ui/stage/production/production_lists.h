#pragma once

#include "game/data/entities/entity_type.h"
#include "game/ui/framework/cells/selectable_cell_container.h"
#include "game/ui/stage/filter/filter_data.h"

namespace tide {

class Button;
class Entity;
class GraphicSwitch;
class Image;
class ProductionConfig;
class ProductionFacilityQueueCellContainer;
class Sprite;
class SurvivalItemConfig;
class SurvivalItemStorage;
class SurvivalProductionFacility;
class Text;
struct StorageItemChangedEventArgs;

/// Whether the main camp holds what the recipe takes.
bool IngredientsHeld(const ProductionConfig& recipe);

/// The recipes of a facility, filtered and sorted. Cell indexes refer to `displayingRecipes`.
class ProductionFacilityCellContainer : public SelectableCellContainer {
  REFLECTED(ProductionFacilityCellContainer, SelectableCellContainer)

 public:
  using Recipes = List<Ref<ProductionConfig>>;

  Recipes displayingRecipes;
  tide::MainFilter filterMode = tide::MainFilter::None;
  /// Each recipe under the parent of its kind.
  bool group = false;
  Handle<SceneObject> craftingCellContainer;
  Handle<SceneObject> cookingCellContainer;
  Handle<SceneObject> buildingCellContainer;
  /// The cells cannot be tapped.
  bool displayOnly = false;

  virtual const Recipes& availableRecipes() const { return availableRecipes_; }
  virtual void SetAvailableRecipes(Recipes recipes) { availableRecipes_ = std::move(recipes); }
  virtual void FilterItemData(const FilterData& data);
  virtual Recipes ApplyFilter(const Recipes& list, const FilterData& filter);
  /// Chosen when the screen opens and nothing was chosen before; none leaves the choice to the player.
  virtual Ref<ProductionConfig> RecipeChosenAtFirst() const { return nullptr; }

  /// None past the end.
  Ref<ProductionConfig> GetRecipeAt(int index) const { return displayingRecipes.ElementAtSafe(index); }
  Ref<ProductionConfig> FindSelectedRecipe() const { return GetRecipeAt(lastSelectedCellIndex_); }
  int FindRecipeIndex(const Ref<ProductionConfig>& recipe) const;
  /// Reports a tap on its cell; one that is not listed selects the first cell and answers false.
  bool SelectRecipe(const Ref<ProductionConfig>& recipe);
  void ClearSelection();

  int GetNumberOfCell() override;

 protected:
  void InitializeCell(int index) override;

 private:
  Recipes availableRecipes_;
};

class ProductionFacilityCell : public SelectableCell {
  REFLECTED(ProductionFacilityCell, SelectableCell)

 public:
  Handle<Image> iconImage;

  void Initialize(Handle<UICellContainer> container, int index) override;
};

/// The ingredients of one recipe against what a storage holds.
class ProductionFacilityMatCellContainer : public UICellContainer {
  REFLECTED(ProductionFacilityMatCellContainer, UICellContainer)

 public:
  Handle<SurvivalItemStorage> targetStorage;
  Ref<ProductionConfig> recipe;
  List<std::string> ingredientKeys;

  void SetRecipe(Handle<SurvivalItemStorage> storage, Ref<ProductionConfig> value);
  Ref<Sprite> GetIngredientIcon(int index) const;
  int GetCurrnetMatQty(int index) const;
  int GetReqMatQty(int index) const;
  bool IsLastMat(int index) const { return index + 1 == ingredientKeys.count(); }
  Ref<SurvivalItemConfig> GetIngredient(int index) const;
  /// The held amount in red while it is short.
  std::string GetQtyText(int index) const;

  int GetNumberOfCell() override { return recipe ? ingredientKeys.count() : 0; }

 protected:
  void OnFirstFrame() override {}
  void OnDisable() override;

 private:
  void OnStorageItemChanged();
  void Listen(bool listen);
};

class RecipeMaterialCell : public UICell {
  REFLECTED(RecipeMaterialCell, UICell)

 public:
  Handle<Image> iconImage;
  Handle<Text> reqMatQtyText;
  Handle<Text> itemName;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override {}
};

/// A facility's queue, a cell for each run of neighbouring entries of one recipe, up to the facility's limit.
class ProductionFacilityQueueCellContainer : public ButtonUICellContainer {
  REFLECTED(ProductionFacilityQueueCellContainer, ButtonUICellContainer)

 public:
  /// The heroes' speed bonus, written by the kinds.
  Handle<Text> effectText;
  Handle<SurvivalProductionFacility> facility;
  List<Ref<ProductionConfig>> productionConfigs;
  List<int> productionQueueQtys;

  /// None past the groups.
  Ref<ProductionConfig> GetRecipe(int index) const;
  /// -1 past the groups.
  int GetQTY(int index) const;
  float GetProgess() const;
  virtual Ref<Sprite> GetRecipeIcon(int /*index*/) { return nullptr; }
  /// The queue index of the group's last run; -1 for a cell without a group.
  int FindLastRecipeIndex(int index) const;
  int GetNumberOfCell() override;

 protected:
  void OnFirstFrame() override {}
  void SetupCells() override;
};

class ProductionFacilityQueueCell : public ButtonUICell {
  REFLECTED(ProductionFacilityQueueCell, ButtonUICell)

 public:
  Handle<Image> iconImage;
  Handle<Image> iconBackImage;
  Handle<Image> progressImage;
  Handle<Image> bgImage;
  Handle<Text> qtyText;
  Handle<ProductionFacilityQueueCellContainer> queueCellContainer;
  /// It follows the facility's progress.
  bool progressing = false;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override { SetEmptyLook(); }

 protected:
  void OnTeardown() override { StopFollowing(); }

 private:
  void SetEmptyLook();
  void StopFollowing();
  void OnProgressChanged(float progress);

  Handle<SurvivalProductionFacility> followed_;
};

/// A stage widget with the queue of the first facility of its kind, which opens that facility's popup.
class ProductionFacilityQueueView : public Component {
  REFLECTED(ProductionFacilityQueueView, Component)

 public:
  Handle<ProductionFacilityQueueCellContainer> queueCellContainer;
  /// `CraftingFacility` or `CookingFacility`.
  EntityPropertyFlag productionFacilityType = EntityPropertyFlag::None;
  Handle<Button> button;
  Handle<GraphicSwitch> workingSwitch;
  Handle<SurvivalProductionFacility> facility;

  void SetFacility(Handle<Entity> entity);
  void Reload();
  void OnButtonClick();

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void Unbind();
  void OnEntityCreated(Handle<Entity> entity);
  void OnEntityDisappearing(Handle<Entity> entity);
};

}  // namespace tide
