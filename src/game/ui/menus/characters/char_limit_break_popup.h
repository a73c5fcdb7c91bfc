/*
 * Declares the limit-break popup, whose target counts limit-break steps while the two maximums it
 * shows count character levels.
 */
#pragma once

#include "game/ui/menus/characters/char_enhance_popup.h"

namespace tide {

class Text;

/// Raises the maximum level for limit-break tokens and coins.
class CharLimitBreakPopup : public CharEnhancePopup {
  REFLECTED(CharLimitBreakPopup, CharEnhancePopup)

 public:
  Handle<Text> currentMaxLevelText;
  Handle<Text> nextMaxLevelText;
  Handle<Text> requiredTokenText;
  Handle<Text> costText;
  Handle<Button> decreaseLevelButton;
  Handle<Button> increaseLevelButton;
  // Upper bound of the target, taken from the character's config when the popup info arrives.
  int maxLimitBreakLevel = 0;
  // Level cap at the current target, recomputed by each SetTargetLevel().
  int nextMaxLevel = 0;

  void HandlePopupInfo(Ref<PopupInfo> info) override;
  void SetTargetLevel(int level) override;
  void UpdateUI() override;
  void UpdateCost() override;
  void HandleOnClickIncreaseLevelButton() { SetTargetLevel(TargetLevel() + 1); }
  void HandleOnClickDecreaseLevelButton() { SetTargetLevel(TargetLevel() - 1); }

 protected:
  void AddListener() override;
  void RemoveListener() override;
  int Counter() const override;
};

}  // namespace tide
