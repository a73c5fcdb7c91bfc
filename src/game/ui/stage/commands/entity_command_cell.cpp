/*
 * Runs one cell of the entity command grid. Initialize takes a command and its owners from the
 * container, draws the look for the command's action type and then subscribes to the events that
 * can change it: skill cooldowns, facility queues and progress, camp stock or campfire health.
 * Those events come back to the Update and Handle methods, which redraw only their part of the
 * cell, while the appearance or loss of a queried facility reloads the whole container. Reset runs
 * the stored detach actions, so a cell can be bound again without hearing events of its former
 * command. Cooldown, upgrade check, click and reset all share one shine tween, guarded by a flag.
 */
#include "game/ui/stage/commands/entity_command_cell.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphics/effects.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/combat/active_skill.h"
#include "game/core/component_extensions.h"
#include "game/core/property_changing_notifier.h"
#include "game/data/combat/active_skill_config.h"
#include "game/data/entities/command_button_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/survival/cooking_config.h"
#include "game/data/survival/crafting_config.h"
#include "game/data/survival/facility_upgrade_config.h"
#include "game/data/survival/fuel_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/persistence/character_save_data.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/facilities/survival_campfire.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/survival/facilities/survival_transformation_facility.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/attributes/game_element_info.h"
#include "game/ui/framework/controls/enhance_button.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/commands/entity_command_cell_container.h"
#include "game/world/entity/entity.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

// Walks from unit to actor to skill to config row and gives null at the first missing link. A
// non-null result therefore also tells the caller that the unit, its survivalActor and its
// activeSkill exist.
Ref<ActiveSkillConfig> SkillRowOf(Handle<Unit> unit) {
  const Handle<ActiveSkill> skill = unit && unit->survivalActor ? unit->survivalActor->activeSkill : nullptr;
  return skill && skill->data ? skill->data->config() : nullptr;
}

// The facility component is looked up on the entity's object and its children; a null entity gives
// null, so registry results can be passed in unchecked.
Handle<SurvivalProductionFacility> ProductionOf(Handle<Entity> entity) {
  return entity ? entity->object()->GetComponentInChildren<SurvivalProductionFacility>() : nullptr;
}

Handle<SurvivalProductionFacility> TransformationFacility() {
  return ProductionOf(EntityManager::Instance()->TransformationFacility());
}

// A command without popup parameters yields None, which matches no HasBit test.
EntityPropertyFlag QueriedFlag(const CommandButtonConfig& command) {
  const Ref<ShowFacilityPopupParams> params = command.GetParameters<ShowFacilityPopupParams>();
  return params ? params->query.propertyFlag : EntityPropertyFlag::None;
}

// True when at least one bit is shared. A mask of CraftingFacility and CookingFacility together
// thus asks for either of them, not for both.
bool HasBit(EntityPropertyFlag flags, EntityPropertyFlag bit) { return (flags & bit) != EntityPropertyFlag::None; }

}  // namespace

REFLECT(EntityCommandCell) {
  FIELD(icon);
  FIELD(cdImage);
  FIELD(upgradeProgressImage);
  FIELD(text);
  FIELD(sub_icon);
  FIELD(frame);
  FIELD(cellTypeSwitch);
  FIELD(interactableSwitch);
  FIELD(shineEffector);
}

// Only the first button counts as the cell's button. The result is null when there is none or when
// it is of another type, so callers check it.
Handle<EnhanceButton> EntityCommandCell::button() const {
  return buttons.empty() ? nullptr : buttons[0].As<EnhanceButton>();
}

// The container decides, given all owners of the command. A cell that has no command or is not yet
// bound to a container refuses.
bool EntityCommandCell::CanReceiveCommand() const {
  return command && commandCellContainer && commandCellContainer->CanReceiveCommand(owners, *command);
}

void EntityCommandCell::SetButtonEnabled(Handle<EnhanceButton> target, bool enabled) {
  // The switch changes the look even when there is no button to enable or disable.
  interactableSwitch->Switch(enabled);
  if (target) target->SetInteractable(enabled);
}

void EntityCommandCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  commandCellContainer = container.As<EntityCommandCellContainer>();
  // Command and owners are taken before anything is drawn, since the look, the enabled state and
  // the listeners all read them. A null command marks an empty slot.
  command = commandCellContainer->GetCommand(index);
  const Ref<List<Handle<Entity>>> ownerList = commandCellContainer->GetCommandOwner(index);
  // A null owner list becomes an empty one, so later code need not tell the two apart.
  owners = ownerList ? *ownerList : List<Handle<Entity>>{};
  // Stays empty unless ListenToFacility sets it; while it is empty, the entity handlers at the end
  // do nothing.
  entityQuery.reset();
  // The cell may have shown another command before, so fills, text, sub icon, rotation and shine
  // go back to a common start, and ShowCommand switches on only what its command type needs.
  cdImage->SetFillAmount(0);
  upgradeProgressImage->SetFillAmount(0);
  text->object()->SetActive(false);
  sub_icon->object()->SetActive(false);
  // The resting angle for icons; the CastSkill branch turns the icon back to 0 degrees.
  icon->object()->SetLocalEulerAngles({0, 0, 45});
  ResetShineTween();

  // A hold on a command names it; a skill's hint, which says more, is set with its look.
  if (const Handle<EnhanceButton> plate = button()) {
    if (!command || command->commandActionType != UnitCommandType::CastSkill) {
      const Handle<GameElementInfo> info = tide::AddOrGetComponent<GameElementInfo>(plate);
      // Title, description and icon are all overwritten, so the hint of a skill held earlier does
      // not linger on this button.
      info->titleKey = command ? command->displayName() : "";
      info->descKey.clear();
      info->iconSprite = nullptr;
    }
  }
  if (command) {
    ShowCommand();
    // This comes before SetupListener on purpose: for a skill, the listener setup also reports the
    // current cooldown, and a ready skill then sets the enabled state from its own unit. In the
    // opposite order that result would be overwritten.
    SetButtonEnabled(button(), CanReceiveCommand());
    SetupListener();
  } else {
    icon->SetSprite(nullptr);
    SetButtonEnabled(button(), false);
    cellTypeSwitch->Switch(1);
  }
  // An empty slot hardly shows, so a touch on it goes to the world behind it.
  if (const Handle<EnhanceButton> plate = button()) {
    if (const Handle<Graphic> look = plate->GetComponent<Graphic>()) look->raycastTarget = command != nullptr;
  }
  // Icon and frame appear together and only with a sprite, so a command whose icon was not found
  // shows neither.
  icon->object()->SetActive(icon->sprite() != nullptr);
  frame->object()->SetActive(icon->object()->activeSelf());
}

