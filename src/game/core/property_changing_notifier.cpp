/*
 * Implements the untemplated side of the notifier: key hashing, map access and the reset at a
 * scene change. Notifications are served from the live lookup alone, and the persistent one is the
 * stock from which the live one is rebuilt.
 */
#include "game/core/property_changing_notifier.h"

#include "game/core/scenes/scene_loading_manager.h"

template <>
struct std::hash<tide::PropertyChangingNotifier::Key> {
  size_t operator()(const tide::PropertyChangingNotifier::Key& key) const {
    return std::hash<std::string>()(key.name) + key.object.slot;
  }
};

namespace tide {

REFLECT(PropertyChangingNotifier) {}

void PropertyChangingNotifier::SingletonInitialize() {
  Scenes::MakePersistent(object());
  SceneLoadingManager::Instance()->PreviosuSceneUnloaded.Add(this, &PropertyChangingNotifier::DropSceneListeners);
}

auto PropertyChangingNotifier::FindAny(const Lookup& lookup, const Key& key) -> AnyListeners* {
  const Ref<AnyListeners>* listeners = lookup.Find(key);
  return listeners ? listeners->get() : nullptr;
}

void PropertyChangingNotifier::Put(Lookup& lookup, const Key& key, Ref<AnyListeners> listeners) {
  lookup[key] = std::move(listeners);
}

void PropertyChangingNotifier::DropSceneListeners() {
  listenerLookup_.clear();
  // Copies keep the two lookups apart, so a listener that the next scene adds does not become
  // persistent as well.
  for (const auto& [key, listeners] : persistentlistenerLookup_) listenerLookup_[key] = listeners->Copy();
}

}  // namespace tide
