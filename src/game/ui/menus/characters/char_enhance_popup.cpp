/*
 * Holds the flow shared by the upgrade popups: a new target level is stored, then data, cost and
 * controls are refreshed through virtual hooks, and a click on the enhance button passes the
 * number of levels to the callback in the popup info. The record is looked up in that info on each
 * call rather than kept here.
 */
#include "game/ui/menus/characters/char_enhance_popup.h"

#include "engine/ui/controls/button.h"
#include "game/persistence/character_save_data.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"

namespace tide {

REFLECT(CharEnhancePopup) {
  FIELD(enhanceButton);
  FIELD(enhanceButtonSwitch);
}

Ref<CharacterSaveData> CharEnhancePopup::CharacterSaveData() const {
  const auto* info = dynamic_cast<const CharEnhancePopupInfo*>(popupInfo.get());
  return info ? info->characterSaveData : nullptr;
}

int CharEnhancePopup::Counter() const { return CharacterSaveData()->level; }

void CharEnhancePopup::HandleOnClickEnhanceButton() {
  const auto* info = dynamic_cast<const CharEnhancePopupInfo*>(popupInfo.get());
  if (!info || !info->characterSaveData) return;
  // The controller hides the popup in the callback, so both are taken first.
  const Action<int> onEnhance = info->onEnhance;
  // With the counter at 7 and a target of 10, the callback gets 3.
  const int levels = TargetLevel() - Counter();
  onEnhance.SafeInvoke(levels);
}

void CharEnhancePopup::SetTargetLevel(int level) {
  // Stored before the hooks run, because they read it through TargetLevel().
  targetLevel = level;
  UpdateData();
  UpdateCost();
  UpdateUI();
}

void CharEnhancePopup::AddListener() {
  Super::AddListener();
  enhanceButton->onClick.Add(this, [this] { HandleOnClickEnhanceButton(); });
}

void CharEnhancePopup::RemoveListener() {
  Super::RemoveListener();
  // Clear() drops every listener on the button, not only the one added above.
  enhanceButton->onClick.Clear();
}

void SetRequiredValueText(Handle<Text> text, int have, int need) {
  if (!text) return;
  text->SetText(have < need ? "required_value_format_not_enough" : "required_value_format");
  LocalizedTextExtensions::SetParameters(text, {have, need});
}

void SetCostText(Handle<Text> text, int have, int cost) {
  if (!text) return;
  text->SetText(have < cost ? "cost_format_not_enough" : "cost_format");
  LocalizedTextExtensions::SetParameters(text, {cost});
}

}  // namespace tide
