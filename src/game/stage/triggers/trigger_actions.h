#pragma once

namespace tide {

class Entity;
class SetEntityPropetyActionParams;

/// What each kind of trigger action does.
namespace TriggerActions {

void SetEntityProperty(const SetEntityPropetyActionParams& parameters, Entity& target);

}  // namespace TriggerActions
}  // namespace tide
