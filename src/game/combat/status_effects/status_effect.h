#pragma once

#include "game/combat/status_effects/status_effect_data.h"

namespace tide {

class StatusEffectConfig;

/// A timed or lasting change to one entity, on behalf of another.
class StatusEffect : public Object {
 public:
  explicit StatusEffect(Ref<StatusEffectData> data) : data(std::move(data)) {}

  /// With a new record.
  StatusEffect(const std::string& configId, Handle<Entity> source);

  Handle<Entity> source() const { return data->source.Value(); }
  Handle<Entity> target() const { return data->target.Value(); }
  const std::string& statusEffectConfigId() const { return data->statusEffectConfigId; }
  Ref<StatusEffectConfig> statusEffectConfig() const;

  Ref<StatusEffectData> data;
};

}  // namespace tide
