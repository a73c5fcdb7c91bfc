#include "game/ui/menus/shop/confirm_purchase_popup.h"

namespace tide {

REFLECT(ConfirmPurchasePopup) {}

}  // namespace tide
