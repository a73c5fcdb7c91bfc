/*
 * Owns the scenes and runs the life of objects and components: creation, waking, per-frame
 * callbacks, teardown and release. Changes of activity are first gathered over a whole tree and
 * then applied by `Refresh`, which wakes a component once and switches it on or off. Running
 * components are listed per callback, and stopped ones are swept out after a pass. Destruction
 * disables, tears down, unlinks and expires handles at once, but memory waits in `graveyard_`
 * until `FinishFrame`, so raw pointers held by callers further up the stack stay usable. Callbacks
 * may re-enter nearly all of this, hence the flags set before calls and the lists swapped out
 * before loops.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/scratch_list.h"
#include "engine/reflect/members.h"
#include "engine/reflect/serializer.h"

namespace tide {
namespace {

/// Beside the callback bits of `listedFor_`: `OnWake` has not returned yet.
constexpr unsigned kWaking = 1u << 31;
/// Callbacks that make or doom more objects are served again, but not for ever.
constexpr int kMaxRounds = 100;

}  // namespace

// `persistent` is kept out of `scenes`, so a load that unloads every listed scene does not touch
// it. The first scene exists from the start so that `active` points to one.
World::World() : persistent(MakeRef<Scene>("Persistent")) { active = &AddScene("Untitled"); }

SceneObject* World::NewObject(std::string name, SceneObject* parent) {
  auto* object = new SceneObject();
  object->name_ = std::move(name);
  object->instanceId_ = nextInstanceId_++;
  object->componentsVersion_ = nextComponentsVersion_++;
  object->parent_ = parent;
  // An object made without a parent has no scene and so starts among the templates. Parent and
  // scene must be set before `SiblingsOf`, which picks the list by them.
  object->scene_ = parent ? parent->scene_ : nullptr;
  SiblingsOf(*object).Add(object);
  return object;
}

Component* World::NewComponent(SceneObject& object, const TypeInfo& type) {
  if (!type.newComponent) throw Error(type.name + " is not a component that can be added");
  auto* component = static_cast<Component*>(type.newComponent());
  component->object_ = &object;
  component->callbacks_ = type.callbacks;
  // A component without a first-frame callback counts as started from birth; the others get no
  // frame calls until `RunFirstFrames` has served them.
  component->started_ = !(type.callbacks & Component::kFirstFrame);
  object.components_.Add(component);
  if (component->callbacks_ & Component::kTransformChanged) ++object.transformListeners_;
  // The counter is shared by the whole world, so no two objects hold the same version.
  object.componentsVersion_ = nextComponentsVersion_++;
  return component;
}

// Works in two passes: the whole tree is built with default components, then their fields are
// copied. A field may refer to a part that comes later in the tree, so every copy must exist
// before the first reference is remapped.
SceneObject* World::Copy(const SceneObject& original) {
  // Each original beside its copy, for the remap below. It is only ever searched, never walked, so it is sorted by
  // address once the tree is copied; with the room for the whole tree taken first, a copy allocates these two lists
  // once rather than a node for each part.
  size_t objectCount = 0;
  size_t componentCount = 0;
  const auto count = [&](const auto& recurse, const SceneObject& source) -> void {
    ++objectCount;
    componentCount += source.components_.size();
    for (const SceneObject* child : source.children_) recurse(recurse, *child);
  };
  count(count, original);
  List<std::pair<const Object*, Object*>> copies;
  copies.reserve(objectCount + componentCount);
  List<std::pair<Component*, Component*>> components;
  components.reserve(componentCount);
  const auto copyTree = [&](const auto& recurse, const SceneObject& source, SceneObject* parent) -> SceneObject* {
    SceneObject* copy = NewObject(source.name_, parent);
    copy->tag = source.tag;
    copy->layer_ = source.layer_;
    copy->activeSelf_ = source.activeSelf_;
    copy->localPosition_ = source.localPosition_;
    copy->localRotation_ = source.localRotation_;
    copy->localScale_ = source.localScale_;
    copy->components_.reserve(source.components_.size());
    copy->children_.reserve(source.children_.size());
    copies.Add({&source, copy});
    for (Component* component : source.components_) {
      components.Add({component, NewComponent(*copy, component->GetType())});
      copies.Add({component, components.back().second});
    }
    for (const SceneObject* child : source.children_) recurse(recurse, *child, copy);
    return copy;
  };
  SceneObject* root = copyTree(copyTree, original, nullptr);

  const auto byOriginal = [](const std::pair<const Object*, Object*>& pair, const Object* target) {
    // `std::less` gives a total order over unrelated pointers, which plain `<` does not promise.
    return std::less<const Object*>()(pair.first, target);
  };
  std::sort(copies.begin(), copies.end(), [&](const auto& a, const auto& b) { return byOriginal(a, b.first); });
  const HandleRemap remap = [&copies, &byOriginal](Object* target) -> Object* {
    const auto found = std::lower_bound(copies.begin(), copies.end(), target, byOriginal);
    // A reference to something outside the tree, or to nothing, is kept as it is.
    return found != copies.end() && found->first == target ? found->second : target;
  };
  for (const auto& [source, copy] : components) {
    CopyValue(source->GetType(), detail::ValueOf(*copy), detail::ValueOf(*source), remap);
  }
  return root;
}

List<SceneObject*>& World::SiblingsOf(SceneObject& object) {
  // An object stands in exactly the list chosen here: its parent's children, else its scene's
  // roots, else the templates. Whoever changes `parent_` or `scene_` must therefore take it out of
  // the old list first.
  return object.parent_ ? object.parent_->children_ : object.scene_ ? object.scene_->roots_ : templates_;
}

void World::Attach(SceneObject& object, SceneObject* parent, Scene* scene) {
  // What was attached last is most often what moves, so the search runs from the end.
  List<SceneObject*>& siblings = SiblingsOf(object);
  // `base()` of a reverse iterator points one past its element, hence the - 1: for B in A, B, C it
  // points to C. The object must be in the list, as `end` would be erased wrongly otherwise.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);

  const auto setScene = [](const auto& recurse, SceneObject& node, Scene* owner) -> void {
    // A tree lies in one scene as a whole, so a node that already has the right owner ends the
    // walk.
    if (std::exchange(node.scene_, owner) == owner) return;
    for (SceneObject* child : node.children_) recurse(recurse, *child, owner);
  };
  setScene(setScene, object, parent ? parent->scene_ : scene);
  object.parent_ = parent;
  SiblingsOf(object).Add(&object);
  // The local values stay, but the world placement now hangs on another parent.
  object.MarkStale();
}

void World::Populate(Scene& scene, SceneObject& holder) {
  // A copy, because each `Attach` removes a root from the holder's own list.
  const List<SceneObject*> roots = holder.children_;
  for (SceneObject* root : roots) Attach(*root, nullptr, &scene);
  // Only after the roots have left, or they would be destroyed along with the holder.
  DestroyObjects({&holder});
  // All roots go in one call, so every object of the scene has its active flag before the first
  // `OnWake` runs and may look for the others.
  RefreshActive(roots);
}

void World::CollectActivityChanges(SceneObject& object, List<Component*>& affected) {
  // A root is active through its scene. A template has none, so nothing in its tree ever counts as
  // active.
  const bool above = object.parent_ ? object.parent_->activeInHierarchy_ : object.scene_ != nullptr;
  const bool isActive = above && object.activeSelf_ && !object.dying_;
  // Children depend on this flag and their own, so if it did not change, nothing below did.
  // Components are added parent first, which is also the order in which they wake.
  if (std::exchange(object.activeInHierarchy_, isActive) == isActive) return;
  affected.AddRange(object.components_);
  for (SceneObject* child : object.children_) CollectActivityChanges(*child, affected);
}

void World::RefreshActive(std::span<SceneObject* const> roots) {
  List<Component*> affected;
  // Callbacks can call this function again, so each nested call takes a list of its own from the
  // spares. They are handed back empty but with their storage, which saves allocations.
  if (!spareAffected_.empty()) {
    affected = std::move(spareAffected_.back());
    spareAffected_.pop_back();
  }
  for (SceneObject* root : roots) CollectActivityChanges(*root, affected);
  // Before any callback, which may switch the object on again.
  for (Component* component : affected) {
    if (!component->object_->activeInHierarchy_) component->StopAllRoutines();
  }
  // A callback may destroy components further along; their memory lasts until `FinishFrame`, and
  // `dying_` keeps `Refresh` from waking them.
  for (Component* component : affected) Refresh(*component);
  affected.clear();
  spareAffected_.Add(std::move(affected));
}

void World::Refresh(Component& component) {
  // A change made by `OnWake` itself ends here. The outer call works out the running state after
  // `OnWake` returns, so a component that disables itself while waking gets neither `OnEnable` nor
  // `OnDisable`.
  if (component.listedFor_ & kWaking) return;
  if (!component.woken_ && !component.dying_ && component.object_->activeInHierarchy_) {
    // Set before the call and never cleared: a later activation brings `OnEnable` but no second
    // `OnWake`.
    component.woken_ = true;
    component.listedFor_ |= kWaking;
    Guarded([&] { component.OnWake(); });
    component.listedFor_ &= ~kWaking;
  }
  const bool running = component.isActiveAndEnabled() && !component.dying_;
  // The new state is stored before the callback, so a nested call compares with it. If `OnEnable`
  // switches the object off, `OnDisable` runs inside it.
  if (std::exchange(component.running_, running) == running) return;
  if (running) Enlist(component);
  Guarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

List<Handle<Component>>& World::ListFor(Component::Callback callback) {
  switch (callback) {
    case Component::kFrame: return frame_;
    case Component::kLateFrame: return lateFrame_;
    case Component::kFixedStep: return fixedStep_;
    default: return firstFrame_;
  }
}

void World::Enlist(Component& component) {
  for (const auto callback :
       {Component::kFirstFrame, Component::kFrame, Component::kLateFrame, Component::kFixedStep}) {
    // Passes only if the component has this callback and is not listed for it yet. One that is
    // disabled and enabled again before the next sweep thus keeps its single entry.
    if (!(component.callbacks_ & ~component.listedFor_ & callback)) continue;
    component.listedFor_ |= callback;
    ListFor(callback).Add(&component);
  }
}

void World::RunFirstFrames() {
  for (int round = 0; round < kMaxRounds && !firstFrame_.empty(); ++round) {
    // The batch is swapped out, so components enabled by these callbacks gather in a fresh list
    // for the next round. What is left after the last round stays for the next call.
    for (const Handle<Component>& component : std::exchange(firstFrame_, {})) {
      if (!component) continue;
      if (!component->running_) {
        // Stopped before its first frame: with the bit cleared, `Enlist` lists it again when it is
        // enabled. After `OnFirstFrame` the bit stays set, and that is what keeps it from running
        // twice.
        component->listedFor_ &= ~Component::kFirstFrame;
        continue;
      }
      component->started_ = true;
      Guarded([&] { component->OnFirstFrame(); });
    }
  }
}

void World::RunCallbacks(Component::Callback callback) {
  // Runs ahead of every kind of callback, so a component enabled since the last pass is started
  // before this one.
  RunFirstFrames();
  const auto method = callback == Component::kFrame       ? &Component::OnFrame
                      : callback == Component::kLateFrame ? &Component::OnLateFrame
                                                          : &Component::OnFixedStep;
  List<Handle<Component>>& listed = ListFor(callback);
  bool anyStopped = false;
  // Each component is read only here, one after the other in no order of memory: fetching a few ahead lets their
  // reads overlap the calls before them.
  constexpr int kAhead = 6;
  // The count is fixed beforehand: components listed by a callback are added at the end and wait
  // for the next pass. Indices stay good when such an addition moves the list's storage.
  for (int i = 0, count = listed.count(); i < count; ++i) {
    if (i + kAhead < count) listed[i + kAhead].FetchAhead();
    Component* component = listed[i].get();
    if (!component || !component->running_) {
      anyStopped = true;
    } else if (component->started_) {
      // A component enabled during this pass may not have had its first frame; it is passed over
      // but keeps its place in the list.
      Guarded([&] { (component->*method)(); });
    }
  }
  if (!anyStopped) return;
  // Swept after the loop, since removal would shift the indices in use. The state is read again: a
  // component that a later callback switched back on keeps its place, and one that leaves loses
  // its bit so that `Enlist` can add it anew.
  listed.RemoveAll([callback](const Handle<Component>& component) {
    if (component && !component->running_) component->listedFor_ &= ~callback;
    return !component || !component->running_;
  });
}

void World::NotifyParentChanged(SceneObject& object) {
  ScratchList<Handle<Component>> components;
  object.Search(
      SceneObject::Reach::AllBelow,
      [](Component* component, void* found) {
        static_cast<List<Handle<Component>>*>(found)->push_back(component);
        return false;
      },
      &*components);
  for (const Handle<Component>& component : *components) {
    // The whole subtree is told, inactive parts included, but only components that have woken.
    // Handles are collected first, as a callback may destroy some of them.
    if (component && component->woken_) Guarded([&] { component->OnParentChanged(); });
  }
}

void World::NotifyChildrenChanged(SceneObject* object) {
  if (!object || object->dying_) return;
  for (int i = 0; i < object->components_.count(); ++i) {
    Component* component = object->components_[i];
    if (component->woken_) Guarded([&] { component->OnChildrenChanged(); });
  }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  // Reaches components on active objects, including those that are themselves disabled, as long as
  // they have woken.
  for (const Handle<Component>& component : FindComponents<Component>()) {
    if (component && component->woken_) Guarded([&] { call(*component); });
  }
}

void World::NotifyPause(bool paused) {
  Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() { Broadcast(&Component::OnApplicationQuit); }

void World::NotifyLowMemory() { Broadcast(&Component::OnLowMemory); }

void World::CollectDoomed(SceneObject& object, List<SceneObject*>& objects) {
  // The flag lets each object in once, even if the roots overlap, as when an object and its child
  // are both given.
  if (std::exchange(object.dying_, true)) return;
  object.activeInHierarchy_ = false;
  objects.Add(&object);
  for (SceneObject* child : object.children_) CollectDoomed(*child, objects);
}

// Everything that ends together is disabled before anything is torn down, and expires only after that.
void World::TearDown(const List<Component*>& candidates) {
  // Marks as it filters, so a component already being torn down by an outer call is left out here.
  const List<Component*> components =
      candidates.Where([](Component* component) { return !std::exchange(component->dying_, true); });
  for (Component* component : components) component->StopAllRoutines();
  // `dying_` is set by now, so this can only stop a component: a running one gets `OnDisable`, and
  // one that never woke stays asleep.
  for (Component* component : components) Refresh(*component);
  for (Component* component : components) {
    if (component->woken_) Guarded([&] { component->OnTeardown(); });
  }
}

void World::DestroyObjects(const List<SceneObject*>& roots) {
  List<SceneObject*> objects;
  for (SceneObject* root : roots) CollectDoomed(*root, objects);
  // `done` counts the objects whose components are torn down. If three objects are doomed and a
  // callback puts a fourth under one of them, the next pass starts at 3 and handles only that one.
  for (int done = 0; done < objects.count();) {
    List<Component*> components;
    for (; done < objects.count(); ++done) components.AddRange(objects[done]->components_);
    TearDown(components);
    // The callbacks may have put more under the dying objects.
    for (int i = 0; i < done; ++i) {
      for (SceneObject* child : objects[i]->children_) CollectDoomed(*child, objects);
    }
  }

  List<Handle<SceneObject>> bereaved;
  for (SceneObject* object : objects) {
    // Only the top of each doomed tree is unlinked from a living list; the links below it vanish
    // in `Bury`.
    if (object->parent_ && object->parent_->dying_) continue;
    SiblingsOf(*object).Remove(object);
    bereaved.Add(object->parent_);
  }
  for (SceneObject* object : objects) Bury(*object);
  // Told last, when the lists no longer hold the dead. Handles are used because one parent's
  // callback may destroy another, and the empty ones that stand for roots are ignored.
  for (const Handle<SceneObject>& parent : bereaved) NotifyChildrenChanged(parent.get());
}

void World::DestroyComponent(Component& component) {
  if (component.dying_) return;
  TearDown({&component});
  // A teardown callback may have destroyed the whole object, whose `Bury` then took this component
  // along. Burying it again would give its memory two owners.
  if (!component.object_->components_.Remove(&component)) return;
  if (component.callbacks_ & Component::kTransformChanged) --component.object_->transformListeners_;
  component.object_->componentsVersion_ = nextComponentsVersion_++;
  Bury(component);
}

void World::Bury(Component& component) {
  // Handles turn empty now, while the memory lives on in the graveyard for code that is still
  // running inside the component.
  component.ExpireHandles();
  graveyard_.emplace_back(&component);
}

void World::Bury(SceneObject& object) {
  object.transformListeners_ = 0;
  // Components enter the graveyard before their object, and `FinishFrame` frees in that order.
  for (Component* component : std::exchange(object.components_, {})) Bury(*component);
  object.children_.clear();
  object.ExpireHandles();
  graveyard_.emplace_back(&object);
}

void World::FinishFrame() {
  for (int round = 0; round < kMaxRounds && !doomed_.empty(); ++round) {
    // Swapped out because teardown callbacks may doom more; those are served in the next round,
    // and any beyond the last round wait for the next frame.
    for (const Handle<Object>& target : std::exchange(doomed_, {})) {
      DestroyNow(target.As<SceneObject>());
      DestroyNow(target.As<Component>());
    }
  }
  // In order, so that a component's destructor still finds its object.
  while (!graveyard_.empty()) {
    // Destructors may bury more objects, which land in the emptied list and are freed by the next
    // turn of the outer loop. The explicit resets fix the order from first to last.
    for (std::unique_ptr<Object>& dead : std::exchange(graveyard_, {})) dead.reset();
  }
}

Scene& World::AddScene(std::string path) { return *scenes.emplace_back(MakeRef<Scene>(std::move(path))); }

void World::UnloadScenes(const List<Handle<Scene>>& doomed) {
  // The earlier value is restored at the end, so an unload started from a callback does not clear
  // the flag while the outer one is still at work.
  const bool outer = std::exchange(unloading, true);
  const auto remainingRoots = [&doomed] {
    List<SceneObject*> roots;
    for (const Handle<Scene>& scene : doomed) roots.AddRange(scene->roots_);
    return roots;
  };
  // The roots are gathered again each round, since teardown callbacks may have created new objects
  // in the doomed scenes.
  for (int round = 0; round < kMaxRounds && !remainingRoots().empty(); ++round) DestroyObjects(remainingRoots());
  unloading = outer;

  // `doomed` holds only handles. These references keep the removed scenes alive until the
  // `sceneUnloaded` listeners have run.
  const List<Ref<Scene>> kept = scenes;
  scenes.RemoveAll([&doomed](const Ref<Scene>& scene) { return doomed.Contains(scene.get()); });
  // Chosen after the removal, so the successor is a scene that stays: with A, B and C loaded and C
  // active, unloading C makes B active.
  if (doomed.Contains(active)) active = scenes.empty() ? &AddScene("Untitled") : scenes.back().get();
  for (const Handle<Scene>& scene : doomed) sceneUnloaded.SafeInvoke(scene);
}

void World::RunSceneOperations() {
  // Swapped out first, so an operation queued by another one waits for the next call.
  for (const std::function<void()>& operation : std::exchange(sceneOperations, {})) Guarded(operation);
}

void World::Clear() {
  // Queued loads are dropped before anything else, and the listeners are removed so that the
  // unload below calls none of them.
  sceneOperations.clear();
  sceneUnloaded.Clear();
  List<Handle<Scene>> everything(scenes.begin(), scenes.end());
  // `persistent` is not in `scenes` and must be added by hand. Only its objects go; the scene
  // itself is still held by its member.
  everything.Add(persistent);
  UnloadScenes(everything);
  // A copy, because `DestroyObjects` takes each template out of `templates_` as it goes.
  DestroyObjects(templates_.Copy());
  doomed_.clear();
  FinishFrame();
}

}  // namespace tide
