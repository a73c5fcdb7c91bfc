#pragma once

#include "game/debug/menu/debug_test_button_group.h"

namespace tide {

class MapLocation;
class PlayerUnitSFX;

/// Spawns any entity row where the player last tapped, or at the enemies' spawn point, for either side.
class EntityTest : public DebugTestButtonGroup {
  REFLECTED(EntityTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "Entity"; }

  bool useLastClickedPosition = true;
  int team = 1;
  Handle<MapLocation> spawnLocation;

  /// None when there is nowhere to put it.
  std::optional<Vec3> SpawnPosition() const;
  void SpawnRow(const std::string& id) const;

 protected:
  void Init() override;

 private:
  void SwitchSide();

  StringWrapper sideLabel_;
};

/// Arms every living hero with any equipable item row.
class WeaponTest : public DebugTestButtonGroup {
  REFLECTED(WeaponTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "Weapons"; }

  bool infiniteDurability = false;
  bool forceEquip = false;

  void GiveWeapon(const std::string& id) const;

 protected:
  void Init() override;
};

/// Puts one of any item into the camp.
class ItemTest : public DebugTestButtonGroup {
  REFLECTED(ItemTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "Items"; }

 protected:
  void Init() override;
};

/// Buys power-ups at their price and uses them on the first living hero.
class PowerupTest : public DebugTestButtonGroup {
  REFLECTED(PowerupTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "Powerups"; }

 protected:
  void Init() override;
};

/// Puts any status effect on the selection.
class StatusEffectTest : public DebugTestButtonGroup {
  REFLECTED(StatusEffectTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "StatusEffect"; }

 protected:
  void Init() override;
};

/// Picks one of the stage's triggers and runs its actions, whatever its conditions say.
class TriggerTest : public DebugTestButtonGroup {
  REFLECTED(TriggerTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "Trigger"; }

  int triggerIndex = 0;

 protected:
  void Init() override;

 private:
  void ShowChosen() const;

  Ref<OnGUIData> chooser_;
};

/// Enters any stage, free of stamina, revealing and unlocking it first.
class EnterStageTest : public DebugTestButtonGroup {
  REFLECTED(EnterStageTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "EnterStage"; }

  static void Enter(const std::string& stageId);

 protected:
  void Init() override;
};

/// Plays the squad's fighting sound.
class AudioTest : public DebugTestButtonGroup {
  REFLECTED(AudioTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "Audio"; }

 protected:
  void Init() override;

 private:
  Handle<PlayerUnitSFX> sound_;
};

}  // namespace tide