void EntityCommandCell::ShowCommand() {
  UIResourceManager& resources = *UIResourceManager::Instance();
  switch (command->commandActionType) {
    // The same method serves the first drawing and later queue changes, so both follow one set of
    // rules.
    case UnitCommandType::ShowFacilityPopup: UpdateProductionFacilityQueueIcon(); break;
    case UnitCommandType::CampfireRefill: {
      const Ref<CampfireRefillParams> params = command->GetParameters<CampfireRefillParams>();
      // The icon is that of the fuel item named in the parameters, not the command's own; missing
      // parameters or a missing item leave it empty.
      const Ref<SurvivalItemConfig> fuel = params ? GameConfigManager::Instance()->itemConfig[params->fuel] : nullptr;
      icon->SetSprite(fuel ? resources.GetIcon(fuel->itemIcon) : nullptr);
      text->object()->SetActive(true);
      UpdateCampfireRefillText();
      cellTypeSwitch->Switch(0);
      break;
    }
    case UnitCommandType::CastSkill: {
      // Title, icon and cooldown text come from the first owner, even when several units own the
      // command.
      const Handle<Unit> lead = owners.ElementAtSafe(0).As<Unit>();
      const Ref<ActiveSkillConfig> skill = SkillRowOf(lead);
      if (!skill) {
        icon->SetSprite(nullptr);
        break;
      }
      // Whole seconds, rounded down: a cooldown of 12.8 is shown as 12.
      const int seconds = FloorToInt(GameFormula::GetActiveSkillCooldown(skill->cooldown, lead->level()));
      const Ref<Sprite> skillIcon = resources.GetActiveAbilityIcon(skill->skillIcon);
      const Handle<GameElementInfo> info = tide::AddOrGetComponent<GameElementInfo>(button());
      if (info) {
        // survivalActor needs no check here, because SkillRowOf returned a row only after passing
        // through it.
        const Ref<SurvivalActorProfile> profile = lead->survivalActor->actorProfile();
        const Ref<CharacterSaveData> character = profile ? profile->characterData() : nullptr;
        info->titleKey = lead->entityConfigId() + "_active_name";
        // The description is a format string that takes the seconds as its argument; without
        // character data it stays empty.
        info->descKey = character ? Format(character->activeSkillDesc(), seconds) : "";
        info->iconSprite = skillIcon;
      }
      icon->SetSprite(skillIcon);
      icon->object()->SetLocalEulerAngles({});
      cellTypeSwitch->Switch(1);
      break;
    }
    default:
      cellTypeSwitch->Switch(0);
      icon->SetSprite(resources.GetIcon(command->icon));
      break;
  }
}

// Undoes what Initialize set up: event subscriptions first, then icon, frame, fills and shine.
void EntityCommandCell::Reset() {
  Super::Reset();
  // The list is swapped for an empty one before the first action runs. Each subscription is thus
  // detached once, even if Reset is called twice in a row.
  for (const Action<>& detach : std::exchange(unlistenEvents, {})) detach.SafeInvoke();
  icon->object()->SetActive(false);
  frame->object()->SetActive(false);
  cdImage->SetFillAmount(0);
  upgradeProgressImage->SetFillAmount(0);
  ResetShineTween();
}

void EntityCommandCell::OnCellButtonClicked(int buttonIndex) {
  // The shine invites a click, so it ends as soon as one arrives, before the base class handles
  // the click.
  ResetShineTween();
  Super::OnCellButtonClicked(buttonIndex);
}

void EntityCommandCell::SetupListener() {
  // Without owners there is nothing to listen to. ListenToCampfire relies on this check when it
  // reads owners[0].
  if (!command || owners.empty()) return;
  switch (command->commandActionType) {
    case UnitCommandType::CastSkill: ListenToSkills(); break;
    case UnitCommandType::ShowFacilityPopup: ListenToFacility(); break;
    case UnitCommandType::CampfireRefill: ListenToCampfire(); break;
    default: break;
  }
}

void EntityCommandCell::ListenToSkills() {
  PropertyChangingNotifier& notifier = *PropertyChangingNotifier::Instance();
  // One listener value is kept and captured by the detach action, so that the removal names the
  // same listener as the subscription.
  const PropertyListener<float> listener{this, &Self::UpdateSkillCooldown};
  for (const Handle<Entity>& owner : owners) {
    const Handle<Unit> unit = owner.As<Unit>();
    // Owners that are not units, not heroes or have no skill row are skipped. The last test also
    // makes the read of survivalActor on the next line valid.
    if (!unit || !unit->IsHero() || !SkillRowOf(unit)) continue;
    const Handle<ActiveSkill> skill = unit->survivalActor->activeSkill;
    notifier.ListenToProperty<float>(skill, "remainingCooldown", listener);
    Unlisten({this, [skill, listener] {
                // The detach may run while the game is shutting down, when the notifier no longer
                // exists; asking for Exists first avoids reaching for an instance that is gone.
                if (PropertyChangingNotifier::Exists())
                  PropertyChangingNotifier::Instance()->UnlistenToProperty<float>(skill, "remainingCooldown", listener);
              }});
    // Feeds the current value through the handler once, as both old and new value. Otherwise a
    // skill that is already ready or half cooled down would show the wrong fill until its next
    // change.
    const float remaining = skill->remainingCooldown();
    UpdateSkillCooldown(*skill, {"remainingCooldown", remaining, remaining});
  }
}

