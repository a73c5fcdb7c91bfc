/*
 * Prepares the bundles at start-up: it unpacks the delivered archive into the data folder, loads
 * the manifest and builds the lookup from tags to bundles. ExtractAssetPackAsync comes first and
 * only records a failure, which Initialize then throws. The id of the unpacked build is kept in
 * the preferences, so a later start with the same build skips the unpacking. After unpacking, the
 * folder is compared with the manifest, and files it does not list are deleted.
 */
#include "engine/assets/zip.h"
#include "engine/base/files.h"
#include "engine/base/workers.h"
#include "engine/scene/preferences.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/bundles/asset_bundle_metadata.h"
#include "platform/asset_delivery.h"

namespace tide {
namespace {

/// Only the last part of an entry's path counts, so that nothing lands outside the folder.
void WriteEntry(const ZipArchive& archive, int index, const std::string& folder) {
  const std::string path = archive.NameOf(index);
  const std::string name = path.substr(path.find_last_of("/\\") + 1);
  // An entry for a folder ends in a slash and so has an empty name, which is skipped. "a/b.bin" is
  // written as "b.bin".
  if (!name.empty() && name != "." && name != "..") Files::Write(folder + "/" + name, archive.Read(index));
}

/// Why the last extraction failed, if it did. The folder then holds another build's files, or only part of this
/// build's: the start ends with this reason (a disk too small, say) rather than play on files that do not match.
struct ExtractionFault {
  std::string reason;
};

std::string& LastExtractionFault() { return RunState<ExtractionFault>().reason; }

}  // namespace

std::string AssetBundleManager::BuildId() {
  const Ref<TextAsset> id = Assets::Load<TextAsset>(kBuildIdPath);
  return id ? id->text : "";
}

Task<> AssetBundleManager::Initialize() {
  if (const std::string& fault = LastExtractionFault(); !fault.empty()) {
    // Only the text of the failure was kept, so a full disk is recognised by the system's own
    // message within it.
    const bool full = Contains(fault, std::make_error_code(std::errc::no_space_on_device).message());
    throw FileError("The game's files could not be unpacked: " + fault +
                    (full ? "\nFree some space on the disk of the data folder and start again." : ""));
  }
  co_await LoadManifestAsync();
  // Set after the manifest is there, since WithBundle does nothing without one.
  Assets::SetBundleSource(this);
  assetBundleMetadataCollection_ = Assets::Load<AssetBundleMetadataCollections>(METADATA_PATH);
  // Tags are optional: without them the start still succeeds, and bundles can be loaded by name.
  if (!assetBundleMetadataCollection_) co_return;
  tagAssetBundlesLookup_.clear();
  // Turns the table round, from tags by bundle to bundles by tag: a bundle with two tags is listed
  // under both.
  for (const auto& [name, metadata] : assetBundleMetadataCollection_->metaData) {
    for (const std::string& tag : metadata.tags) tagAssetBundlesLookup_[tag].Add(name);
  }
}

Task<> AssetBundleManager::LoadManifestAsync() {
  Log::Info("Load manifest");
  const TypeInfo& type = AssetBundleManifest::StaticType();
  // The usual path through the bundle entries comes first. If it yields nothing, the file is read
  // directly into a bundle that is never registered, and so is unloaded here by hand.
  assetBundleManifest_ = co_await LoadAssetAsync<AssetBundleManifest>(MANIFEST_NAME, type.name);
  if (assetBundleManifest_) co_return;

  Files::CreateFolder(assetBundlePath_);
  std::string manifest = Files::Read(assetBundlePath_ + "/" + MANIFEST_NAME);
  const Ref<AssetBundle> bundle = co_await AssetBundle::LoadFromMemoryAsync(std::move(manifest));
  if (!bundle) throw Error("Failed to load manifest asset bundle");
  assetBundleManifest_ = bundle->LoadAsset(type.name, type).As<AssetBundleManifest>();
  bundle->Unload(false);
  if (!assetBundleManifest_) throw Error("Failed to load asset bundle manifest");
}

Task<> AssetBundleManager::ExtractAssetPackAsync() {
  {
    // Keeps two extractions from writing to the folder at once; the second then finds the build id
    // stored and has nothing to unpack.
    const AsyncGate::Permit permit = co_await semaphore_.Enter();
    LastExtractionFault().clear();
    try {
      const std::string buildId = BuildId();
      if (!co_await IsExtracted(buildId)) {
        co_await Extract();
        // Stored only once Extract has finished, so an extraction that failed is tried again next
        // time.
        Preferences::SetString(ASSET_PACK_GUID_KEY, buildId);
      }
    } catch (const std::exception& error) {
      Log::Error("Asset pack extract error:{} {}", error.what(), StackTraceOf(error));
      LastExtractionFault() = error.what();
    }
  }
  Assets::ReleaseUnused();
}

Task<bool> AssetBundleManager::IsExtracted(std::string buildId) const {
  if (!Files::Exists(assetBundlePath_)) {
    Files::CreateFolder(assetBundlePath_);
    co_return false;
  }
  if (buildId.empty() || Preferences::GetString(ASSET_PACK_GUID_KEY) != buildId) co_return false;
  // A matching id is not enough: if the folder has been emptied since, the pack is unpacked again.
  co_return co_await RunOnWorker([folder = assetBundlePath_] { return !Files::Find(folder).empty(); });
}

Task<std::string> AssetBundleManager::FetchPackArchive() {
  const Ref<AssetBundle> pack = co_await AssetDelivery::Current().RetrieveAssetPack(ASSET_PACK_ASSET_BUNDLE_NAME);
  Log::Info("Asset pack retrieval finished");
  if (!pack) throw Error("The asset pack was not delivered");
  Ref<TextAsset> archive = pack->LoadAsset(kPackArchiveName, TextAsset::StaticType()).As<TextAsset>();
  Log::Info("Load as text asset finished");
  // The text is copied out and the asset let go before the pack is unloaded, since true also
  // destroys what was loaded from it.
  std::string bytes = archive ? archive->text : "";
  archive = nullptr;
  pack->Unload(true);
  Log::Info("asset pack bundle unloaded");
  co_return bytes;
}

Task<> AssetBundleManager::Extract() {
  std::string bytes = co_await FetchPackArchive();
  // The worker shares the progress object instead of reaching into the manager, and its counters
  // are atomic because they can be read while it unpacks.
  co_await RunOnWorker([bytes = std::move(bytes), folder = assetBundlePath_, progress = progress_]() mutable {
    const ZipArchive archive(std::move(bytes));
    progress->total = archive.count();
    for (int index = 0; index < archive.count(); ++index) {
      WriteEntry(archive, index, folder);
      ++progress->extracted;
    }
  });
  // Removed only after each entry is written; an error before this leaves the pack in place for
  // another try.
  co_await AssetDelivery::Current().RemoveAssetPack(ASSET_PACK_ASSET_BUNDLE_NAME);
  Log::Info("Asset pack extracted");

  co_await LoadManifestAsync();
  for (const auto& [hash, name] : co_await EnumerateMissingAssetBundlesAsync()) {
    Log::Info(Format("Assetbundle missing file:{0}", fmt::format("[{}, {}]", hash, name)));
  }
}

// Needs a loaded manifest. Files are named by hash, so two bundles with one hash would claim the
// same file, which is an error.
Task<Map<std::string, std::string>> AssetBundleManager::EnumerateMissingAssetBundlesAsync() {
  Map<std::string, std::string> missing;
  for (const std::string& name : assetBundleManifest_->GetAllAssetBundles()) {
    const std::optional<std::string> hash = assetBundleManifest_->GetAssetBundleHash(name);
    if (hash && !missing.TryAdd(*hash, name)) throw Error("Two bundles have the hash " + *hash);
  }
  co_return co_await RunOnWorker([missing, folder = assetBundlePath_]() mutable {
    for (const std::string& file : Files::Find(folder)) {
      const std::string stem = Files::StemOf(file);
      // One removal does both jobs: a listed file is crossed off, and one that was not listed is
      // deleted. With h1 and h2 in the manifest and h1 and h3 on disk, h3 is deleted and h2 is
      // left as missing.
      if (stem != MANIFEST_NAME && !missing.Remove(stem)) Files::Delete(file);
    }
    return missing;
  });
}

}  // namespace tide
