#pragma once

#include "game/world/entity/rts_entity_behavior.h"

namespace tide {

class SurvivalItemStorage;

/// A box of items that goes once it has been emptied.
class SurvivalResourceBox : public RTSEntityBehavior {
  REFLECTED(SurvivalResourceBox, RTSEntityBehavior)

 public:
  Handle<SurvivalItemStorage> storage() const;

 protected:
  void OnWake() override;

 private:
  void OnStorageItemChanged();
};

}  // namespace tide
