/*
 * Fills assets from JSON and turns the paths written there into handles and assets. A tree takes
 * two passes: `BuildObject` makes the objects and components and queues the fields, then
 * `ReadComponents` reads the queue, so a field can point at an object that comes later in the
 * tree. `JsonReader` is given this reader as its context, through which handles and assets are
 * resolved. `Attempt` confines a fault to one key or component: it is reported and the rest is
 * still read. What is found goes to the installed observer, if there is one.
 */
#include "engine/assets/content_reader.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/reflect/members.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace tide {
namespace {

struct Observation {
  ContentObserver* observer = nullptr;
};

ContentObserver* Observer() { return RunState<Observation>().observer; }

/// "Tree#2" is one more "Tree".
std::string WithoutRepeatMark(const std::string& key) { return key.substr(0, key.find('#')); }

/// Points the handle at the object or at its first component that fits.
bool PointAt(SceneObject& object, const TypeInfo& type, void* handle) {
  // `setObject` both tests and assigns: once it returns true the handle is already set, so the
  // search ends there.
  return type.setObject(handle, &object) ||
         object.rawComponents().Any([&](Component* component) { return type.setObject(handle, component); });
}

/// A handle to any component names which one by its class after the object's path: "Label/Text", "./Button".
bool PointAtNamedComponent(SceneObject& origin, const std::string& path, const TypeInfo& type, void* handle) {
  const size_t slash = path.rfind('/');
  const TypeInfo* named = slash == std::string::npos ? nullptr : TypeInfo::Find(path.substr(slash + 1));
  // Applies only to handles declared for `Component` itself; a handle to a narrower class already
  // says which component it wants. False lets the caller try the whole path as that of an object.
  if (!named || !type.element || &type.element() != &TypeOf<Component>() || !named->IsA(type.element())) return false;
  const std::string objectPath = path.substr(0, slash);
  // "./Button" gives the object path ".", looked up from the origin alone. "Label/Text" gives
  // "Label", looked up from the origin and then from each parent in turn until one finds it.
  Handle<SceneObject> object = objectPath.starts_with('.') ? origin.Find(objectPath) : Handle<SceneObject>();
  for (Handle<SceneObject> scope = &origin; !object && scope; scope = scope->parent()) object = scope->Find(objectPath);
  if (!object) return false;
  return object->rawComponents().Any(
      [&](Component* component) { return component->GetType().IsA(*named) && type.setObject(handle, component); });
}

/// Tries `path` from `scope` and from each object below it, the nearer ones first.
bool PointAtNearest(SceneObject& scope, const std::string& path, const TypeInfo& type, void* handle) {
  // The list grows while it is walked, hence the index. For a scope with children A and B, where A
  // has a child C, the order is scope, A, B, C.
  List<SceneObject*> starts{&scope};
  for (int i = 0; i < starts.count(); ++i) {
    const Handle<SceneObject> found = starts[i]->Find(path);
    // An object at the right path that has nothing fitting the handle does not end the search; a
    // farther one may still match.
    if (found && PointAt(*found, type, handle)) return true;
    starts.AddRange(starts[i]->rawChildren());
  }
  return false;
}

}  // namespace

// The pointer is kept without ownership, so the observer must outlive its use. Null brings back
// logging.
void ContentObserver::Install(ContentObserver* observer) { RunState<Observation>().observer = observer; }

void ContentReader::Read(const Json& json, const TypeInfo& type, void* value) {
  JsonReader({.shorthands = true}, this).TryRead(json, type, value);
}

void ContentReader::Attempt(const Json& json, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    OnError(error.what(), json.location);
  }
}

SceneObject& ContentReader::BuildObject(const std::string& name, const Json& node, SceneObject* parent) {
  SceneObject& object = *World::Get().NewObject(name, parent);
  for (const Json::Member& member : node.members()) {
    // Children are built after the object's own keys, wherever they stand in the JSON, so a
    // parent's components are queued before those of its children.
    if (member.key != "children") Attempt(member.value, [&] { ApplyKey(object, member.key, member.value); });
  }
  for (const Json::Member& child : node["children"].members())
    BuildObject(WithoutRepeatMark(child.key), child.value, &object);
  return object;
}

