#pragma once

#include "game/data/survival/production_config.h"

namespace tide {

/// The recipes by id. Of two with one id the first is kept.
template <class T>
Map<std::string, Ref<ProductionConfig>> ToRecipeTable(const List<Ref<T>>& recipes) {
  Map<std::string, Ref<ProductionConfig>> table;
  for (const Ref<T>& recipe : recipes) {
    if (recipe) table.TryAdd(recipe->id, recipe);
  }
  return table;
}

/// Those that the base unlocks by reaching `level`.
template <class T>
Map<std::string, Ref<ProductionConfig>> UnlockedByLevel(const List<Ref<T>>& recipes, int level) {
  return ToRecipeTable(recipes.Where(
      [&](const Ref<T>& recipe) { return recipe->unlockType == RecipeUnlockType::Level && recipe->level <= level; }));
}

}  // namespace tide
