#pragma once

#include "game/world/entity/entity_events.h"

namespace tide {

class EntityManager;

/// A rule that acts on every entity it matches, also on those created later.
class EntityModifier {
 public:
  using Predicate = std::function<bool(Entity&)>;
  using Handler = Action<EntityManager&, const EntityEventArgs&>;

  /// A `cacheable` predicate depends on the entity's row alone, and is asked once for each row.
  EntityModifier(std::string sourceId, Predicate predicate, Handler modifierApplyAction, Handler modifierExitAction,
                 bool cacheable);

  bool CanApplyTo(Entity& entity) const;
  /// Also notes the entity in the stage's record under `sourceId`.
  void Apply(EntityManager& sender, const EntityEventArgs& args) const;
  void Exit(EntityManager& sender, const EntityEventArgs& args) const { modifierExitAction(sender, args); }

  std::string sourceId;
  Predicate predicate;
  Handler modifierApplyAction;
  Handler modifierExitAction;
  const bool cacheable;
};

}  // namespace tide
