/*
 * Shows a cursor at full strength, holds it, fades it and gives it back to the pool.
 * SetCursorPosition starts the cycle and FadeAway ends it through HideCursor.
 */
#include "game/units/control/target_cursor.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/object_pool_manager.h"

namespace tide {

namespace {

struct SharedCursorMaterial {
  Ref<Material> material;
};

/// Drawn over the terrain and the units.
Ref<Material> CursorMaterial(const Renderer& image) {
  Ref<Material>& material = RunState<SharedCursorMaterial>().material;
  if (!material) {
    // Copied once and then shared by later cursors, so the sprite's original material stays
    // unchanged.
    material = image.sharedMaterial()->Copy();
    material->SetFloat("_ZTest", 0);
  }
  return material;
}

}  // namespace

REFLECT(TargetCursor) {
  FIELD(visibleDuration);
  FIELD(fadeDuration);
}

void TargetCursor::OnWake() {
  hideCursorDelayed_ = MakeRef<RoutineWrapper>(this, [this] { return FadeAway(); });
  image_ = GetComponentInChildren<SpriteRenderer>();
  image_->SetSharedMaterial(CursorMaterial(*image_));
}

void TargetCursor::SetCursorPosition(Vec3 position) {
  object()->SetActive(true);
  object()->SetPosition(position);
  // A pooled cursor comes back faded out from its last use.
  image_->color.a = 1;
  HideCursorDelayed();
}

Routine TargetCursor::FadeAway() {
  co_await WaitRealSeconds(visibleDuration);
  // Unscaled time keeps the fade at its pace while the game is slowed or paused.
  for (float time = 0; time < fadeDuration; time += Time::unscaledDelta()) {
    image_->color.a = 1 - time / fadeDuration;
    co_await NextFrame();
  }
  HideCursor();
}

void TargetCursor::HideCursor() {
  object()->SetActive(false);
  ObjectPoolManager::Instance()->ReleaseObject(object());
}

}  // namespace tide
