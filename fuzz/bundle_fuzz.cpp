/*
 * Loads each input as an asset bundle and, if that gives one, loads its assets and unloads it
 * again.
 */
#include "engine/assets/asset_bundle.h"
#include "fuzz_run.h"

using namespace tide;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzRun();
  Tolerate([&] {
    const Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(TextOf(data, size));
    if (!bundle) return;
    bundle->LoadAllAssets(Asset::StaticType());
    bundle->Unload(true);
  });
  return 0;
}
