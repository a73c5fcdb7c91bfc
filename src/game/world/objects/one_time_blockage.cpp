/*
 * The animator stays disabled from waking until creation, then gets a "Speed" of 1 for a new
 * entity, or 9999 to rush a restored one through.
 */
#include "game/world/objects/one_time_blockage.h"

#include "engine/anim/animator.h"
#include "game/world/entity/entity.h"

namespace tide {
namespace {
constexpr float kReplaySpeed = 9999;
}

REFLECT(OneTimeBlockage) {}

void OneTimeBlockage::OnWake() {
  animator_ = GetComponentInChildren<Animator>();
  animator_->SetEnabled(false);
}

void OneTimeBlockage::OnEntityCreated() {
  animator_->SetEnabled(true);
  animator_->SetFloat("Speed", entity()->newEntity() ? 1 : kReplaySpeed);
}

}  // namespace tide
