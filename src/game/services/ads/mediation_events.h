#pragma once

#include "engine/engine.h"

namespace tide {

/// A reward as the mediation service names it.
struct RewardItem {
  std::string RewardType;
  double RewardQty = 0;
};

/// What every event of a placement carries.
struct MediationRecord {
  virtual ~MediationRecord() = default;

  std::string PlacementId;
};

struct MediationEventArgs : MediationRecord {
  explicit MediationEventArgs(std::string placementId, bool availability = true) : Availability(availability) {
    PlacementId = std::move(placementId);
  }
  MediationEventArgs(std::string placementId, List<RewardItem> rewards) : MediationEventArgs(std::move(placementId)) {
    Rewards = std::move(rewards);
  }

  /// None unless a reward was confirmed.
  std::optional<List<RewardItem>> Rewards;
  bool Availability;
};

struct MediationErrorEventArgs : MediationRecord {
  MediationErrorEventArgs(std::string placementId, int code, std::string message)
      : Code(code), Message(std::move(message)) {
    PlacementId = std::move(placementId);
  }
  MediationErrorEventArgs(std::string placementId, std::string message)
      : MediationErrorEventArgs(std::move(placementId), 0, std::move(message)) {}
  MediationErrorEventArgs(int code, std::string message) : MediationErrorEventArgs("", code, std::move(message)) {}
  explicit MediationErrorEventArgs(std::string message) : MediationErrorEventArgs(0, std::move(message)) {}

  int Code;
  std::string Message;
};

struct MediationInitEventArgs {
  /// Whether each provider is ready, by its name.
  Map<std::string, bool> ReadyMap;
};

class MediationAPI;
using MediationEvent = Event<MediationAPI&, const MediationEventArgs&>;
using MediationErrorEvent = Event<MediationAPI&, const MediationErrorEventArgs&>;

}  // namespace tide
