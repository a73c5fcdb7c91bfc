/*
 * Drives the popup that buys levels: opening it reads the level cap from the record and picks the
 * next level as target, and the step buttons move that target by one. Every change is clamped here
 * and then handed to the base class, which calls UpdateData(), UpdateCost() and UpdateUI() in
 * turn. Nothing is deducted here; the prices are only compared with what the player holds.
 */
#include "game/ui/menus/characters/char_levelup_popup.h"

#include "engine/ui/controls/button.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/attributes/ui_attribute.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

REFLECT(CharLevelupPopup) {
  FIELD(currentLevelText);
  FIELD(currentAttributes);
  FIELD(nextAttributes);
  FIELD(nextLevelText);
  FIELD(requiredExpText);
  FIELD(costText);
  FIELD(decreaseLevelButton);
  FIELD(increaseLevelButton);
}

int CharLevelupPopup::Counter() const { return CharacterSaveData()->level; }

void CharLevelupPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const Ref<tide::CharacterSaveData> record = CharacterSaveData();
  if (!record) return;
  // Set before the first SetTargetLevel(), whose clamp reads it; with the initial 0 the target
  // would come out as 0.
  SetMaxLevel(record->maxLevel());
  const int count = EnumValues<UpgradeAttributeIndex>().count();
  currentAttributes->Init(count);
  nextAttributes->Init(count);
  // Comes last because it fills the attribute rows that Init() has just set up.
  SetTargetLevel(record->level + 1);
}

void CharLevelupPopup::SetTargetLevel(int level) {
  const int lowest = Counter() + 1;
  // The outer min lets the cap win: at level 20 of 20 the lower bound is 21, yet the target
  // becomes 20 and the level count 0.
  Super::SetTargetLevel(std::min(std::max(level, lowest), MaxLevel()));
}

void CharLevelupPopup::UpdateData() {
  const tide::CharacterSaveData& record = *CharacterSaveData();
  for (UpgradeAttributeIndex index : EnumValues<UpgradeAttributeIndex>()) {
    const int i = static_cast<int>(index);
    const Ref<Sprite> icon = UIResourceManager::Instance()->GetUpgradeAttributeIcon(index);
    const int now = record.GetAttributeValue(index, record.level);
    const int next = record.GetAttributeValue(index, TargetLevel());
    currentAttributes->Set(i, GetName(index), icon, std::to_string(now));
    nextAttributes->Set(i, GetName(index), icon, std::to_string(next));
    nextAttributes->SetTextColor(i, now == next ? Color::white : kChangedColor);
  }
}

void CharLevelupPopup::UpdateCost() {
  const tide::CharacterSaveData& record = *CharacterSaveData();
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  LocalizedTextExtensions::SetParameters(currentLevelText, {record.level});
  LocalizedTextExtensions::SetParameters(nextLevelText, {TargetLevel()});
  // The prices are asked for by number of levels to gain, not by level: from 5 to 8 it is 3.
  const int levels = TargetLevel() - record.level;
  const int have = profile->CharacterExp();
  const int need = record.GetLevelupExpNeededAtLevel(levels);
  SetRequiredValueText(requiredExpText, have, need);
  const int coins = profile->Coin();
  const int cost = record.GetLevelupCoinsNeededAtLevel(levels);
  SetCostText(costText, coins, cost);
  // Both purses must cover the price; an exact match is enough.
  enhanceButtonSwitch->Switch(coins >= cost && have >= need);
}

void CharLevelupPopup::UpdateUI() {
  // At level 5 the button is hidden for target 6 and shown from 7 on.
  decreaseLevelButton->object()->SetActive(Counter() + 1 < TargetLevel());
  increaseLevelButton->object()->SetActive(TargetLevel() < MaxLevel());
}

void CharLevelupPopup::AddListener() {
  decreaseLevelButton->onClick.Add(this, &CharLevelupPopup::HandleOnClickDecreaseLevelButton);
  increaseLevelButton->onClick.Add(this, &CharLevelupPopup::HandleOnClickIncreaseLevelButton);
  Super::AddListener();
}

void CharLevelupPopup::RemoveListener() {
  Super::RemoveListener();
  decreaseLevelButton->onClick.Remove(this, &CharLevelupPopup::HandleOnClickDecreaseLevelButton);
  increaseLevelButton->onClick.Remove(this, &CharLevelupPopup::HandleOnClickIncreaseLevelButton);
}

}  // namespace tide
