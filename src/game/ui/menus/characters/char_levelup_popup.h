/*
 * Declares the level-up popup, in which opening and both step buttons go through SetTargetLevel(),
 * so the range check and the refresh apply to each change.
 */
#pragma once

#include "game/ui/menus/characters/char_enhance_popup.h"

namespace tide {

class Text;
class UIAttribute;

/// Gains one or more levels for character experience and coins.
class CharLevelupPopup : public CharEnhancePopup {
  REFLECTED(CharLevelupPopup, CharEnhancePopup)

 public:
  // Colour of a next value that differs from the current one; equal values are white.
  static constexpr Color kChangedColor{1, 0.9215686f, 0.01568628f, 1};

  Handle<Text> currentLevelText;
  Handle<UIAttribute> currentAttributes;
  Handle<UIAttribute> nextAttributes;
  Handle<Text> nextLevelText;
  Handle<Text> requiredExpText;
  Handle<Text> costText;
  Handle<Button> decreaseLevelButton;
  Handle<Button> increaseLevelButton;

  void HandlePopupInfo(Ref<PopupInfo> info) override;
  void SetTargetLevel(int level) override;
  void UpdateUI() override;
  void UpdateCost() override;
  void UpdateData() override;
  // May ask for a level beyond the cap, which SetTargetLevel() clamps back.
  void HandleOnClickIncreaseLevelButton() { SetTargetLevel(TargetLevel() + 1); }
  void HandleOnClickDecreaseLevelButton() { SetTargetLevel(TargetLevel() - 1); }

 protected:
  void AddListener() override;
  void RemoveListener() override;
  int Counter() const override;
};

}  // namespace tide