void EntityCommandCell::ListenToFacility() {
  EntityQuery query;
  query.propertyFlag = QueriedFlag(*command);
  // Kept in the cell because the created and disappeared handlers compare later entities with it.
  entityQuery = query;
  EntityManager& registry = *EntityManager::Instance();
  // Only the first entity that matches the query is followed.
  const Handle<Entity> target = registry.GetEntities(query).ElementAtSafe(0);
  // The facility has not been built yet, so the cell waits for a matching entity. Its arrival
  // reloads the grid, which binds the cells anew, and this method then finds its target.
  if (!target) {
    const Action<EntityManager&, const EntityEventArgs&> created{this, &Self::OnEntityCreated};
    registry.EntityCreated.Add(created);
    Unlisten({this, [created] {
                if (EntityManager::Exists()) EntityManager::Instance()->EntityCreated.Remove(created);
              }});
    return;
  }

  if (HasBit(query.propertyFlag, EntityPropertyFlag::CraftingFacility | EntityPropertyFlag::CookingFacility)) {
    if (const Handle<SurvivalProductionFacility> facility = ProductionOf(target)) {
      // The three handlers added here must be the same three that the detach action removes; a
      // handler added to one list belongs in the other too.
      facility->OnQueueChanged.Add(this, &Self::UpdateProductionFacilityQueueIcon);
      facility->OnProductFinished.Add(this, &Self::UpdateProductionFacilityFinished);
      facility->OnProgressChanged.Add(this, &Self::UpdateProductionFacilityProgress);
      Unlisten({this, [this, facility] {
                  // The facility can be destroyed before the cell is reset, so the captured handle
                  // is tested again at detach time.
                  if (!facility) return;
                  facility->OnQueueChanged.Remove(this, &Self::UpdateProductionFacilityQueueIcon);
                  facility->OnProductFinished.Remove(this, &Self::UpdateProductionFacilityFinished);
                  facility->OnProgressChanged.Remove(this, &Self::UpdateProductionFacilityProgress);
                }});
    }
  } else if (HasBit(query.propertyFlag, EntityPropertyFlag::BaseStation)) {
    // For the base station, progress comes from the transformation facility in the registry and
    // not from the entity the query found. The camp is heard as well, because its stock decides
    // whether an upgrade can be paid for.
    const Handle<SurvivalProductionFacility> facility = TransformationFacility();
    const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
    if (facility) {
      facility->OnProductFinished.Add(this, &Self::UpdateProductionFacilityFinished);
      facility->OnProgressEnd.Add(this, &Self::HandleFacilityUpgradeProgressEnd);
      facility->OnProgressChanged.Add(this, &Self::UpdateFacilityUpgradeProgress);
      facility->OnProgressStart.Add(this, &Self::HandleFacilityUpgradeProgressStart);
    }
    if (camp) camp->StorageItemQuantityChanged.Add(this, &Self::MainCampStorageItemQuantityChanged);
    // Either source may have been missing at the start or be gone by now, so each is checked on
    // its own before its handlers are removed.
    Unlisten({this, [this, facility, camp] {
                if (facility) {
                  facility->OnProductFinished.Remove(this, &Self::UpdateProductionFacilityFinished);
                  facility->OnProgressEnd.Remove(this, &Self::HandleFacilityUpgradeProgressEnd);
                  facility->OnProgressChanged.Remove(this, &Self::UpdateFacilityUpgradeProgress);
                  facility->OnProgressStart.Remove(this, &Self::HandleFacilityUpgradeProgressStart);
                }
                if (camp) camp->StorageItemQuantityChanged.Remove(this, &Self::MainCampStorageItemQuantityChanged);
              }});
    // An upgrade may already be running when the cell is bound, so the bar is set now and not only
    // at the next progress event.
    if (facility) upgradeProgressImage->SetFillAmount(BetterProgressDisplay(facility->progress()));
  }

  // Reached by all kinds of facility once a target is found: losing it reloads the grid.
  target->EntityDisappeared.Add(this, &Self::OnEntityDisappear);
  Unlisten({this, [this, target] {
              if (target) target->EntityDisappeared.Remove(this, &Self::OnEntityDisappear);
            }});
}

