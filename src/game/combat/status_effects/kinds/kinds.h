#pragma once

#include "game/combat/status_effects/status_effect_actions.h"

/// The kinds of status effect, by family. Each function sets the handlers of a record whose kind is of its family.
namespace tide::StatusEffectKinds {

using Args = StatusEffectActionEventArgs;

/// Effects that hand out other effects.
void SetCompoundHandlers(StatusEffectActions& actions);
/// Rules over all matching entities, add-ons and summons.
void SetEntityHandlers(StatusEffectActions& actions);
void SetControlHandlers(StatusEffectActions& actions);
/// Damage, healing and revival.
void SetHealthHandlers(StatusEffectActions& actions);
void SetWeaponHandlers(StatusEffectActions& actions);
/// One stat of the entity or of the stage.
void SetStatHandlers(StatusEffectActions& actions);

/// Adds a buff, given as its value or as its tag and value, to a stat of `holder`.
template <class Holder, class Stat, class... Buff>
Undo AddBuff(Handle<Holder> holder, Stat& stat, Buff... buff) {
  stat.AddBuff(buff...);
  return {holder, [&stat, buff...] { stat.RemoveBuff(buff...); }};
}

}  // namespace tide::StatusEffectKinds
