/*
 * Ends a pooled object's stay by handing it back to the pool manager.
 */
#include "game/presentation/effects/auto_destroy.h"

namespace tide {

REFLECT(AutoDestroy) {
  FIELD(duration);
  METHOD(Destroy);
}

void AutoDestroy::Destroy() { ObjectPoolManager::Instance()->ReleaseObject(object()); }

}  // namespace tide
