/*
 * Tests how a pack of asset bundles is unpacked into a folder, and how those bundles are then
 * loaded, counted and unloaded. A fake store hands out a zip built in memory, Extract runs the
 * manager's extraction against it, and Initialize must follow before bundles are used. Bundles
 * listed in the small manifest lie under the MD5 of their name, so a test can damage or delete a
 * chosen one before it is loaded. The last two tests exercise the cipher and gzip helpers and web
 * requests by themselves.
 */
#include "engine/assets/archive.h"
#include "engine/assets/zip.h"
#include "engine/base/files.h"
#include "engine/scene/preferences.h"
#include "game/data/bundles/asset_bundle_manager.h"
#include "game/data/bundles/byte_extensions.h"
#include "game/data/bundles/web_request.h"
#include "game/data/localization/localization_asset.h"
#include "game/data/localization/localization_manager.h"
#include "platform/asset_delivery.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using FileSet = Map<std::string, std::string>;

std::string BundleOf(const std::string& name, const std::string& asset, const std::string& className,
                     const std::string& data) {
  Archive archive;
  archive.name = name;
  archive.Add({.path = name + "/" + asset, .className = className, .isJson = className != "TextAsset", .data = data});
  return archive.Serialize();
}

/// "a" needs "b" and "c", and "b" needs "c". Each holds the text asset "note".
FileSet SmallBundles() {
  FileSet files;
  AssetBundleManifest manifest;
  for (const auto& [name, needs] :
       Map<std::string, List<std::string>>{{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}, {"c.encrypted", {}}}) {
    const std::string bytes = BundleOf(name, "note", "TextAsset", "in " + name);
    files[Md5Hex(name)] =
        name.ends_with(".encrypted") ? std::string(AsText(Extensions::GetEncrypted(ToBytes(bytes)))) : bytes;
    // The hash is taken from the name, not from the contents, so FileOf can work out the path
    // without asking the manifest.
    manifest.bundles[name] = {Md5Hex(name), needs};
  }
  // The manifest lies under its plain name, as it has to be read before any hash can be looked up
  // in it.
  files["manifest"] = BundleOf("manifest", "AssetBundleManifest", "AssetBundleManifest", ToJson(manifest));
  return files;
}

class FakeStore : public LocalAssetDelivery {
 public:
  Task<Ref<AssetBundle>> RetrieveAssetPack(std::string packName) override {
    ++requests;
    // An empty zip stands for a store with nothing to give. The request is counted first, so such
    // an answer counts too.
    if (zip.empty()) co_return nullptr;
    co_return AssetBundle::LoadFromMemory(BundleOf(packName, "AssetBundles", "TextAsset", zip));
  }

  std::string zip;
  int requests = 0;
};

class Bundles : public RuntimeTest {
 protected:
  static AssetBundleManager& Manager() { return *AssetBundleManager::Instance(); }
  static std::string FileOf(const std::string& name) { return Manager().assetBundlePath() + "/" + Md5Hex(name); }
  static List<int> Counts() {
    return {Manager().ReferenceCount("a"), Manager().ReferenceCount("b"), Manager().ReferenceCount("c")};
  }

  /// Answers how often the store was asked.
  int Extract(const std::string& zip) {
    // Each call puts in a new store whose count starts at 0, so the result covers this one
    // extraction.
    FakeStore& store = AssetDelivery::Replace<FakeStore>();
    store.zip = zip;
    Await(Manager().ExtractAssetPackAsync());
    return store.requests;
  }
  void StartSmall() {
    Extract(ZipArchive::Write(SmallBundles()));
    Await(Manager().Initialize());
  }
};

