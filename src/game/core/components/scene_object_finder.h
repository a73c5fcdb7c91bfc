#pragma once

#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace tide {

/// Reports the objects that enter and leave the trigger on its object.
class SceneObjectRange : public Component, public ITriggerListener {
  REFLECTED(SceneObjectRange, Component)

 public:
  Event<Handle<SceneObject>> onObjectEnterRange;
  Event<Handle<SceneObject>> onObjectExitRange;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override { onObjectExitRange.Invoke(other.object()); }
};

/// A set of scene objects, grouped by the tag that each had when it was recorded.
class SceneObjectRecorder : public Component {
  REFLECTED(SceneObjectRecorder, Component)

 public:
  /// By instance id.
  const Map<int, Handle<SceneObject>>& ObjectsRecord() const { return objectsRecord_; }
  const Map<std::string, List<int>>& ObjectsRecordKeyLists() const { return objectsRecordLayerLists_; }

  /// These two answer whether anything changed.
  bool AddObjectsRecord(Handle<SceneObject> recorded);
  bool RemoveObjectsRecord(Handle<SceneObject> recorded);
  void Clear();

  /// Also if its last object has been removed.
  bool ContainsTargetTag(const std::string& tag) const { return objectsRecordLayerLists_.Contains(tag); }
  bool ContainsTarget(int id) const { return static_cast<bool>(objectsRecord_.Get(id)); }
  /// Forgets the destroyed objects that it comes across.
  Handle<SceneObject> GetRandom(const std::string& tag);
  Handle<SceneObject> GetClosest(Vec3 from, const std::string& tag, float& distance) const;
  Handle<SceneObject> GetClosest(Vec3 from, const std::string& tag) const;
  Handle<SceneObject> GetClosest(const std::string& tag) const { return GetClosest(position(), tag); }

 private:
  Map<int, Handle<SceneObject>> objectsRecord_;
  Map<std::string, List<int>> objectsRecordLayerLists_;
};

/// Keeps a recorder filled with the objects that are within a range.
class SceneObjectFinder : public Component {
  REFLECTED(SceneObjectFinder, Component)

 public:
  AuthoredEvent<Handle<SceneObject>> onObjectEnter;
  AuthoredEvent<Handle<SceneObject>> onObjectExit;
  /// The range on or below this object unless set.
  Handle<SceneObjectRange> m_view;
  Handle<SceneObjectRecorder> m_recorder;
  /// If there are any, other objects are ignored.
  List<std::string> targetTags;

  Handle<SceneObjectRecorder> Recorder() const { return m_recorder; }
  int ObjectCount() const { return m_recorder->ObjectsRecord().count(); }
  void Clear() { m_recorder->Clear(); }
  void SetViewActive(bool active) { m_view->object()->SetActive(active); }

 protected:
  void OnFirstFrame() override;

 private:
  bool IsTarget(const SceneObject& other) const { return !targetTagsOnly_ || targetTagHash_.Contains(other.tag); }
  void OnObjectEnterRange(Handle<SceneObject> other);
  void OnObjectExitRange(Handle<SceneObject> other);

  Set<std::string> targetTagHash_;
  bool targetTagsOnly_ = false;
};

}  // namespace tide