void ContentReader::ApplyKey(SceneObject& object, const std::string& key, const Json& value) {
  const auto read = [&]<class T>(T result) {
    JsonReader({}, this).Read(value, result);
    return result;
  };
  if (key == "components") {
    for (const Json::Member& entry : value.members())
      Attempt(entry.value, [&] { AddComponent(object, entry.key, entry.value); });
  } else if (key == "name") {
    object.SetName(value.AsText());
  } else if (key == "active") {
    object.SetActive(value.AsBool());
  } else if (key == "tag") {
    object.tag = value.AsText();
  } else if (key == "layer") {
    const int layer = Layers::IndexOf(value.AsText());
    // Caught by the `Attempt` around this key, so the object keeps its layer and its other keys
    // still apply.
    if (layer < 0) throw FormatError("There is no layer named " + value.AsText());
    object.SetLayer(layer);
  } else if (key == "position") {
    object.SetLocalPosition(read(Vec3::zero));
  } else if (key == "rotation") {
    // A plain number is a turn about the vertical axis: 90 becomes `Euler(0, 90, 0)`. Anything
    // else is read as a quaternion.
    object.SetLocalRotation(value.isNumber() ? Quat::Euler(0, value.AsFloat(), 0) : read(Quat::identity));
  } else if (key == "scale") {
    object.SetLocalScale(read(Vec3::one));
  } else {
    throw FormatError(fmt::format(
        "An object has no '{}'; expected name, active, tag, layer, position, rotation, scale, components or children",
        key));
  }
}

void ContentReader::AddComponent(SceneObject& object, const std::string& key, const Json& fields) {
  const TypeInfo* type = TypeInfo::Find(WithoutRepeatMark(key));
  if (!type) throw FormatError("There is no component class " + WithoutRepeatMark(key));
  // The component exists from here on, so handles can already point at it, but its fields are
  // untouched until `ReadComponents`.
  unread_.Add({World::Get().NewComponent(object, *type), &fields});
}

void ContentReader::ReadComponents() {
  // Takes the queue out first, so that no component is read twice if this is called again.
  for (const auto& [component, fields] : std::exchange(unread_, {})) {
    origin_ = component->object().get();
    Read(*fields, component->GetType(), detail::ValueOf(*component));
  }
  // Without an origin, as for assets that are not trees, a path can only name a template.
  origin_ = nullptr;
}

// Tries the closest meaning first. For "Panel/Label" in a component of Button, which is inside
// Menu, it searches Button and everything below it, then Menu likewise, and so on up to the root;
// only then is the path taken as a template. A path that starts with a dot is looked up from the
// origin alone and never as a template. An empty path clears the handle.
void ContentReader::ResolveHandle(const std::string& path, const TypeInfo& type, void* handle) {
  if (path.empty()) return type.clear(handle);
  if (origin_ && PointAtNamedComponent(*origin_, path, type, handle)) return;
  if (origin_ && path.starts_with('.')) {
    const Handle<SceneObject> found = origin_->Find(path);
    if (found && PointAt(*found, type, handle)) return;
  } else {
    for (Handle<SceneObject> scope = origin_; scope; scope = scope->parent()) {
      if (PointAtNearest(*scope, path, type, handle)) return;
    }
    if (const Handle<SceneObject> root = Assets::LoadTemplate(path); root && PointAt(*root, type, handle)) {
      // Only a template counts as a used asset; a match inside the tree adds no dependency.
      if (Observer()) Observer()->OnAssetUsed(assetPath_, path);
      return;
    }
  }
  throw FormatError(fmt::format("Found no {} at '{}', neither in this file nor as a template",
                                type.element ? type.element().name : "component", path));
}

Ref<Object> ContentReader::ResolveAsset(const std::string& path) {
  const Ref<Asset> asset = Assets::Load(path);
  if (!asset) throw FormatError("There is no asset " + path);
  if (Observer()) Observer()->OnAssetUsed(assetPath_, path);
  return asset;
}

void ContentReader::OnReference(const char* domain, const std::string& name, SourceLocation location) {
  if (Observer()) Observer()->OnReference(assetPath_, domain, name, location);
}

void ContentReader::OnObjectRead(const Object& object, SourceLocation location) {
  if (Observer()) Observer()->OnObjectRead(assetPath_, object, location);
}

void ContentReader::OnError(const std::string& message, SourceLocation location) {
  if (Observer()) {
    Observer()->OnError(assetPath_, message, location);
  } else {
    // The log line leaves out `location`, which only an observer receives.
    Log::Error("[Assets] {}: {}", assetPath_, message);
  }
}

}  // namespace tide
