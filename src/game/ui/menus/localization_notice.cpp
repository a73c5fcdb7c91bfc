/*
 * Reads a localized text as a boolean to tell whether the language is unfinished, counting
 * unparsable text as finished, and shows the notice.
 */
#include "game/ui/menus/localization_notice.h"

#include "game/data/localization/localization_manager.h"
#include "game/ui/framework/popups/popup_manager.h"

namespace tide {

bool IsLocalizationWip() { return TryParseBool(LocalizationManager::Localize("is_localization_wip")).value_or(false); }

void ShowLocalizationWipNotice(Action<> confirmed) {
  PopupManager::Instance()->ShowConfirmMessagePopup("", "msg_localization_wip", "OK", confirmed, "", nullptr);
}

}  // namespace tide
