#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class DayTimeUI;
class GameProfileUI;
class IconCellContainer;
class Sprite;

/// The bar along the top of the stage screen, with its side buttons.
class GameInfoPanel : public UIPanel {
  REFLECTED(GameInfoPanel, UIPanel)

 public:
  Handle<GameProfileUI> gameProfileUI;
  Handle<DayTimeUI> dayTimeUI;
  Handle<IconCellContainer> charUpkeepList;
  /// These two make way for building mode.
  Handle<SceneObject> addOnButtons;
  Handle<SceneObject> msgTexts;

  void HideSideButtons(bool hide);
  void UpdataUpkeepList(const List<Ref<Sprite>>& icons, const List<std::string>& texts);
};

}  // namespace tide
