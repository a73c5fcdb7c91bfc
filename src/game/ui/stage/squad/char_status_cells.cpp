/*
 * Draws the state of each hero and of the camp in the squad bar: portrait, hit points, current
 * work, selection, hits and revival. Binding a cell reads the present state once and then
 * registers listeners, which keep the picture up to date. For heroes, `SetCharStatusCellState` is
 * the centre: it stops what the former state had running, redraws, and starts the countdown that
 * the new state needs. `ShowRoutine` separately handles the work icon and its progress. The camp's
 * cell shares the drawing and the listeners but binds to `targetEntity_`, without the revival
 * states.
 */
#include "game/ui/stage/squad/char_status_cells.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/core/property_changing_notifier.h"
#include "game/core/timing/animated_value.h"
#include "game/core/timing/interval_action.h"
#include "game/data/characters/character_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/services/ads/ostrel_mediation_manager.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_data_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/actors/survival_consumption_behaviour.h"
#include "game/survival/facilities/survival_production_facility.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/hud/player_hud_control.h"
#include "game/units/commands/unit_command_args.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/entity/hit_point.h"

namespace tide {

namespace {

using RoutineIndex = UIResourceManager::RoutineIndex;
using RoutineType = Unit::RoutineType;
using State = CharStatusCell::CharStatusCellState;

// Stands in for a routine index and means that the icon already shown stays.
constexpr int kUnchanged = -1;
constexpr float kFlashSeconds = 0.5f;
/// Game seconds from a hit before the next one may flash.
constexpr float kFlashRest = 2;
constexpr Color kFaded{1, 1, 1, 0.5f};
constexpr Vec3 kVideoIconScale{0.7f, 0.7f, 1};

// The character table's picture comes first; a unit without a row there uses the icon of its
// entity row.
Ref<Sprite> HeroPortrait(const Unit& hero) {
  UIResourceManager& pictures = *UIResourceManager::Instance();
  if (const Ref<CharacterConfig> row = GameConfigManager::Instance()->characterConfig[hero.entityConfigId()]) {
    return pictures.GetPlayerIcon(row->playerIcon);
  }
  return pictures.GetEntityIcon(hero.entityConfig()->entityIcon);
}

// Null for a unit without a survival actor. The countdowns then end at once and leave the portrait
// whole.
Ref<Timer> ReviveTimer(const Unit& hero) {
  return hero.survivalActor ? hero.survivalActor->actorData->characterStageData->timer : nullptr;
}

/// A fallen unit that is no actor is down for good.
CharacterReviveState ReviveStateOf(const Unit& hero) {
  return hero.survivalActor ? hero.survivalActor->reviveState() : CharacterReviveState::Dead;
}

// A whole of zero or less gives 0 instead of a division by zero, so a bar without a maximum is
// drawn empty.
float Fraction(float part, float whole) { return whole > 0 ? part / whole : 0; }

// Null unless the entity is of the asked kind: with `cooking` true, a crafting bench gives
// nothing, and the caller then starts no progress.
Handle<SurvivalProductionFacility> FacilityOf(Handle<Entity> entity, bool cooking) {
  if (!entity || (cooking ? !entity->IsCookingFacility() : !entity->IsCraftingFacility())) return nullptr;
  return entity->object()->GetComponentInChildren<SurvivalProductionFacility>();
}

}  // namespace

// The list.

REFLECT(CharStatusCellContainer) { FIELD(mainCampCell); }

// Counts places in the whole squad, the fallen included. `Initialize` takes a null result as an
// empty place.
Handle<Unit> CharStatusCellContainer::GetPlayerUnit(int index) const {
  return CharacterControlManager::Instance()->survivalCharacters.ElementAtSafe(index);
}

void CharStatusCellContainer::UpdateMainCamp(Handle<Entity> entity) {
  if (!mainCampCell) return;
  // Activated before it is bound, and hidden while there is no camp.
  mainCampCell->object()->SetActive(static_cast<bool>(entity));
  if (entity) mainCampCell->InitWithEntity(this, entity);
}

// A hero's cell.

REFLECT(CharStatusCell) {
  FIELD(contentContainer);
  FIELD(bgSwitch);
  FIELD(iconImage);
  FIELD(hpBarValueImage);
  FIELD(routineIconImage);
  FIELD(routineProgress);
  FIELD(disableLayer);
  FIELD(frameSwitch);
  FIELD(rewardedVideoButton);
}

void CharStatusCell::OnWake() {
  onBeingAttackEffectAnimatedValue =
      MakeRef<AnimatedValue>(this, Action<float>{this, &Self::FlashColor}, nullptr, true);
  if (rewardedVideoButton) rewardedVideoButton->onClick.Add(this, &Self::HandleRewardedVideoRevive);
}

// Brings the cell up to date after it was hidden. `OnDisable` has set a fallen hero's state to
// None, so the call here passes the check for an equal state and the countdown starts again. A
// living hero needs `ShowRoutine` as well, because routine changes are ignored while the cell is
// inactive.
void CharStatusCell::OnEnable() {
  if (!targetUnit_) return;
  if (targetUnit_->isDead()) return ApplyReviveState(ReviveStateOf(*targetUnit_));
  SetCharStatusCellState(State::Normal);
  ShowRoutine(targetUnit_->CurrentRoutine(), targetUnit_->CurrentInterval());
}

void CharStatusCell::OnDisable() {
  ResetAllRoutines();
  // The countdowns that were just stopped start again when the cell comes back.
  if (charStatusCellState_ != State::Normal) charStatusCellState_ = State::None;
}

void CharStatusCell::OnTeardown() { ReleaseEventListener(targetUnit_); }

// Binds the cell to the hero at `index`, and runs again on each reload, often for the same hero.
// The camp's cell passes -1 and does its own binding, so it skips to the base call at the end.
void CharStatusCell::Initialize(Handle<UICellContainer> container, int index) {
  if (index != -1) {
    const Handle<Unit> hero = container.As<CharStatusCellContainer>()->GetPlayerUnit(index);
    iconImage->SetEnabled(static_cast<bool>(hero));
    frameSwitch->Image()->SetEnabled(static_cast<bool>(hero));
    contentContainer->SetActive(static_cast<bool>(hero));
    // A place that the stage leaves empty shows as a faint plate, not as a card without a hero.
    if (const Handle<Image> plate = GetComponent<Image>()) plate->SetAlpha(hero ? 1.0f : kEmptyPlaceAlpha);
    if (!hero) {
      ResetAllRoutines();
    } else {
      // Another hero always gets the look of its own state, and the last one's revival leaves its display.
      if (hero != targetUnit_) SetCharStatusCellState(State::None);
      targetUnit_ = hero;
      RetainEventListener(hero);
      // Replaced after the step to None above, which has to reach the former hero's display to end
      // the revival there. The states set below may start one on the new display.
      playerHudControl_ = hero->GetComponentInChildren<PlayerHudControl>(true);
      if (hero->isDead()) {
        ApplyReviveState(ReviveStateOf(*hero));
      } else {
        SetCharStatusCellState(State::Normal);
      }
    }
  }
  Super::Initialize(container, index);
}

void CharStatusCell::Reset() { ReleaseEventListener(targetUnit_); }

void CharStatusCell::SetSelected(bool selected) { frameSwitch->Switch(selected); }

// Translates the actor's revive state into the cell's. None draws nothing, so the way back to
// Normal is not here but in `Initialize` and `OnEnable`, which check whether the hero is alive.
void CharStatusCell::ApplyReviveState(CharacterReviveState state) {
  switch (state) {
    case CharacterReviveState::ManualReviveCountdown: return SetCharStatusCellState(State::RewardedVideoRevive);
    case CharacterReviveState::AutoReviveCountdown: return SetCharStatusCellState(State::AutoRevive);
    case CharacterReviveState::Dead: return SetCharStatusCellState(State::Dead);
    case CharacterReviveState::None: return;
  }
}

// Moves the cell to a new look in a fixed order: end the old revival and routines, store the
// state, restore the plain image, draw, and last start a countdown. Clearing after drawing would
// stop the countdown just started. None stops after the clearing and leaves the old pictures until
// the next state.
void CharStatusCell::SetCharStatusCellState(CharStatusCellState state) {
  // Repeated calls must not restart a running countdown or reset the work icon. To force a redraw
  // of the same state, go through None first.
  if (state == charStatusCellState_) return;
  if (playerHudControl_) playerHudControl_->EndReviveAction();
  ResetAllRoutines();
  charStatusCellState_ = state;
  // The countdowns turn the portrait into a radial fill; without this the next state would show it
  // cut to the last fraction.
  iconImage->SetType(ImageType::Simple);
  if (state == State::None || !targetUnit_) return;

  const bool alive = state == State::Normal;
  const bool video = state == State::RewardedVideoRevive;
  UIResourceManager& pictures = *UIResourceManager::Instance();
  iconImage->SetSprite(video ? pictures.GetCurrencyIcon(CurrencyType::None) : HeroPortrait(*targetUnit_));
  iconImage->object()->SetLocalScale(video ? kVideoIconScale : Vec3::one);
  frameSwitch->Switch(alive && targetUnit_->Selected());
  frameSwitch->Image()->SetColor(alive ? Color::white : kFaded);
  ShowRoutineIcon(static_cast<int>(alive ? RoutineIndex::Idling : RoutineIndex::Dead));
  // Covers a hero who is down for good. One who can still come back stays uncovered, so that the
  // countdown on the portrait can be seen.
  disableLayer->SetActive(state == State::Dead);
  SetButtonsEnable(alive);
  if (rewardedVideoButton) rewardedVideoButton->object()->SetActive(video);

  if (alive) {
    // Listeners report changes only, so the bar needs this first value.
    if (const Handle<HitPoint> hp = targetUnit_->hitPoint())
      hpBarValueImage->SetFillAmount(Fraction(hp->value(), hp->maxValue()));
  } else if (video) {
    StartRoutine(VideoReviveCountdown());
  } else if (state == State::AutoRevive) {
    StartRoutine(AutoReviveCountdown());
  }
}

// Stops the flash, the countdowns and the work progress together. The colour is put back by hand,
// because a flash stopped halfway would leave the portrait red.
void CharStatusCell::ResetAllRoutines() {
  onBeingAttackEffectRoutine.StopRoutine();
  // Created in `OnWake`, so it is still null if the cell is bound before that.
  if (onBeingAttackEffectAnimatedValue) onBeingAttackEffectAnimatedValue->StopAnimatingValue();
  StopAllRoutines();
  iconImage->SetColor(Color::white);
}

void CharStatusCell::ShowRoutineIcon(int routineIndex) {
  if (routineIndex != kUnchanged) {
    routineIconImage->SetSprite(UIResourceManager::Instance()->GetRoutineIcon(static_cast<RoutineIndex>(routineIndex)));
  }
  routineIconImage->SetEnabled(true);
  // The progress image uses the same picture as the icon, so its fill covers the icon exactly; at
  // 1 it reads as no progress pending.
  routineProgress->SetSprite(routineIconImage->sprite());
  routineProgress->SetFillAmount(1);
}

// What the hero is doing.

void CharStatusCell::OnRoutineChanged(const Unit::UnitRoutineEventArgs& args) { ShowRoutine(args.type, args.interval); }

// Shows the icon for the hero's work and starts a progress display where the work has a measurable
// end: a timer for collecting and repairing, the facility's progress for crafting and cooking.
// Types that are not listed keep the icon they find.
void CharStatusCell::ShowRoutine(Unit::RoutineType type, const Ref<IIntervalAction>& interval) {
  // Comes before the early return, as the old routine would otherwise go on writing the former
  // work's progress over the new icon.
  updateProgressTimerRoutine_.Stop();
  if (!object()->activeInHierarchy() || !targetUnit_) return;
  // A progress routine stopped from outside never reaches its own last line, so the bar is filled
  // again here.
  routineProgress->SetFillAmount(1);
  // Null when the interval is not run by a timer; the icon still changes and the bar stays full.
  const Ref<TimerIntervalAction> timed = interval.As<TimerIntervalAction>();
  int icon = kUnchanged;
  switch (type) {
    case RoutineType::Idle: icon = static_cast<int>(RoutineIndex::Idling); break;
    case RoutineType::Attack: icon = static_cast<int>(RoutineIndex::Attacking); break;
    case RoutineType::CollectResource:
      icon = static_cast<int>(RoutineIndex::Collecting);
      if (timed) StartProgress(TimerProgress(timed));
      break;
    case RoutineType::BringBackResource: icon = static_cast<int>(RoutineIndex::Collecting); break;
    case RoutineType::ExchangeResource: icon = static_cast<int>(RoutineIndex::Returning); break;
    case RoutineType::Craft:
      icon = static_cast<int>(RoutineIndex::Crafting);
      if (const auto facility = FacilityOf(targetUnit_->commandTargetEntity(), false)) {
        StartProgress(ProductionProgress(facility));
      }
      break;
    case RoutineType::TakeResourceForCraft: icon = static_cast<int>(RoutineIndex::Crafting); break;
    case RoutineType::Cook:
      icon = static_cast<int>(RoutineIndex::Cooking);
      if (const auto facility = FacilityOf(targetUnit_->commandTargetEntity(), true)) {
        StartProgress(ProductionProgress(facility));
      }
      break;
    case RoutineType::TakeFoodForJuice: icon = static_cast<int>(RoutineIndex::Cooking); break;
    case RoutineType::Repair:
      icon = static_cast<int>(RoutineIndex::Repairing);
      if (timed) StartProgress(TimerProgress(timed));
      break;
    case RoutineType::Move: icon = MoveRoutineIcon(); break;
    case RoutineType::Follow: icon = static_cast<int>(RoutineIndex::Follow); break;
    case RoutineType::Special: icon = static_cast<int>(RoutineIndex::Repairing); break;
    default: break;
  }
  if (icon != kUnchanged) {
    routineIconImage->SetSprite(UIResourceManager::Instance()->GetRoutineIcon(static_cast<RoutineIndex>(icon)));
  }
  // Outside the check above, so the bar's picture matches the icon even when the icon was kept.
  routineProgress->SetSprite(routineIconImage->sprite());
}

// Walking says little by itself, so the icon tells what the hero is walking for: on the way to a
// cooking facility it shows cooking, with an attack command attacking. Without a command it shows
// moving, and commands not listed keep the current icon.
int CharStatusCell::MoveRoutineIcon() const {
  const Ref<UnitCommandArgs> command = targetUnit_->currentCommand();
  if (!command) return static_cast<int>(RoutineIndex::Moving);
  switch (command->commandType) {
    case UnitCommandType::Attack:
    case UnitCommandType::AttackFollow:
    case UnitCommandType::AttackMove:
    case UnitCommandType::AttackNearest:
    case UnitCommandType::CastSkill: return static_cast<int>(RoutineIndex::Attacking);
    case UnitCommandType::None:
    case UnitCommandType::Move: return static_cast<int>(RoutineIndex::Moving);
    case UnitCommandType::Collect:
    case UnitCommandType::ExchangeResource: return static_cast<int>(RoutineIndex::Collecting);
    case UnitCommandType::InteractWithFacility: {
      const Handle<Entity> target = targetUnit_->currentTargetEntity();
      if (target && target->IsCookingFacility()) return static_cast<int>(RoutineIndex::Cooking);
      if (target && target->IsCraftingFacility()) return static_cast<int>(RoutineIndex::Crafting);
      return static_cast<int>(RoutineIndex::Moving);
    }
    case UnitCommandType::Deploy: return static_cast<int>(RoutineIndex::Crafting);
    default: return kUnchanged;
  }
}

void CharStatusCell::StartProgress(Routine routine) { updateProgressTimerRoutine_ = StartRoutine(std::move(routine)); }

// Copies the timer to the bar each frame while the action runs. With an interval of 2, a current
// time of 0.5 fills a quarter. At 0 the bar is drawn full rather than empty.
Routine CharStatusCell::TimerProgress(Ref<TimerIntervalAction> action) {
  while (action->IsExecuting()) {
    const Timer& timer = *action->ActionTimer();
    routineProgress->SetFillAmount(timer.CurrentTime() > 0 ? Fraction(timer.CurrentTime(), timer.Interval) : 1);
    co_await NextFrame();
  }
  routineProgress->SetFillAmount(1);
}

Routine CharStatusCell::ProductionProgress(Handle<SurvivalProductionFacility> facility) {
  // The facility is checked again each frame, since it may go away while the hero works; the bar
  // then ends full, as it does at progress 1.
  while (facility && facility->progress() < 1) {
    routineProgress->SetFillAmount(facility->progress());
    co_await NextFrame();
  }
  routineProgress->SetFillAmount(1);
}

// A fallen hero.

Routine CharStatusCell::VideoReviveCountdown() {
  const Ref<Timer> timer = ReviveTimer(*targetUnit_);
  // Ends before the image type is touched, so without a timer the portrait remains a plain, whole
  // picture.
  if (!timer) co_return;
  const float duration = timer->Interval;
  iconImage->SetType(ImageType::Filled);
  iconImage->SetFillMethod(FillMethod::Radial360);
  iconImage->SetFillClockwise(true);
  // Puts the same offer on the hero's own display, with the same handler as the cell's button.
  // `EndReviveAction` in `SetCharStatusCellState` takes it away again.
  if (playerHudControl_) playerHudControl_->StartReviveAction({this, &Self::HandleRewardedVideoRevive});
  co_await NextFrame();
  while (timer->Active()) {
    // The time left, so the icon empties: 3 seconds into a countdown of 10 it is filled to 0.7.
    // The cell and the hero's display get the same value and run in step.
    const float left = 1 - Fraction(timer->ElapsedTime, duration);
    iconImage->SetFillAmount(left);
    if (playerHudControl_) playerHudControl_->UpdateReviveProgress(left);
    co_await NextFrame();
  }
}

Routine CharStatusCell::AutoReviveCountdown() {
  const Ref<Timer> timer = ReviveTimer(*targetUnit_);
  if (!timer) co_return;
  const float duration = timer->Interval;
  iconImage->SetType(ImageType::Filled);
  iconImage->SetFillMethod(FillMethod::Radial360);
  iconImage->SetFillClockwise(false);
  while (timer->Active()) {
    iconImage->SetFillAmount(Fraction(timer->ElapsedTime, duration));
    co_await NextFrame();
  }
}

// Reached from the cell's button and from the hero's display. It logs the request and starts the
// video flow; the hero comes back in the reward action, not here.
void CharStatusCell::HandleRewardedVideoRevive() {
  const Ref<EnterStageArgs>& stage = StageDataManager::Instance()->enterStageArgs();
  OstrelUtils::LogEvent("Rewarded Video Revive", {{"stage id", stage ? stage->stageId : ""}});
  // A copy for the action to hold, because `targetUnit_` may name someone else by the time the
  // video ends.
  const Handle<Unit> hero = targetUnit_;
  // The reward may come after the cell has gone, or shows another hero.
  const Action<> reward{nullptr, [hero] {
                          if (hero) CharacterControlManager::Instance()->AdRevive(hero);
                          if (const auto ads = OstrelMediationManager::Instance()) ads->ReloadAd(true);
                        }};
  VideoRewardManager::Instance()->StartRewardedVideoAdFlow(
      OstrelMediationManager::PlacementID::REVIVE, reward, "ReviveCharacterPopup", true, "title_rewarded_video_revive",
      "msg_rewarded_video_revive", hero ? HeroPortrait(*hero) : nullptr);
}

// A hit.

void CharStatusCell::OnBeingAttacked() {
  // Hits that land while the effect routine still runs are dropped, so steady fire gives separate
  // flashes instead of restarting one over and over.
  if (!onBeingAttackEffectRoutine.running()) onBeingAttackEffectRoutine.StartRoutine();
}

Routine CharStatusCell::BeingAttackEffect() {
  onBeingAttackEffectAnimatedValue->StartAnimatingValue(kFlashSeconds);
  // The flash is started without being awaited, so this wait counts from the hit: of the 2
  // seconds, 0.5 go to the flash and the remainder is rest.
  co_await WaitSeconds(kFlashRest);
}

// White to red in the first half and back in the second: 0.25 gives halfway to red, 0.5 full red,
// 0.75 halfway back.
void CharStatusCell::FlashColor(float t) {
  // The animation passes a little over 1 at its end.
  t = Clamp01(t);
  iconImage->SetColor(t < 0.5f ? Lerp(Color::white, Color::red, 2 * t)
                               : Lerp(Color::red, Color::white, (t - 0.5f) * 2));
}

// What the cell follows.

void CharStatusCell::RetainEventListener(Handle<Entity> entity) {
  PropertyChangingNotifier& notifier = *PropertyChangingNotifier::Instance();
  if (const Handle<HitPoint> hp = entity->hitPoint()) {
    // Properties are named by strings that the compiler can't check, so a renamed property has to
    // be changed here and in `ReleaseEventListener`.
    notifier.ListenToProperty<float>(hp, "value", {this, &Self::UpdateHitPoint});
    notifier.ListenToProperty<float>(hp, "maxValue", {this, &Self::UpdateHitPointMax});
  }
  notifier.ListenToProperty<bool>(entity, "Selected", {this, &Self::OnSelectedChanging});
  if (const Handle<Unit> hero = entity.As<Unit>(); hero && hero->survivalActor) {
    // The search includes inactive children, here and at the release, so that both find the same
    // component.
    if (const auto consumption = hero->object()->GetComponentInChildren<SurvivalConsumptionBehaviour>(true)) {
      notifier.ListenToProperty<bool>(consumption, "cold", {this, &Self::OnColdChanging});
    }
    // Reloads bind the same hero again; removing first keeps one registration for each event.
    hero->UnitRoutineChanged.Remove(this, &Self::OnRoutineChanged);
    hero->UnitRoutineChanged.Add(this, &Self::OnRoutineChanged);
    notifier.ListenToProperty<CharacterReviveState>(hero->survivalActor, "reviveState",
                                                    {this, &Self::OnReviveStateChanging});
  }
  entity->EntityBeingAttacked.Remove(this, &Self::OnBeingAttacked);
  entity->EntityBeingAttacked.Add(this, &Self::OnBeingAttacked);
  notifier.ListenToProperty<StageData::GameState>(StageDataManager::Instance(), "gameState",
                                                  {this, &Self::OnGameStateChanging});
}

// Undoes `RetainEventListener` entry by entry, and needs the entity that was bound, so it must be
// called before the target is replaced. It accepts null.
void CharStatusCell::ReleaseEventListener(Handle<Entity> entity) {
  // Nothing is left to release from while the scene ends.
  if (!PropertyChangingNotifier::Exists()) return;
  PropertyChangingNotifier& notifier = *PropertyChangingNotifier::Instance();
  // Done before the check for the entity, as this registration belongs to the cell and has to go
  // even when the entity is already gone.
  if (StageDataManager::Exists()) {
    notifier.UnlistenToProperty<StageData::GameState>(StageDataManager::Instance(), "gameState",
                                                      {this, &Self::OnGameStateChanging});
  }
  if (!entity) return;
  if (const Handle<HitPoint> hp = entity->hitPoint()) {
    notifier.UnlistenToProperty<float>(hp, "value", {this, &Self::UpdateHitPoint});
    notifier.UnlistenToProperty<float>(hp, "maxValue", {this, &Self::UpdateHitPointMax});
  }
  notifier.UnlistenToProperty<bool>(entity, "Selected", {this, &Self::OnSelectedChanging});
  if (const Handle<Unit> hero = entity.As<Unit>(); hero && hero->survivalActor) {
    if (const auto consumption = hero->object()->GetComponentInChildren<SurvivalConsumptionBehaviour>(true)) {
      notifier.UnlistenToProperty<bool>(consumption, "cold", {this, &Self::OnColdChanging});
    }
    hero->UnitRoutineChanged.Remove(this, &Self::OnRoutineChanged);
    notifier.UnlistenToProperty<CharacterReviveState>(hero->survivalActor, "reviveState",
                                                      {this, &Self::OnReviveStateChanging});
  }
  entity->EntityBeingAttacked.Remove(this, &Self::OnBeingAttacked);
}

// Uses the value carried by the event with the current maximum: a change to 30 of 120 fills a
// quarter. `UpdateHitPointMax` does the reverse, taking the new maximum from the event.
void CharStatusCell::UpdateHitPoint(const PropertyChangingExtendedEventArgs<float>& change) {
  if (targetUnit_ && targetUnit_->hitPoint()) {
    hpBarValueImage->SetFillAmount(Fraction(change.newValue, targetUnit_->hitPoint()->maxValue()));
  }
}

void CharStatusCell::UpdateHitPointMax(const PropertyChangingExtendedEventArgs<float>& change) {
  if (targetUnit_ && targetUnit_->hitPoint()) {
    hpBarValueImage->SetFillAmount(Fraction(targetUnit_->hitPoint()->value(), change.newValue));
  }
}

void CharStatusCell::OnSelectedChanging(const PropertyChangingExtendedEventArgs<bool>& change) {
  frameSwitch->Switch(change.newValue);
}

void CharStatusCell::OnColdChanging(const PropertyChangingExtendedEventArgs<bool>& change) {
  bgSwitch->Switch(change.newValue);
}

void CharStatusCell::OnReviveStateChanging(const PropertyChangingExtendedEventArgs<CharacterReviveState>& change) {
  ApplyReviveState(change.newValue);
}

void CharStatusCell::OnGameStateChanging(const PropertyChangingExtendedEventArgs<StageData::GameState>& change) {
  // Game over and other ends of the stage pass on; a return to Normal changes nothing here.
  if (change.newValue == StageData::GameState::Normal) return;
  // Once the stage is over no countdown can bring the hero back, and a portrait half drawn by one would stay so.
  if (charStatusCellState_ != State::RewardedVideoRevive && charStatusCellState_ != State::AutoRevive) return;
  ResetAllRoutines();
  SetCharStatusCellState(State::Dead);
}

// The camp's cell.

REFLECT(CampStatusCell) {}

// Binds the camp's cell, called by `UpdateMainCamp` on each change of base. It draws a living or a
// fallen camp directly, since the hero states depend on `targetUnit_`.
void CampStatusCell::InitWithEntity(Handle<UICellContainer> container, Handle<Entity> entity) {
  Initialize(container, -1);
  iconImage->SetEnabled(static_cast<bool>(entity));
  frameSwitch->Image()->SetEnabled(static_cast<bool>(entity));
  contentContainer->SetActive(static_cast<bool>(entity));
  if (!entity) return;
  // Each change of camp binds the cell again: one registration at a time.
  ReleaseEventListener(targetEntity_);
  // Stored after the release, which still needed the former camp.
  targetEntity_ = entity;
  iconImage->SetSprite(UIResourceManager::Instance()->GetEntityIcon(entity->entityConfig()->entityIcon));

  const bool alive = !entity->isDead();
  frameSwitch->Switch(false);
  frameSwitch->Image()->SetColor(alive ? Color::white : kFaded);
  ShowRoutineIcon(static_cast<int>(alive ? RoutineIndex::Idling : RoutineIndex::Dead));
  disableLayer->SetActive(!alive);
  SetButtonsEnable(alive);
  // A destroyed camp gets no listeners. The next `InitWithEntity` with a living one registers them
  // again.
  if (!alive) return;
  RetainEventListener(entity);
  // The frame and the bar start from the camp's present values, as the listeners tell of later
  // changes.
  frameSwitch->Switch(entity->Selected());
  if (const Handle<HitPoint> hp = entity->hitPoint())
    hpBarValueImage->SetFillAmount(Fraction(hp->value(), hp->maxValue()));
}

void CampStatusCell::Reset() { ReleaseEventListener(targetEntity_); }

void CampStatusCell::OnTeardown() {
  ReleaseEventListener(targetEntity_);
  Super::OnTeardown();
}

// The camp is bound through `targetEntity_`, so the maximum comes from there and not from
// `targetUnit_`, which the hero version reads.
void CampStatusCell::UpdateHitPoint(const PropertyChangingExtendedEventArgs<float>& change) {
  if (targetEntity_ && targetEntity_->hitPoint()) {
    hpBarValueImage->SetFillAmount(Fraction(change.newValue, targetEntity_->hitPoint()->maxValue()));
  }
}

void CampStatusCell::UpdateHitPointMax(const PropertyChangingExtendedEventArgs<float>& change) {
  if (targetEntity_ && targetEntity_->hitPoint()) {
    hpBarValueImage->SetFillAmount(Fraction(targetEntity_->hitPoint()->value(), change.newValue));
  }
}

}  // namespace tide
