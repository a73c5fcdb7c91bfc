#include "game/ui/stage/entities/player_info_popup.h"

#include "engine/ui/graphics/image.h"
#include "game/data/combat/weapon_config.h"
#include "game/persistence/character_save_data.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_item_data.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/hud/ui_skill_value_bar.h"
#include "game/ui/stage/inventory/held_item_swap.h"
#include "game/ui/stage/inventory/inventory_cell_container.h"

namespace tide {

namespace {

constexpr float kStatScale = 5;
constexpr float kCells = 100;

Ref<Sprite> IconOf(const Ref<SurvivalWeaponData>& weapon) {
  const Ref<WeaponConfig> row = weapon ? weapon->weaponConfig() : nullptr;
  return row ? UIResourceManager::Instance()->GetIcon(row->itemSpriteName) : nullptr;
}

void ShowStat(Handle<UISkillValueBar> bar, int stat) {
  if (bar) bar->Setup(stat * kStatScale, kCells, 1);
}

}  // namespace

REFLECT(PlayerInfoPopup) {
  FIELD(inventory);
  FIELD(toolIconImage);
  FIELD(gatheringValue);
  FIELD(craftingValue);
  FIELD(combatValue);
  FIELD(charModelContainer);
}

Ref<Sprite> PlayerInfoPopup::ToolIcon() const { return toolIconImage ? toolIconImage->sprite() : nullptr; }

void PlayerInfoPopup::SetToolIcon(const Ref<Sprite>& sprite) {
  if (!toolIconImage) return;
  toolIconImage->SetSprite(sprite);
  toolIconImage->SetEnabled(static_cast<bool>(sprite));
}

void PlayerInfoPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const auto playerInfo = info.As<PlayerInfoPopupInfo>();
  actorBehaviour_ = playerInfo ? playerInfo->survivalActor : nullptr;
  if (!actorBehaviour_) return;
  if (inventory && actorBehaviour_->inventory) {
    inventory->filterMode = MainFilter::Material;
    inventory->SetStorage(actorBehaviour_->inventory);
    inventory->ReloadCell();
  }
  SetupActorInfo(actorBehaviour_);
  if (inventory) {
    inventory->CellButtonClicked.Remove(this, &Self::OnInventoryCellClicked);
    inventory->CellButtonClicked.Add(this, &Self::OnInventoryCellClicked);
  }
}

void PlayerInfoPopup::SetupActorInfo(Handle<SurvivalActorBehaviour> survivalActor) {
  if (!survivalActor) return;
  SetToolIcon(IconOf(survivalActor->equippedWeapon()));
  // The rows of heroes name no model of their own for the interface, so the container stays empty.
  const Ref<SurvivalActorProfile> profile = survivalActor->actorData ? survivalActor->actorData->actorProfile : nullptr;
  const Ref<CharacterSaveData> character = profile ? profile->characterData() : nullptr;
  if (!character) return;
  ShowStat(gatheringValue, character->cookingStat());
  ShowStat(craftingValue, character->craftingStat());
  ShowStat(combatValue, character->combatStat());
}

void PlayerInfoPopup::OnInventoryCellClicked(int cellIndex, int) {
  if (!inventory || !actorBehaviour_ || cellIndex < 0 || cellIndex >= inventory->GetItemCount()) return;
  const auto weapon = inventory->GetItemData(cellIndex).As<SurvivalWeaponData>();
  if (!weapon) return;
  const Ref<SurvivalWeaponData> equipped = actorBehaviour_->equippedWeapon();
  if (equipped && equipped->id == weapon->id) return;
  EquipAfterAsking(*actorBehaviour_, weapon, {this, [this, weapon] {
                                                if (!actorBehaviour_) return;
                                                actorBehaviour_->EquipWeapon(weapon, true, false);
                                                SetToolIcon(IconOf(weapon));
                                              }});
}

}  // namespace tide
