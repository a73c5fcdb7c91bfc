#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/base/vector.h"

namespace tide {

class Component;

namespace detail {
/// The component as a `T`, or none. Defined with `Component`.
template <class T>
T* ComponentAs(Component* component);
}  // namespace detail
class Json;
class Scene;

/// A named node of a scene with a placement, ordered children and ordered components.
/// A template is such a tree outside every scene: it can be inspected and copied, and never wakes.
class SceneObject final : public Object {
  REFLECTED(SceneObject, Object)

 public:
  /// An empty active object, under `parent` or else in the active scene.
  static Handle<SceneObject> Create(std::string name, Handle<SceneObject> parent = nullptr);

  SceneObject(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the root down, joined by "/".
  std::string path() const;
  std::string ToString() const override { return name_; }
  /// Counts up in the order of creation.
  int instanceId() const { return instanceId_; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer & 31; }
  void SetLayerRecursively(int layer);
  /// None for a template.
  Handle<Scene> scene() const;
  bool isTemplate() const { return !scene_; }

  std::string tag;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Asks the processor to fetch what `activeInHierarchy` reads, ahead of a loop's read of it.
  void FetchActiveAhead() const { __builtin_prefetch(&activeInHierarchy_); }
  /// Wakes and enables, or disables, everything it affects before it returns.
  void SetActive(bool active);

  // Hierarchy.

  Handle<SceneObject> parent() const { return parent_; }
  Handle<SceneObject> root() const;
  void SetParent(Handle<SceneObject> parent, bool keepWorldPlacement = true);
  int childCount() const { return children_.count(); }
  Handle<SceneObject> GetChild(int index) const { return children_[index]; }
  /// A copy, safe to walk while the hierarchy changes.
  List<Handle<SceneObject>> children() const;
  /// A child by name, or a descendant by its path: "Body/Arm".
  Handle<SceneObject> Find(std::string_view path) const;
  /// The first descendant of that name, depth first.
  Handle<SceneObject> FindRecursive(std::string_view name) const;
  /// True for the object itself too.
  bool IsChildOf(Handle<SceneObject> ancestor) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(kMaxInt); }

