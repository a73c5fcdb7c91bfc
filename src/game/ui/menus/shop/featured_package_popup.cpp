#include "game/ui/menus/shop/featured_package_popup.h"

namespace tide {

REFLECT(FeaturedPackagePopup) {}

}  // namespace tide
