/*
 * Adds a stage's debug entries, most of which end in a call on StageStateManager. Two small
 * builders make the actions that differ only in a value: the achievement flags of a win and the
 * factor of a speed change.
 */
#include "game/debug/stage/basic_island_test.h"

#include "game/stage/stage_state_manager.h"
#include "game/survival/clock/survival_time_manager.h"

namespace tide {
namespace {

// The flags are copied into the action and follow the letters of the label, so "Win TFF" passes
// true, false, false.
Action<> WinWith(List<bool> achievementsCleared) {
  return {nullptr, [achievementsCleared] { StageStateManager::Instance()->DebugVictory(achievementsCleared); }};
}

Action<> ScaleSpeedBy(float factor) {
  return {nullptr, [factor] {
            const Handle<SurvivalTimeManager> clock = SurvivalTimeManager::Instance();
            // Scales the current default, so uses add up: from 1, two of "+Spd" give 4 and one
            // "-Spd" then gives 2.
            clock->SetDefaultTimeScale(clock->DefaultTimeScale() * factor);
          }};
}

}  // namespace

REFLECT(BasicIslandTest) {}

void BasicIslandTest::Init() {
  // Fetched once and bound to the "GG" and "Normal" entries, while the others look the manager up
  // when used.
  const Handle<StageStateManager> state = StageStateManager::Instance();
  AddOnGUIButton({nullptr, &RestartAndDelete}, "Restart&\nDelete");
  AddOnGUIButton({nullptr, &Restart}, "Restart");
  AddOnGUIButton({nullptr, &SavePoint}, "SavePoint");
  AddOnGUIButton({nullptr, &LoadSavePoint}, "LoadSave\nPoint");
  AddOnGUIButton({state, &StageStateManager::DebugGameOver}, "GG");
  AddOnGUIButton(WinWith({true, true, true}), "Win TTT");
  AddOnGUIButton(WinWith({false, false, false}), "Win FFF");
  AddOnGUIButton(WinWith({true, false, false}), "Win TFF");
  AddOnGUIButton(WinWith({true, true, false}), "Win TTF");
  AddOnGUIButton(WinWith({false, true, false}), "Win FTF");
  AddOnGUIButton({state, &StageStateManager::DebugSetGameStateToNormal}, "Normal");
  AddOnGUIButton(ScaleSpeedBy(2), "+Spd");
  AddOnGUIButton(ScaleSpeedBy(0.5f), "-Spd");
}

void BasicIslandTest::RestartAndDelete() { StageStateManager::Instance()->RestartAndDelete(); }
void BasicIslandTest::Restart() { StageStateManager::Instance()->Restart(); }
// Saving and loading name the same slot, so LoadSavePoint reads what is stored here.
void BasicIslandTest::SavePoint() { StageStateManager::Instance()->CreateSavePoint(SavePoint::kCheckPoint); }
void BasicIslandTest::LoadSavePoint() { StageStateManager::Instance()->LoadSavePoint(SavePoint::kCheckPoint); }

}  // namespace tide
