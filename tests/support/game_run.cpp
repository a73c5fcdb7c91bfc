#include "support/game_run.h"

#include <filesystem>

#include "engine/base/files.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/localization/localization_manager.h"

namespace tide {
namespace {

/// Unpacks the bundles once for all the runs of a build, which then get links to the files.
void ProvideBundles(TestRun& run, AssetBundleManager& bundles) {
  namespace fs = std::filesystem;
  const std::string shared = BuildFolder() + "/test_bundles/" + AssetBundleManager::BuildId();
  if (Files::Exists(shared)) {
    fs::copy(shared, bundles.assetBundlePath(), fs::copy_options::recursive | fs::copy_options::create_symlinks | fs::copy_options::skip_existing);
    return;
  }
  run.Await(bundles.ExtractAssetPackAsync());
  // Other test programs may be doing the same; the first rename wins.
  const std::string own = shared + "." + Files::NameOf(run.options.dataFolder);
  Files::CreateFolder(own);
  fs::copy(bundles.assetBundlePath(), own);
  std::error_code lost;
  fs::rename(own, shared, lost);
  Files::Delete(own);
}

}  // namespace

void PrepareGameData(TestRun& run) {
  AssetBundleManager& bundles = *AssetBundleManager::Instance();
  if (!Files::Exists(bundles.assetBundlePath())) ProvideBundles(run, bundles);
  run.Await(bundles.Initialize());
  bundles.LoadAssetBundlesByTag("default");
  LocalizationManager::Instance()->SetDefaultLanguage();
}

}  // namespace tide
