#pragma once

#include "game/data/shop/shop_package_config.h"

namespace tide {

/// The parts of a bundle, or the draws of a draw package.
List<std::string> PartIdsOf(const ShopPackageConfig& package);
/// The first of a draw package's draws that can no longer be bought. None for any other kind of package.
std::optional<std::string> FindExhaustedDraw(const ShopPackageConfig& package);
/// Whether it is a draw package that would give nothing at all.
bool IsEmptyDraw(const ShopPackageConfig& package);

}  // namespace tide
