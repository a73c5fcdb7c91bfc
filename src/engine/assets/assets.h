#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace tide {

class Archive;

/// Loads assets by their content path, without extension, from the resources and every mounted bundle.
/// A path gives the same object each time; a missing one gives none, without an error line.
namespace Assets {

Ref<Asset> Load(std::string_view path);
template <class T>
Ref<T> Load(std::string_view path) {
  return Load(path).As<T>();
}

/// The root of a template. Templates stay for the whole run, since pools are keyed by them.
Handle<SceneObject> LoadTemplate(std::string_view path);
/// A component of that root.
template <class T>
Handle<T> LoadTemplate(std::string_view path) {
  const Handle<SceneObject> root = LoadTemplate(path);
  return root ? root->GetComponent<T>() : nullptr;
}

bool Exists(std::string_view path);
/// The paths of the assets of a class at or below `folder` ("" for everywhere).
List<std::string> PathsIn(std::string_view folder, const TypeInfo& type);

void Mount(Ref<Archive> archive);
/// What was loaded from it stays valid for whoever holds it.
void Unmount(const Ref<Archive>& archive);
/// Forgets the assets that nothing else holds.
void ReleaseUnused();

/// A colour of content/settings/palette.yaml.
std::optional<Color> FindPaletteColor(const std::string& name);

}  // namespace Assets
}  // namespace tide
