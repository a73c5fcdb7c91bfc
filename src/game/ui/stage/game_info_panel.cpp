#include "game/ui/stage/game_info_panel.h"

#include "engine/render/sprite.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/stage/status/day_time_ui.h"
#include "game/ui/stage/status/game_profile_ui.h"

namespace tide {

REFLECT(GameInfoPanel) {
  FIELD(gameProfileUI);
  FIELD(dayTimeUI);
  FIELD(charUpkeepList);
  FIELD(addOnButtons);
  FIELD(msgTexts);
}

void GameInfoPanel::HideSideButtons(bool hide) {
  addOnButtons->SetActive(!hide);
  msgTexts->SetActive(!hide);
}

void GameInfoPanel::UpdataUpkeepList(const List<Ref<Sprite>>& icons, const List<std::string>& texts) {
  charUpkeepList->numberOfCell = icons.count();
  charUpkeepList->iconSprites = icons;
  charUpkeepList->valueTexts = texts;
  charUpkeepList->ReloadCell();
}

}  // namespace tide
