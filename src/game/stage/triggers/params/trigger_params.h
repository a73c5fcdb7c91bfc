#pragma once

#include "engine/engine.h"

namespace tide {

/// What a field of a trigger or a tutorial step holds, given to its `RefersTo`. The packer turns the names that a
/// script uses into the field's value, and checks them.
namespace TriggerDomain {
inline constexpr const char* kLocation = "location";
inline constexpr const char* kSwitch = "switch";
inline constexpr const char* kVariable = "variable";
inline constexpr const char* kTeam = "team";
inline constexpr const char* kObjective = "objective";
inline constexpr const char* kAchievement = "achievement";
inline constexpr const char* kTrigger = "trigger";
inline constexpr const char* kDialogIcon = "portrait";
inline constexpr const char* kEffect = "effect";
inline constexpr const char* kInterfacePath = "interface path";
}  // namespace TriggerDomain

/// The base of the parameters of conditions and actions. They are only read at run time.
class TriggerParams : public Record {
  REFLECTED(TriggerParams, Record)

 public:
  using Fields = List<std::string>;

  /// A one-line description for authoring tools, with a "{}" for each field.
  virtual std::string DisplayParametersAsSentense() const { return {}; }
  /// The fields that mean nothing beside the values of the others. A script may not set them.
  virtual Fields HiddenFields() const { return {}; }

 protected:
  static Fields Unless(bool shown, Fields fields) { return shown ? Fields() : fields; }
};

class TriggerActionParams : public TriggerParams {
  REFLECTED(TriggerActionParams, TriggerParams)
};

class TriggerConditionParams : public TriggerParams {
  REFLECTED(TriggerConditionParams, TriggerParams)
};

}  // namespace tide
