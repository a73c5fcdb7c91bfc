#pragma once

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace tide {

class Entity;
class EntityManager;

/// The part of `ComponentScanner<T>` that does not depend on `T`.
class ComponentScannerBase : public Component {
  REFLECTED(ComponentScannerBase, Component)

 public:
  virtual float radius() const { return radius_; }
  virtual void SetRadius(float radius) { radius_ = radius; }

  bool autoScan = false;
  float autoScanInterval = 0;
  LayerMask scanLayerMask;

 protected:
  /// The objects of the colliders that one kind of scanner finds. It doubles whenever a scan has filled it. They are
  /// read before anything is destroyed, so they are kept as they are rather than as handles, each of which would be
  /// checked; and they are those that the physics world gives beside the colliders, so that no collider is read,
  /// each with its id, so that an object remembered by the registry is not read either.
  struct Buffer {
    List<FoundObject> objects = List<FoundObject>(100);
  };

  void OnFrame() override;
  virtual void Rescan() = 0;
  /// Puts the objects of the colliders within the radius at the start of the buffer, and tells how many there are;
  /// the colliders of group `passOver` are not looked at, unless the whole scan would fill the buffer.
  int Overlap(Buffer& buffer, int passOver = Collider::kNoGroup);
  /// Once the colliders found have been looked at: a buffer that a scan filled is doubled for the next.
  static void GrowIfFull(Buffer& buffer, int found);

 private:
  float radius_ = 0;
  float lastScanTime_ = 0;
};

/// Finds the components of one kind within a sphere, except that of the object it sits directly below.
template <class T>
class ComponentScanner : public ComponentScannerBase {
 public:
  const List<Handle<T>>& Scan() {
    Rescan();
    return componentsScanned_;
  }
  const List<Handle<T>>& GetComponentsScanned() const { return componentsScanned_; }

 protected:
  virtual Handle<T> GetComponentFromSceneObject(Handle<SceneObject> found) { return found->GetComponentInParent<T>(); }

  void Rescan() override {
    RescanWith([this](Handle<SceneObject> found) { return GetComponentFromSceneObject(found); });
  }
  /// A scan that takes the component of each object found from `lookup`.
  template <class Lookup>
  void RescanWith(const Lookup& lookup) {
    RescanWhere([&lookup](const FoundObject& found, const Handle<SceneObject>& owner) {
      const Handle<T> component = lookup(found.object);
      return component && component->object() != owner ? component : nullptr;
    });
  }
  /// A scan that keeps what `keep` gives for each object found and the object the scanner sits directly below:
  /// that object's component unless it sits on the owner, or none. The colliders of group `passOver` are not found,
  /// unless the whole scan would fill the buffer.
  template <class Keep>
  void RescanWhere(const Keep& keep, int passOver = Collider::kNoGroup) {
    componentsScanned_.clear();
    const Handle<SceneObject> owner = object()->parent();
    Buffer& buffer = RunState<OwnBuffer>();
    const int found = Overlap(buffer, passOver);
    // Each handle kept is written in place: added one at a time, it went to memory in two halves and was read back
    // whole, a read that has to wait for both writes to land.
    componentsScanned_.resize(found);
    Handle<T>* kept = componentsScanned_.data();
    int count = 0;
    for (int i = 0; i < found; ++i) {
      if (const Handle<T> component = keep(buffer.objects[i], owner)) kept[count++] = component;
    }
    componentsScanned_.resize(count);
    GrowIfFull(buffer, found);
  }

 private:
  struct OwnBuffer : Buffer {};

  List<Handle<T>> componentsScanned_;
};

extern template class ComponentScanner<Entity>;

/// Finds the entities that a unit could engage.
class EntityScanner : public ComponentScanner<Entity> {
  REFLECTED(EntityScanner, ComponentScanner<Entity>)

 public:
  float radius() const override { return std::fmax(baseEngageRange, weaponEngageRange); }
  /// `Scan`, passing over the colliders that carry side `team` as their group, for a caller that turns that side away:
  /// an entity's own collider carries its entity's side, and no other collider carries one. When the whole scan would
  /// fill the buffer, this is the whole scan, so that what the buffer cuts off is the same.
  const List<Handle<Entity>>& ScanPassingOver(int team) {
    Rescan(team);
    return GetComponentsScanned();
  }

  float baseEngageRange = 0;
  float weaponEngageRange = 0;

 protected:
  void OnWake() override;
  Handle<Entity> GetComponentFromSceneObject(Handle<SceneObject> found) override;
  /// The same scan, with the registry asked directly.
  void Rescan() override { Rescan(Collider::kNoGroup); }
  void Rescan(int passOver);

 private:
  Handle<EntityManager> entityManager_;
};

}  // namespace tide
