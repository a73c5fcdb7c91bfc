#include "game/ui/menus/settings/settings_popup.h"

namespace tide {

REFLECT(SettingsPopup) {}

}  // namespace tide
