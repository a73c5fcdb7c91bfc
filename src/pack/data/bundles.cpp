// Moves assets out of the resources into bundles, and writes those, with their manifest, as the asset pack.

#include "engine/assets/zip.h"
#include "engine/base/files.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/bundles/asset_bundle_metadata.h"
#include "game/data/bundles/byte_extensions.h"
#include "pack/pack.h"
#include "platform/asset_delivery.h"

namespace tide {
namespace {

// Folders whose bundles share tags and encryption. A bundle belongs to the first group that has a
// folder around it, so the order of the groups matters.
struct BundleGroup {
  REFLECTED_STRUCT(BundleGroup)

  List<std::string> folders;
  List<std::string> tags;
  bool encrypted = false;
};

/// See content/settings/bundles.yaml.
class BundleLayout : public Asset {
  REFLECTED(BundleLayout, Asset)

 public:
  List<BundleGroup> groups;
  // For bundles that no group holds.
  List<std::string> otherTags;
  // Assets in these folders stay in the resources.
  List<std::string> withoutBundle;
  // Names of scenes, without their folders, that stay in the resources together with everything
  // they refer to.
  List<std::string> earlyScenes;
};

REFLECT(BundleGroup) {
  FIELD(folders);
  FIELD(tags);
  FIELD(encrypted);
}

REFLECT(BundleLayout) {
  FIELD(groups);
  FIELD(otherTags);
  FIELD(withoutBundle);
  FIELD(earlyScenes);
}

// What will go into one bundle. The dependencies are direct ones only; CollectDependencies follows
// them further.
struct PlannedBundle {
  List<Pack::Output*> assets;
  Set<std::string> dependencies;
  // Starts as true so that Assign can clear it at the first shipped asset.
  bool testOnly = true;
};

bool IsWithin(const std::string& bundleName, const List<std::string>& folders) {
  return folders.Any([&](const std::string& folder) {
    // The slashes make whole folder names match: `ui/icon` and `ui` are within `ui`, but `uikit`
    // is not.
    return (bundleName + "/").starts_with(AssetBundle::NormalizeName(folder) + "/");
  });
}

// The entry is taken by value because its path gets the name of the archive in front.
std::string SingleAssetBundle(const std::string& name, Archive::Entry entry) {
  Archive archive;
  archive.name = name;
  entry.path = name + "/" + entry.path;
  archive.Add(entry);
  return archive.Serialize();
}

// Plans in `bundles_` which output goes into which bundle, then links the bundles and writes them
// twice, once for shipping and once for tests. Write holds the order that the steps rely on. The
// pack and the layout are only referred to and must outlive the writer.
class BundleWriter {
 public:
  BundleWriter(Pack& pack, const BundleLayout& layout) : pack_(pack), layout_(layout) {}
  void Write();

 private:
  const BundleGroup* GroupOf(const std::string& bundleName) const;
  void KeepWithReferences(const std::string& key);
  void FindResidents();
  void Assign(const std::string& key, Pack::Output& output);
  void CollectDependencies(const std::string& name, Set<std::string>& found) const;
  void LinkDependencies();
  Json Metadata() const;
  std::string FileOf(const std::string& name, const List<Pack::Output*>& assets) const;
  std::string WritePack(bool forTests) const;

