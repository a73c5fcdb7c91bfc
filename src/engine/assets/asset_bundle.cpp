/*
 * Mounts archives in the shared asset store and serves their contents bundle by bundle. The ways
 * to load a bundle meet in Mount, which hands the archive to Assets and keeps the bundle in the
 * run's list until Unload takes it out. Assets are then looked up in the store by a path built
 * from the bundle's name, not in the bundle's own archive, so that name has to agree with the
 * folder of its assets.
 */
#include "engine/assets/asset_bundle.h"

#include "engine/assets/asset_store.h"
#include "engine/base/files.h"
#include "engine/base/workers.h"

namespace tide {
namespace {

struct LoadedBundles {
  List<Ref<AssetBundle>> bundles;
};

// Damaged bytes give null, which Mount passes on, so that the caller sees a failed load as a
// missing bundle and not as an exception.
Ref<Archive> TryParse(std::string bytes) {
  try {
    return Archive::Parse(std::move(bytes));
  } catch (const FormatError&) {
    return nullptr;
  }
}

}  // namespace

REFLECT(AssetBundleManifest::Bundle) {
  FIELD(hash);
  FIELD(dependencies);
}

REFLECT(AssetBundleManifest) { FIELD(bundles); }

std::string AssetBundle::NormalizeName(std::string_view name) {
  std::string normalized = ToLower(name);
  std::erase(normalized, '_');
  return normalized;
}

// The folder of the asset in normal form: "UI/Main_Menu/Title" gives "ui/mainmenu". A path without
// a slash has no folder and gives an empty name.
std::string AssetBundle::NameFor(std::string_view assetPath) {
  const size_t slash = assetPath.rfind('/');
  return slash == assetPath.npos ? "" : NormalizeName(assetPath.substr(0, slash));
}

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
  if (!Files::Exists(path)) return nullptr;
  try {
    return Mount(Archive::Open(path));
  } catch (const Error&) {
    return nullptr;
  }
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes) { return Mount(TryParse(std::move(bytes))); }

Task<Ref<AssetBundle>> AssetBundle::LoadFromMemoryAsync(std::string bytes) {
  // Only the parsing is handed to the worker. Mount changes state that the whole run shares, and
  // follows after the wait.
  co_return Mount(co_await RunOnWorker([bytes = std::move(bytes)]() mutable { return TryParse(std::move(bytes)); }));
}

Ref<AssetBundle> AssetBundle::Mount(Ref<Archive> archive) {
  if (!archive) return nullptr;
  Assets::Mount(archive);
  const Ref<AssetBundle> bundle = MakeRef<AssetBundle>(archive);
  RunState<LoadedBundles>().bundles.Add(bundle);
  return bundle;
}

void AssetBundle::UnloadAll() {
  // Walks a copy, since Unload removes each bundle from the list itself. Passing false leaves the
  // release of unused assets to one call after the loop.
  for (const Ref<AssetBundle>& bundle : RunState<LoadedBundles>().bundles.Copy()) bundle->Unload(false);
  Assets::ReleaseUnused();
}

AssetBundle::AssetBundle(Ref<Archive> archive) : archive_(archive), name_(archive->name) {}

std::string AssetBundle::Folder() const {
  // The suffix is part of the bundle's name but not of its folder, so it is cut off before a path
  // is built.
  return name_.substr(0, name_.size() - (name_.ends_with(kEncryptedSuffix) ? kEncryptedSuffix.size() : 0));
}

Ref<Asset> AssetBundle::LoadAsset(const std::string& assetName, const TypeInfo& type) const {
  const Ref<Asset> asset = Assets::Load(Folder() + "/" + assetName);
  // An asset of another type is treated as missing.
  return asset && asset->GetType().IsA(type) ? asset : nullptr;
}

List<Ref<Asset>> AssetBundle::LoadAllAssets(const TypeInfo& type) const {
  const std::string folder = Folder();
  List<Ref<Asset>> assets;
  for (const std::string& path : Assets::PathsIn(folder, type)) {
    // Leaves out folders further down: for "ui/popup", the path "ui/popup/icons/Star" belongs to
    // "ui/popup/icons".
    if (NameFor(path) != folder) continue;
    if (const Ref<Asset> asset = Assets::Load(path)) assets.Add(asset);
  }
  return assets;
}

List<Ref<Asset>> AssetBundle::LoadAssetWithSubAssets(const std::string& assetName, const TypeInfo& type) const {
  List<Ref<Asset>> assets;
  if (const Ref<Asset> whole = LoadAsset(assetName, type)) assets.Add(whole);
  // The "#" ends the asset's own name, so the parts of "Sheet" match and those of "Sheet2" do not.
  // Both sides are compared as keys, which evens out case.
  const std::string partPrefix = Archive::KeyOf(Folder() + "/" + assetName + "#");
  for (const std::string& path : Assets::PathsIn(Folder(), type)) {
    if (Archive::KeyOf(path).starts_with(partPrefix)) assets.Add(Assets::Load(path));
  }
  return assets;
}

void AssetBundle::Unload(bool releaseAssets) {
  // The list may hold the last reference, and removing the bundle from it would then destroy the
  // object in the middle of this method.
  const Ref<AssetBundle> self = RefTo(this);
  Assets::Unmount(std::exchange(archive_, nullptr));
  RunState<LoadedBundles>().bundles.Remove(self);
  if (releaseAssets) Assets::ReleaseUnused();
}

// None for an unknown bundle as well as for a hash that is not 32 hexadecimal digits in lower
// case.
std::optional<std::string> AssetBundleManifest::GetAssetBundleHash(const std::string& bundleName) const {
  const Bundle* bundle = bundles.Find(bundleName);
  // The hash becomes a file name, so a damaged one must not get through.
  const bool valid =
      bundle && bundle->hash.size() == 32 && bundle->hash.find_first_not_of("0123456789abcdef") == std::string::npos;
  return valid ? std::optional(bundle->hash) : std::nullopt;
}

List<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const {
  const Bundle* bundle = bundles.Find(bundleName);
  return bundle ? bundle->dependencies : List<std::string>();
}

void Assets::SetBundleSource(Handle<BundleSource> source) { RunState<AssetStore>().bundleSource = source; }

}  // namespace tide
