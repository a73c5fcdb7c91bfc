#pragma once

#include "engine/assets/archive.h"
#include "engine/assets/asset_bundle.h"

namespace tide {

/// The state behind `Assets`. Internal to the engine.
struct AssetStore {
  /// Also tells which archive has it, if `owner` is given.
  const Archive::Entry* FindEntry(std::string_view path, const Archive** owner = nullptr) const;
  Ref<Asset> Load(std::string_view path);
  void Clear();

  /// Searched in order.
  List<Ref<Archive>> archives;
  Handle<BundleSource> bundleSource;
  /// By `Archive::KeyOf` their path.
  Map<std::string, Ref<Asset>> loaded;
};

}  // namespace tide