  // Placement.

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  const Mat4& localToWorld() const {
    if (stale_) UpdateWorld();
    return localToWorld_;
  }
  Vec3 position() const { return localToWorld().position(); }
  Quat rotation() const;
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  Vec3 lossyScale() const;
  Vec3 forward() const { return rotation() * Vec3::forward; }
  Vec3 right() const { return rotation() * Vec3::right; }
  Vec3 up() const { return rotation() * Vec3::up; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  void SetForward(Vec3 direction) { SetRotation(Quat::LookRotation(direction)); }
  /// Does nothing for a point at the object's own position.
  void LookAt(Vec3 point, Vec3 up = Vec3::up);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  Vec3 TransformPoint(Vec3 local) const { return localToWorld().MultiplyPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

  /// Set whenever the world placement changes; only `ClearHasChanged` clears it.
  bool hasChanged() const { return hasChanged_; }
  void ClearHasChanged();
  /// Differs from its earlier values if the world placement has changed since.
  uint32_t placementVersion() const {
    localToWorld();
    return placementVersion_;
  }

  // Components. `T` may be a base class or an interface. Searches go depth first, this object first.

  /// On an active object the component wakes inside this call.
  Handle<Component> AddComponent(const TypeInfo& type);
  template <class T>
  Handle<T> AddComponent() {
    static_assert(std::is_same_v<typename T::Self, T>, "A component needs REFLECTED");
    return AddComponent(T::StaticType()).template As<T>();
  }
  template <class T>
  Handle<T> AddOrGetComponent() {
    const Handle<T> existing = GetComponent<T>();
    return existing ? existing : AddComponent<T>();
  }
  template <class T>
  Handle<T> GetComponent() const {
    return First<T>(Reach::Own);
  }
  template <class T>
  List<Handle<T>> GetComponents() const {
    return All<T>(Reach::Own);
  }
  template <class T>
  Handle<T> GetComponentInChildren(bool includeInactive = false) const {
    return First<T>(includeInactive ? Reach::AllBelow : Reach::ActiveBelow);
  }
  template <class T>
  List<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return All<T>(includeInactive ? Reach::AllBelow : Reach::ActiveBelow);
  }
  /// On this object or above it, active or not.
  template <class T>
  Handle<T> GetComponentInParent() const {
    return First<T>(Reach::Above);
  }
  template <class T>
  List<Handle<T>> GetComponentsInParent() const {
    return All<T>(Reach::Above);
  }
  Handle<Component> GetComponent(const TypeInfo& type) const;

  /// Calls the `METHOD` of that name on each component that has one. False if none has.
  bool SendMessage(std::string_view method, const Json& argument);

  /// For engine code that walks many objects and changes none.
  const List<SceneObject*>& rawChildren() const { return children_; }
  const List<Component*>& rawComponents() const { return components_; }
  /// Changes whenever a component is added to this object or taken from it, and is never the same for two objects
  /// of one world: a lookup that found nothing need not look again while it stays the same.
  uint64_t componentsVersion() const { return componentsVersion_; }

 private:
  friend class Component;
  friend class World;

  enum class Reach { Own, ActiveBelow, AllBelow, Above };
  /// Answers true to end the search.
  using Visitor = bool (*)(Component* component, void* result);

  SceneObject() = default;
  bool Search(Reach reach, Visitor visitor, void* result) const;
  void UpdateWorld() const;
  void MarkStale();

  template <class T>
  Handle<T> First(Reach reach) const {
    T* found = nullptr;
    Search(
        reach,
        [](Component* c, void* result) { return (*static_cast<T**>(result) = detail::ComponentAs<T>(c)) != nullptr; },
        &found);
    return found;
  }
  template <class T>
  List<Handle<T>> All(Reach reach) const {
    List<Handle<T>> found;
    Search(
        reach,
        [](Component* c, void* result) {
          if (T* typed = detail::ComponentAs<T>(c)) static_cast<List<Handle<T>>*>(result)->push_back(typed);
          return false;
        },
        &found);
    return found;
  }

  std::string name_;
  int instanceId_ = 0;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
  bool hasChanged_ = true;
  mutable bool stale_ = true;
  /// Found with the world matrix, from the placement as it stood then: its local placement was exactly the identity's
  /// (no turn, a scale of one and a position at +0), and its world matrix is exactly the identity too. A setter that
  /// changes only the sign of a zero leaves the object fresh, and these as they were, as it leaves the matrix; what
  /// reads them gives the long way's bits all the same.
  mutable bool localIsIdentity_ = false;
  mutable bool worldIsIdentity_ = false;
  /// How many of its components hear of each change of placement; most objects of a model have none.
  uint16_t transformListeners_ = 0;
  mutable uint32_t placementVersion_ = 0;
  uint64_t componentsVersion_ = 0;
  Scene* scene_ = nullptr;
  SceneObject* parent_ = nullptr;
  List<SceneObject*> children_;
  List<Component*> components_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_ = Vec3::one;
  mutable Quat worldRotation_;
  mutable Mat4 localToWorld_;
};

/// Copies a template or a live tree with its reflected fields; references within the tree point into the
/// copy. The copy is named "...(Clone)", keeps its local placement, and wakes inside this call if it is active.
Handle<SceneObject> Instantiate(Handle<SceneObject> original, Handle<SceneObject> parent = nullptr);
/// The same, placed in the world before it wakes.
Handle<SceneObject> Instantiate(Handle<SceneObject> original, Vec3 position, Quat rotation,
                                Handle<SceneObject> parent = nullptr);

/// At the end of the frame; handles stay valid until then. None is harmless.
void Destroy(Handle<SceneObject> object);
/// At once. The memory stays until the frame ends, so an object may destroy itself in mid-call.
void DestroyNow(Handle<SceneObject> object);

namespace detail {
Handle<Component> Counterpart(const Component& original, const SceneObject& copy);
}

}  // namespace tide
