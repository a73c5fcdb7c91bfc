#include "game/data/bundles/asset_bundle_metadata.h"

namespace tide {

REFLECT(AssetBundleMetadata) { FIELD(tags); }
REFLECT(AssetBundleMetadataCollections) { FIELD(metaData); }

}  // namespace tide
