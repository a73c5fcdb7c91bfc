#include "game/ui/menus/shop/gacha_reward_popup.h"

namespace tide {

REFLECT(GachaRewardPopup) {}

}  // namespace tide
