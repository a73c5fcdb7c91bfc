/*
 * Finds an asset pack by building its file name from the runtime options, then loads it as a
 * bundle.
 */
#include "platform/asset_delivery.h"

namespace tide {

Ref<AssetDelivery> AssetDelivery::MakeLocal() { return MakeRef<LocalAssetDelivery>(); }

std::string LocalAssetDelivery::PackFile(const std::string& contentFolder, const std::string& packName,
                                         bool testContent) {
  // Folder "content" and pack "music" give "content/music.pak", or "content/test_music.pak" for
  // test content.
  return fmt::format("{}/{}{}.pak", contentFolder, testContent ? "test_" : "", packName);
}

Task<Ref<AssetBundle>> LocalAssetDelivery::RetrieveAssetPack(std::string packName) {
  const RuntimeOptions& options = Runtime::Current().options();
  co_return AssetBundle::LoadFromFile(PackFile(options.contentFolder, packName, options.testContent));
}

}  // namespace tide
