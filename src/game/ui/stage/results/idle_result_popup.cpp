/*
 * Lists what an idle stage has brought in and adds up its worth by currency. HandlePopupInfo takes
 * the result, ShowItems fills a row for each gathered item and sums into totalCurrencyTable_, and
 * the total texts, the getters and the count-down tweens read that table. So the tweens have a
 * total to count only after a result has been handled. Leave hands over to the result's onLeave.
 */
#include "game/ui/stage/results/idle_result_popup.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "game/data/game_config_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/presentation/audio/play_sfx.h"
#include "game/stage/stage_data.h"
#include "game/ui/framework/cells/icon_array_cell.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

REFLECT(IdleResultPopup) {
  FIELD(timeText);
  FIELD(itemsContainer);
  FIELD(totalCoinsText);
  FIELD(totalIdleTokensText);
  FIELD(totalGemsText);
  FIELD(sfx);
  FIELD(leaveBtn);
}

void IdleResultPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const Ref<IdleResultPopupInfo> result = info.As<IdleResultPopupInfo>();
  if (!result) return;
  ShowItems(result->stageData->resourceGatheredCount.value_or(StageData::Amounts()));
  const int seconds = ToInt(result->time);
  // Minutes are not split into hours: 125 seconds show as 02:05, 3700 as 61:40.
  timeText->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
  EnableButtons(true);
}

void IdleResultPopup::ShowItems(const Map<std::string, float>& gathered) {
  // Cleared first, or a second result would add to the totals of the one before.
  totalCurrencyTable_.clear();
  itemsContainer->numberOfCell = gathered.count();
  itemsContainer->ReloadCell();
  int index = 0;
  for (const auto& [itemId, count] : gathered)
    ShowItem(*itemsContainer->GetCell<IconArrayCell>(index++), itemId, count);
  ShowTotal(CurrencyType::Coin, totalCoinsText);
  ShowTotal(CurrencyType::Gem, totalGemsText);
  ShowTotal(CurrencyType::IdleToken, totalIdleTokensText);
}

void IdleResultPopup::ShowItem(IconArrayCell& row, const std::string& itemId, float count) {
  Log::Info("{} : {}", itemId, count);
  const Ref<SurvivalItemConfig> item = GameConfigManager::Instance()->itemConfig[itemId];
  // The hidden row keeps its place, so later items still match their index.
  if (!item) return row.object()->SetActive(false);
  // An item that has no worth in a currency is listed for nothing.
  const auto worth = item->GetParameters<SurvivalItemConfig::CurrencyValueParams>();
  // Both factors are made whole before they are multiplied, so the value agrees with the count
  // shown: x3 at 5 each gives 15.
  const int value = worth ? ToInt(count) * ToInt(worth->value) : 0;
  if (worth) totalCurrencyTable_[worth->currencyType] += value;

  const Handle<UIResourceManager> pictures = UIResourceManager::Instance();
  row.SetIcons({pictures->GetIcon(item->itemIcon), worth ? pictures->GetCurrencyIcon(worth->currencyType) : nullptr});
  row.SetTexts({item->displayName(), fmt::format("x{}", ToInt(count)), std::to_string(value)});
}

void IdleResultPopup::ShowTotal(CurrencyType currency, Handle<Text> text) const {
  if (const int* total = totalCurrencyTable_.Find(currency)) text->SetText(std::to_string(*total));
}

// Runs from the total to 0 in one second of unscaled time, so a slowed or stopped game clock does
// not hold it up.
Tween IdleResultPopup::CountDown(Handle<Text> text, int total) {
  if (total <= 0) return nullptr;
  const Action<float> show(text, [text](float value) { text->SetText(std::to_string(ToInt(value))); });
  return Tweens::Value(static_cast<float>(total), 0, 1, show).SetUnscaled();
}

void IdleResultPopup::EnableButtons(bool enable) {
  leaveBtn->SetInteractable(enable);
  backButton->SetInteractable(enable);
}

void IdleResultPopup::Leave() {
  sfx->Play("victory");
  popupInfo.As<IdleResultPopupInfo>()->onLeave.SafeInvoke();
}

void IdleResultPopup::AddListener() {
  Super::AddListener();
  leaveBtn->onClick.Add(this, &Self::Leave);
}

void IdleResultPopup::RemoveListener() {
  leaveBtn->onClick.Remove(this, &Self::Leave);
  Super::RemoveListener();
}

}  // namespace tide
