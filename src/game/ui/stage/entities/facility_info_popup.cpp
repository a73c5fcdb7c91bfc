#include "game/ui/stage/entities/facility_info_popup.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/ui/stage/entities/unit_attribute.h"
#include "game/ui/stage/production/cooking_popup.h"
#include "game/ui/stage/production/crafting_popup.h"
#include "game/ui/stage/production/production_lists.h"
#include "game/world/entity/entity.h"
#include "game/world/registry/entity_manager.h"

namespace tide {
namespace {

/// Where on the screen, as shares of its width and height from the lower left, a facility would stand under the card
/// in its usual place at the top right, beside the minimap: a little left of the card's edge, for the facility's
/// width. Moved to the left, the card covers the objectives, so it moves only for what it would hide.
constexpr float kMiddleBetweenCards = 0.58f;
constexpr float kCardLowerEdge = 0.45f;
/// The card's distance from the left edge, as the other panels keep theirs.
constexpr float kLeftMargin = 32;

}  // namespace

REFLECT(FacilityInfoPopup) {
  FIELD(attValues);
  FIELD(productionQueueCellContainer);
}

void FacilityInfoPopup::SetEntity(Handle<Entity> entity) {
  if (baseStation && attValues) attValues->ReleaseEventListener(baseStation);
  Super::SetEntity(entity);
  if (TargetEntity() && attValues) {
    baseStation = EntityManager::Instance()->BaseStation();
    if (baseStation) {
      attValues->SetUnitAttribute(baseStation);
      attValues->RetainEventListener(baseStation);
    } else {
      // The camp is packed: there is nothing to describe.
      attValues->Reset();
    }
  }
  if (!entity) return;

  if (entity->IsMainCamp() || entity->IsTransformFacility()) {
    // Its queue is no longer shown, so neither is it followed.
    StopFollowing();
    if (productionQueueCellContainer) productionQueueCellContainer->ResetCell();
    return;
  }
  if (entity->IsCookingFacility()) {
    UseQueueKind<CookingQueueCellContainer>();
  } else if (entity->IsCraftingFacility()) {
    UseQueueKind<CraftingQueueCellContainer>();
  }

  StopFollowing();
  facility = entity->object()->GetComponentInChildren<SurvivalProductionFacility>();
  if (facility) {
    facility->OnQueueChanged.Add(this, &Self::HandleOnResetProgress);
    facility->OnResetProgress.Add(this, &Self::HandleOnResetProgress);
    facility->OnProgressEnd.Add(this, &Self::HandleOnResetProgress);
  }
  if (productionQueueCellContainer) {
    productionQueueCellContainer->facility = facility;
    productionQueueCellContainer->ReloadCell();
  }
}

template <class Kind>
void FacilityInfoPopup::UseQueueKind() {
  const Handle<ProductionFacilityQueueCellContainer> old = productionQueueCellContainer;
  if (!old || old.Is<Kind>()) return;
  const Handle<Kind> replacement = old->object()->AddComponent<Kind>();
  replacement->containerTransform = old->containerTransform;
  replacement->cellTemplate = old->cellTemplate;
  old->ResetCell();
  Destroy(old);
  productionQueueCellContainer = replacement;
}

void FacilityInfoPopup::HandleOnResetProgress() {
  if (productionQueueCellContainer) productionQueueCellContainer->ReloadCell();
}

void FacilityInfoPopup::StopFollowing() {
  if (facility) {
    facility->OnQueueChanged.Remove(this, &Self::HandleOnResetProgress);
    facility->OnResetProgress.Remove(this, &Self::HandleOnResetProgress);
    facility->OnProgressEnd.Remove(this, &Self::HandleOnResetProgress);
  }
  facility = nullptr;
}

void FacilityInfoPopup::RemoveListener() {
  StopFollowing();
  Super::RemoveListener();
}

void FacilityInfoPopup::Hide() {
  Super::Hide();
  StopFollowing();
}

void FacilityInfoPopup::OnLateFrame() {
  const Handle<Entity> entity = TargetEntity();
  const Handle<Camera> camera = Camera::main();
  if (!Visibility() || !entity || !camera) return;
  if (!card_) {
    const Handle<SceneObject> frame = object()->Find("Frame");
    card_ = frame ? frame->GetComponent<RectTransform>() : nullptr;
    if (!card_) return;
  }
  const Vec3 point = camera->WorldToViewportPoint(entity->object()->position());
  const bool underCard = point.z > 0 && point.x > kMiddleBetweenCards && point.y > kCardLowerEdge;
  if (underCard == onLeft_) return;
  if (!onLeft_) rightPosition_ = card_->anchoredPosition();
  onLeft_ = underCard;
  // Mirrored across the screen, keeping its height.
  const Vec2 min = card_->anchorMin(), max = card_->anchorMax(), pivot = card_->pivot();
  card_->SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
  card_->SetPivot({1 - pivot.x, pivot.y});
  card_->SetAnchoredPosition(onLeft_ ? Vec2(kLeftMargin, rightPosition_.y) : rightPosition_);
}

}  // namespace tide
