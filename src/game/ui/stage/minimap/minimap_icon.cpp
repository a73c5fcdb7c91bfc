/*
 * Gives an entity's mark its sprite and, while the minimap is open, keeps it turned to the
 * minimap's camera.
 */
#include "game/ui/stage/minimap/minimap_icon.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/entities/entity_config.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/stage/minimap/minimap.h"
#include "game/world/entity/entity.h"

namespace tide {

REFLECT(MinimapIcon) { FIELD(image); }

void MinimapIcon::SetIcon(const std::string& icon) {
  image->sprite = UIResourceManager::Instance()->GetMinimapIcon(icon);
}

// Needs an Entity at or above this object. The row's entityIcon stands in when its minimapIcon is
// empty.
void MinimapIcon::TakeIconOfRow() {
  const EntityConfig& row = *GetComponentInParent<Entity>()->entityConfig();
  SetIcon(row.minimapIcon.empty() ? row.entityIcon : row.minimapIcon);
}

void MinimapIcon::OnFrame() {
  const Handle<Minimap> minimap = Minimap::instance();
  if (!minimap || !minimap->minimapShowing()) return;
  // Looked up only once the map is open, so a sprite set earlier through SetIcon is kept.
  if (!image->sprite) TakeIconOfRow();
  // The camera has no perspective, so facing it means lying parallel to it.
  object()->SetRotation(minimap->minimapCamera()->object()->rotation());
}

}  // namespace tide
