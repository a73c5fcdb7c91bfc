#pragma once

#include "engine/assets/assets.h"
#include "engine/base/task.h"

namespace tide {

/// The assets of one content folder, packed into a file of their own. `Assets` finds them while it is loaded.
class AssetBundle : public Object {
 public:
  /// Ends the name of a bundle whose file is encrypted.
  static constexpr std::string_view kEncryptedSuffix = ".encrypted";

  /// The form in which names are compared: lower case, without underscores, like the folders of any asset path.
  static std::string NormalizeName(std::string_view name);
  /// The name of the bundle that holds `assetPath`; empty for an asset outside any folder.
  static std::string NameFor(std::string_view assetPath);

  /// None for a missing or damaged bundle. A file is mapped rather than read, so loading it never has to wait.
  static Ref<AssetBundle> LoadFromFile(const std::string& path);
  static Ref<AssetBundle> LoadFromMemory(std::string bytes);
  static Task<Ref<AssetBundle>> LoadFromMemoryAsync(std::string bytes);
  /// Unloads every bundle, dropping its assets from the cache.
  static void UnloadAll();

  explicit AssetBundle(Ref<Archive> archive);

  const std::string& name() const { return name_; }
  /// None if it is missing, or not of that class.
  Ref<Asset> LoadAsset(const std::string& assetName, const TypeInfo& type) const;
  List<Ref<Asset>> LoadAllAssets(const TypeInfo& type) const;
  /// The asset, and the parts cut from it, which are named "asset#part".
  List<Ref<Asset>> LoadAssetWithSubAssets(const std::string& assetName, const TypeInfo& type) const;
  /// What was loaded stays valid for whoever holds it; `releaseAssets` drops the rest from the cache.
  void Unload(bool releaseAssets);

 private:
  static Ref<AssetBundle> Mount(Ref<Archive> archive);
  std::string Folder() const;

  Ref<Archive> archive_;
  std::string name_;
};

/// Names every bundle, the hash that its file is named by, and the bundles that it needs.
class AssetBundleManifest : public Asset {
  REFLECTED(AssetBundleManifest, Asset)

 public:
  struct Bundle {
    REFLECTED_STRUCT(Bundle)
    std::string hash;
    /// Direct and indirect ones; never the bundle itself.
    List<std::string> dependencies;
  };

  /// 32 hex digits; none for an unknown bundle or a malformed hash.
  std::optional<std::string> GetAssetBundleHash(const std::string& bundleName) const;
  List<std::string> GetAllDependencies(const std::string& bundleName) const;
  List<std::string> GetAllAssetBundles() const { return bundles.Keys(); }

  Map<std::string, Bundle> bundles;
};

/// Supplies the bundle of an asset that is asked for while that bundle is not loaded.
class BundleSource {
 public:
  virtual ~BundleSource() = default;
  /// Runs `use` with the bundle loaded, if there is such a bundle.
  virtual void WithBundle(const std::string& bundleName, const std::function<void()>& use) = 0;
};

namespace Assets {
void SetBundleSource(Handle<BundleSource> source);
}

}  // namespace tide