TEST_F(Bundles, TheShippedPackUnpacksOnceAndServesWhatTheResourcesLack) {
  options.testContent = false;
  Restart();
  EXPECT_FALSE(Assets::Exists(LocalizationSettings::kPath));
  Await(Manager().ExtractAssetPackAsync());
  // The one extra entry is the manifest's own file.
  EXPECT_EQ(Manager().ExtractedEntries(), Manager().assetBundleManifest()->bundles.count() + 1);
  EXPECT_FALSE(Logged("Assetbundle missing file"));

  Restart();
  // The store is empty, so 0 requests means that the files unpacked before the restart were
  // recognised and kept.
  EXPECT_EQ(Extract(""), 0);
  Await(Manager().Initialize());
  const std::string hash = *Manager().assetBundleManifest()->GetAssetBundleHash("localization/es.encrypted");
  EXPECT_FALSE(Contains(Files::Read(Manager().assetBundlePath() + "/" + hash), "day_format"));
  EXPECT_TRUE(Assets::Load(LocalizationSettings::kPath)) << "on demand";
  EXPECT_FALSE(Manager().IsAssetBundleLoaded("Localization/en"));
  LocalizationManager::Instance()->SetLanguage("es");
  EXPECT_TRUE(LocalizationManager::Instance()->ContainsKey("day_format"));
  EXPECT_FALSE(LocalizationManager::Instance()->ContainsKey("sample_remark"));

  const List<Ref<AssetBundle>> loaded = Await(Manager().LoadAssetBundlesByTagAsync("default"));
  EXPECT_FALSE(loaded.Contains(nullptr));
  // Loading by tag returns only what it newly loads, hence the empty list. It adds no count
  // either, as a single unload then releases every bundle.
  EXPECT_TRUE(Manager().LoadAssetBundlesByTag("default").empty());
  Manager().UnloadAssetBundlesByTag("default");
  for (const Ref<AssetBundle>& bundle : loaded) EXPECT_FALSE(Manager().IsAssetBundleLoaded(bundle->name()));
}

TEST_F(Bundles, DependenciesAreCountedOnceForEachPath) {
  StartSmall();
  const Ref<AssetBundle> first = Manager().LoadAssetBundle("A");
  // "a" brings in "b" and "c", and "b" brings in "c" once more, so "c" stands at 2. Upper case in
  // the name makes no difference.
  EXPECT_EQ(Counts(), (List<int>{1, 1, 2}));
  EXPECT_EQ(Await(Manager().LoadAssetBundleAsync("a")), first);
  EXPECT_EQ(Manager().LoadAsset<TextAsset>("B/note")->text, "in b");
  // The second load of "a" raises its own count but not those of its dependencies, and LoadAsset
  // leaves the count of "b" as it was.
  EXPECT_EQ(Counts(), (List<int>{2, 1, 2}));
  // Two unloads bring "a" to 0 and give back what it held. The third is one too many and must not
  // push a count below zero.
  for (int i = 0; i < 3; ++i) Manager().UnloadAssetBundle("a");
  EXPECT_EQ(Counts(), (List<int>{0, 0, 0}));
}

TEST_F(Bundles, WorkOnOneBundleWaitsItsTurn) {
  StartSmall();
  // The variants are tried in order: there is no "c.missing", so this ends at "c.encrypted", the
  // bundle of the other two tasks. Two loads and one unload leave a count of 1.
  const auto first = RunTask(Manager().LoadAssetBundleAsync("c", {"missing", "encrypted"}));
  const auto second = RunTask(Manager().LoadAssetBundleAsync("c.encrypted"));
  const auto unload = RunTask(Manager().UnloadAssetBundleAsync("c.encrypted"));
  EXPECT_FALSE(unload.done());
  Await(unload);
  EXPECT_EQ(Await(first), Await(second));
  EXPECT_EQ(Manager().ReferenceCount("c.encrypted"), 1);
}

TEST_F(Bundles, DamagedMissingAndOutsideBundlesGiveNothing) {
  StartSmall();
  // Nothing is loaded yet, so the damage is met on the first load. "a" still serves its own asset
  // although its dependency cannot be read.
  Files::Write(FileOf("b"), "TIDEPAK1 and then noise");
  EXPECT_EQ(Manager().LoadAsset<TextAsset>("a/note")->text, "in a");
  EXPECT_FALSE(Manager().LoadAsset<TextAsset>("a/other"));
  ExpectError("Asset not found: a/other");
  EXPECT_FALSE(Manager().LoadAsset<TextAsset>("b/note"));
  ExpectError("Asset bundle not found: b");

  Files::Write(FileOf("c.encrypted"), "not whole blocks");
  EXPECT_THROW(Await(Manager().LoadAssetBundleAsync("c.encrypted")), FormatError);
  Files::Delete(FileOf("c.encrypted"));
  // An absent file gives null, whereas unreadable contents throw.
  EXPECT_FALSE(Await(Manager().LoadAssetBundleAsync("c.encrypted")));

  const std::string loose = BundleOf("loose", "note", "TextAsset", "");
  // The same bytes go to both places, so the two refusals rest on the path alone. "sub/loose"
  // loads without being listed in the manifest.
  Files::Write(options.dataFolder + "/loose", loose);
  Files::Write(Manager().assetBundlePath() + "/sub/loose", loose);
  EXPECT_FALSE(Manager().LoadAssetBundle("../loose"));
  EXPECT_FALSE(Manager().LoadAssetBundle("/sub/loose"));
  EXPECT_TRUE(Manager().LoadAssetBundle("sub/loose"));
  // A damaged manifest cannot lead out of the folder either: its hash is no file name.
  Manager().assetBundleManifest()->bundles["sneaky"] = {"../loose", {}};
  EXPECT_FALSE(Manager().LoadAssetBundle("sneaky"));
}

