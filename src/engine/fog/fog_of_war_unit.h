#pragma once

#include "engine/scene/component.h"

namespace tide {

/// A source of vision: clears the fog around its object while it is enabled.
class FogOfWarUnit : public Component {
  REFLECTED(FogOfWarUnit, Component)

 public:
  /// The enabled ones, in the order in which they were switched on. A copy.
  static List<Handle<FogOfWarUnit>> Registered();

  float radius = 5;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tide
