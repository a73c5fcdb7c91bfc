#pragma once

#include "game/core/singleton.h"

namespace tide {

class VFX;

/// Where every screen gets its pictures and effects.
class UIResourceManager : public Singleton<UIResourceManager> {
  REFLECTED(UIResourceManager, Singleton<UIResourceManager>)

 public:
  /// None for a missing asset.
  Handle<VFX> LoadDamagingEffect(const std::string& path) const;
};

}  // namespace tide
