#pragma once

#include "engine/engine.h"

namespace tide {

class Entity;
class IComponentDataSynchronizer;

/// Collects the records of an entity's synchronizers for a save point. Sits on the entity's root.
class DataSynchronizerGroup : public Component {
  REFLECTED(DataSynchronizerGroup, Component)

 public:
  const List<Handle<IComponentDataSynchronizer>>& componentDataSynchronizerList() const { return synchronizers_; }
  void RegisterComponentSynchronizer(Handle<IComponentDataSynchronizer> synchronizer);
  void ClearComponentSynchronizerList() { synchronizers_.clear(); }

  /// Replaces the entity's list of records by what the synchronizers give now.
  void ExtractComponentData();
  const std::string& GetUnitID() const;
  void Save();
  /// Whether `Save` runs each time a save point is written.
  void SetSubscribed(bool subscribed);

  /// False keeps the entity out of save points.
  bool saveData = true;

 private:
  Handle<Entity> entity() const;

  mutable Handle<Entity> entity_;
  List<Handle<IComponentDataSynchronizer>> synchronizers_;
  bool subscribed_ = false;
};

}  // namespace tide