// The refill number depends on two things, the fuel in the camp and the campfire's missing health,
// so both are watched. The campfire is the first owner.
void EntityCommandCell::ListenToCampfire() {
  const Handle<Entity> campfire = owners[0];
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  const Handle<HitPoint> hitPoint = campfire ? campfire->hitPoint() : nullptr;
  if (camp) camp->StorageItemQuantityChanged.Add(this, &Self::OnMainCampItemQuantityChanged);
  if (hitPoint) hitPoint->OnChangedHealth.Add(this, &Self::OnCampfireHitpointChanged);
  Unlisten({this, [this, camp, hitPoint] {
              if (camp) camp->StorageItemQuantityChanged.Remove(this, &Self::OnMainCampItemQuantityChanged);
              if (hitPoint) hitPoint->OnChangedHealth.Remove(this, &Self::OnCampfireHitpointChanged);
            }});
  UpdateCampfireRefillText();
}

void EntityCommandCell::UpdateSkillCooldown(Object& sender, const PropertyChangingExtendedEventArgs<float>& e) {
  // The cast holds because this handler is only ever registered for an ActiveSkill, in
  // ListenToSkills.
  ActiveSkill& skill = static_cast<ActiveSkill&>(sender);
  // The fill is the part of the cooldown still to wait: 4 seconds left of 10 give 0.4. A cooldown
  // of 0 gives an empty fill instead of a division by zero.
  const float fill = skill.cooldown > 0 ? e.newValue / skill.cooldown : 0;
  cdImage->SetFillAmount(fill);
  // Once ready, the cell shines, but whether it can be pressed is up to the skill's own unit,
  // which may be unable to take commands at that moment.
  if (e.newValue <= 0) {
    ActiveShineEffect();
    const Handle<Entity> unit = skill.entity();
    SetButtonEnabled(button(), unit && unit->CanReceiveCommand(nullptr));
  } else if (fill > 0.95f) {
    // A fill above 0.95, such as 9.8 of 10 seconds, means the cooldown has only just begun, so the
    // shine of the ready state ends. Between that and zero only the fill moves.
    ResetShineTween();
  }
}

