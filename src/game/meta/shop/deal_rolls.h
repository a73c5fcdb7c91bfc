#pragma once

#include "game/data/shop/shop_package_config.h"

namespace tide {

using Deals = List<Ref<ShopPackageConfig>>;

/// The day's deals: the free ones and then the paid, each time the rare before the sure, and one of a group at most.
Deals RotateDailyPackage(const Deals& candidates, int numOfFreeDaily, int maxDailyDeals);
/// The rare offers that pass their roll, then every sure one without a group, and one of each group.
Deals RotateFeaturedPackage(const Deals& candidates);

/// Replaces each package of fragments of a rarity by a deal for every hero who still needs some.
void SplitCharPointPackage(Deals& packages);
/// Shrinks the fragment deals to what their heroes still need, and removes the deals that have nothing left to give.
void UpdateCharacterPointQuantity(Deals& deals);

}  // namespace tide
