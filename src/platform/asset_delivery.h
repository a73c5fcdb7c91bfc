#pragma once

#include "engine/assets/asset_bundle.h"
#include "platform/provider.h"

namespace tide {

/// The store's service that delivers large content apart from the application.
class AssetDelivery : public Provider<AssetDelivery> {
 public:
  static Ref<AssetDelivery> MakeLocal();

  /// The pack as a loaded bundle; none if it cannot be had.
  virtual Task<Ref<AssetBundle>> RetrieveAssetPack(std::string packName) = 0;
  /// Lets the store free the space of a pack that has been unpacked.
  virtual Task<> RemoveAssetPack(std::string packName) = 0;
};

/// Delivers the packs that were built beside the program. They stay there, for other data folders.
class LocalAssetDelivery : public AssetDelivery {
 public:
  static std::string PackFile(const std::string& contentFolder, const std::string& packName, bool testContent);

  Task<Ref<AssetBundle>> RetrieveAssetPack(std::string packName) override;
  Task<> RemoveAssetPack(std::string packName) override { co_return; }
};

}  // namespace tide