void EntityCommandCell::UpdateProductionFacilityQueueIcon() {
  if (!command) return;
  const Ref<ShowFacilityPopupParams> params = command->GetParameters<ShowFacilityPopupParams>();
  if (!params) return;
  const EntityPropertyFlag flag = params->query.propertyFlag;
  UIResourceManager& resources = *UIResourceManager::Instance();
  EntityManager& registry = *EntityManager::Instance();
  cellTypeSwitch->Switch(0);
  // Doubles as a flag: once a branch below fills it, the product has taken the main icon, and the
  // command's own icon moves to the small one.
  std::string productIcon;
  // When the command cannot be given, no product is looked up and the cell falls back to the plain
  // command icon.
  if (CanReceiveCommand()) {
    upgradeProgressImage->SetFillAmount(0);
    if (HasBit(flag, EntityPropertyFlag::CraftingFacility)) {
      const Handle<SurvivalProductionFacility> facility = ProductionOf(registry.CraftingFacility());
      const Ref<CraftingConfig> recipe = facility ? facility->currentRecipe().As<CraftingConfig>() : nullptr;
      const Ref<SurvivalItemConfig> result = recipe ? recipe->ResultItem() : nullptr;
      // Only a crafting recipe with a result item counts. An idle facility, or one busy with
      // another kind of recipe, keeps the plain look.
      if (result) {
        productIcon = result->itemIcon;
        upgradeProgressImage->SetFillAmount(BetterProgressDisplay(facility->progress()));
        icon->SetSprite(resources.GetIcon(productIcon));
        cellTypeSwitch->Switch(1);
      }
    } else if (HasBit(flag, EntityPropertyFlag::CookingFacility)) {
      const Handle<SurvivalProductionFacility> facility = ProductionOf(registry.CookingFacility());
      const Ref<CookingConfig> recipe = facility ? facility->currentRecipe().As<CookingConfig>() : nullptr;
      // A dish brings its own icon from its recipe row, where crafting uses the icon of the item
      // it makes.
      if (recipe) {
        productIcon = recipe->icon;
        upgradeProgressImage->SetFillAmount(BetterProgressDisplay(facility->progress()));
        icon->SetSprite(resources.GetRecipeIcon(productIcon));
        cellTypeSwitch->Switch(1);
      }
    } else if (HasBit(flag, EntityPropertyFlag::BaseStation)) {
      if (const Handle<SurvivalProductionFacility> facility = TransformationFacility()) {
        upgradeProgressImage->SetFillAmount(BetterProgressDisplay(facility->progress()));
        if (facility->currentRecipe()) {
          cellTypeSwitch->Switch(1);
        } else {
          // The check for a possible upgrade is made only while no recipe is running, as the shine
          // invites the player to start one.
          CheckBaseStationUpgradeable(*facility);
        }
      }
    }
  }
  if (productIcon.empty()) {
    upgradeProgressImage->SetFillAmount(0);
    sub_icon->object()->SetActive(false);
    icon->SetSprite(resources.GetIcon(command->icon));
  } else {
    // The small icon still tells which facility the button opens while the main one shows the
    // product.
    sub_icon->SetSprite(resources.GetIcon(command->icon));
    sub_icon->object()->SetActive(true);
  }
}

void EntityCommandCell::UpdateProductionFacilityProgress(float progress) {
  upgradeProgressImage->SetFillAmount(BetterProgressDisplay(progress));
}

void EntityCommandCell::UpdateFacilityUpgradeProgress(float progress) {
  upgradeProgressImage->SetFillAmount(BetterProgressDisplay(progress));
}

// State 1 of the switch marks a facility at work, as in UpdateProductionFacilityQueueIcon, and the
// end of the upgrade returns it to 0.
void EntityCommandCell::HandleFacilityUpgradeProgressStart() { cellTypeSwitch->Switch(1); }

void EntityCommandCell::HandleFacilityUpgradeProgressEnd() {
  upgradeProgressImage->SetFillAmount(0);
  cellTypeSwitch->Switch(0);
}

void EntityCommandCell::MainCampStorageItemQuantityChanged() {
  // Any change of stock can make the upgrade affordable or put it out of reach, so the check runs
  // whichever item changed.
  if (const Handle<SurvivalProductionFacility> facility = TransformationFacility())
    CheckBaseStationUpgradeable(*facility);
}

void EntityCommandCell::OnMainCampItemQuantityChanged(SurvivalItemStorage&,
                                                      const StorageItemQuantityChangedEventArgs& e) {
  const Ref<CampfireRefillParams> params = command ? command->GetParameters<CampfireRefillParams>() : nullptr;
  // Only a change of the fuel this command burns can alter the number; other items are ignored.
  if (params && e.item && e.item->id == params->fuel) UpdateCampfireRefillText();
}

void EntityCommandCell::CheckBaseStationUpgradeable(SurvivalProductionFacility& facility) {
  // Stopping the shine first lets this method turn it off as well as on: if the ingredients have
  // since been spent, it simply is not started again.
  ResetShineTween();
  const Ref<FacilityUpgradeConfig> upgrade = facility.GetUpgrade();
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  if (!facility.currentRecipe() && upgrade && camp && camp->IsIngredientsEnough(*upgrade)) ActiveShineEffect();
}

