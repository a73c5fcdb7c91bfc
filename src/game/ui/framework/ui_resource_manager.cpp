#include "game/ui/framework/ui_resource_manager.h"

#include "engine/render/sprite.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/presentation/effects/vfx.h"

namespace tide {
namespace {

Ref<Sprite> LoadSprite(const std::string& assetId, const std::string& variant) {
  if (assetId.empty()) return nullptr;
  const std::string path = "UI/Icon/" + assetId;
  const Ref<Sprite> sprite = Assets::Load<Sprite>(path + variant);
  return sprite ? sprite : Assets::Load<Sprite>(path);
}

}  // namespace

REFLECT(UIResourceManager) { FIELD(currencyTypeIconSprites); }

Ref<Sprite> UIResourceManager::GetCurrencyIcon(CurrencyType currency) const {
  return currencyTypeIconSprites.ElementAtSafe(static_cast<int>(currency));
}

Ref<Sprite> UIResourceManager::GetIcon(const std::string& assetId) const { return LoadSprite(assetId, "_1"); }
Ref<Sprite> UIResourceManager::GetImage(const std::string& assetId) const { return LoadSprite(assetId, "_0"); }

Ref<Sprite> UIResourceManager::GetPowerupImage(const PowerupConfig& powerupConfig) const {
  if (!powerupConfig.itemIcon.empty()) return GetImage(powerupConfig.itemIcon);
  const Ref<SurvivalItemConfig> item = powerupConfig.firstItem();
  return item ? GetImage(item->itemIcon) : nullptr;
}

Handle<VFX> UIResourceManager::LoadDamagingEffect(const std::string& path) const {
  return AssetBundleManager::Instance()->LoadTemplate<VFX>(path);
}

}  // namespace tide
