#include <cstdio>

#include "app/application.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/localization/localization_manager.h"

namespace {

/// As much of start-up as a scene needs for its texts and pictures.
tide::Task<> LoadGameData() {
  tide::AssetBundleManager& bundles = *tide::AssetBundleManager::Instance();
  co_await bundles.ExtractAssetPackAsync();
  co_await bundles.Initialize();
  bundles.LoadAssetBundlesByTag("default");
  tide::LocalizationManager::Instance()->SetDefaultLanguage();
}

}  // namespace

// Opens any scene, those of the test content included.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("Usage: tidecamp_preview SCENE [the game's flags]\n", stderr);
    return 2;
  }
  const bool startsItself = std::string_view(argv[1]).ends_with("InitScene");
  return tide::RunApplication(
      argc - 1, argv + 1,
      {.firstScene = argv[1], .testContent = true, .prepare = startsItself ? nullptr : LoadGameData});
}
