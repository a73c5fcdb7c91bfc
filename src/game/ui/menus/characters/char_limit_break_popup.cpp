/*
 * Drives the popup that adds limit-break steps: it reads the highest step from the character's
 * config, keeps the target within it and works out the level cap that the target would give. That
 * cap is ready before the base class runs its refresh, which prints it with the token and coin
 * prices. UpdateData() is not overridden, so that stage does nothing here.
 */
#include "game/ui/menus/characters/char_limit_break_popup.h"

#include "engine/ui/controls/button.h"
#include "game/data/characters/character_config.h"
#include "game/data/characters/character_rarity_config.h"
#include "game/data/characters/limit_break_config.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"

namespace tide {

REFLECT(CharLimitBreakPopup) {
  FIELD(currentMaxLevelText);
  FIELD(nextMaxLevelText);
  FIELD(requiredTokenText);
  FIELD(costText);
  FIELD(decreaseLevelButton);
  FIELD(increaseLevelButton);
}

int CharLimitBreakPopup::Counter() const { return CharacterSaveData()->limitBreakLevel; }

void CharLimitBreakPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const Ref<tide::CharacterSaveData> record = CharacterSaveData();
  if (!record) return;
  // Both limits must be in place before SetTargetLevel(), which clamps with this one and leads to
  // the display of the other.
  maxLimitBreakLevel = record->config()->maxLimitBreakLevel();
  // Here MaxLevel() is the character's present level cap, used for display; it does not bound the
  // target.
  SetMaxLevel(record->maxLevel());
  SetTargetLevel(record->limitBreakLevel + 1);
}

void CharLimitBreakPopup::SetTargetLevel(int level) {
  const int target = std::min(std::max(level, Counter() + 1), maxLimitBreakLevel);
  const Ref<CharacterRarityConfig> rarity = CharacterSaveData()->config()->rarityConfig();
  const List<int>& increases = rarity->limitBreakConfig()->maxLevelIncrease;
  nextMaxLevel = rarity->initialMaxLevel;
  // Summed afresh from the rarity's starting cap: with 20 and increases of 5, 5 and 10, a target
  // of 2 gives 30.
  for (int i = 0; i < target; ++i) nextMaxLevel += increases.ElementAtSafe(i);
  // Runs last because it leads to UpdateCost(), which shows nextMaxLevel.
  Super::SetTargetLevel(target);
}

void CharLimitBreakPopup::UpdateCost() {
  const tide::CharacterSaveData& record = *CharacterSaveData();
  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  LocalizedTextExtensions::SetParameters(currentMaxLevelText, {MaxLevel()});
  LocalizedTextExtensions::SetParameters(nextMaxLevelText, {nextMaxLevel});
  // Prices are asked for by number of steps: from 1 to 3 it is 2.
  const int steps = TargetLevel() - record.limitBreakLevel;
  const int have = profile->LimitBreakToken();
  const int need = record.GetLimitBreakTokenNeededAtLevel(steps);
  SetRequiredValueText(requiredTokenText, have, need);
  const int coins = profile->Coin();
  const int cost = record.GetLimitBreakCoinNeededAtLevel(steps);
  SetCostText(costText, coins, cost);
  enhanceButtonSwitch->Switch(coins >= cost && have >= need);
}

void CharLimitBreakPopup::UpdateUI() {
  decreaseLevelButton->object()->SetActive(Counter() + 1 < TargetLevel());
  // Compared with the step limit, not with MaxLevel(), which counts character levels.
  increaseLevelButton->object()->SetActive(TargetLevel() < maxLimitBreakLevel);
}

void CharLimitBreakPopup::AddListener() {
  decreaseLevelButton->onClick.Add(this, &CharLimitBreakPopup::HandleOnClickDecreaseLevelButton);
  increaseLevelButton->onClick.Add(this, &CharLimitBreakPopup::HandleOnClickIncreaseLevelButton);
  Super::AddListener();
}

void CharLimitBreakPopup::RemoveListener() {
  Super::RemoveListener();
  decreaseLevelButton->onClick.Remove(this, &CharLimitBreakPopup::HandleOnClickDecreaseLevelButton);
  increaseLevelButton->onClick.Remove(this, &CharLimitBreakPopup::HandleOnClickIncreaseLevelButton);
}

}  // namespace tide
