#pragma once

#include "game/core/singleton.h"

namespace tide {

class PowerupConfig;
class Sprite;
class VFX;
enum class CurrencyType : int;

/// Where every screen gets its pictures and effects.
class UIResourceManager : public Singleton<UIResourceManager> {
  REFLECTED(UIResourceManager, Singleton<UIResourceManager>)

 public:
  // Each answers none if there is no such picture.
  Ref<Sprite> GetCurrencyIcon(CurrencyType currency) const;
  /// The small picture of an asset, and its large one; an asset may have one that serves as both.
  Ref<Sprite> GetIcon(const std::string& assetId) const;
  Ref<Sprite> GetImage(const std::string& assetId) const;
  Ref<Sprite> GetPowerupImage(const PowerupConfig& powerupConfig) const;

  /// None for a missing asset.
  Handle<VFX> LoadDamagingEffect(const std::string& path) const;

  /// By the number of the `CurrencyType`.
  List<Ref<Sprite>> currencyTypeIconSprites;
};

}  // namespace tide
