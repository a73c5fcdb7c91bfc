#pragma once

#include "engine/engine.h"

namespace tide {

class Collider;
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
  /// The colliders that one kind of scanner finds. It doubles whenever a scan has filled it.
  struct Buffer {
    List<Handle<Collider>> colliders = List<Handle<Collider>>(100);
  };

  void OnFrame() override;
  virtual void Rescan() = 0;
  /// Shows `visit` the object of each collider within the radius.
  void VisitOverlaps(Buffer& buffer, const std::function<void(SceneObject&)>& visit);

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
  virtual Handle<T> GetComponentFromSceneObject(SceneObject& found) { return found.GetComponentInParent<T>(); }

  void Rescan() override {
    componentsScanned_.clear();
    const Handle<SceneObject> owner = object()->parent();
    VisitOverlaps(RunState<OwnBuffer>(), [this, &owner](SceneObject& found) {
      const Handle<T> component = GetComponentFromSceneObject(found);
      if (component && component->object() != owner) componentsScanned_.Add(component);
    });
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

  float baseEngageRange = 0;
  float weaponEngageRange = 0;

 protected:
  void OnWake() override;
  Handle<Entity> GetComponentFromSceneObject(SceneObject& found) override;

 private:
  Handle<EntityManager> entityManager_;
};

}  // namespace tide
