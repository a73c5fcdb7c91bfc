#pragma once

#include <atomic>

#include "engine/assets/asset_bundle.h"
#include "game/core/singleton.h"
#include "game/data/bundles/referable.h"

namespace tide {

class AssetBundleMetadataCollections;

/// Loads bundles with what they depend on, counts their holders, and takes assets out of them:
/// `LoadAsset<Material>("Material/Fade")`, `LoadTemplate(row->templatePath)`. An asset outlives its bundle.
class AssetBundleManager : public PlainSingleton<AssetBundleManager>, public BundleSource {
 public:
  using Variants = List<std::string>;

  static constexpr const char* BASE_PATH = "AssetBundles";
  static constexpr const char* MANIFEST_NAME = "manifest";
  static constexpr std::string_view ENCRYPTED_VARIANT = AssetBundle::kEncryptedSuffix;
  static constexpr const char* METADATA_PATH = "AssetBundleMetadataCollections";
  static constexpr const char* ASSET_PACK_GUID_KEY = "ASSET_PACK_GUID";
  static constexpr const char* ASSET_PACK_ASSET_BUNDLE_NAME = "assetbundles";
  /// The text asset of the pack that holds the ZIP archive.
  static constexpr const char* kPackArchiveName = "AssetBundles";
  static constexpr const char* kBuildIdPath = "settings/build_id";

  /// Differs between any two builds whose bundles differ.
  static std::string BuildId();

  AssetBundleManager();

  // Start-up.

  /// Unpacks the bundles into the data folder, once for each build. A failure is logged, never thrown.
  Task<> ExtractAssetPackAsync();
  /// Deletes the files that the manifest does not list, and answers the bundles without a file, by hash.
  Task<Map<std::string, std::string>> EnumerateMissingAssetBundlesAsync();
  /// Loads the manifest and the tags. Throws without a manifest, and after an extraction that failed.
  Task<> Initialize();
  Task<> LoadManifestAsync();

  const std::string& assetBundlePath() const { return assetBundlePath_; }
  const Ref<AssetBundleManifest>& assetBundleManifest() const { return assetBundleManifest_; }
  int ExtractedEntries() const { return progress_->extracted; }
  int TotalEntries() const { return progress_->total; }

  // Assets. Only `LoadAsset` and `LoadTemplate` log what they cannot find.

  template <class T>
  Ref<T> LoadAsset(const std::string& assetPath, const Variants& variants = {}) {
    return LoadAssetAt(TypeOf<T>(), assetPath, variants).template As<T>();
  }
  template <class T>
  Ref<T> LoadAsset(const std::string& assetBundleName, const std::string& assetName, bool unloadAssetBundle = true,
                   const Variants& variants = {}) {
    return LoadAsset(TypeOf<T>(), assetBundleName, assetName, unloadAssetBundle, variants).template As<T>();
  }
  /// The root of a template, or a component of it.
  Handle<SceneObject> LoadTemplate(const std::string& assetPath);
  template <class T>
  Handle<T> LoadTemplate(const std::string& assetPath) {
    const Handle<SceneObject> root = LoadTemplate(assetPath);
    return root ? root->GetComponent<T>() : nullptr;
  }
  /// These lists are empty for a missing bundle.
  template <class T>
  List<Ref<T>> LoadAllAssets(const std::string& assetBundleName, bool unloadAssetBundle = true,
                             const Variants& variants = {}) {
    return Cast<T>(LoadAllAssets(TypeOf<T>(), assetBundleName, unloadAssetBundle, variants));
  }
  template <class T>
  List<Ref<T>> LoadSubAsset(const std::string& assetBundleName, const std::string& assetName,
                            bool unloadAssetBundle = true, const Variants& variants = {}) {
    return Cast<T>(LoadSubAsset(TypeOf<T>(), assetBundleName, assetName, unloadAssetBundle, variants));
  }
  template <class T>
  Task<Ref<T>> LoadAssetAsync(std::string assetBundleName, std::string assetName, bool unloadAssetBundle = true,
                              Variants variants = {}) {
    const Ref<AssetBundle> bundle = co_await LoadAssetBundleAsync(assetBundleName, variants);
    if (!bundle) co_return nullptr;
    const Ref<Asset> asset = bundle->LoadAsset(assetName, TypeOf<T>());
    if (unloadAssetBundle) co_await UnloadAssetBundleAsync(RegisteredName(*bundle, assetBundleName));
    co_return asset.As<T>();
  }
  template <class T>
  Task<List<Ref<T>>> LoadAllAssetsAsync(std::string assetBundleName, bool unloadAssetBundle = true,
                                        Variants variants = {}) {
    const Ref<AssetBundle> bundle = co_await LoadAssetBundleAsync(assetBundleName, variants);
    if (!bundle) co_return {};
    const List<Ref<Asset>> assets = bundle->LoadAllAssets(TypeOf<T>());
    if (unloadAssetBundle) co_await UnloadAssetBundleAsync(RegisteredName(*bundle, assetBundleName));
    co_return Cast<T>(assets);
  }

