#pragma once

#include "engine/engine.h"

namespace tide {

class EntityConfig;
class MapLocation;
class Unit;

/// The stage behind the main menu: the squad stands around the hologram table, in step with the player's selection.
class RecruitIsland : public Component {
  REFLECTED(RecruitIsland, Component)

 public:
  /// None outside the hub.
  static Handle<RecruitIsland> instance();

  /// Whether heroes walk in and out, rather than appear and vanish.
  bool playCharWalkInAnimation = false;
  List<Handle<MapLocation>> charPositions;
  Handle<MapLocation> entrance;
  Handle<MapLocation> exit;
  Handle<MapLocation> table;
  /// By position: the item that whoever stands there holds, if any.
  List<std::string> specificWeapons;

  Handle<Unit> GetUnitWithCharId(const std::string& charId) const;
  Handle<SceneObject> CreatePlayerCharacter(const std::string& id, Vec3 pos);
  void CreateMultiplePlayerCharacters(const List<std::string>& charList, const List<Handle<MapLocation>>& positions);
  void RemovePlayerCharacter(Handle<Unit> unit);

  void StartFortressHologarmEffect();
  void StopFortressHologarmEffect();

 protected:
  void OnWake() override;
  void OnFirstFrame() override;

 private:
  void OnStageRestored();
  void ShowConvertedPointsOnce();
  void OnUpdateSelectedCharacters();
  void SendAway(const std::string& id);
  void BringIn(const std::string& id);
  Routine OnCharacterAdded(Handle<Unit> unit, Handle<MapLocation> dest);
  Routine HologramSlideShow();
  Routine ShowHologram(Ref<EntityConfig> creature);

  List<std::string> selectedCharacters_;
  Map<std::string, Handle<MapLocation>> destinations_;
  RoutineHandle slideShow_;
};

}  // namespace tide
