#pragma once

#include "game/debug/menu/debug_test_button_group.h"

namespace tide {

class SurvivalActorInventory;

/// The cheats of a running stage: resources, items, time, food, fog, hit points, pausing, skills, the base and a
/// few probes.
class SurvivalRTSTest : public DebugTestButtonGroup {
  REFLECTED(SurvivalRTSTest, DebugTestButtonGroup)

 public:
  std::optional<std::string> submenuTag() const override { return "Survival"; }

  /// What "+Res" and "-Res" move into or out of the camp: item row id to quantity.
  Map<std::string, int> res;
  /// What "+Item" gives each selected hero, one of each.
  List<std::string> item;
  int charSkillIndex = 1;

  /// Makes room by dropping the first stack when the storage cannot take one more.
  static void AddItemEnsureSpace(SurvivalActorInventory& storage, const std::string& id);

 protected:
  void Init() override;

 private:
  void MoveResources(int sign);
  void GiveItems();
  static void SkipTime();
  static void TickHundred();
  static void KillEnemies();
  static void KillSelected();
  static void Heal();
  static void AddJuice();
  static void ToggleFog();
  static void ToggleInvincible();
  static void TogglePause();
  static void Drop(int slot);
  static void InstantSkill();
  static void TogglePowerSave();
  static void TestCollect();
  static void RaiseBaseLevel();
  static void ToggleInstantConstruction();
  static void PreloadEntity();
  static void ListAliveParticles();
  static void TestCrash();
};

}  // namespace tide
