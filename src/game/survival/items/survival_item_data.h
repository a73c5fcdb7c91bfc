#pragma once

#include "engine/engine.h"

namespace tide {

class SurvivalItemConfig;
class WeaponConfig;

/// A stack of items in a stage. Always one of the five kinds below.
class SurvivalItemData : public Record {
  REFLECTED(SurvivalItemData, Record)

 public:
  /// None if `itemConfigId` names no row.
  const Ref<SurvivalItemConfig>& itemConfig() const;
  void SetItem(Ref<SurvivalItemConfig> row) { itemConfig_ = std::move(row); }

  /// Unique in the stage.
  std::string id;
  int quantity = 0;
  std::string itemConfigId;

 private:
  mutable Ref<SurvivalItemConfig> itemConfig_;
};

class SurvivalFoodData : public SurvivalItemData {
  REFLECTED(SurvivalFoodData, SurvivalItemData)

 public:
  float durability() const { return durability_; }
  /// Announces "durability", then stores it.
  void SetDurability(float value);

  float foodValue = 0;

 private:
  float durability_ = 0;
};

class SurvivalMaterialData : public SurvivalItemData {
  REFLECTED(SurvivalMaterialData, SurvivalItemData)
};

/// A weapon, an armour or a tool.
class SurvivalWeaponData : public SurvivalItemData {
  REFLECTED(SurvivalWeaponData, SurvivalItemData)

 public:
  Ref<WeaponConfig> weaponConfig() const;
  float durability() const { return durability_; }
  /// Stores "durability", then announces it.
  void SetDurability(float value);
  /// A durability of -1 never wears.
  bool isUnbreakable() const { return std::fabs(durability_ + 1) < 0.01f; }

  std::string weaponConfigId;
  /// The full durability under the holder's multiplier; 0 until one has applied.
  float initDurability = 0;

 private:
  float durability_ = 0;
};

class SurvivalDeployableData : public SurvivalItemData {
  REFLECTED(SurvivalDeployableData, SurvivalItemData)
};

class SurvivalConsumableData : public SurvivalItemData {
  REFLECTED(SurvivalConsumableData, SurvivalItemData)

 public:
  int usedCount = 0;
};

}  // namespace tide
