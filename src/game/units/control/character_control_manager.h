#pragma once

#include "game/core/singleton.h"

namespace tide {

class CharacterStageData;
class Entity;
class Unit;
enum class CharacterReviveState : int;
struct EntityDeathEventArgs;
struct EntityEventArgs;
struct EntitySelectionEventArgs;

struct CharacterSelectionEventArgs {
  Handle<Unit> character;
};

struct CharacterCommandIssuedEventArgs {
  /// The manager's own list of selected characters.
  const List<Handle<Unit>>& characters;
  Handle<SceneObject> target;
};

struct CharacterStateChangedEventArgs {
  Handle<Unit> character;
};

/// Keeps the roster of the stage's heroes, turns the player's choices into their commands, and counts down to the
/// return of those who fell.
class CharacterControlManager : public Singleton<CharacterControlManager> {
  REFLECTED(CharacterControlManager, Singleton<CharacterControlManager>)

 public:
  Event<CharacterControlManager&, const CharacterSelectionEventArgs&> SurvivalCharacterSelected;
  Event<CharacterControlManager&, const CharacterSelectionEventArgs&> SurvivalCharacterDeselected;
  Event<CharacterControlManager&, const CharacterCommandIssuedEventArgs&> SurvivalCharacterCommandIssued;
  /// Also when a hero comes back to life.
  Event<CharacterControlManager&, const CharacterStateChangedEventArgs&> SurvivalCharacterAdded;
  /// A hero has died or was removed.
  Event<CharacterControlManager&, const CharacterStateChangedEventArgs&> SurvivalCharacterRemoved;

  // Roster.
  Handle<Unit> FindCharacter(const std::string& entityConfigId) const;
  void RemoveCharCompletely(Handle<Unit> unit);

  // Selection and camera.
  /// The selected hero whom the entity panel shows, or none.
  Handle<Unit> activeUnit() const { return selectedSurvivalCharacters.ElementAtSafe(activeUnitIndex); }
  /// By its place in the roster.
  void SelectCharacter(int index, bool focus);
  void SelectCharacter(Handle<Unit> unit, bool focus);
  void SelectAllCharacter();
  /// Selects the main-camp car alone.
  void SelectBaseRobot();
  void DeselectCharacter(Handle<Unit> unit);
  /// Clears the whole selection, not only characters.
  void DeselectAllCharacters();
  /// By its place in the roster, which must exist.
  bool IsCharacterSelected(int index) const;
  bool IsAnySurvivalCharacterSelected() const { return !selectedSurvivalCharacters.empty(); }
  /// By its place among the living.
  void FocusCharacter(int index);
  void FocusCharacter(Handle<Unit> unit);
  bool IsFocusingCharacter() const;
  /// Takes a hero's circle menu off the screen, if one is open.
  void HideCharacterMenu();

  // Commands to the selected characters.
  void DoObjectCommand(Handle<SceneObject> target);
  void DoMoveCommand(Vec3 point);
  void CancelAllCharVideoAdBoxCollectCommand(Handle<Entity> box);

  // Revival.
  Ref<CharacterStageData> GetCharacterStageData(Handle<Unit> unit) const;
  /// Without `resetTimer`, a countdown that the hero's record holds goes on.
  void SetCharacterReviveState(Handle<Unit> unit, CharacterReviveState state, bool resetTimer);
  /// After the player has watched a rewarded video.
  void AdRevive(Handle<Unit> unit);

  /// Every hero of the stage, alive or dead.
  List<Handle<Unit>> survivalCharacters;
  List<Handle<Unit>> aliveSurvivalCharacters;
  /// The selected heroes, in the order of selection.
  List<Handle<Unit>> selectedSurvivalCharacters;
  /// The same with every other unit that the player controls.
  List<Handle<Unit>> selectedCharacters;
  int activeUnitIndex = -1;
  /// Whether the death of the last living hero ends the stage.
  bool willGameOver = true;

 protected:
  void SingletonInitialize() override;

 private:
  void AddChar(Handle<Unit> unit);
  void RemoveChar(Handle<Unit> unit);
  void DropFromSelection(Handle<Unit> unit);
  void IssueMoveCommand(Vec3 point);
  void AutoRevive(Handle<Unit> unit);
  void OnEntityCreated(const EntityEventArgs& args);
  void OnEntitySelected(const EntitySelectionEventArgs& args);
  void OnEntityDeselected(const EntitySelectionEventArgs& args);
  void OnCharacterWillDisappear(const EntityDeathEventArgs& args);
};

}  // namespace tide
