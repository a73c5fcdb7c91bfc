/*
 * Loads icons, thumbnails, models and effects by id. Icon sprites are kept in one dictionary under
 * their full name, suffix included, which LoadSprite and LoadVariant share; the other loaders keep
 * nothing here. The powerup getters first settle which icon id applies and then take the same path
 * as the getters by id.
 */
#include "game/ui/framework/ui_resource_manager.h"

#include "engine/ui/canvas.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/presentation/effects/vfx.h"

namespace tide {

namespace {

const std::string kIconFolder = "UI/Icon/";

// The powerup's own icon comes before that of its first item. With neither, the empty id makes the
// loaders return null.
std::string IconIdOf(const PowerupConfig& powerup) {
  if (!powerup.itemIcon.empty()) return powerup.itemIcon;
  const Ref<SurvivalItemConfig> item = powerup.firstItem();
  return item ? item->itemIcon : "";
}

}  // namespace

REFLECT(UIResourceManager) {
  FIELD(MainCanvas);
  FIELD(currencyTypeIconSprites);
  FIELD(itemTypeIconSprites);
  FIELD(weaponAttributeIconSprites);
  FIELD(characterAttributeIconSprites);
  FIELD(unitAttributeIconSprites);
  FIELD(upgradeAttributeIconSprites);
  FIELD(attackTypeIconSprites);
  FIELD(routineIconSprites);
  FIELD(characterRaritySprites);
  FIELD(weaponTypeColors);
}

Ref<Sprite> UIResourceManager::LoadSprite(const std::string& assetId) {
  if (assetId.empty()) return nullptr;
  // An entry that holds null counts as found, so a sprite that failed to load here is neither
  // tried nor logged again.
  if (const Ref<Sprite>* cached = loadedSpriteDictionary_.Find(assetId)) return *cached;
  const Ref<Sprite> sprite = Assets::Load<Sprite>(kIconFolder + assetId);
  if (!sprite) Log::Info("LoadSprite null:UI/Icon/{}", assetId);
  return loadedSpriteDictionary_[assetId] = sprite;
}

Ref<Sprite> UIResourceManager::LoadVariant(const std::string& assetId, const std::string& suffix) {
  if (assetId.empty()) return nullptr;
  const std::string spriteName = assetId + suffix;
  // Here a null entry, such as LoadSprite leaves after a failure, counts as a miss, and the sprite
  // is loaded again.
  if (const Ref<Sprite> cached = loadedSpriteDictionary_.Get(spriteName)) return cached;
  const Ref<Sprite> sprite = Assets::Load<Sprite>(kIconFolder + spriteName);
  // Only hits are stored, because a missing variant is normal: the getters try a suffix first and
  // then fall back to the plain name.
  if (sprite) loadedSpriteDictionary_[spriteName] = sprite;
  return sprite;
}

// For "sword" this tries "sword_1" and then "sword".
Ref<Sprite> UIResourceManager::GetIcon(const std::string& assetId) {
  const Ref<Sprite> icon = LoadVariant(assetId, "_1");
  return icon ? icon : LoadVariant(assetId, "");
}

// The same fallback with the other suffix: "sword_0" and then "sword".
Ref<Sprite> UIResourceManager::GetImage(const std::string& assetId) {
  const Ref<Sprite> image = LoadVariant(assetId, "_0");
  return image ? image : LoadVariant(assetId, "");
}

Ref<Sprite> UIResourceManager::GetPowerupIcon(const PowerupConfig& powerupConfig) {
  return GetIcon(IconIdOf(powerupConfig));
}

Ref<Sprite> UIResourceManager::GetPowerupImage(const PowerupConfig& powerupConfig) {
  return GetImage(IconIdOf(powerupConfig));
}

Ref<Sprite> UIResourceManager::GetStageThumb(const std::string& stageId) const {
  return Assets::Load<Sprite>("UI/Thumbnail/" + stageId);
}

Handle<SceneObject> UIResourceManager::GetPlayerModel(const std::string& assetId) const {
  return assetId.empty() ? nullptr : Assets::LoadTemplate("UI/UnitModel" + assetId);
}

Handle<VFX> UIResourceManager::LoadDamagingEffect(const std::string& path) const {
  // The path goes to the bundle manager as it stands, with no folder put before it.
  return AssetBundleManager::Instance()->LoadTemplate<VFX>(path);
}

}  // namespace tide
