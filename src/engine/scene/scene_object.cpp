/*
 * Implements the scene tree's nodes: their hierarchy, lazily computed world placement, component
 * searches, copying and destruction. Setters store local placement and mark the subtree stale; the
 * next read of the world matrix recomputes it, parents first. Changes of parent or activity go
 * through `World`, which keeps the sibling lists and runs the callbacks. Creation follows one
 * order: make the object outside every scene, place it, then activate it, so that components wake
 * with their final parent and position.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/scratch_list.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

// A zero divisor gives 0 rather than an infinity or NaN, so an object under a parent flattened to
// scale 0 keeps finite local values.
float SafeDivide(float value, float divisor) { return divisor == 0 ? 0 : value / divisor; }

Vec3 SafeDivide(Vec3 value, Vec3 divisor) {
  return {SafeDivide(value.x, divisor.x), SafeDivide(value.y, divisor.y), SafeDivide(value.z, divisor.z)};
}

/// To the bit: a position of +0, a rotation of +0 and +1 and a scale of +1, whose matrix is `Mat4{}` exactly.
bool IsIdentityPlacement(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  // Compared by bytes because `==` takes -0 and +0 for equal, while the matrix built from them
  // could differ in its bits.
  static constexpr Vec3 kOrigin{0, 0, 0}, kOne{1, 1, 1};
  static constexpr Quat kNoTurn{0, 0, 0, 1};
  return std::memcmp(&position, &kOrigin, sizeof(Vec3)) == 0 && std::memcmp(&rotation, &kNoTurn, sizeof(Quat)) == 0 &&
         std::memcmp(&scale, &kOne, sizeof(Vec3)) == 0;
}

/// Puts a new object into the hierarchy; it has not woken yet.
SceneObject& Place(SceneObject& object, Handle<SceneObject> parent) {
  World& world = World::Get();
  // The active scene counts only without a parent; otherwise `Attach` takes the parent's scene.
  world.Attach(object, parent.get(), world.active.get());
  return object;
}

Handle<SceneObject> Activate(SceneObject& object) {
  // Both handles are taken before the callbacks run, because a waking component may destroy the
  // object or move it elsewhere.
  const Handle<SceneObject> handle = &object;
  const Handle<SceneObject> parent = object.parent();
  World::Get().RefreshActive(object);
  World::Get().NotifyChildrenChanged(parent.get());
  return handle;
}

SceneObject& PlaceCopy(const SceneObject& original, Handle<SceneObject> parent) {
  // `Copy` leaves the new tree among the templates, where it cannot wake; it does so only once
  // placed and passed to `Activate`.
  SceneObject& copy = *World::Get().Copy(original);
  copy.SetName(original.name() + "(Clone)");
  return Place(copy, parent);
}

}  // namespace

REFLECT(SceneObject) {}

Handle<SceneObject> SceneObject::Create(std::string name, Handle<SceneObject> parent) {
  return Activate(Place(*World::Get().NewObject(std::move(name), nullptr), parent));
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void SceneObject::SetLayerRecursively(int layer) {
  SetLayer(layer);
  for (SceneObject* child : children_) child->SetLayerRecursively(layer);
}

Handle<Scene> SceneObject::scene() const { return scene_; }

void SceneObject::SetActive(bool active) {
  // The flag is stored even under an inactive parent. `RefreshActive` then finds no change in the
  // hierarchy, and the flag takes effect when the parent is switched on.
  if (std::exchange(activeSelf_, active) != active) World::Get().RefreshActive(*this);
}

Handle<SceneObject> SceneObject::root() const { return parent_ ? parent_->root() : const_cast<SceneObject*>(this); }

void SceneObject::SetParent(Handle<SceneObject> parent, bool keepWorldPlacement) {
  if (dying_ || parent.get() == parent_) return;
  // `IsChildOf` holds for the object itself as well, so this also refuses an object as its own
  // parent. It must throw before anything is changed.
  if (parent && parent->IsChildOf(this)) throw Error("An object cannot be put under itself: " + path());
  // These getters go through the current parent, so they must be read before `Attach` replaces it.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();
  const Handle<SceneObject> oldParent = parent_;

  World& world = World::Get();
  world.Attach(*this, parent.get(), scene_);
  if (keepWorldPlacement) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // The local scale is the world scale divided by the new parent's, axis by axis: a world scale
    // of 6 under a parent of 2 becomes 3. Under a parent of 0 it becomes 0, and the old world
    // scale is lost.
    SetLocalScale(parent ? SafeDivide(worldScale, parent->lossyScale()) : worldScale);
  }
  // Callbacks start only now, with hierarchy and placement settled. The old parent is held by a
  // handle because any of them may destroy it.
  world.NotifyParentChanged(*this);
  world.RefreshActive(*this);
  world.NotifyChildrenChanged(oldParent.get());
  world.NotifyChildrenChanged(parent.get());
}

List<Handle<SceneObject>> SceneObject::children() const { return {children_.begin(), children_.end()}; }

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  // Without a slash the match is the answer; otherwise the rest of the path is looked up from it.
  // A failure further down returns none, so the loop tries the next child of the same name: with
  // two children "Body", "Body/Arm" finds the arm in the second if the first has none.
  const auto follow = [&](SceneObject* next) -> Handle<SceneObject> {
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
  };
  if (name == ".") return follow(const_cast<SceneObject*>(this));
  if (name == "..") return follow(parent_);
  for (SceneObject* child : children_) {
    if (child->name_ != name) continue;
    if (const Handle<SceneObject> found = follow(child)) return found;
  }
  return nullptr;
}

Handle<SceneObject> SceneObject::FindRecursive(std::string_view name) const {
  for (SceneObject* child : children_) {
    if (child->name_ == name) return child;
    if (const Handle<SceneObject> found = child->FindRecursive(name)) return found;
  }
  return nullptr;
}

bool SceneObject::IsChildOf(Handle<SceneObject> ancestor) const {
  return ancestor == this || (parent_ && parent_->IsChildOf(ancestor));
}

int SceneObject::siblingIndex() const { return World::Get().SiblingsOf(*const_cast<SceneObject*>(this)).IndexOf(this); }

void SceneObject::SetSiblingIndex(int index) {
  List<SceneObject*>& siblings = World::Get().SiblingsOf(*this);
  // The last valid index is count - 1, which is also what `SetAsLastSibling` ends up with. The
  // index is the final position after the removal: in A, B, C, moving A to 2 leaves B, C, and
  // inserting at 2 gives B, C, A.
  index = Clamp(index, 0, siblings.count() - 1);
  if (dying_ || siblings[index] == this) return;
  siblings.Remove(this);
  siblings.Insert(index, this);
  World::Get().NotifyChildrenChanged(parent_);
}

void SceneObject::SetLocalPosition(Vec3 position) {
  // An equal value marks nothing stale, so no listener hears of it.
  if (std::exchange(localPosition_, position) != position) MarkStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation_, rotation) != rotation) MarkStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) MarkStale();
}

// Below a stale object everything is stale already, since reading an object first updates its parent.
void SceneObject::MarkStale() {
  // Listeners hear the first change after a read of the world placement, not each one: two moves
  // with no read between them give one `OnTransformChanged`.
  if (std::exchange(stale_, true)) return;
  hasChanged_ = true;
  for (SceneObject* child : children_) {
    if (!child->stale_) child->MarkStale();
  }
  if (transformListeners_ == 0) return;
  for (Component* component : components_) {
    if (component->running_ && (component->callbacks_ & Component::kTransformChanged)) component->OnTransformChanged();
  }
}

// The parts of a model mostly sit at their parent's placement, and the objects that hold a stage's units mostly at
// the world's: a product with an identity matrix is taken in the short form that gives the same bits.
void SceneObject::UpdateWorld() const {
  localIsIdentity_ = IsIdentityPlacement(localPosition_, localRotation_, localScale_);
  if (!parent_) {
    localToWorld_ = localIsIdentity_ ? Mat4{} : Mat4::TRS(localPosition_, localRotation_, localScale_);
    worldIsIdentity_ = localIsIdentity_;
    worldRotation_ = localRotation_;
  } else {
    // Must come first: it brings a stale parent up to date, and with it the parent's
    // `worldIsIdentity_` and `worldRotation_`, which are read directly below.
    const Mat4& parentWorld = parent_->localToWorld();
    if (localIsIdentity_) {
      localToWorld_ = parentWorld.TimesIdentity();
    } else if (parent_->worldIsIdentity_) {
      localToWorld_ = Mat4::IdentityTimes(Mat4::TRS(localPosition_, localRotation_, localScale_));
    } else {
      localToWorld_ = parentWorld * Mat4::TRS(localPosition_, localRotation_, localScale_);
    }
    worldIsIdentity_ = localIsIdentity_ && parent_->worldIsIdentity_;
    worldRotation_ = parent_->worldRotation_ * localRotation_;
  }
  stale_ = false;
  // Counts recomputations, not setter calls, which is why `placementVersion` updates the matrix
  // before it returns this.
  ++placementVersion_;
}

void SceneObject::ClearHasChanged() {
  // Updating first clears `stale_`. On an object left stale, `MarkStale` would return at once at
  // the next move and `hasChanged_` would stay false.
  localToWorld();
  hasChanged_ = false;
}

Quat SceneObject::rotation() const {
  localToWorld();
  return worldRotation_;
}

// A product of scales along the axes that leaves rotations out, so under a turned parent with
// uneven scale it only approximates the true one. It walks up to the root on each call.
Vec3 SceneObject::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  // Solves parent * local = world for local, so the inverse has to stand on the left.
  SetLocalRotation(parent_ ? parent_->rotation().inverse() * rotation : rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = (point - position()).normalized();
  if (direction != Vec3::zero) SetRotation(Quat::LookRotation(direction, up));
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = Quat::AngleAxis(degrees, axis);
  // Turns the offset from the point, then the object by the same turn: half a turn about the up
  // axis through the origin takes (2, 0, 0) to (-2, 0, 0). Normalizing keeps rounding errors from
  // piling up over repeated calls.
  SetPosition(point + turn * (position() - point));
  SetRotation((turn * rotation()).normalized());
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  // Undoing an identity placement at the top gives the point back to the bit, but for its zeros: the turn by the
  // identity adds zeros whose signs make every zero +0, as adding +0 does. It makes an infinity NaN.
  if (!parent_ && !stale_ && localIsIdentity_ && world.isFinite()) return world + Vec3::zero;
  // The ancestors are undone first, from the root down, then this object in the reverse order of
  // its matrix: move, turn, scale. With the parent at x = 10 and scale 2, a world x of 16 becomes
  // (16 - 10) / 2 = 3. An axis of scale 0 gives 0.
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return SafeDivide(localRotation_.inverse() * (inParent - localPosition_), localScale_);
}

Handle<Component> SceneObject::AddComponent(const TypeInfo& type) {
  if (dying_) return nullptr;
  const Handle<Component> component = World::Get().NewComponent(*this, type);
  // Wakes and enables the component if the object is active in its hierarchy; in a template or an
  // inactive object it stays asleep until `RefreshActive` reaches it.
  World::Get().Refresh(*component);
  return component;
}

Handle<Component> SceneObject::GetComponent(const TypeInfo& type) const {
  return components_.Find([&type](const Component* component) { return component->GetType().IsA(type); });
}

bool SceneObject::Search(Reach reach, Visitor visitor, void* result) const {
  for (Component* component : components_) {
    if (visitor(component, result)) return true;
  }
  if (reach == Reach::Own) return false;
  if (reach == Reach::Above) return parent_ && parent_->Search(reach, visitor, result);
  for (const SceneObject* child : children_) {
    // Only children are tested for activity, not the object where the search starts, so an
    // inactive object still finds its own components.
    if ((reach == Reach::AllBelow || child->activeSelf_) && child->Search(reach, visitor, result)) return true;
  }
  return false;
}

bool SceneObject::SendMessage(std::string_view method, const Json& argument) {
  bool received = false;
  // Those it has when the message comes hear it, even if one of them adds or takes components meanwhile.
  ScratchList<Handle<Component>> components;
  for (Component* component : components_) components->push_back(component);
  for (const Handle<Component>& component : *components) {
    // An earlier receiver may have destroyed this component, which empties its handle.
    if (!component || !HasMethod(component->GetType(), method)) continue;
    received = true;
    Guarded([&] { CallMethod(*component, method, argument); });
  }
  return received;
}

Handle<SceneObject> Instantiate(Handle<SceneObject> original, Handle<SceneObject> parent) {
  return Activate(PlaceCopy(*original, parent));
}

Handle<SceneObject> Instantiate(Handle<SceneObject> original, Vec3 position, Quat rotation,
                                Handle<SceneObject> parent) {
  SceneObject& copy = PlaceCopy(*original, parent);
  // World placement is set after the parent is known, since it is converted to local values
  // through it, and before `Activate`, so that `OnWake` sees it.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  return Activate(copy);
}

void Destroy(Handle<SceneObject> object) {
  if (object) World::Get().DestroyAtFrameEnd(object);
}

void DestroyNow(Handle<SceneObject> object) {
  if (object) World::Get().DestroyObjects({object.get()});
}

Handle<Component> detail::Counterpart(const Component& original, const SceneObject& copy) {
  const auto ofSameClass = [&original](const Component* component) {
    return &component->GetType() == &original.GetType();
  };
  // Pairs components by their rank among those of exactly the same class: the second of its class
  // on the original is matched with the second on the copy, whatever stands between them.
  const int rank = original.object()->rawComponents().Where(ofSameClass).IndexOf(&original);
  return copy.rawComponents().Where(ofSameClass).ElementAtSafe(rank);
}

}  // namespace tide
