/*
 * Fills the upgrade page of a facility. SetFacilityInfo asks the facility for its next upgrade and
 * either fills the whole page or, when there is none, falls back to the level alone. The full path
 * collects the rows of changed values first, then the costs and the time, and ends with a preview
 * of what the next base level unlocks. Button clicks are hooked up on wake and unhooked on
 * teardown; back and upgrade are only passed on to the owner through actions, so no upgrade starts
 * here.
 */
#include "game/ui/stage/building/upgrade_facility_info_view.h"

#include "engine/ui/controls/button.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/building_config.h"
#include "game/data/survival/cooking_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/ui/framework/attributes/attribute_view.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/production/production_lists.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"

namespace tide {

namespace {

// Rows are gathered in a list before any is shown, because the attribute view has to be told the
// number of rows first.
struct SpecRow {
  Ref<Sprite> icon;
  std::string value;
};

// Levels 2 and 3 give "2 > 3". An empty side stays empty, so a missing current value gives " > 3".
std::string Compare(const std::string& current, const std::string& upgraded) {
  return Format("{0} > {1}", current, upgraded);
}

// Empty when the row is null or carries no base station parameters, which keeps "has no workers
// entry" apart from a quantity of 0.
std::optional<int> WorkersOf(const Ref<EntityConfig>& row) {
  const auto params = row ? row->GetParameters<EntityConfig::BaseStationParams>() : nullptr;
  return params ? std::optional(params->workerQuantity) : std::nullopt;
}

// An empty string, not "0", stands for a row that is null or has no facility parameters.
std::string LevelOf(const Ref<EntityConfig>& row) {
  const auto params = row ? row->GetParameters<EntityConfig::FacilityParams>() : nullptr;
  return params ? std::to_string(params->level) : "";
}

/// What a facility unlocks at `level + 1` that it has not at `level`, in the order of its table.
SurvivalProductionFacility::RecipeTable NewlyUnlocked(Handle<Entity> facilityEntity, int level) {
  const auto facility =
      facilityEntity ? facilityEntity->object()->GetComponentInChildren<SurvivalProductionFacility>() : nullptr;
  if (!facility) return {};
  // The result is the difference of two tables: with a and b open at this level and a, b and c at
  // the next, only c remains. A recipe that merely stays open is not listed.
  const SurvivalProductionFacility::RecipeTable before = facility->levelUnlockedRecipes(level);
  SurvivalProductionFacility::RecipeTable unlocked;
  for (const auto& [id, recipe] : facility->levelUnlockedRecipes(level + 1)) {
    if (!before.Contains(id)) unlocked[id] = recipe;
  }
  return unlocked;
}

// Shows exactly one cell for each icon, a null icon included. The texts are cleared and the count
// is set before ReloadCell, so the reload works on the new list.
void Fill(IconCellContainer& list, const List<Ref<Sprite>>& icons) {
  list.iconSprites = icons;
  list.valueTexts.clear();
  list.numberOfCell = icons.count();
  list.ReloadCell();
}

}  // namespace

REFLECT(UpgradeFacilityInfoView) {
  FIELD(animationContent);
  FIELD(upgradeSpecs);
  FIELD(upgradeRequirements);
  FIELD(unlockRecipeCellContainer);
  FIELD(maxUnlockRecipesDisplaySlot);
  FIELD(backBtn);
  FIELD(upgradeBtn);
  FIELD(upgradeText);
  FIELD(levelIconSprite);
  FIELD(hpIconSprite);
  FIELD(workerIconSprite);
  FIELD(detailBtn);
  FIELD(detailCloseBtn);
  FIELD(detailBGCloseBtn);
  FIELD(allUnlockRecipeCellContainer);
}

void UpgradeFacilityInfoView::OnWake() {
  if (backBtn) backBtn->onClick.Add(this, &Self::OnBack);
  if (upgradeBtn) upgradeBtn->onClick.Add(this, &Self::OnUpgrade);
  if (detailBtn) detailBtn->onClick.Add(this, &Self::ShowDetail);
  // Both ways of closing the detail list share one handler, and either button may be absent.
  for (const Handle<Button>& close : {detailCloseBtn, detailBGCloseBtn}) {
    if (close) close->onClick.Add(this, &Self::HideDetail);
  }
}

void UpgradeFacilityInfoView::OnTeardown() {
  for (const Handle<Button>& button : {backBtn, upgradeBtn, detailBtn, detailCloseBtn, detailBGCloseBtn}) {
    // RemoveAll drops whatever this view added to the button, so the list here has to cover the
    // same five buttons as OnWake.
    if (button) button->onClick.RemoveAll(this);
  }
}

// Without an upgrade button the answer is false, the same as for a disabled one.
bool UpgradeFacilityInfoView::buttonInteractable() const { return upgradeBtn && upgradeBtn->interactable(); }

void UpgradeFacilityInfoView::SetButtonInteractable(bool interactable) {
  if (upgradeBtn) upgradeBtn->SetInteractable(interactable);
}

void UpgradeFacilityInfoView::SetFacilityInfo(Handle<SurvivalItemStorage> storage,
                                              Handle<SurvivalProductionFacility> facility, const List<Handle<Unit>>&) {
  if (!facility) return;
  const Ref<FacilityUpgradeConfig> upgrade = facility->GetUpgrade();
  // Hidden on each call before the paths part; ShowUnlockPreview turns it on again only when the
  // short list had to be cut.
  if (detailBtn) detailBtn->object()->SetActive(false);
  if (!upgrade) {
    ShowLevelOnly(*facility);
    return;
  }

  LazyGameConfig<EntityConfig>& facilities = GameConfigManager::Instance()->facilityConfig;
  // targetId names the row being upgraded from and morphId the row it turns into. Either may be
  // missing, so the reads below allow for null.
  const Ref<EntityConfig> current = facilities[upgrade->targetId];
  const Ref<EntityConfig> upgraded = facilities[upgrade->morphId];
  List<SpecRow> rows{{levelIconSprite, Compare(LevelOf(current), LevelOf(upgraded))}};
  const float hpBefore = current ? current->hp : 0;
  const float hpAfter = upgraded ? upgraded->hp : 0;
  // The level row is always there, but hit points get a row only when they change. A missing
  // config row counts as 0.
  if (hpBefore != hpAfter)
    rows.Add({hpIconSprite,
              Compare(LocalizationManager::LocalizeNumber(hpBefore), LocalizationManager::LocalizeNumber(hpAfter))});
  const std::optional<int> workersBefore = WorkersOf(current);
  const std::optional<int> workersAfter = WorkersOf(upgraded);
  // Two empty values are equal and add no row. Going from no entry to 2 workers differs and reads
  // " > 2", since the empty side is written as an empty string.
  if (workersBefore != workersAfter) {
    const auto text = [](std::optional<int> count) { return count ? std::to_string(*count) : std::string(); };
    rows.Add({workerIconSprite, Compare(text(workersBefore), text(workersAfter))});
  }
  if (upgradeSpecs) {
    upgradeSpecs->Init(rows.count());
    for (int i = 0; i < rows.count(); ++i) {
      upgradeSpecs->SetAttDisplayName(i, "");
      upgradeSpecs->SetIcon(i, rows[i].icon);
      upgradeSpecs->SetValue(i, rows[i].value);
    }
  }

  if (upgradeRequirements) {
    // ShowLevelOnly may have hidden this block and the upgrade button for a facility shown
    // earlier, so both are switched on again here.
    upgradeRequirements->object()->SetActive(true);
    upgradeRequirements->SetRecipe(storage, upgrade);
  }
  if (upgradeBtn) upgradeBtn->object()->SetActive(true);
  LocalizedTextExtensions::SetParameters(upgradeText, {upgrade->time_cost});
  // An upgrade under way is the only entry of the queue.
  const List<Ref<ProductionConfig>>& queue = facility->productionQueue();
  // With one upgrade in the queue the button is off; with an empty queue, or with a single entry
  // of another kind, it is on.
  SetButtonInteractable(!(queue.count() == 1 && queue[0].Is<FacilityUpgradeConfig>()));
  ShowUnlockPreview();
}

// The look for a facility that has no further upgrade: one row with the level, and neither costs
// nor an upgrade button.
void UpgradeFacilityInfoView::ShowLevelOnly(const SurvivalProductionFacility& facility) {
  if (upgradeBtn) upgradeBtn->object()->SetActive(false);
  const Handle<Entity> entity = facility.entity();
  // A transform facility shows the base level instead of its own entity level. Without an entity
  // the level is 0.
  const int level = entity && entity->IsTransformFacility() ? StageDataManager::Instance()->BaseLevel()
                                                            : (entity ? entity->level() : 0);
  if (upgradeSpecs) {
    upgradeSpecs->Init(1);
    upgradeSpecs->SetAttDisplayName(0, "");
    upgradeSpecs->SetIcon(0, levelIconSprite);
    upgradeSpecs->SetValue(0, Format("{0}", level));
  }
  if (upgradeRequirements) upgradeRequirements->object()->SetActive(false);
}

void UpgradeFacilityInfoView::ShowUnlockPreview() {
  // The preview follows the level of the base, not that of the facility on the page.
  const int level = StageDataManager::Instance()->BaseLevel();
  const EntityManager& registry = *EntityManager::Instance();
  UIResourceManager& resources = *UIResourceManager::Instance();
  List<Ref<Sprite>> icons;
  List<int> groups;

  if (const Handle<Entity> crafting = registry.CraftingFacility()) {
    const int before = icons.count();
    for (const auto& [id, recipe] : NewlyUnlocked(crafting, level)) {
      const Ref<CraftingConfig> craft = recipe.As<CraftingConfig>();
      const Ref<SurvivalItemConfig> result = craft ? craft->ResultItem() : nullptr;
      if (result) icons.Add(resources.GetIcon(result->itemIcon));
    }
    // Each group is the number of icons added since `before`. Three crafting icons, no dishes and
    // two buildings give 3, 0, 2; the sizes rely on the icons being added in this same order.
    groups.Add(icons.count() - before);
  }
  if (const Handle<Entity> cooking = registry.CookingFacility()) {
    const int before = icons.count();
    for (const auto& [id, recipe] : NewlyUnlocked(cooking, level)) {
      if (const Ref<CookingConfig> dish = recipe.As<CookingConfig>()) icons.Add(resources.GetRecipeIcon(dish->icon));
    }
    groups.Add(icons.count() - before);
  }
  const int before = icons.count();
  for (const Ref<BuildingConfig>& building : GameConfigManager::Instance()->buildingConfig.GetValues()) {
    // Only buildings of exactly the next level count: at base level 2 those of level 3 are taken
    // and those of level 4 are not.
    if (building->level != level + 1) continue;
    const Ref<EntityConfig> entity = GameConfigManager::Instance()->entityConfig[building->metadataId];
    // A building without an entity row still adds a null icon, so it keeps its cell and its place
    // in the group size.
    icons.Add(entity ? resources.GetEntityIcon(entity->entityIcon) : nullptr);
  }
  groups.Add(icons.count() - before);

  if (icons.empty()) return;
  if (allUnlockRecipeCellContainer) {
    Fill(*allUnlockRecipeCellContainer, icons);
    allUnlockRecipeCellContainer->SetGroups(groups);
  }
  // A copy, because the cut below must not shorten the full list.
  List<Ref<Sprite>> shortList = icons;
  // With 5 slots, 7 icons are cut to 5 and the detail button appears; exactly 5 icons all fit and
  // it stays hidden. The lower bound of 0 keeps a negative setting out of resize.
  if (icons.count() > maxUnlockRecipesDisplaySlot) {
    shortList.resize(std::max(maxUnlockRecipesDisplaySlot, 0));
    if (detailBtn) detailBtn->object()->SetActive(true);
  }
  if (unlockRecipeCellContainer) Fill(*unlockRecipeCellContainer, shortList);
}

void UpgradeFacilityInfoView::Show() {
  if (animationContent) UITweenUtils::CreatePanelOpenTween(animationContent);
  AudioManager::Instance()->PlayUISound(GeneralUISoundsEnum::PopupShow, false, 0.5f);
}

void UpgradeFacilityInfoView::OnBack() {
  AudioManager::Instance()->PlayUISound(GeneralUISoundsEnum::PopupHide, false, 0.5f);
  // The owner is told through this action and not directly, so that it hears of the click only
  // once the closing animation is done.
  const Action<> back{this, [this] { onClickBack.SafeInvoke(); }};
  // The tween calls back at its end, or at once while it is skipped.
  if (animationContent) {
    UITweenUtils::CreatePanelCloseTween(animationContent, back);
  } else {
    // With nothing to animate there is no tween to call back, so the owner is told here; otherwise
    // the click would go unanswered.
    back();
  }
}

void UpgradeFacilityInfoView::ShowDetail() {
  if (allUnlockRecipeCellContainer) allUnlockRecipeCellContainer->object()->SetActive(true);
}

void UpgradeFacilityInfoView::HideDetail() {
  if (allUnlockRecipeCellContainer) allUnlockRecipeCellContainer->object()->SetActive(false);
}

}  // namespace tide
