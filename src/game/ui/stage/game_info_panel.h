#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class DayTimeUI;
class GameProfileUI;
class IconCellContainer;
class Image;
class Sprite;

/// The bar along the top of the stage screen, with its side buttons.
class GameInfoPanel : public UIPanel {
  REFLECTED(GameInfoPanel, UIPanel)

 public:
  Handle<GameProfileUI> gameProfileUI;
  Handle<DayTimeUI> dayTimeUI;
  Handle<IconCellContainer> charUpkeepList;
  Handle<Button> charUpkeepButton;
  /// Copied for each flying food icon.
  Handle<Image> foodImage;
  Handle<SceneObject> addOnButtons;
  Handle<SceneObject> msgTexts;
  int FoodValuePerIcon = 50;
  float foodAppearDuration = 0.4f;
  float foodAppearTotalDuration = 0.4f;
  float foodMoveDuration = 0.4f;

  void HideSideButtons(bool hide);
  void UpdataUpkeepList(const List<Ref<Sprite>>& icons, const List<std::string>& texts);
  /// Flies food icons from a piece of the interface into the food counter.
  void PlayAddFoodAnimation(Handle<SceneObject> start, int foodValue);

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void ShowHungerOverview();
  void FlyToCounter(Handle<SceneObject> icon, bool isLast);
};

}  // namespace tide
