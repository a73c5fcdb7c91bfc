#include "support/game_run.h"

#include <filesystem>

#include "engine/assets/archive.h"
#include "engine/assets/zip.h"
#include "engine/base/files.h"
#include "game/core/startup/game_initialization.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/services/ads/mediation_api.h"
#include "platform/asset_delivery.h"

namespace tide {
namespace {

/// The bundles of this build, unpacked once for all its runs. It takes no frames, so the first run is like the rest.
std::string SharedBundles(const RuntimeOptions& options) {
  const std::string shared = BuildFolder() + "/test_bundles/" + AssetBundleManager::BuildId();
  if (Files::Exists(shared)) return shared;

  const Ref<Archive> pack = Archive::Open(LocalAssetDelivery::PackFile(
      options.contentFolder, AssetBundleManager::ASSET_PACK_ASSET_BUNDLE_NAME, options.testContent));
  const ZipArchive zip{std::string(pack->entries().begin()->value.data)};
  // Other test programs may be doing the same; the first rename wins.
  const std::string own = shared + "." + Files::NameOf(options.dataFolder);
  for (int index = 0; index < zip.count(); ++index) Files::Write(own + "/" + zip.NameOf(index), zip.Read(index));
  std::error_code lost;
  std::filesystem::rename(own, shared, lost);
  Files::Delete(own);
  return shared;
}

}  // namespace

void PrepareGameData(TestRun& run) {
  AssetBundleManager& bundles = *AssetBundleManager::Instance();
  if (const std::string& folder = bundles.assetBundlePath(); !Files::Exists(folder)) {
    Files::CreateFolder(folder);
    for (const std::string& file : Files::Find(SharedBundles(run.options)))
      std::filesystem::create_symlink(file, folder + "/" + Files::NameOf(file));
  }
  run.Await(bundles.Initialize());
  bundles.LoadAssetBundlesByTag("default");
  LocalizationManager::Instance()->SetDefaultLanguage();
}

void NoteAdLayerReadiness(TestRun& run) {
  MediationAPI::Instance()->DidInit.RemoveAll(&run);
  MediationAPI::Instance()->DidInit.Add(&run, [] { GameInitialization::OnMediationInitialized(); });
}

}  // namespace tide
