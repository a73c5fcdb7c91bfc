/*
 * Lists, for reflection, the fields of the objective and achievement records and of the record
 * that keeps both by id.
 */
#include "game/stage/stage_mission_data.h"

namespace tide {

REFLECT(StageMissionObjectiveData) {
  FIELD(id);
  FIELD(cleared);
  FIELD(desc);
  FIELD(variables);
  FIELD(optional);
}

REFLECT(StageAchievementData) {
  FIELD(id);
  FIELD(cleared);
  FIELD(claimed);
  FIELD(rewards);
}

REFLECT(StageMissionData) {
  FIELD(missionObjectives);
  FIELD(achievements);
}

}  // namespace tide
