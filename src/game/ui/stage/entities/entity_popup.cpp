/*
 * Binds a popup to one entity, picks its icon and reacts to taps, deselection and disappearance.
 * HandlePopupInfo calls the virtual SetEntity, so a derived popup fills its own parts at that
 * point, and then moves the disappearance listener. The selection handlers hear about other
 * entities too, so they compare against targetEntity_ before acting. RemoveListener undoes both
 * the listeners of AddListener and the one tied to the entity.
 */
#include "game/ui/stage/entities/entity_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/effects.h"
#include "engine/ui/graphics/image.h"
#include "game/data/characters/character_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/building_config.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/survival/facilities/construction.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/selection_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/records/entity_data.h"
#include "game/world/records/survival_records.h"

namespace tide {

namespace {

constexpr int kSmallFrame = 0;
constexpr int kPortraitFrame = 1;

Ref<EntityConfig> EntityRow(const std::string& id) { return GameConfigManager::Instance()->entityConfig[id]; }

}  // namespace

REFLECT(EntityPopup) {
  FIELD(iconImage);
  FIELD(iconSizeSwitch);
  FIELD(entityButton);
  FIELD(ListenerToEntityDoubleTapped);
  FIELD(ListenerToEntityDeselected);
}

void EntityPopup::AddListener() {
  if (entityButton) entityButton->onClick.Add(this, &Self::HandleOnClickEntityButton);
  SelectionManager& selection = *SelectionManager::Instance();
  // The two flags are read here alone, so a change to them takes effect when listeners are next
  // added.
  if (ListenerToEntityDoubleTapped) selection.EntityDoubleTapped.Add(this, &Self::OnEntityDoubleTapped);
  if (ListenerToEntityDeselected) selection.EntityDeselected.Add(this, &Self::OnEntityDeselected);
  Super::AddListener();
}

void EntityPopup::RemoveListener() {
  if (entityButton) entityButton->onClick.Remove(this, &Self::HandleOnClickEntityButton);
  if (SelectionManager::Exists()) {
    SelectionManager& selection = *SelectionManager::Instance();
    // Removed whatever the flags say now, so that a flag switched off since AddListener leaves no
    // handler behind.
    selection.EntityDoubleTapped.Remove(this, &Self::OnEntityDoubleTapped);
    selection.EntityDeselected.Remove(this, &Self::OnEntityDeselected);
  }
  ListenToDisappearing(nullptr);
  Super::RemoveListener();
}

void EntityPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const auto entityInfo = info.As<EntityPopupInfo>();
  // Info of another kind, or without an entity, keeps the previous entity, its listener and its
  // double-tap action.
  if (!entityInfo || !entityInfo->entity) return;
  SetEntity(entityInfo->entity);
  ListenToDisappearing(entityInfo->entity);
  onDoubleTapEntity = entityInfo->onDoubleTap;
}

void EntityPopup::ListenToDisappearing(Handle<Entity> entity) {
  // The record may already name another entity when the popup is refilled, so the one listened to is kept.
  if (listenedEntity_) listenedEntity_->EntityDisappearing.Remove(this, &Self::Entity_EntityDisappearing);
  listenedEntity_ = entity;
  if (listenedEntity_) listenedEntity_->EntityDisappearing.Add(this, &Self::Entity_EntityDisappearing);
}

void EntityPopup::SetEntity(Handle<Entity> entity) {
  // Set before the early return, because derived popups read targetEntity_ after this call even
  // when there is no icon or no entity.
  targetEntity_ = entity;
  if (!iconImage || !entity) return;
  UIResourceManager& icons = *UIResourceManager::Instance();
  const Ref<EntityConfig> row = entity->entityConfig();
  if (row && row->IsEnemyCorpse()) {
    // An enemy's corpse shows the icon of the unit it was: the corpse record gives the unit's id,
    // and that id its row. If either is missing, the sprite is set to none, so the previous
    // entity's icon does not linger.
    const Ref<CorpseData> corpse = entity->objectData->corpseData();
    const Ref<EntityConfig> unitRow = corpse ? EntityRow(corpse->unitConfigId) : nullptr;
    iconImage->SetSprite(unitRow ? icons.GetEntityIcon(unitRow->entityIcon) : nullptr);
    SetCorpseIconEffect(true);
  } else if (row && row->IsPlayerCorpse()) {
    const Ref<PlayerCorpseData> corpse = entity->objectData->playerCorpseData();
    // The way to the picture runs from corpse to actor, profile and character row; a gap anywhere
    // ends in no sprite and the small frame.
    const Ref<SurvivalActorProfile> profile = corpse && corpse->actorData ? corpse->actorData->actorProfile : nullptr;
    const Ref<CharacterConfig> character =
        profile ? GameConfigManager::Instance()->characterConfig[profile->characterId] : nullptr;
    Ref<Sprite> sprite = character ? icons.GetPlayerPortrait(character->playerIcon) : nullptr;
    // The frame is chosen before the fallback below, while `sprite` can still only be a portrait.
    // Switched afterwards, the smaller player icon would land in the portrait frame.
    if (iconSizeSwitch) iconSizeSwitch->Switch(sprite ? kPortraitFrame : kSmallFrame);
    if (!sprite && character) sprite = icons.GetPlayerIcon(character->playerIcon);
    iconImage->SetSprite(sprite);
    SetCorpseIconEffect(true);
  } else if (entity->IsConstruction()) {
    // The site names the building that it becomes; that building names its entity row.
    const Handle<Construction> site = entity->GetComponent<Construction>();
    const Ref<BuildingConfig> building = site ? site->BuildingConfig() : nullptr;
    const Ref<EntityConfig> result = building ? EntityRow(building->metadataId) : nullptr;
    iconImage->SetSprite(result ? icons.GetEntityIcon(result->entityIcon) : nullptr);
    SetCorpseIconEffect(false);
  } else {
    iconImage->SetSprite(row ? icons.GetEntityIcon(row->entityIcon) : nullptr);
    SetCorpseIconEffect(false);
  }
}

// SetEntity calls this with true or false for whichever icon it chooses, since a reused popup
// would otherwise keep the look of the last corpse. An icon without a UIEffect is left as it is.
void EntityPopup::SetCorpseIconEffect(bool on) {
  if (!iconImage) return;
  if (const Handle<UIEffect> effect = iconImage->GetComponent<UIEffect>()) effect->SetEnabled(on);
}

void EntityPopup::HandleOnClickEntityButton() {
  if (targetEntity_) CameraGestureControl::Instance()->FocusEntity(targetEntity_);
}

void EntityPopup::OnEntityDoubleTapped(SelectionManager&, const EntitySelectionEventArgs& args) {
  // Invokes a copy, so the callback may refill this popup and replace onDoubleTapEntity while it
  // is still running.
  if (args.entity && args.entity == targetEntity_) Action<>(onDoubleTapEntity).SafeInvoke();
}

void EntityPopup::OnEntityDeselected(SelectionManager&, const EntitySelectionEventArgs& args) {
  if (args.entity && args.entity == targetEntity_) PopupManager::Instance()->HidePopup(this);
}

void EntityPopup::Entity_EntityDisappearing(Entity&, const EntityDisappearEventArgs&) {
  PopupManager::Instance()->HidePopup(this);
}

}  // namespace tide
