#pragma once

#include "engine/engine.h"

namespace tide {

/// A stage group that is open for a day of the week or for a timed event.
class DailyEventStageData : public Record {
  REFLECTED(DailyEventStageData, Record)

 public:
  std::string groupId;
  /// Spent by the first victory in the group.
  bool isDoubleReward = false;
  /// Empty for a pick of the weekly schedule.
  std::string eventId;
};

/// The picks of each day of the week; 0 is Sunday.
using DailyEventSchedule = Map<int, List<Ref<DailyEventStageData>>>;

/// The player's progress in one timed event. Times are device seconds.
struct GameEventData {
  REFLECTED_STRUCT(GameEventData)

  /// Purchases in the current limit period, by package id.
  Map<std::string, int> packageRecord;
  int packageAdResetRecord = 0;
  double packageResetTime = 0;
  double lastEventPickedTime = 0;
  /// None before the first pick.
  std::optional<List<Ref<DailyEventStageData>>> pickedEvents;
};

}  // namespace tide
