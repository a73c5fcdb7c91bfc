#include "engine/scene/component.h"

#include <unordered_map>

#include "engine/base/run_state.h"
#include "engine/base/workers.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/world.h"

namespace tide {

REFLECT(Component) { FIELD(enabled_).NotSaved(); }

std::string Component::ToString() const { return object_ ? object_->name() + " (" + className() + ")" : className(); }

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled && woken_) World::Get().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (dying_ || !object_->activeInHierarchy()) return {};
  routines_.RemoveAll([](const RoutineHandle& old) { return !old.running(); });
  // Listed before it runs, since its first step may stop every routine of this component.
  return detail::StartFiber(std::move(routine), this, [this](RoutineHandle started) { routines_.Add(started); });
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Destroy(Handle<Component> component) {
  if (component) World::Get().DestroyAtFrameEnd(component);
}

void DestroyNow(Handle<Component> component) {
  if (component) World::Get().DestroyComponent(*component);
}

namespace detail {

namespace {

/// Where each interface lies within each class of component, as far as a search has cast one to it.
struct InterfaceOffsets {
  struct PairHash {
    size_t operator()(const std::pair<const std::type_info*, const std::type_info*>& pair) const {
      return std::hash<const void*>()(pair.first) * 31 + std::hash<const void*>()(pair.second);
    }
  };
  std::unordered_map<std::pair<const std::type_info*, const std::type_info*>, std::ptrdiff_t, PairHash> offsets;
};

}  // namespace

std::ptrdiff_t& InterfaceOffset(const std::type_info& component, const std::type_info& wanted, bool& found) {
  // Scene objects, and so the searches among their components, belong to the main thread.
  assert(Workers::IsMainThread());
  const auto [entry, added] = RunState<InterfaceOffsets>().offsets.try_emplace({&component, &wanted}, kNotOne);
  found = !added;
  return entry->second;
}

}  // namespace detail

}  // namespace tide
