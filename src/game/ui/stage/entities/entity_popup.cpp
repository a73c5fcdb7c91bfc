#include "game/ui/stage/entities/entity_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/data/entities/entity_config.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/entities/entity_popup_info.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(EntityPopup) {
  FIELD(iconImage);
  FIELD(iconSizeSwitch);
  FIELD(entityButton);
}

void EntityPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const Ref<EntityPopupInfo> entityInfo = info.As<EntityPopupInfo>();
  if (!entityInfo || !entityInfo->entity) return;
  SetEntity(entityInfo->entity);
  // Only the entity actually followed is let go of, also when the record has been replaced meanwhile.
  if (followedEntity_) followedEntity_->EntityDisappearing.Remove(this, &Self::Entity_EntityDisappearing);
  followedEntity_ = entityInfo->entity;
  followedEntity_->EntityDisappearing.Add(this, &Self::Entity_EntityDisappearing);
}

void EntityPopup::SetEntity(Handle<Entity> entity) {
  targetEntity_ = entity;
  if (iconImage && entity)
    iconImage->SetSprite(UIResourceManager::Instance()->GetEntityIcon(entity->entityConfig()->entityIcon));
}

void EntityPopup::RemoveListener() {
  if (followedEntity_) followedEntity_->EntityDisappearing.Remove(this, &Self::Entity_EntityDisappearing);
  followedEntity_ = nullptr;
  Super::RemoveListener();
}

void EntityPopup::Entity_EntityDisappearing(Entity&, const EntityDisappearEventArgs&) {
  if (PopupManager::Exists()) PopupManager::Instance()->HidePopup(this);
}

}  // namespace tide
