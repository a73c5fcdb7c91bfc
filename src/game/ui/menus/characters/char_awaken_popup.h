/*
 * Declares the popup for awakening a character, which shows the present and the next level side by
 * side and builds its level limits and cost display on the shared enhancement popup.
 */
#pragma once

#include "game/ui/menus/characters/char_enhance_popup.h"

namespace tide {

class Image;
class Text;

/// The next awaken level for the character's fragments, which may change its active skill.
class CharAwakenPopup : public CharEnhancePopup {
  REFLECTED(CharAwakenPopup, CharEnhancePopup)

 public:
  Handle<Text> currentAwakenLevelText;
  Handle<Text> currentSkillNameText;
  Handle<Image> currentSkillIconImage;
  Handle<Text> currentSkillDescText;
  Handle<Text> nextAwakenLevelText;
  Handle<Text> nextSkillNameText;
  Handle<Image> nextSkillIconImage;
  Handle<Text> nextSkillDescText;
  Handle<Text> requiredFragmentText;
  Handle<Image> fragmentIcon;
  Handle<Text> costText;
  Handle<Image> costIconImage;

  void HandlePopupInfo(Ref<PopupInfo> info) override;
  void SetTargetLevel(int level) override;
  void UpdateCost() override;

 protected:
  // The character's present awaken level, from which the lowest permitted target, one above it, is
  // derived.
  int Counter() const override;
};

}  // namespace tide