  Pack& pack_;
  const BundleLayout& layout_;
  /// The assets that may be needed before the bundles have been unpacked.
  Set<std::string> resident_;
  Map<std::string, PlannedBundle> bundles_;
};

const BundleGroup* BundleWriter::GroupOf(const std::string& bundleName) const {
  const int index =
      layout_.groups.FindIndex([&](const BundleGroup& group) { return IsWithin(bundleName, group.folders); });
  return index < 0 ? nullptr : &layout_.groups[index];
}

void BundleWriter::KeepWithReferences(const std::string& key) {
  // Marking the key before following its references ends the walk when assets refer to each other
  // in a ring.
  if (!resident_.Add(key)) return;
  for (const std::string& used : pack_.outputs().At(key).references) KeepWithReferences(Archive::KeyOf(used));
}

void BundleWriter::FindResidents() {
  for (const auto& [key, output] : pack_.outputs()) {
    if (output.testOnly) continue;
    const bool isScene = output.entry.className == SceneAsset::StaticType().name;
    // An early scene, or another asset outside all groups, stays with all that it refers to. Any
    // other scene stays alone, so what it uses can still go into bundles.
    if (isScene ? layout_.earlyScenes.Contains(Files::NameOf(output.entry.path))
                : !GroupOf(AssetBundle::NameFor(key))) {
      KeepWithReferences(key);
    } else if (isScene) {
      resident_.Add(key);
    }
  }
}

void BundleWriter::Assign(const std::string& key, Pack::Output& output) {
  std::string name = AssetBundle::NameFor(output.entry.path);
  if (name.empty() || IsWithin(name, layout_.withoutBundle)) return;
  // Done before the return below, so a folder whose shipped assets are all resident still gets its
  // bundle, though an empty one.
  bundles_[name].testOnly &= output.testOnly;
  if (output.testOnly || resident_.Contains(key)) return;

  // Relies on FindResidents having run: it keeps the shipped outputs that have no group, so those
  // that get here have one.
  if (GroupOf(name)->encrypted) {
    // Callers name the folder, so its bundle stays, empty, to bring the encrypted one along.
    const std::string encrypted = name + std::string(AssetBundle::kEncryptedSuffix);
    bundles_[name].dependencies.Add(encrypted);
    name = encrypted;
  }
  // The encrypted bundle is new under its own name and starts as test-only, so it has to be
  // cleared too.
  bundles_[name].testOnly = false;
  bundles_[name].assets.Add(&output);
  // Tests and previews start without unpacking anything, so the test resources hold every bundled asset.
  output.testOnly = true;
}

// `found` is both the result and the record of what was visited, so a bundle that is reached by
// two ways is followed once.
void BundleWriter::CollectDependencies(const std::string& name, Set<std::string>& found) const {
  for (const std::string& dependency : bundles_.At(name).dependencies) {
    if (found.Add(dependency)) CollectDependencies(dependency, found);
  }
}

void BundleWriter::LinkDependencies() {
  for (auto& [name, bundle] : bundles_) {
    for (const Pack::Output* asset : bundle.assets) {
      for (const std::string& used : asset->references) {
        const std::string needed = AssetBundle::NameFor(used);
        // Needs no link if the asset is in the same bundle, stays in the resources, or is in a
        // bundle that is linked already.
        if (needed == name || resident_.Contains(Archive::KeyOf(used)) || bundle.dependencies.Contains(needed))
          continue;
        // Bundles in a ring would hold each other for ever. The link that would close one is loaded on demand.
        Set<std::string> beyond;
        CollectDependencies(needed, beyond);
        // If `a` and `b` use each other and `a` comes first, `a` gets its link to `b`; then `b`
        // finds itself beyond `a` and gets none. An encrypted bundle doesn't link back to its
        // plain one either, which already depends on it.
        if (!beyond.Contains(name)) bundle.dependencies.Add(needed);
      }
    }
  }
}

Json BundleWriter::Metadata() const {
  Map<std::string, AssetBundleMetadata> metaData;
  for (const auto& [name, bundle] : bundles_) {
    // An encrypted bundle gets no entry of its own, since it comes along as a dependency of the
    // plain one.
    if (bundle.testOnly || name.ends_with(AssetBundle::kEncryptedSuffix)) continue;
    const BundleGroup* group = GroupOf(name);
    metaData[name].tags = group ? group->tags : layout_.otherTags;
  }
  return Json::MakeObject({{"metaData", Json::Parse(ToJson(metaData))}});
}

std::string BundleWriter::FileOf(const std::string& name, const List<Pack::Output*>& assets) const {
  Archive archive;
  archive.name = name;
  for (Pack::Output* asset : assets) archive.Add(pack_.Finished(*asset));
  const std::string bytes = archive.Serialize();
  // The archive is encrypted as a whole, after it was put together.
  return name.ends_with(AssetBundle::kEncryptedSuffix) ? std::string(AsText(Extensions::GetEncrypted(ToBytes(bytes))))
                                                       : bytes;
}

/// Answers the build's id. The pack for tests also names the tests' folders, and its bundles need no content.
std::string BundleWriter::WritePack(bool forTests) const {
  AssetBundleManifest manifest;
  Map<std::string, std::string> files;
  for (const auto& [name, bundle] : bundles_) {
    if (bundle.testOnly && !forTests) continue;
    std::string bytes = FileOf(name, forTests ? List<Pack::Output*>() : bundle.assets);
    Set<std::string> dependencies;
    // The manifest lists indirect dependencies too, so a reader need not follow them.
    CollectDependencies(name, dependencies);
    // Has to come before the bytes are moved into `files`. Each file is named after its hash, and
    // the manifest leads from a bundle to it.
    const std::string hash = Md5Hex(bytes);
    manifest.bundles[name] = {hash, dependencies.ToList()};
    files[hash] = std::move(bytes);
  }
  const std::string listing = ToJson(manifest);
  // The one file with a fixed name, as it is what tells the hashes of the others.
  files[AssetBundleManager::MANIFEST_NAME] =
      SingleAssetBundle(AssetBundleManager::MANIFEST_NAME,
                        {.path = manifest.className(), .className = manifest.className(), .data = listing});

  const std::string packName = AssetBundleManager::ASSET_PACK_ASSET_BUNDLE_NAME;
  const std::string zip = ZipArchive::Write(files);
  Files::Write(LocalAssetDelivery::PackFile(pack_.outputFolder(), packName, forTests),
               SingleAssetBundle(packName, {.path = AssetBundleManager::kPackArchiveName,
                                            .className = TextAsset::StaticType().name,
                                            .isJson = false,
                                            .data = zip}));
  // The listing holds the hash of each bundle, so the id changes with the contents of any of them.
  return Md5Hex(listing);
}

void BundleWriter::Write() {
  // Must come first, since Assign leaves residents where they are. Linking needs every bundle
  // filled, and what is emitted below comes after the loop, so it is not put into a bundle itself.
  FindResidents();
  for (auto& [key, output] : pack_.outputs()) Assign(key, output);
  LinkDependencies();
  pack_.Emit(AssetBundleManager::METADATA_PATH, AssetBundleMetadataCollections::StaticType(), Metadata());
  pack_.Emit(AssetBundleManager::kBuildIdPath, TextAsset::StaticType(), Json::MakeObject({{"text", WritePack(false)}}));
  // The bundles for tests have other contents and so other hashes, which gives that pack its own
  // build id.
  pack_.ReplaceForTests(AssetBundleManager::kBuildIdPath, Json::MakeObject({{"text", WritePack(true)}}));
}

void WriteBundles(Pack& pack) {
  // Without a layout no bundles are written, and the assets stay in the resources.
  if (const Ref<BundleLayout> layout = Assets::Load<BundleLayout>("settings/bundles"))
    BundleWriter(pack, *layout).Write();
}

}  // namespace

PACK_STEP(PackStage::Writing, WriteBundles);

}  // namespace tide
