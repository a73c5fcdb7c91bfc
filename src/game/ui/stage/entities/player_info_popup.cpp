/*
 * Shows one hero: inventory, tool icon, name, stats and a live model drawn by the card's own
 * camera into a texture. HandlePopupInfo stores the hero in actorBehaviour_, which the later
 * inventory clicks rely on, and SetupActorInfo fills the rest. Clicking a weapon in the inventory
 * asks first where needed, then equips it and refreshes the icon and the model.
 */
#include "game/ui/stage/entities/player_info_popup.h"

#include "engine/anim/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/layers.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/entities/entity_config.h"
#include "game/meta/hub/figure.h"
#include "game/persistence/character_save_data.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/survival/items/survival_item_data.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/hud/ui_skill_value_bar.h"
#include "game/ui/stage/inventory/held_item_swap.h"
#include "game/ui/stage/inventory/inventory_cell_container.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

constexpr float kStatScale = 5;
constexpr float kCells = 100;
constexpr Vec2Int kModelPictureSize{480, 720};

// None for bare hands or a weapon without a config row, which makes SetToolIcon switch the image
// off.
Ref<Sprite> IconOf(const Ref<SurvivalWeaponData>& weapon) {
  const Ref<WeaponConfig> row = weapon ? weapon->weaponConfig() : nullptr;
  return row ? UIResourceManager::Instance()->GetIcon(row->itemSpriteName) : nullptr;
}

void ShowStat(Handle<UISkillValueBar> bar, int stat) {
  // A stat of 8 is passed as 40 beside 100.
  if (bar) bar->Setup(stat * kStatScale, kCells, 1);
}

}  // namespace

REFLECT(PlayerInfoPopup) {
  FIELD(inventory);
  FIELD(charNameText);
  FIELD(toolIconImage);
  FIELD(gatheringValue);
  FIELD(craftingValue);
  FIELD(combatValue);
  FIELD(charModelContainer);
  FIELD(charModelCamera);
  FIELD(charModelImage);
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
  // Assigned even when none, so that clicks in the inventory cannot act on the hero shown before.
  actorBehaviour_ = playerInfo ? playerInfo->survivalActor : nullptr;
  if (!actorBehaviour_) return;
  if (inventory && actorBehaviour_->inventory) {
    // The filter and the storage are set ahead of ReloadCell, so the cells are built once from the
    // right items.
    inventory->filterMode = MainFilter::Material;
    inventory->SetStorage(actorBehaviour_->inventory);
    inventory->ReloadCell();
  }
  SetupActorInfo(actorBehaviour_);
  if (inventory) {
    // The popup can be refilled while still subscribed; removing first keeps one click from being
    // handled twice.
    inventory->CellButtonClicked.Remove(this, &Self::OnInventoryCellClicked);
    inventory->CellButtonClicked.Add(this, &Self::OnInventoryCellClicked);
  }
}

void PlayerInfoPopup::SetupActorInfo(Handle<SurvivalActorBehaviour> survivalActor) {
  if (!survivalActor) return;
  SetToolIcon(IconOf(survivalActor->equippedWeapon()));
  const Handle<Unit> unit = survivalActor->unit();
  if (charNameText && unit && unit->entityConfig()) charNameText->SetText(unit->entityConfig()->displayName());
  ShowModel(*survivalActor);
  const Ref<SurvivalActorProfile> profile = survivalActor->actorData ? survivalActor->actorData->actorProfile : nullptr;
  const Ref<CharacterSaveData> character = profile ? profile->characterData() : nullptr;
  // The icon, name and model above need no saved character, so they are shown even when the stats
  // cannot be.
  if (!character) return;
  ShowStat(gatheringValue, character->cookingStat());
  ShowStat(craftingValue, character->craftingStat());
  ShowStat(combatValue, character->combatStat());
}

void PlayerInfoPopup::HandleOnVisibilityChanged() {
  Super::HandleOnVisibilityChanged();
  // The model's camera need not render while the card is hidden.
  if (charModelCamera) charModelCamera->SetEnabled(Visibility());
}

void PlayerInfoPopup::ShowModel(SurvivalActorBehaviour& survivalActor) {
  // The old model goes at once and before the checks below, so two heroes never stand in the
  // picture together and a hero without a template does not show the last one's figure.
  DestroyNow(playerModelGO_);
  const Handle<Unit> unit = survivalActor.unit();
  const Ref<EntityConfig> row = unit ? unit->entityConfig() : nullptr;
  if (!charModelContainer || !row) return;
  const Handle<SceneObject> entityTemplate = AssetBundleManager::Instance()->LoadTemplate(row->templatePath);
  if (!entityTemplate) return;
  playerModelGO_ = Instantiate(FigureOf(entityTemplate), charModelContainer);
  playerModelGO_->SetLocalPosition(Vec3::zero);
  playerModelGO_->SetLocalRotation(Quat::identity);
  const Ref<SurvivalWeaponData> weapon = survivalActor.equippedWeapon();
  const Ref<WeaponConfig> weaponRow = weapon ? weapon->weaponConfig() : nullptr;
  // Must precede the layer change below, which covers the model's children: a weapon added later
  // would keep its own layer and be missed by the card's camera.
  if (weaponRow) GiveWeaponModel(playerModelGO_, weaponRow->weaponModel);
  // The island's camera does not reach this far; only the card's own camera sees the model.
  playerModelGO_->SetLayerRecursively(Layers::IndexOf("UI"));
  if (const Handle<ClipPlayer> clips = playerModelGO_->GetComponent<ClipPlayer>()) {
    // The stage stands still behind the card, and the hero idles on.
    clips->unscaledTime = true;
    clips->Play("idle");
  }
  if (charModelCamera && charModelImage) {
    // Created on the first showing and kept on the camera, so later heroes are drawn into the same
    // 480 by 720 texture.
    if (!charModelCamera->targetTexture) charModelCamera->targetTexture = RenderTexture::Create(kModelPictureSize);
    charModelImage->SetTexture(charModelCamera->targetTexture);
    charModelCamera->SetEnabled(true);
  }
}

void PlayerInfoPopup::OnInventoryCellClicked(int cellIndex, int) {
  // Cells past the items are ignored: with three items, indices 0 to 2 go on and 3 does not.
  if (!inventory || !actorBehaviour_ || cellIndex < 0 || cellIndex >= inventory->GetItemCount()) return;
  // Items that are not weapons come out as none here, so clicking them does nothing.
  const auto weapon = inventory->GetItemData(cellIndex).As<SurvivalWeaponData>();
  if (!weapon) return;
  const Ref<SurvivalWeaponData> equipped = actorBehaviour_->equippedWeapon();
  // Compared by id, so clicking the weapon already in hand neither asks nor rebuilds the model.
  if (equipped && equipped->id == weapon->id) return;
  // The callback may run after a question has been answered, by which time the hero can be gone;
  // hence it checks actorBehaviour_ again. It holds the weapon itself, not the cell index, which
  // may name another item by then.
  EquipAfterAsking(*actorBehaviour_, weapon, {this, [this, weapon] {
                                                if (!actorBehaviour_) return;
                                                actorBehaviour_->EquipWeapon(weapon, true, false);
                                                SetToolIcon(IconOf(weapon));
                                                // The model in the card takes the new tool in hand at once.
                                                ShowModel(*actorBehaviour_);
                                              }});
}

}  // namespace tide
