/*
 * Turns the heroes and buildings in a HungerOverviewPopupInfo into two icon lists with totals.
 * Heroes get one cell each, while buildings are first merged by config id so that each kind takes
 * one cell with its summed upkeep and count. Every figure goes through GetUpkeep, so rows and
 * totals share the same scaling.
 */
#include "game/ui/stage/status/hunger_overview_popup.h"

#include "engine/ui/text/text.h"
#include "game/data/entities/entity_config.h"
#include "game/survival/clock/survival_upkeep.h"
#include "game/ui/framework/cells/icon_array_cell.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

std::string NumberText(float value) { return FormatArg(value).ToString(); }

// An entity without a config row yields a null icon, yet still gets its cell and counts towards
// the total.
Ref<Sprite> IconOf(const Entity& entity) {
  const Ref<EntityConfig>& row = entity.entityConfig();
  return row ? UIResourceManager::Instance()->GetEntityIcon(row->entityIcon) : nullptr;
}

struct BuildingGroup {
  Ref<Sprite> icon;
  int count = 0;
  float upkeep = 0;
};

}  // namespace

REFLECT(HungerOverviewPopup) {
  FIELD(teamItemsContainer);
  FIELD(teamTotalText);
  FIELD(buildingItemsContainer);
  FIELD(buildingTotalText);
  FIELD(grandTotalText);
}

float HungerOverviewPopup::GetUpkeep(const Entity& entity) { return SurvivalUpkeep::Scaled(entity.upkeep()); }

void HungerOverviewPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  // Info of another type passes through the base class only and leaves the lists as they are.
  if (const auto overview = info.As<HungerOverviewPopupInfo>())
    HungerOverviewUI(overview->characters, overview->buildings);
}

void HungerOverviewPopup::HungerOverviewUI(const List<Handle<Unit>>& characters,
                                           const List<Handle<Entity>>& buildings) {
  float teamTotal = 0;
  List<Ref<Sprite>> icons;
  List<std::string> values;
  for (const Handle<Unit>& hero : characters) {
    // Empty handles are skipped before anything is added, which keeps icons and values paired.
    if (!hero) continue;
    const float upkeep = GetUpkeep(*hero);
    teamTotal += upkeep;
    icons.Add(IconOf(*hero));
    values.Add(NumberText(upkeep));
  }
  if (teamItemsContainer) {
    teamItemsContainer->iconSprites = icons;
    teamItemsContainer->valueTexts = values;
    teamItemsContainer->numberOfCell = icons.count();
    teamItemsContainer->ReloadCell();
  }
  if (teamTotalText) teamTotalText->SetText(NumberText(teamTotal));

  Map<std::string, BuildingGroup> groups;
  for (const Handle<Entity>& building : buildings) {
    if (!building) continue;
    BuildingGroup& group = groups[building->entityConfigId()];
    // The post-increment is 0 only for the first building of a kind, so the icon is looked up once
    // per group. Three buildings of one kind at 1.5 each end as upkeep 4.5 and "X3".
    if (group.count++ == 0) group.icon = IconOf(*building);
    group.upkeep += GetUpkeep(*building);
  }
  float buildingTotal = 0;
  if (buildingItemsContainer) {
    // The cells must exist before the loop below asks for them by index.
    buildingItemsContainer->numberOfCell = groups.count();
    buildingItemsContainer->ReloadCell();
  }
  int index = 0;
  for (const auto& [id, group] : groups) {
    // Summed ahead of the container check, so the totals are right even when there is no building
    // list to fill.
    buildingTotal += group.upkeep;
    if (!buildingItemsContainer) continue;
    // The index moves on even if no cell is returned, so later groups keep their own places.
    if (const Handle<IconArrayCell> cell = buildingItemsContainer->GetCell<IconArrayCell>(index++)) {
      cell->SetIcon(group.icon, 0);
      cell->SetText(NumberText(group.upkeep), 0);
      cell->SetText("X" + std::to_string(group.count), 1);
    }
  }
  if (buildingTotalText) buildingTotalText->SetText(NumberText(buildingTotal));
  // Adds the raw sums, not the formatted texts, so number formatting never feeds into the grand
  // total.
  if (grandTotalText) grandTotalText->SetText(NumberText(teamTotal + buildingTotal));
}

}  // namespace tide
