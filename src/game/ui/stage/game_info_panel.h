#pragma once

#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class DayTimeUI;
class GameProfileUI;
class IconCellContainer;
class Image;
class Sprite;

/// The bar along the top of the stage screen, with its side buttons, and the food that flies into its counter.
class GameInfoPanel : public UIPanel {
  REFLECTED(GameInfoPanel, UIPanel)

 public:
  Handle<GameProfileUI> gameProfileUI;
  Handle<DayTimeUI> dayTimeUI;
  /// What each living hero eats.
  Handle<IconCellContainer> charUpkeepList;
  /// Opens what the squad and the buildings eat.
  Handle<Button> charUpkeepButton;
  /// Copied for each flying food icon.
  Handle<Image> foodImage;
  /// These two make way for building mode.
  Handle<SceneObject> addOnButtons;
  Handle<SceneObject> msgTexts;
  /// Food that one flying icon stands for.
  int FoodValuePerIcon = 50;
  float foodAppearDuration = 0.4f;
  float foodAppearTotalDuration = 0.4f;
  float foodMoveDuration = 0.4f;

  void HideSideButtons(bool hide);
  void UpdataUpkeepList(const List<Ref<Sprite>>& icons, const List<std::string>& texts);
  /// Flies an icon for each `FoodValuePerIcon` of `foodValue` from `start` into the food counter.
  void PlayAddFoodAnimation(Handle<SceneObject> start, int foodValue);

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void ShowHungerOverview();
  void FlyToCounter(Handle<Image> icon, int index, int count);
  void Arrive(Handle<Image> icon, int index, int count);
};

}  // namespace tide
