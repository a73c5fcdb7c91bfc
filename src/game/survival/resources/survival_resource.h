#pragma once

#include "game/survival/resources/survival_collectable.h"
#include "game/world/entity/entity.h"

namespace tide {

/// Something that units collect from: a tree, a rock, a box. It shrinks layer by layer, and on some stages grows back.
class SurvivalResource : public Entity, public ISurvivalCollectable {
  REFLECTED(SurvivalResource, Entity)

 public:
  /// After every collect.
  Event<SurvivalResource&> ResourceOnCollect;

  const std::string& itemId() const override { return itemId_; }
  std::string GetCollectableItemId() override;
  Task<bool> PreCollect() override;
  int OnCollect(int quantity) override;
  int quantity() const override { return quantity_; }
  /// At most `maxQuantity`.
  void SetQuantity(int quantity) { quantity_ = std::min(maxQuantity, quantity); }

  /// The tools that can collect it.
  List<std::string> requireEquipmentIds() const;
  const std::string& collectAnim() const;
  bool isRandomResource() const;
  bool replenish() const { return CanBeRevived(); }
  void SetReplenish(bool value) { SetCanBeRevived(value); }

  void CheckCollectibleState();
  void Deplete();
  void Replenish();
  void SetCollectable(bool collectable);
  void InitResourceLayers();

  void OnEntityCreated() override;

  int maxQuantity = 0;
  /// Index 0 goes first.
  List<Handle<SceneObject>> resourceLayers;
  /// What stays when it is used up. Without one the resource dies.
  Handle<SceneObject> remainLayer;
  /// The unit that is collecting it.
  Handle<SceneObject> occupant;
  Ref<Timer> replenishTimer;

 protected:
  void OnWake() override;

 private:
  friend class SurvivalResourceDataSynchronizer;

  int FirstVisibleLayer() const;
  void StartReplenishTimer();
  void DropReplenishTimer();

  std::string itemId_;
  int quantity_ = 0;
};

}  // namespace tide
