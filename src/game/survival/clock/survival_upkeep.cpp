/*
 * Charges the squad's food at fixed points of the day. Entities that come and go trigger a recount
 * of the sum they eat, and a clock tick that enters a new interval takes that sum from the stock
 * once. The stock and the time of the last charge are kept in StageDataManager, while the sum is
 * held here. In a new game OnSaveRestore sets both stored values, so that later ticks have a
 * reading to be measured against.
 */
#include "game/survival/clock/survival_upkeep.h"

#include "game/core/global_var.h"
#include "game/core/random_util.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_balance_helper.h"
#include "game/data/game_formula.h"
#include "game/data/general_config.h"
#include "game/data/localization/localization_manager.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/ui/stage/alert_info_ui.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(SurvivalUpkeep) { FIELD(warningThreshold); }

void SurvivalUpkeep::OnWake() {
  Super::OnWake();
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&SurvivalUpkeep::OnSaveRestore>(
      this, GlobalVar::SaveRestoreExecuteOrder::DayNight + 1);
  const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
  clock->DayTimeTicked.Add(this, &SurvivalUpkeep::DayTimeTicked);
  // A jump only moves the last reading up to the present, so the skipped time takes no food.
  clock->GameTimeJumped.Add(this, &SurvivalUpkeep::GameTimeJumped);
  const Handle<EntityManager> registry = EntityManager::Instance();
  registry->EntityCreated.Add(this, &SurvivalUpkeep::Instance_EntityCreated);
  registry->EntityDisappearing.Add(this, &SurvivalUpkeep::Instance_EntityDisappearing);
}

float SurvivalUpkeep::upkeepValue() const { return StageDataManager::Instance()->Food(); }
void SurvivalUpkeep::SetUpkeepValue(float food) { StageDataManager::Instance()->SetFood(food); }
float SurvivalUpkeep::lastUpdatedDayTime() const { return StageDataManager::Instance()->UpkeepLastUpdateTime(); }

float SurvivalUpkeep::upkeepConsumeInterval() const {
  return GameFormula::generalConfig().upkeepConsumeIntervalInMinutes;
}

void SurvivalUpkeep::OnSaveRestore() {
  // A loaded game keeps the stock and the reading it already has.
  if (!StageDataManager::Instance()->isNewGame()) return;
  SetUpkeepValue(GameFormula::generalConfig().initialUpkeepValue);
  NoteClockReading();
}

void SurvivalUpkeep::NoteClockReading() {
  StageDataManager::Instance()->SetUpkeepLastUpdateTime(SurvivalTimeManager::Instance()->TotalDayTimeInMinutes());
}

void SurvivalUpkeep::Instance_EntityCreated(const EntityEventArgs& args) { OnEaterChanged(*args.entity, true); }

void SurvivalUpkeep::Instance_EntityDisappearing(const EntityEventArgs& args) { OnEaterChanged(*args.entity, false); }

void SurvivalUpkeep::OnEaterChanged(Entity& entity, bool present) {
  // Judged by the config row and not by the current upkeep, so a hero whose upkeep has since
  // changed still gets its listener removed on leaving.
  if (entity.entityConfig()->upkeep <= 0) return;
  UpdateUpkeepConsumption();
  if (!entity.IsHero()) return;
  PropertyChangingNotifier::Instance()->ListenToProperty<float>(&entity, "upkeep",
                                                                {this, &SurvivalUpkeep::OnUpkeepChanged}, present);
}

float SurvivalUpkeep::Scaled(float upkeep) {
  if (GameBalanceHelper::Exists()) upkeep *= GameBalanceHelper::Instance()->upkeepConsumptionMultiplier;
  // The modifier is a share added to 1: an upkeep of 10 with a multiplier of 1.5 and a modifier of
  // -0.2 gives 15 * 0.8 = 12.
  return upkeep * (1 + StageDataManager::Instance()->StageGlobalBuff().upkeepConsumptionModifier);
}

void SurvivalUpkeep::UpdateUpkeepConsumption() {
  float sum = 0;
  for (const Handle<Entity>& entity : EntityManager::Instance()->GetAllEntities()) {
    if (entity->IsPlayerTeam() && !entity->isDead()) sum += entity->upkeep();
  }
  sum = Scaled(sum);
  // The starting value of -1 differs from 0, so even a first sum of 0 is announced and stored.
  if (Approximately(sum, upkeepConsumption_)) return;
  PropertyChangingNotifier::Instance()->NotifyPropertyChanging<float>(this, "upkeepConsumption", upkeepConsumption_,
                                                                      sum);
  upkeepConsumption_ = sum;
}

void SurvivalUpkeep::DayTimeTicked() {
  const float now = SurvivalTimeManager::Instance()->TotalDayTimeInMinutes();
  const float interval = upkeepConsumeInterval();
  // Compares whole intervals: with 60 minutes, going from 119 to 121 changes 1 to 2 and charges,
  // while 61 to 119 does not. A tick that crosses several boundaries still charges once. An
  // interval of 0 or less turns charging off and keeps the division valid.
  if (interval <= 0 || std::floor(now / interval) == std::floor(lastUpdatedDayTime() / interval)) return;
  NoteClockReading();
  ConsumeUpkeep();
}

void SurvivalUpkeep::ConsumeUpkeep() {
  // The inner limit makes the initial -1 take nothing instead of adding food; the outer one stops
  // at 0, so a stock of 20 charged 30 ends empty.
  SetUpkeepValue(std::max(0.0f, upkeepValue() - std::max(0.0f, upkeepConsumption_)));
  // Tested after each charge, so the warning repeats for as long as the stock stays low.
  if (upkeepValue() <= warningThreshold) WarnOfHunger();
}

void SurvivalUpkeep::WarnOfHunger() {
  constexpr const char* kAlert = "log_msg_hungry";
  UpkeepRunningLow.Invoke(*this);
  if (const Handle<AlertInfoUI> alerts = AlertInfoUI::instance()) {
    alerts->ShowMessage(LocalizationManager::Localize(kAlert), kAlert);
  }
  // Only a living hero whom the camera shows may complain; with nobody in view, the event and the
  // alert are all the player gets.
  const List<Handle<Unit>> heroesInView = CharacterControlManager::Instance()->aliveSurvivalCharacters.Where(
      [](Handle<Unit> hero) { return CameraGestureControl::Instance()->IsTargetInViewFrustum(hero->object()); });
  if (const Handle<Unit> hero = RandomUtil::GetRandomElement(heroesInView)) {
    hero->survivalActor->CreateActorMessageNonSpam("char_msg_hungry");
  }
}

}  // namespace tide
