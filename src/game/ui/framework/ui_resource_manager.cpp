#include "game/ui/framework/ui_resource_manager.h"

#include "game/data/bundles/asset_bundle_manager.h"
#include "game/presentation/effects/vfx.h"

namespace tide {

REFLECT(UIResourceManager) {}

Handle<VFX> UIResourceManager::LoadDamagingEffect(const std::string& path) const {
  return AssetBundleManager::Instance()->LoadTemplate<VFX>(path);
}

}  // namespace tide
