/*
 * Keeps the status bar in step with the game through events. OnWake subscribes to food,
 * temperature, upkeep and camp stock, and each handler repaints its own part, mostly by a tween
 * from the old number to the new one. Basic resources are sorted once into basicResources_, whose
 * positions double as cell indices through indexLookup_. After a save is restored, OnSaveRestored
 * repaints resources, temperature and the per-hero upkeep list directly.
 */
#include "game/ui/stage/status/game_profile_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text/text.h"
#include "game/core/global_var.h"
#include "game/core/property_changing_notifier.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/general_config.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/survival/survival_item_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_consumption_behaviour.h"
#include "game/survival/clock/survival_upkeep.h"
#include "game/survival/clock/weather_manager.h"
#include "game/survival/items/survival_main_camp.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/game_info_panel.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/units/unit.h"

namespace tide {

namespace {

constexpr int kMostShown = 999;
constexpr float kPunch = 0.2f;
constexpr float kPunchTime = 0.2f;
constexpr float kLabelDrop = -100;
constexpr float kLabelTime = 1.5f;

// The result is a format string, not finished text: the caller or the number tween fills in {0:0}.
// Food exactly at the threshold still counts as enough.
const char* FoodFormat(float food) {
  const bool enough = food >= GameConfigManager::Instance()->generalConfig()->upkeepDebuffThreshold;
  return enough ? "<color=white>{0:0}</color>" : "<color=red>{0:0}</color>";
}

const List<Handle<Unit>>& LivingHeroes() { return CharacterControlManager::Instance()->aliveSurvivalCharacters; }

// A hero lacking a survival actor or its consumption part counts as not cold; the hero handle
// itself must be valid.
bool IsCold(Handle<Unit> hero) {
  const Handle<SurvivalActorBehaviour> actor = hero->survivalActor;
  return actor && actor->consumption && actor->consumption->cold();
}

}  // namespace

REFLECT(GameProfileUI) {
  FIELD(temperature);
  FIELD(food);
  FIELD(upkeepRate);
  FIELD(foodValueIcon);
  FIELD(upkeepValueIcon);
  FIELD(foodConsumeValue);
  FIELD(foodConsumeCanvasGroup);
  FIELD(consumeValueColorSwitch);
  FIELD(resourceCellContainer);
}

void GameProfileUI::OnWake() {
  const Handle<PropertyChangingNotifier> notifier = PropertyChangingNotifier::Instance();
  notifier->ListenToProperty<float>(StageDataManager::Instance(), "Food", {this, &Self::OnFoodValueChanging});
  // Sets the text without a tween and seeds foodValueDisplaying_, from which the first later
  // change starts counting.
  foodValueDisplaying_ = StageDataManager::Instance()->Food();
  food->SetText(Format(FoodFormat(foodValueDisplaying_), foodValueDisplaying_));

  notifier->ListenToProperty<float>(WeatherManager::Instance(), "CurrentTemperature",
                                    {this, &Self::OnTemperatureChanging});
  notifier->ListenToProperty<float>(SurvivalUpkeep::Instance(), "upkeepConsumption", {this, &Self::OnUpkeepChanging});

  // Must fill indexLookup_ before stock events arrive, since an id that is not found there is
  // ignored.
  FindBasicResources();
  SurvivalMainCamp::Instance()->StorageItemQuantityChanged.Add(this, &Self::OnStockChanged);
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&Self::OnSaveRestored>(
      this, GlobalVar::SaveRestoreExecuteOrder::GameState + 1);
}

void GameProfileUI::OnSaveRestored() {
  ReloadResources();
  // The first temperature is set before the panels wake, and the last hero eats before it is on the roster.
  ShowTemperature(WeatherManager::Instance()->CurrentTemperature());
  UpdataUpkeepList();
}

void GameProfileUI::FindBasicResources() {
  for (const Ref<SurvivalItemConfig>& item : GameConfigManager::Instance()->itemConfig.GetValues()) {
    if (item->isBasicResource) basicResources_.Add(item);
  }
  // Sort before building the lookup: it records final positions, and these must match the order in
  // which ReloadResources adds the cells.
  basicResources_.SortBy([](const Ref<SurvivalItemConfig>& item) { return item->rarity; });
  for (int i = 0; i < basicResources_.count(); ++i) indexLookup_[basicResources_[i]->id] = i;
}

// The limit itself is still shown in full: 999 gives "999", 1000 gives "999+".
std::string GameProfileUI::GetResQuantityString(int qty) {
  return qty > kMostShown ? exceedMaxDisplayQuantityString : std::to_string(qty);
}

std::string GameProfileUI::StockText(int idx) const {
  return GetResQuantityString(ToInt(SurvivalMainCamp::Instance()->GetItemQuantity(basicResources_[idx]->id)));
}

// Rebuilds the whole row. Icons and texts are filled in the same order and to the same length as
// numberOfCell, and ReloadCell comes last so that it works from the complete lists.
void GameProfileUI::ReloadResources() {
  IconCellContainer& cells = *resourceCellContainer;
  cells.numberOfCell = basicResources_.count();
  cells.iconSprites.clear();
  cells.valueTexts.clear();
  for (int i = 0; i < basicResources_.count(); ++i) {
    cells.iconSprites.Add(UIResourceManager::Instance()->GetIcon(basicResources_[i]->itemIcon));
    cells.valueTexts.Add(StockText(i));
  }
  cells.ReloadCell();
}

void GameProfileUI::OnStockChanged(const StorageItemQuantityChangedEventArgs& args) {
  // Items that are not basic resources look up as -1, which UpdateResourceCell drops; an event
  // without an item is skipped here.
  if (args.item) UpdateResourceCell(indexLookup_.Get(args.item->id, -1));
}

void GameProfileUI::UpdateResourceCell(int idx) {
  if (idx == -1) return;
  const Handle<IconCell> cell = resourceCellContainer->GetCell<IconCell>(idx);
  // Without a cell at this index the row is rebuilt instead, which also picks up the new quantity.
  cell ? cell->Set(StockText(idx)) : ReloadResources();
}

void GameProfileUI::OnFoodValueChanging(const Change& change) {
  // Runs before the early return, so the number follows even a change too small for a floating
  // label: from 10 to 10.25 the difference is 0 and only the text and icon move. An old value of
  // -1 also brings no label.
  PlayFoodChangeTween(change.newValue);
  const int difference = ToInt(change.newValue - change.oldValue);
  if (change.oldValue == -1 || difference == 0) return;

  const bool gain = difference > 0;
  // The number carries its own minus for a loss, while a gain has no plus sign: 5 or -5.
  foodConsumeValue->SetText(std::to_string(difference));
  consumeValueColorSwitch->Switch(gain);
  foodConsumeCanvasGroup->object()->SetActive(true);
  // The two offsets swap with the sign: a gain passes -100 then 0, a loss 0 then -100.
  UITweenUtils::PlayConsumeChangeValueTween(foodConsumeCanvasGroup, gain ? kLabelDrop : 0, gain ? 0 : kLabelDrop,
                                            kLabelTime);
}

void GameProfileUI::PlayFoodChangeTween(float newValue) {
  // Counts from the value last shown or aimed at rather than the event's old value, so
  // foodValueDisplaying_ may be overwritten only after this call. The colour is chosen from
  // newValue and holds for the whole count.
  UITweenUtils::PlayNumTextChange(food, foodValueDisplaying_, newValue, FoodFormat(newValue), 1);
  UITweenUtils::PlayPunchIconTween(kPunch, foodValueIcon, kPunchTime);
  foodValueDisplaying_ = newValue;
}

void GameProfileUI::OnTemperatureChanging(const Change& change) { ShowTemperature(change.newValue); }

void GameProfileUI::ShowTemperature(float degrees) {
  temperature->SetText(LocalizationManager::LocalizeNumber(degrees, "0.0") + "°C");
}

// The sign is decided on the rounded value, so 0.3 shows as 0 and 2 as -2. One cold hero is enough
// to turn the total red, and a negative old value is raised to 0 before the count starts.
void GameProfileUI::OnUpkeepChanging(const Change& change) {
  // Nothing eaten reads 0, not -0.
  const std::string number = RoundToInt(change.newValue) == 0 ? "{0:0}" : "-{0:0}";
  const std::string format = LivingHeroes().Any(IsCold) ? "<color=red>" + number + "</color>" : number;
  UITweenUtils::PlayNumTextChange(upkeepRate, std::max(change.oldValue, 0.0f), change.newValue, format, 0.5f);
  UITweenUtils::PlayPunchIconTween(kPunch, upkeepValueIcon, kPunchTime);
  UpdataUpkeepList();
}

// Sends one icon and one text per living hero, paired by position.
void GameProfileUI::UpdataUpkeepList() {
  List<Ref<Sprite>> icons;
  List<std::string> texts;
  for (Handle<Unit> hero : LivingHeroes()) {
    icons.Add(UIResourceManager::Instance()->GetEntityIcon(hero->entityConfig()->entityIcon));
    // Floors before negating: 2.7 reads "-2", and 0.4 reads "0" because an integer has no negative
    // zero.
    texts.Add(std::to_string(-FloorToInt(SurvivalUpkeep::Scaled(hero->upkeep()))));
  }
  UIPanelManager::Instance()->GetPanel<GameInfoPanel>()->UpdataUpkeepList(icons, texts);
}

}  // namespace tide
