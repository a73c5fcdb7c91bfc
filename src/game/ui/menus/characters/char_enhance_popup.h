#pragma once

#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class CharacterSaveData;
class GraphicSwitch;
class Text;

class CharEnhancePopupInfo : public PopupInfo {
 public:
  Ref<CharacterSaveData> characterSaveData;
  /// The number of levels to add.
  Action<int> onEnhance;
};

/// The base of the three upgrade popups: a target level between the next one and the highest reachable, what it
/// brings and what it costs. It spends nothing; confirming reports the number of levels.
class CharEnhancePopup : public UIPopup {
  REFLECTED(CharEnhancePopup, UIPopup)

 public:
  Handle<Button> enhanceButton;
  /// On while the player can pay.
  Handle<GraphicSwitch> enhanceButtonSwitch;
  int targetLevel = -1;

  int MaxLevel() const { return maxLevel_; }
  void SetMaxLevel(int level) { maxLevel_ = level; }
  Ref<tide::CharacterSaveData> CharacterSaveData() const;

  virtual void HandleOnClickEnhanceButton();
  virtual int TargetLevel() const { return targetLevel; }
  virtual void SetTargetLevel(int level);
  virtual void UpdateUI() {}
  virtual void UpdateCost() {}
  virtual void UpdateData() {}

 protected:
  void AddListener() override;
  void RemoveListener() override;
  /// The level, limit-break level or awaken level that the popup raises.
  virtual int Counter() const;

  int maxLevel_ = 0;
};

/// Sets the texts of a have-and-need line, in the look of a shortfall when `have` is below `need`.
void SetRequiredValueText(Handle<Text> text, int have, int need);
void SetCostText(Handle<Text> text, int have, int cost);

}  // namespace tide
