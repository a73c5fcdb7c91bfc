/*
 * Draws the unit's sight sector once, when the entity is created, and from then on changes just
 * its colour. The reach and angles come from the target selector, which overrides the values set
 * on the component; the offset and inner radius are kept.
 */
#include "game/presentation/overlays/sight_mode_indicator.h"

#include "game/combat/attack_target_selector.h"
#include "game/presentation/overlays/line_renderer_drawer.h"
#include "game/world/entity/action_target.h"
#include "game/world/entity/entity_scanner.h"
#include "game/world/units/unit.h"

namespace tide {

REFLECT(SightModeIndicator) {
  FIELD(length);
  FIELD(startAngle);
  FIELD(endAngle);
  FIELD(offset);
  FIELD(innerRadius);
  FIELD(lineColor);
}

void SightModeIndicator::OnEntityCreated() {
  lineRendererDrawer_ = GetComponent<LineRendererDrawer>();
  const Handle<AttackTargetSelector> selector = unit()->attackTargetSelector;
  length = selector->scanner()->radius();
  // The selector's angle is half the sector: 30 gives -30 to 30, a view 60 degrees wide.
  startAngle = -selector->sightAngle;
  endAngle = selector->sightAngle;
  lineRendererDrawer_->Clear();
  lineRendererDrawer_->SectorXZ(Vec3::forward * offset, length, innerRadius, startAngle * kDegToRad,
                                endAngle * kDegToRad);
}

void SightModeIndicator::OnFrame() {
  if (!lineRendererDrawer_ || unit()->isDead()) return;
  const Color color = unit()->behaviourTarget->entityValue() ? Color::red : Color::green;
  // The default white matches neither colour, so the first frame sets one; later frames do so only
  // when a target is gained or lost.
  if (std::exchange(lineColor, color) != color) lineRendererDrawer_->SetColor(color);
}

}  // namespace tide
