#pragma once

#include "game/core/timing/timer.h"
#include "game/world/entity/entity.h"
#include "game/world/records/component_data_synchronizer.h"

namespace tide {

class EntityEffectData : public IComponentData {
  REFLECTED(EntityEffectData, IComponentData)

 public:
  float duration = 0;
  float interval = 0;
  Ref<Timer> intervalTimer;

 protected:
  using IComponentData::IComponentData;
};

/// An entity that acts at an interval for a while and then ends itself. It keeps all its state in its record `D`.
template <class D, class C>
class EntityEffect : public ComponentDataSynchronizer<D, C>, public IEntityCreatedListener {
 public:
  Handle<Entity> entity() {
    if (!entity_) entity_ = this->template GetComponentInParent<Entity>();
    return entity_;
  }

  void OnEntityCreated() override {
    if (entity()->newEntity() || this->data()->intervalTimer) StartEffect();
  }
  virtual void EffectAction() = 0;

  void StartEffect() {
    StartIntervalTimer({this, &EntityEffect::EffectAction}, this->data()->interval, this->data()->duration);
  }

  /// The action runs at least once.
  void StartIntervalTimer(Action<Timer&> action, float interval, float duration) {
    Ref<Timer>& timer = this->data()->intervalTimer;
    if (!timer) timer = MakeRef<Timer>();
    timer->Interval = interval;
    timer->RepeatCount = std::max(1, FloorToInt(duration / interval)) - 1;
    timer->TimerAction.Add(action);
    timer->TimerComplete.Add(this, [this] { entity()->KillIt(); });
    timer->Start();
  }

  void StopIntervalTimer() {
    if (const Ref<Timer> timer = this->data()->intervalTimer) timer->Stop();
  }

 protected:
  /// An effect that was removed early must not go on in its pool.
  void OnDisable() override { StopIntervalTimer(); }

 private:
  Handle<Entity> entity_;
};

}  // namespace tide
