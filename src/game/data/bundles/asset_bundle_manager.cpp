/*
 * Loads asset bundles from the data folder, keeps one counted entry for each, and takes assets out
 * of them. A load adds a hold to an existing entry, or else reads the file, registers it and loads
 * its dependencies. An unload gives one hold back and, at zero, releases the dependencies and then
 * the bundle itself. Asynchronous work on one name takes turns through a gate in semaphores_,
 * which the plain loads do not enter. Once loaded, the manifest supplies file names and
 * dependencies.
 */
#include "game/data/bundles/asset_bundle_manager.h"

#include "engine/base/files.h"
#include "engine/base/workers.h"
#include "game/data/bundles/byte_extensions.h"

namespace tide {
namespace {

bool IsEncrypted(const std::string& name) { return name.ends_with(AssetBundleManager::ENCRYPTED_VARIANT); }

std::string Decrypted(const std::string& file) { return std::string(AsText(Extensions::GetDecrypted(ToBytes(file)))); }

// Only logs, with a stack that shows who asked; the load itself goes on.
void ReportEmptyName(const std::string& assetName) {
  if (assetName.empty()) Log::Error("assetName is null: {}", Error("").StackTrace());
}

}  // namespace

/// Holds the gate of one bundle, and removes it afterwards if nobody else came.
class AssetBundleManager::GateHold {
 public:
  GateHold(AssetBundleManager& manager, std::string name, AsyncGate::Permit permit)
      : manager_(&manager), name_(std::move(name)), permit_(std::move(permit)) {}
  GateHold(const GateHold&) = delete;
  ~GateHold() {
    // The permit goes back first, since the gate does not count as free while this hold still has
    // it. The gate is then looked up by name, because the manager or the entry may be gone by now.
    permit_ = nullptr;
    const AsyncGate* gate = manager_ ? manager_->semaphores_.Find(name_) : nullptr;
    if (gate && gate->isFree()) manager_->semaphores_.Remove(name_);
  }

