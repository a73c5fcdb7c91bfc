/*
 * Finds objects by name in a hierarchy, from one object, along a path of names or from the roots
 * of a scene.
 */
#include "game/core/geometry/transform_extensions.h"

namespace tide {

Handle<SceneObject> FindRecursively(Handle<SceneObject> object, std::string_view name, bool excludeSelf) {
  return !excludeSelf && object->name() == name ? object : object->FindRecursive(name);
}

Handle<SceneObject> FindRecursivelyWithPath(Handle<SceneObject> object, std::string_view path) {
  const List<std::string> names = Split(path, "/");
  // Only the last name must lie below the current object; an earlier one may match the object
  // itself. From an object A, "A/B" thus stays at A and then looks below it for B. A name not
  // found ends the loop with null.
  for (int i = 0; object && i < names.count(); ++i) object = FindRecursively(object, names[i], i == names.count() - 1);
  return object;
}

void FindAllChild(Handle<SceneObject> object, List<Handle<SceneObject>>& result,
                  const std::function<bool(Handle<SceneObject>)>& predicate) {
  // An object that fails the test is still searched below, and parents come before their children
  // in the result.
  if (predicate(object)) result.Add(object);
  for (Handle<SceneObject> child : object->children()) FindAllChild(child, result, predicate);
}

Handle<SceneObject> SceneObjectUtil::FindAtSpecificScene(Handle<Scene> scene, std::string_view name) {
  for (Handle<SceneObject> root : scene->roots()) {
    // Each root is tested along with everything below it before the next root has its turn.
    if (const Handle<SceneObject> found = FindRecursively(root, name)) return found;
  }
  return nullptr;
}

}  // namespace tide
