#pragma once

#include "game/survival/resources/survival_resource.h"

namespace tide {

/// A box that plays a rewarded video when it is collected. The reward comes from the video, never from the box.
class SurvivalVideoAdBox : public SurvivalResource {
  REFLECTED(SurvivalVideoAdBox, SurvivalResource)

 public:
  Task<bool> PreCollect() final;

 protected:
  virtual const char* analyticsEvent() const = 0;
  /// True if the player was rewarded.
  virtual Task<bool> RunAdFlow() = 0;
};

/// Gives the player's profile one draw from a loot table.
class SurvivalVideoAdLootBox : public SurvivalVideoAdBox {
  REFLECTED(SurvivalVideoAdLootBox, SurvivalVideoAdBox)

 public:
  void OnEntityCreated() override;

  std::string lootTable;

 protected:
  const char* analyticsEvent() const override { return "Rewarded Video Lootbox"; }
  Task<bool> RunAdFlow() override;
};

/// Gives the main camp a set of items.
class SurvivalVideoAdResourceBox : public SurvivalVideoAdBox {
  REFLECTED(SurvivalVideoAdResourceBox, SurvivalVideoAdBox)

 public:
  void OnEntityCreated() override;

  Map<std::string, int> items;

 protected:
  const char* analyticsEvent() const override { return "Rewarded Video Resourcebox"; }
  Task<bool> RunAdFlow() override;
};

/// Offers the idle bonus.
class SurivalVideoAdIdleBonus : public SurvivalVideoAdBox {
  REFLECTED(SurivalVideoAdIdleBonus, SurvivalVideoAdBox)

 protected:
  const char* analyticsEvent() const override { return "Rewarded Video Lootbox"; }
  Task<bool> RunAdFlow() override;
};

}  // namespace tide
