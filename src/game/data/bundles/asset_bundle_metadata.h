#pragma once

#include "engine/engine.h"

namespace tide {

struct AssetBundleMetadata {
  REFLECTED_STRUCT(AssetBundleMetadata)

  List<std::string> tags;
};

/// The tags of the bundles, by bundle name.
class AssetBundleMetadataCollections : public Asset {
  REFLECTED(AssetBundleMetadataCollections, Asset)

 public:
  Map<std::string, AssetBundleMetadata> metaData;
};

}  // namespace tide
