/*
 * Tracks which objects are inside a trigger range. The range passes on enter and exit events, the
 * finder filters them by tag, and the recorder stores the objects by instance id with a list of
 * ids for each tag. The lookups by tag go from those lists to the stored objects and skip ids that
 * no longer lead to one.
 */
#include "game/core/components/scene_object_finder.h"

namespace tide {

REFLECT(SceneObjectRange) {}

void SceneObjectRange::OnTriggerEnter(Collider& other) {
  onObjectEnterRange.Invoke(other.object());
  Log::Info("OnTriggerEnter:{}", other.name());
}

REFLECT(SceneObjectRecorder) {}

bool SceneObjectRecorder::AddObjectsRecord(Handle<SceneObject> recorded) {
  // A repeated object leaves both maps alone, so its id is not listed a second time.
  if (!objectsRecord_.TryAdd(recorded->instanceId(), recorded)) return false;
  objectsRecordLayerLists_[recorded->tag].Add(recorded->instanceId());
  return true;
}

bool SceneObjectRecorder::RemoveObjectsRecord(Handle<SceneObject> recorded) {
  if (!recorded) return false;
  if (List<int>* ids = objectsRecordLayerLists_.Find(recorded->tag)) ids->Remove(recorded->instanceId());
  return objectsRecord_.Remove(recorded->instanceId());
}

void SceneObjectRecorder::Clear() {
  objectsRecord_.clear();
  objectsRecordLayerLists_.clear();
}

Handle<SceneObject> SceneObjectRecorder::GetRandom(const std::string& tag) {
  List<int>* ids = objectsRecordLayerLists_.Find(tag);
  while (ids && !ids->empty() && !objectsRecord_.empty()) {
    const int index = Random::Range(0, ids->count());
    // An id without a living object is dropped and another is drawn. Each failed draw shortens the
    // list, so the loop ends.
    if (const Handle<SceneObject> found = objectsRecord_.Get((*ids)[index])) return found;
    objectsRecord_.Remove((*ids)[index]);
    ids->RemoveAt(index);
  }
  return nullptr;
}

Handle<SceneObject> SceneObjectRecorder::GetClosest(Vec3 from, const std::string& tag, float& distance) const {
  Handle<SceneObject> closest;
  for (int id : objectsRecordLayerLists_.Get(tag)) {
    const Handle<SceneObject> candidate = objectsRecord_.Get(id);
    // Passes over destroyed objects and those whose tag has changed since they were recorded.
    if (!candidate || candidate->tag != tag) continue;
    const float candidateDistance = Distance(from, candidate->position());
    // The first candidate is taken whatever the caller left in the distance. If none is found, the
    // distance stays untouched.
    if (closest && candidateDistance >= distance) continue;
    closest = candidate;
    distance = candidateDistance;
  }
  return closest;
}

Handle<SceneObject> SceneObjectRecorder::GetClosest(Vec3 from, const std::string& tag) const {
  float distance = 0;
  return GetClosest(from, tag, distance);
}

REFLECT(SceneObjectFinder) {
  FIELD(onObjectEnter);
  FIELD(onObjectExit);
  FIELD(m_view);
  FIELD(m_recorder);
  FIELD(targetTags);
}

void SceneObjectFinder::OnFirstFrame() {
  if (!m_view) m_view = GetComponentInChildren<SceneObjectRange>();
  if (!m_view) return Log::Error("Missing ActorView Component.");
  m_view->onObjectEnterRange.Add(this, &SceneObjectFinder::OnObjectEnterRange);
  m_view->onObjectExitRange.Add(this, &SceneObjectFinder::OnObjectExitRange);
  // The tags are copied here, so later changes to the list have no effect.
  for (const std::string& tag : targetTags) targetTagHash_.Add(tag);
  targetTagsOnly_ = !targetTags.empty();
}

void SceneObjectFinder::OnObjectEnterRange(Handle<SceneObject> other) {
  // An object that is already recorded raises no second event. Unlike the range, the recorder is
  // not looked up, so it must be set before anything enters.
  if (IsTarget(*other) && m_recorder->AddObjectsRecord(other)) onObjectEnter.Invoke(other);
}

void SceneObjectFinder::OnObjectExitRange(Handle<SceneObject> other) {
  if (!IsTarget(*other)) return;
  // The result is not checked: the exit event is also raised for a target that was not on record,
  // for example after Clear.
  m_recorder->RemoveObjectsRecord(other);
  onObjectExit.Invoke(other);
}

}  // namespace tide