// Shows how many pieces of fuel a refill would use: what the campfire needs, limited by what the
// camp has. With 65 health missing and a fuel value of 20, 4 pieces are needed; a stock of 3 shows
// a white 3. A full campfire or an empty stock shows a red 0.
void EntityCommandCell::UpdateCampfireRefillText() {
  const Handle<Entity> campfire = owners.ElementAtSafe(0);
  const Ref<CampfireRefillParams> params = command ? command->GetParameters<CampfireRefillParams>() : nullptr;
  if (!campfire || !campfire->hitPoint() || !params) return;
  const HitPoint& hitPoint = *campfire->hitPoint();
  const Ref<FuelConfig> fuel = GameConfigManager::Instance()->fuelConfig[params->fuel];
  const float missing = hitPoint.maxValue() - hitPoint.value();
  // Rounded up, because a last partial piece still costs a whole one: 65 / 20 is 3.25 and becomes
  // 4. A missing fuel row or a value of 0 gives 0 and avoids the division.
  const int needed = fuel && fuel->fuelValue > 0 ? CeilToInt(missing / fuel->fuelValue) : 0;
  const Handle<SurvivalMainCamp> camp = SurvivalMainCamp::Instance();
  // Stock is rounded down, so 2.7 pieces count as 2.
  const int stock = camp ? FloorToInt(camp->GetItemQuantity(params->fuel)) : 0;
  const int count = std::min(needed, stock);
  text->SetText(fmt::format("<color={0}>{1}</color>", count > 0 ? "white" : "red", count));
}

void EntityCommandCell::ActiveShineEffect() {
  // A second call while the shine runs changes nothing. Without the flag a second tween would move
  // the same offset, and the handle to the first would be lost, leaving it impossible to kill.
  if (shineEffectorActive || !shineEffector) return;
  shineEffectorActive = true;
  // The tween captures its own handle and tests it at each step, so it does not touch an effect
  // that has been destroyed meanwhile.
  const Handle<ShineEffect> shine = shineEffector;
  shineEffector->offset = -1;
  // Sweeps the offset from -1 to 1 and restarts from -1 each time, until ResetShineTween kills it.
  const Tween tween = Tweens::Value(-1, 1, 1,
                                    {this,
                                     [shine](float value) {
                                       if (shine) shine->offset = value;
                                     }})
                          .SetLoops(-1, LoopType::Restart)
                          .SetUnscaled();
  shineEffectorTween = UITweenUtils::SetAutoKillDependency(tween, shineEffector->object());
}

// May be called at any time, shining or not. It leaves the offset at -1, the point where the next
// sweep begins.
void EntityCommandCell::ResetShineTween() {
  if (shineEffectorActive) shineEffectorTween.Kill();
  shineEffectorTween = nullptr;
  shineEffectorActive = false;
  if (shineEffector) shineEffector->offset = -1;
}

// Only subscribed while the queried facility is missing; entities that do not match the query are
// ignored.
void EntityCommandCell::OnEntityCreated(const EntityEventArgs& e) {
  if (entityQuery && EntityManager::Instance()->IsEntityMatchQuery(*entityQuery, e.entity)) ReloadGrid();
}

// The counterpart for a facility that was there: once it goes, the reload lets the cell wait for a
// new one.
void EntityCommandCell::OnEntityDisappear(Entity& entity, const EntityDisappearEventArgs&) {
  if (entityQuery && EntityManager::Instance()->IsEntityMatchQuery(*entityQuery, &entity)) ReloadGrid();
}

// Reloads the whole container and not just this cell, because commands and owners are handed out
// there.
void EntityCommandCell::ReloadGrid() {
  if (commandCellContainer) commandCellContainer->ReloadCell();
}

}  // namespace tide