  // Bundles. Each load is a hold that an unload gives back; a missing bundle gives none.

  static std::string ConvertAssetBundleName(const std::string& name) { return AssetBundle::NormalizeName(name); }
  Ref<AssetBundle> LoadAssetBundle(const std::string& name);
  /// Tries "name.variant" for each variant, then the plain name.
  Ref<AssetBundle> LoadAssetBundle(const std::string& name, const Variants& variants);
  Task<Ref<AssetBundle>> LoadAssetBundleAsync(std::string name);
  Task<Ref<AssetBundle>> LoadAssetBundleAsync(std::string name, Variants variants);
  void UnloadAssetBundle(const std::string& name);
  Task<> UnloadAssetBundleAsync(std::string name);
  void UnloadAllAssetBundles();
  bool IsAssetBundleLoaded(const std::string& name) const { return ReferenceCount(name) > 0; }
  int ReferenceCount(const std::string& name) const;

  /// Loads, and answers, the bundles of the tag that are not loaded yet.
  List<Ref<AssetBundle>> LoadAssetBundlesByTag(const std::string& tag);
  Task<List<Ref<AssetBundle>>> LoadAssetBundlesByTagAsync(std::string tag);
  /// Releases every bundle of the tag once, whoever loaded it.
  void UnloadAssetBundlesByTag(const std::string& tag);
  Task<> UnloadAssetBundlesByTagAsync(std::string tag);

  void WithBundle(const std::string& bundleName, const std::function<void()>& use) override;

 private:
  struct LoadedBundle : Referable {
    Ref<AssetBundle> bundle;
  };
  struct Progress {
    std::atomic<int> extracted = 0;
    std::atomic<int> total = 0;
  };
  class GateHold;

  template <class T>
  static List<Ref<T>> Cast(const List<Ref<Asset>>& assets) {
    return assets.Select([](const Ref<Asset>& asset) { return asset.As<T>(); });
  }
  static std::string RegisteredName(const AssetBundle& bundle, const std::string& requested) {
    return bundle.name().empty() ? requested : bundle.name();
  }

  Ref<Asset> LoadAssetAt(const TypeInfo& type, const std::string& assetPath, const Variants& variants);
  Ref<Asset> LoadAsset(const TypeInfo& type, const std::string& assetBundleName, const std::string& assetName,
                       bool unloadAssetBundle, const Variants& variants);
  List<Ref<Asset>> LoadAllAssets(const TypeInfo& type, const std::string& assetBundleName, bool unloadAssetBundle,
                                 const Variants& variants);
  List<Ref<Asset>> LoadSubAsset(const TypeInfo& type, const std::string& assetBundleName, const std::string& assetName,
                                bool unloadAssetBundle, const Variants& variants);

  std::optional<std::string> FileOf(const std::string& name) const;
  Ref<AssetBundle> ReadBundle(const std::string& name) const;
  Task<Ref<AssetBundle>> ReadBundleAsync(std::string name) const;
  Ref<AssetBundle> Retain(const std::string& name);
  List<std::string> DependenciesOf(const AssetBundle& bundle) const;
  AsyncGate& GetSemaphore(const std::string& name) { return semaphores_[name]; }

  Task<bool> IsExtracted(std::string buildId) const;
  Task<std::string> FetchPackArchive();
  Task<> Extract();

  std::string assetBundlePath_;
  Ref<AssetBundleManifest> assetBundleManifest_;
  Ref<AssetBundleMetadataCollections> assetBundleMetadataCollection_;
  Map<std::string, List<std::string>> tagAssetBundlesLookup_;
  Map<std::string, LoadedBundle> loadedAssetBundles_;
  /// Orders the asynchronous work on one bundle. A name is here only while such work runs or waits.
  Map<std::string, AsyncGate> semaphores_;
  /// Orders extractions.
  AsyncGate semaphore_;
  Ref<Progress> progress_ = MakeRef<Progress>();
};

}  // namespace tide
