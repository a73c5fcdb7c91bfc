#pragma once

#include "game/core/singleton.h"
#include "game/world/map/map_location.h"

namespace tide {

/// Finds the stage's locations, marks them for the player, and puts back those that triggers had moved.
class MapLocationManager : public Singleton<MapLocationManager> {
  REFLECTED(MapLocationManager, Singleton<MapLocationManager>)

 public:
  const Map<int, Handle<IMapLocation>>& lookup() const { return lookup_; }
  /// Replaces a location with the same id.
  void AddLocation(Handle<IMapLocation> location) { lookup_[location->id()] = location; }
  Handle<MapLocation> GetLocation(int locationId) const { return lookup_.Get(locationId).As<MapLocation>(); }
  Handle<MapLocation> GetLocation(const std::string& locationName) const;
  /// As `GetLocation`, with an error line when it is not there.
  Handle<MapLocation> RequireLocation(int locationId) const;

  /// The handler hears of entities that enter. False, with an error line, for an unknown location.
  bool SubscribeToLocationTrigger(int locationId, const MapLocation::Handler& handler);
  bool UnsubscribeToLocationTrigger(int locationId, const MapLocation::Handler& handler);

  /// `entityId` is the marker's row; empty for the usual one.
  void ShowMapLocationIndicator(int locationId, const std::string& entityId = {});
  void HideMapLocationIndicator(int locationId);

 protected:
  void OnWake() override;

 private:
  void OnSaveRestore();

  Map<int, Handle<IMapLocation>> lookup_;
};

}  // namespace tide