TEST_F(Bundles, ANewBuildReplacesOldFilesAndWritesOnlyInsideItsFolder) {
  Files::Write(FileOf("old"), "old");
  // A recorded build other than the current one makes the extraction clear the folder and unpack
  // again.
  Preferences::SetString(AssetBundleManager::ASSET_PACK_GUID_KEY, "an older build");
  FileSet files = SmallBundles();
  files.Remove(Md5Hex("b"));
  files["../escaped"] = "x";
  EXPECT_EQ(Extract(ZipArchive::Write(files)), 1);
  EXPECT_FALSE(Files::Exists(FileOf("old")));
  EXPECT_FALSE(Files::Exists(options.dataFolder + "/escaped"));
  EXPECT_TRUE(Logged("Assetbundle missing file:[" + Md5Hex("b") + ", b]"));
  // The missing "b" was logged, yet the extraction counts as complete, so the store is not asked
  // again.
  EXPECT_EQ(Extract(""), 0);

  // With the folder emptied, the recorded build is not enough and the pack is fetched once more.
  for (const std::string& file : Files::Find(Manager().assetBundlePath())) Files::Delete(file);
  EXPECT_EQ(Extract(ZipArchive::Write(files)), 1);
}

TEST_F(Bundles, AFailedExtractionIsLoggedAndTriedAgain) {
  const std::string whole = ZipArchive::Write(SmallBundles());
  // Four failures: no pack at all, a zip cut in half, a changed entry, and a whole zip with an
  // unreadable manifest. The replacement text has the same length, so the zip's layout still fits
  // and only the contents are off. Each round asks the store once, as a failure is not remembered
  // as done.
  for (const std::string& zip : {std::string(), whole.substr(0, whole.size() / 2), Replace(whole, "in b", "in x"),
                                 ZipArchive::Write({{"manifest", "noise"}})}) {
    EXPECT_EQ(Extract(zip), 1);
    EXPECT_EQ(TakeErrors("Asset pack extract error:"), 1);
  }
  // The folder holds files of no whole build: nothing of it is loaded, and the reason is the extraction's.
  EXPECT_THAT([&] { Await(Manager().Initialize()); },
              testing::ThrowsMessage<FileError>(
                  "The game's files could not be unpacked: Failed to load manifest asset bundle"));
  Files::Delete(Manager().assetBundlePath());
  EXPECT_THROW(Await(Manager().Initialize()), FileError);
}

TEST_F(Bundles, TheCipherAndGzipGiveBackWhatWentIn) {
  // Padding is added even to whole blocks: 0 and 15 bytes become 16, 16 become 32, and 100000
  // become 100016.
  for (const size_t size : {0, 15, 16, 100000}) {
    Bytes bytes(size);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(Random::Range(0, 256));
    EXPECT_EQ(Extensions::GetEncrypted(bytes).size(), (size / 16 + 1) * 16);
    EXPECT_EQ(Extensions::GetDecrypted(Extensions::GetEncrypted(bytes)), bytes);
    EXPECT_EQ(Await(Extensions::GetDecompressedAsync(Extensions::GetCompressed(bytes))), bytes);
  }
  EXPECT_EQ(Extensions::GetDecrypted(Extensions::GetEncrypted(std::string("señal"))), "señal");
  // Text that was never encrypted comes back unchanged, while decompressing something that is not
  // gzip throws.
  EXPECT_EQ(Extensions::GetDecrypted(std::string("plain text!")), "plain text!");
  EXPECT_THROW(Extensions::GetDecompressed(ToBytes("plain")), FormatError);
}

TEST_F(Bundles, AWebRequestReportsProgressAndFailure) {
  const std::string file = options.dataFolder + "/answer";
  Files::Write(file, "hello");
  WebRequest request("file://" + file, "GET", {}, {{"Accept", ""}}, 5);
  float progress = 0;
  Await(request.SendAsync({this, [&](float value) { progress = value; }}));
  EXPECT_EQ(AsText(request.Data()), "hello");
  EXPECT_EQ(progress, 1);
  // The added "2" names a file that does not exist.
  WebRequest missing("file://" + file + "2", "GET");
  EXPECT_THROW(Await(missing.SendAsync()), Error);
}

}  // namespace

}  // namespace tide
