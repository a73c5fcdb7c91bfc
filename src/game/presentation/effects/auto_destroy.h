#pragma once

#include "game/core/object_pool_manager.h"

namespace tide {

/// Gives its object back to the pool some time after each activation.
class AutoDestroy : public Component, public IPoolableObject {
  REFLECTED(AutoDestroy, Component)

 public:
  /// An object that is not from a pool is destroyed.
  void Destroy();

  void OnEnterPool() override { object()->SetActive(false); }
  void OnExitPool() override { object()->SetActive(true); }
  void OnPreloaded() override {}

  float duration = 2;

 protected:
  void OnEnable() override { wait_ = CallLater(duration, {this, &AutoDestroy::Destroy}); }
  void OnDisable() override { wait_.Stop(); }

 private:
  RoutineHandle wait_;
};

}  // namespace tide
