#pragma once

#include "game/world/entity/entity_listeners.h"
#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class ActiveSkillConfig;
class AttackerComponent;
struct SurvivalTimeEventArgs;

/// The saved state of a hero's skill.
class ActiveSkillData : public Record {
  REFLECTED(ActiveSkillData, Record)

 public:
  Ref<ActiveSkillConfig> config() const;

  /// Empty for a hero without a skill.
  std::string activeSkillConfigId;
  float remainingCooldown = 0;
};

/// The skill that a hero's awakening grants: a weapon of its own, active for the length of a cast.
class ActiveSkill : public RTSEntityBehavior, public IEntityCreatedListener, public IEntityDisappearingListener {
  REFLECTED(ActiveSkill, RTSEntityBehavior)

 public:
  /// Announced to the property notifier as a float named "remainingCooldown".
  float remainingCooldown() const { return data ? data->remainingCooldown : 0; }
  void SetRemainingCooldown(float seconds);

  void StartCastSkill();
  void FinishCastSkill();
  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

  /// None on the recruit island.
  Ref<ActiveSkillData> data;
  /// In full, at the hero's level.
  float cooldown = 0;
  Handle<AttackerComponent> activeSkillWeapon;

 private:
  void OnGameTimeTicked(const SurvivalTimeEventArgs& tick);
};

}  // namespace tide
