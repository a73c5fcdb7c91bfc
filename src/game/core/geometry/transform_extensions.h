#pragma once

#include "engine/engine.h"

namespace tide {

/// The first object of that name, depth first.
Handle<SceneObject> FindRecursively(Handle<SceneObject> object, std::string_view name, bool excludeSelf = false);
/// Each name of "A/B" is looked for at any depth from the match before it.
Handle<SceneObject> FindRecursivelyWithPath(Handle<SceneObject> object, std::string_view path);
/// Appends the object and those below it that pass.
void FindAllChild(Handle<SceneObject> object, List<Handle<SceneObject>>& result,
                  const std::function<bool(Handle<SceneObject>)>& predicate);
inline std::string GetFullPath(Handle<SceneObject> object) { return "/" + object->path(); }

namespace SceneObjectUtil {
Handle<SceneObject> FindAtSpecificScene(Handle<Scene> scene, std::string_view name);
}

}  // namespace tide
