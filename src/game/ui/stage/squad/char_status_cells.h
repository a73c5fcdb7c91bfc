#pragma once

#include "game/core/routine_helpers.h"
#include "game/stage/stage_data.h"
#include "game/ui/framework/cells/enhance_button_ui_cell_container.h"
#include "game/world/units/unit.h"

namespace tide {

class AnimatedValue;
class CampStatusCell;
class IIntervalAction;
class Image;
class PlayerHudControl;
class SpriteSwitch;
class SurvivalProductionFacility;
class TimerIntervalAction;
enum class CharacterReviveState : int;
template <class T>
struct PropertyChangingExtendedEventArgs;

/// The four cells of the squad bar, one for each place in the squad, and the camp's cell beside them.
class CharStatusCellContainer : public EnhanceButtonUICellContainer {
  REFLECTED(CharStatusCellContainer, EnhanceButtonUICellContainer)

 public:
  static constexpr int kCellCount = 4;

  /// Not one of the list's cells; it reports as cell -1.
  Handle<CampStatusCell> mainCampCell;

  int GetNumberOfCell() override { return kCellCount; }
  /// The hero at that place of the squad, dead or alive; none past its end.
  Handle<Unit> GetPlayerUnit(int index) const;
  /// None hides the camp's cell.
  void UpdateMainCamp(Handle<Entity> entity);
};

/// One hero of the squad bar: portrait, hit points, what the hero is doing, and the countdowns of a fallen hero.
class CharStatusCell : public EnhanceButtonUICell {
  REFLECTED(CharStatusCell, EnhanceButtonUICell)

 public:
  MEMBER_ENUM(CharStatusCellState, None, Normal, Dead, RewardedVideoRevive, AutoRevive);

  /// Everything but the frame and the portrait; hidden while the cell has no hero.
  Handle<SceneObject> contentContainer;
  /// Option 1 while the hero is cold.
  Handle<SpriteSwitch> bgSwitch;
  /// The portrait, which the countdowns fill radially.
  Handle<Image> iconImage;
  Handle<Image> hpBarValueImage;
  Handle<Image> routineIconImage;
  /// A filled copy of the routine's icon that shows how far the work has come.
  Handle<Image> routineProgress;
  /// Darkens a hero that is down for good.
  Handle<SceneObject> disableLayer;
  /// Option 1 while the entity is selected.
  Handle<SpriteSwitch> frameSwitch;
  /// Shown only while a video can bring the hero back; may be none.
  Handle<Button> rewardedVideoButton;

  CharStatusCellState charStatusCellState() const { return charStatusCellState_; }
  Handle<Unit> targetUnit() const { return targetUnit_; }

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  void SetSelected(bool selected);
  void SetCharStatusCellState(CharStatusCellState state);
  void ResetAllRoutines();

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTeardown() override;

  virtual void RetainEventListener(Handle<Entity> entity);
  virtual void ReleaseEventListener(Handle<Entity> entity);
  virtual void UpdateHitPoint(const PropertyChangingExtendedEventArgs<float>& change);
  virtual void UpdateHitPointMax(const PropertyChangingExtendedEventArgs<float>& change);

  /// By `UIResourceManager::RoutineIndex`, with a full progress copy; -1 keeps the icon.
  void ShowRoutineIcon(int routineIndex);
  void OnSelectedChanging(const PropertyChangingExtendedEventArgs<bool>& change);
  void OnBeingAttacked();

  Ref<AnimatedValue> onBeingAttackEffectAnimatedValue;
  RoutineWrapper onBeingAttackEffectRoutine{this, [this] { return BeingAttackEffect(); }};

 private:
  static constexpr float kEmptyPlaceAlpha = 0.35f;

  void ApplyReviveState(CharacterReviveState state);
  void OnReviveStateChanging(const PropertyChangingExtendedEventArgs<CharacterReviveState>& change);
  void OnColdChanging(const PropertyChangingExtendedEventArgs<bool>& change);
  void OnGameStateChanging(const PropertyChangingExtendedEventArgs<StageData::GameState>& change);
  void OnRoutineChanged(const Unit::UnitRoutineEventArgs& args);
  void ShowRoutine(Unit::RoutineType type, const Ref<IIntervalAction>& interval);
  /// The icon that a walk shows: that of what the hero is walking to do.
  int MoveRoutineIcon() const;
  void StartProgress(Routine routine);
  Routine TimerProgress(Ref<TimerIntervalAction> action);
  Routine ProductionProgress(Handle<SurvivalProductionFacility> facility);
  Routine VideoReviveCountdown();
  Routine AutoReviveCountdown();
  Routine BeingAttackEffect();
  void FlashColor(float t);
  void HandleRewardedVideoRevive();

  CharStatusCellState charStatusCellState_ = CharStatusCellState::None;
  Handle<Unit> targetUnit_;
  RoutineHandle updateProgressTimerRoutine_;
  Handle<PlayerHudControl> playerHudControl_;
};

/// The squad bar's cell for the main camp: portrait, hit points, selection and the flash of a hit.
class CampStatusCell : public CharStatusCell {
  REFLECTED(CampStatusCell, CharStatusCell)

 public:
  Handle<Entity> targetEntity() const { return targetEntity_; }

  void InitWithEntity(Handle<UICellContainer> container, Handle<Entity> entity);
  void Reset() override;

 protected:
  void OnTeardown() override;
  void UpdateHitPoint(const PropertyChangingExtendedEventArgs<float>& change) override;
  void UpdateHitPointMax(const PropertyChangingExtendedEventArgs<float>& change) override;

 private:
  Handle<Entity> targetEntity_;
};

}  // namespace tide