 private:
  Handle<AssetBundleManager> manager_;
  std::string name_;
  AsyncGate::Permit permit_;
};

AssetBundleManager::AssetBundleManager()
    : assetBundlePath_(Runtime::Current().options().dataFolder + "/" + BASE_PATH) {}

// A bundle that the manifest knows is stored under its hash. Any other name is taken as the file
// name itself, which is how the manifest's own bundle is found before there is a manifest. The
// slashes put around the name let one search find ".." at the start, middle or end: "../x" becomes
// "/../x/" and is refused, while "a..b" passes.
std::optional<std::string> AssetBundleManager::FileOf(const std::string& name) const {
  const std::optional<std::string> hash =
      assetBundleManifest_ ? assetBundleManifest_->GetAssetBundleHash(name) : std::nullopt;
  if (hash) return assetBundlePath_ + "/" + *hash;
  // Names also come from saved asset paths, and must not lead out of the folder.
  if (name.empty() || name.starts_with('/') || Contains("/" + name + "/", "/../") || name.find('\0') != name.npos)
    return std::nullopt;
  return assetBundlePath_ + "/" + name;
}

Ref<AssetBundle> AssetBundleManager::ReadBundle(const std::string& name) const {
  const std::optional<std::string> file = FileOf(name);
  if (!file) return nullptr;
  if (!IsEncrypted(name)) return AssetBundle::LoadFromFile(*file);
  const std::optional<std::string> bytes = Files::TryRead(*file);
  return bytes ? AssetBundle::LoadFromMemory(Decrypted(*bytes)) : nullptr;
}

Task<Ref<AssetBundle>> AssetBundleManager::ReadBundleAsync(std::string name) const {
  const std::optional<std::string> file = FileOf(name);
  // Only the reading of an encrypted file is handed to a worker; a plain bundle is opened by
  // ReadBundle without a wait.
  if (!file || !IsEncrypted(name)) co_return ReadBundle(name);
  const std::optional<std::string> bytes = co_await RunOnWorker([file] { return Files::TryRead(*file); });
  if (!bytes) co_return nullptr;
  co_return co_await AssetBundle::LoadFromMemoryAsync(Decrypted(*bytes));
}

// Null means that the bundle is not loaded and the caller has to read it. A further hold counts on
// this bundle alone: its dependencies were held once when it was first loaded, and are released
// once when its count reaches zero.
Ref<AssetBundle> AssetBundleManager::Retain(const std::string& name) {
  LoadedBundle* loaded = loadedAssetBundles_.Find(name);
  if (!loaded) return nullptr;
  loaded->Retain();
  return loaded->bundle;
}

List<std::string> AssetBundleManager::DependenciesOf(const AssetBundle& bundle) const {
  return assetBundleManifest_ ? assetBundleManifest_->GetAllDependencies(bundle.name()) : List<std::string>();
}

int AssetBundleManager::ReferenceCount(const std::string& name) const {
  const LoadedBundle* loaded = loadedAssetBundles_.Find(ConvertAssetBundleName(name));
  return loaded ? loaded->ReferenceCount() : 0;
}

Ref<AssetBundle> AssetBundleManager::LoadAssetBundle(const std::string& name) {
  const std::string key = ConvertAssetBundleName(name);
  if (Ref<AssetBundle> known = Retain(key)) return known;
  const Ref<AssetBundle> bundle = ReadBundle(key);
  if (!bundle) return nullptr;
  // Registered before the dependencies are loaded, so that bundles which depend on each other end
  // at Retain instead of recursing without end. If A lists B and C, and B lists C, loading A
  // leaves C with two holds, one for A and one for B; unloading A gives back both. A dependency
  // that cannot be loaded does not fail the bundle.
  loadedAssetBundles_[key].bundle = bundle;
  for (const std::string& dependency : DependenciesOf(*bundle)) LoadAssetBundle(dependency);
  return bundle;
}

// The bundle answered may have another name than the one asked for, so its hold must be given back
// under its own name. For "ui" with the variant "hd" that is "ui.hd" if it exists, else "ui".
Ref<AssetBundle> AssetBundleManager::LoadAssetBundle(const std::string& name, const Variants& variants) {
  for (const std::string& variant : variants) {
    if (Ref<AssetBundle> bundle = LoadAssetBundle(name + "." + variant)) return bundle;
  }
  return LoadAssetBundle(name);
}

Task<Ref<AssetBundle>> AssetBundleManager::LoadAssetBundleAsync(std::string name) {
  name = ConvertAssetBundleName(name);
  Ref<AssetBundle> bundle;
  {
    // The gate covers the lookup, the read and the registration, so two asynchronous loads of one
    // name read the file once: the second waits and then finds the entry.
    const GateHold hold(*this, name, co_await GetSemaphore(name).Enter());
    if (Ref<AssetBundle> known = Retain(name)) co_return known;
    bundle = co_await ReadBundleAsync(name);
    if (!bundle) co_return nullptr;
    // A plain load takes no gate, and may have been quicker.
    if (Ref<AssetBundle> known = Retain(name)) {
      // The copy just read is given up in favour of the registered one, which keeps a single entry
      // and a single count for the name.
      bundle->Unload(false);
      co_return known;
    }
    loadedAssetBundles_[name].bundle = bundle;
  }
  // The gate is already released here. If it were still held, a dependency that leads back to this
  // bundle would wait for it forever.
  for (const std::string& dependency : DependenciesOf(*bundle)) co_await LoadAssetBundleAsync(dependency);
  co_return bundle;
}

Task<Ref<AssetBundle>> AssetBundleManager::LoadAssetBundleAsync(std::string name, Variants variants) {
  for (const std::string& variant : variants) {
    if (Ref<AssetBundle> bundle = co_await LoadAssetBundleAsync(name + "." + variant)) co_return bundle;
  }
  co_return co_await LoadAssetBundleAsync(name);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& name) { RunTask(UnloadAssetBundleAsync(name)); }

Task<> AssetBundleManager::UnloadAssetBundleAsync(std::string name) {
  name = ConvertAssetBundleName(name);
  // Held until the entry is removed, so an asynchronous load of the same name that comes meanwhile
  // waits and then reads the bundle anew.
  const GateHold hold(*this, name, co_await GetSemaphore(name).Enter());
  LoadedBundle* loaded = loadedAssetBundles_.Find(name);
  if (!loaded) co_return;
  loaded->Release();
  if (loaded->ReferenceCount() > 0) co_return;
  // A reference of its own, because the entry may be cleared by UnloadAllAssetBundles while the
  // dependencies are awaited.
  const Ref<AssetBundle> bundle = loaded->bundle;
  for (const std::string& dependency : DependenciesOf(*bundle)) co_await UnloadAssetBundleAsync(dependency);
  // With false, assets already taken from the bundle stay usable.
  bundle->Unload(false);
  loadedAssetBundles_.Remove(name);
}

void AssetBundleManager::UnloadAllAssetBundles() {
  // All holds are dropped at once, whatever their count; an unload that arrives later finds no
  // entry and does nothing.
  loadedAssetBundles_.clear();
  AssetBundle::UnloadAll();
}

List<Ref<AssetBundle>> AssetBundleManager::LoadAssetBundlesByTag(const std::string& tag) {
  List<Ref<AssetBundle>> bundles;
  for (const std::string& name : tagAssetBundlesLookup_.Get(tag)) {
    // A bundle that is already loaded gets no further hold and is left out of the answer. One that
    // cannot be loaded is in the list as null.
    if (!IsAssetBundleLoaded(name)) bundles.Add(LoadAssetBundle(name));
  }
  return bundles;
}

Task<List<Ref<AssetBundle>>> AssetBundleManager::LoadAssetBundlesByTagAsync(std::string tag) {
  List<Ref<AssetBundle>> bundles;
  for (const std::string& name : tagAssetBundlesLookup_.Get(tag)) {
    if (!IsAssetBundleLoaded(name)) bundles.Add(co_await LoadAssetBundleAsync(name));
  }
  co_return bundles;
}

void AssetBundleManager::UnloadAssetBundlesByTag(const std::string& tag) {
  for (const std::string& name : tagAssetBundlesLookup_.Get(tag)) UnloadAssetBundle(name);
}

Task<> AssetBundleManager::UnloadAssetBundlesByTagAsync(std::string tag) {
  for (const std::string& name : tagAssetBundlesLookup_.Get(tag)) co_await UnloadAssetBundleAsync(name);
}

void AssetBundleManager::WithBundle(const std::string& bundleName, const std::function<void()>& use) {
  // The manifest is asked first, so a name it does not list is turned away before a file is tried.
  // Without the bundle, the callback is not run.
  if (!assetBundleManifest_ || !assetBundleManifest_->GetAssetBundleHash(bundleName) || !LoadAssetBundle(bundleName))
    return;
  use();
  UnloadAssetBundle(bundleName);
}

Handle<SceneObject> AssetBundleManager::LoadTemplate(const std::string& assetPath) {
  const Ref<Template> asset = LoadAsset<Template>(assetPath);
  return asset ? asset->root : nullptr;
}

Ref<Asset> AssetBundleManager::LoadAssetAt(const TypeInfo& type, const std::string& assetPath,
                                           const Variants& variants) {
  // The asset is named by the last part of the path: "Material/Fade" gives "Fade". Without a slash
  // rfind answers npos, and npos + 1 is 0, so the whole path is the name.
  return LoadAsset(type, AssetBundle::NameFor(assetPath), assetPath.substr(assetPath.rfind('/') + 1), true, variants);
}

Ref<Asset> AssetBundleManager::LoadAsset(const TypeInfo& type, const std::string& assetBundleName,
                                         const std::string& assetName, bool unloadAssetBundle,
                                         const Variants& variants) {
  const std::string name = ConvertAssetBundleName(assetBundleName);
  ReportEmptyName(assetName);
  const Ref<AssetBundle> bundle = LoadAssetBundle(name, variants);
  if (!bundle) {
    Log::Error("Asset bundle not found: {}", name);
    return nullptr;
  }
  const Ref<Asset> asset = bundle->LoadAsset(assetName, type);
  // Released only after the asset is out, and under the name the bundle was registered with: if a
  // variant answered, releasing the plain name would leave the variant's hold in place.
  if (unloadAssetBundle) UnloadAssetBundle(RegisteredName(*bundle, name));
  if (!asset) Log::Error("Asset not found: {}/{}", name, assetName);
  return asset;
}

List<Ref<Asset>> AssetBundleManager::LoadAllAssets(const TypeInfo& type, const std::string& assetBundleName,
                                                   bool unloadAssetBundle, const Variants& variants) {
  const Ref<AssetBundle> bundle = LoadAssetBundle(assetBundleName, variants);
  if (!bundle) return {};
  const List<Ref<Asset>> assets = bundle->LoadAllAssets(type);
  if (unloadAssetBundle) UnloadAssetBundle(RegisteredName(*bundle, assetBundleName));
  return assets;
}

List<Ref<Asset>> AssetBundleManager::LoadSubAsset(const TypeInfo& type, const std::string& assetBundleName,
                                                  const std::string& assetName, bool unloadAssetBundle,
                                                  const Variants& variants) {
  ReportEmptyName(assetName);
  const Ref<AssetBundle> bundle = LoadAssetBundle(assetBundleName, variants);
  if (!bundle) return {};
  // The extension is cut only if the last dot comes after the last slash: "icons/a.png" becomes
  // "icons/a", while "v1.2/icon" stays whole.
  const size_t last = assetName.find_last_of("./");
  const bool hasExtension = last != assetName.npos && assetName[last] == '.';
  const List<Ref<Asset>> assets =
      bundle->LoadAssetWithSubAssets(hasExtension ? assetName.substr(0, last) : assetName, type);
  if (unloadAssetBundle) UnloadAssetBundle(RegisteredName(*bundle, assetBundleName));
  return assets;
}

}  // namespace tide
