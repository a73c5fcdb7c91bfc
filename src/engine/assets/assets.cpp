/*
 * Turns a content path into one shared object. The path is folded into a key, which is looked up
 * among the loaded assets and then in the mounted archives, in order; the entry found names the
 * class to make, and the new asset is filled from stored bytes or from JSON. `AssetStore` holds
 * the cache and the archives, and the free functions work on the one that `Store` returns. When no
 * archive has a path, the bundle source, if one is set, is asked for the bundle, and the lookup is
 * repeated inside its callback.
 */
#include "engine/assets/assets.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/content_reader.h"
#include "engine/base/files.h"
#include "engine/base/run_state.h"
#include "engine/reflect/members.h"

namespace tide {
namespace {

/// The colours that content may use by name.
class Palette : public Asset {
  REFLECTED(Palette, Asset)

 public:
  Map<std::string, Color> colors;
};

REFLECT(Palette) { FIELD(colors); }

AssetStore& Store() { return RunState<AssetStore>(); }

// Without a bundle source `use` does not run at all, so callers must already hold a valid result
// before they call this.
void WithBundleOf(std::string_view path, const std::function<void()>& use) {
  if (Store().bundleSource) Store().bundleSource->WithBundle(AssetBundle::NameFor(path), use);
}

void Fill(Asset& asset, const Archive::Entry& entry, const Ref<Archive>& archive, std::string_view data,
          ContentReader& reader) {
  if (!entry.isJson) {
    // The callback shares ownership of the archive and has its own copy of the entry, so the bytes
    // can be fetched again after the archive has been unmounted.
    return asset.LoadStoredBytes(data, [archive, part = entry] {
      std::string buffer;
      const std::string_view bytes = archive->DataOf(part, buffer);
      // `DataOf` may answer with a view of memory other than `buffer`; that is copied, because the
      // returned string must own its bytes.
      if (bytes.data() != buffer.data()) buffer = bytes;
      return buffer;
    });
  }
  // Held until the end of this function, since the reader queues pointers into this JSON between
  // `BuildTree` and `ReadComponents`.
  const Ref<Json> json = entry.source ? entry.source : MakeRef<Json>(Json::Parse(data));
  // A scene only keeps a copy of its tree; no objects are made from it here.
  if (auto* scene = dynamic_cast<SceneAsset*>(&asset)) {
    scene->tree = *json;
  } else if (auto* objectTemplate = dynamic_cast<Template*>(&asset)) {
    // The root is known before any field is read, since templates may refer to each other.
    objectTemplate->root = &reader.BuildTree(asset.name, *json);
    reader.ReadComponents();
  } else {
    reader.Read(*json, asset.GetType(), detail::ValueOf(asset));
  }
}

}  // namespace

const Archive::Entry* AssetStore::FindEntry(std::string_view path, const Archive** owner) const {
  const std::string key = Archive::KeyOf(path);
  for (const Ref<Archive>& archive : archives) {
    if (const Archive::Entry* entry = archive->entries().Find(key)) {
      if (owner) *owner = archive.get();
      return entry;
    }
  }
  return nullptr;
}

Ref<Asset> AssetStore::Load(std::string_view path) {
  const std::string key = Archive::KeyOf(path);
  if (const Ref<Asset>* known = loaded.Find(key)) return *known;
  const Archive* archive = nullptr;
  const Archive::Entry* entry = FindEntry(path, &archive);
  if (!entry) return nullptr;

  ContentReader reader(entry->path);
  try {
    const TypeInfo* type = TypeInfo::Find(entry->className);
    if (!type) throw FormatError("There is no asset class " + entry->className);
    // Registered before it is filled, so that assets which refer to each other in a circle get
    // this same object instead of loading it again without end.
    const Ref<Asset> asset = loaded[key] = MakeObject<Asset>(*type);
    asset->name = Files::NameOf(entry->path);
    asset->assetPath = entry->path;
    std::string buffer;
    Fill(*asset, *entry, archives.Find([archive](const Ref<Archive>& each) { return each.get() == archive; }),
         archive->DataOf(*entry, buffer), reader);
    asset->OnLoaded();
    return asset;
  } catch (const std::exception& error) {
    // Forgets the half-filled asset, so that a later call tries again instead of returning it from
    // the cache.
    loaded.Remove(key);
    reader.OnError(error.what(), entry->source ? entry->source->location : SourceLocation());
    return nullptr;
  }
}

void AssetStore::Clear() {
  // The map is emptied before the callbacks run, so an `OnUnloaded` that touches the cache cannot
  // disturb this loop.
  for (const auto& [key, asset] : std::exchange(loaded, {})) Guarded([&] { asset->OnUnloaded(); });
  archives.clear();
}

namespace Assets {

Ref<Asset> Load(std::string_view path) {
  Ref<Asset> asset = Store().Load(path);
  // Nothing loaded although an entry exists means that building it failed and was reported; a
  // bundle is asked for only when no archive has the path.
  if (!asset && !Store().FindEntry(path)) WithBundleOf(path, [&] { asset = Store().Load(path); });
  return asset;
}

Handle<SceneObject> LoadTemplate(std::string_view path) {
  const Ref<Template> asset = Load<Template>(path);
  return asset ? asset->root : nullptr;
}

bool Exists(std::string_view path) {
  bool found = Store().FindEntry(path);
  if (!found) WithBundleOf(path, [&] { found = Store().FindEntry(path); });
  return found;
}

List<std::string> PathsIn(std::string_view folder, const TypeInfo& type) {
  // The closing slash keeps the folder "ui" from also matching "uikit/button". An empty folder
  // gives an empty prefix, which every key starts with.
  const std::string prefix =
      folder.empty() ? "" : Archive::KeyOf(std::string(folder) + (folder.ends_with('/') ? "" : "/"));
  Set<std::string> paths;
  for (const Ref<Archive>& archive : Store().archives) {
    for (const auto& [key, entry] : archive->entries()) {
      const TypeInfo* entryType = key.starts_with(prefix) ? TypeInfo::Find(entry.className) : nullptr;
      // Entries of an unknown class are left out, and the set lists a path once even if several
      // archives have it.
      if (entryType && entryType->IsA(type)) paths.Add(entry.path);
    }
  }
  return paths.ToList();
}

void Mount(Ref<Archive> archive) { Store().archives.Add(std::move(archive)); }

void Unmount(const Ref<Archive>& archive) { Store().archives.Remove(archive); }

void ReleaseUnused() {
  // Walks a list of the keys and looks each one up again, since `OnUnloaded` may change the map.
  // An asset held only by one that is dropped later in this pass stays until the next call.
  for (const std::string& key : Store().loaded.Keys()) {
    const Ref<Asset>* asset = Store().loaded.Find(key);
    if (!asset || !asset->unique() || asset->Is<Template>()) continue;
    Guarded([&] { (*asset)->OnUnloaded(); });
    Store().loaded.Remove(key);
  }
}

std::optional<Color> FindPaletteColor(const std::string& name) {
  const Ref<Palette> palette = Load<Palette>("settings/palette");
  const Color* color = palette ? palette->colors.Find(name) : nullptr;
  return color ? std::optional(*color) : std::nullopt;
}

}  // namespace Assets
}  // namespace tide
