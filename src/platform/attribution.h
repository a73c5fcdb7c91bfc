#pragma once

#include "platform/provider.h"

namespace tide {

/// The service that measures where players come from. The local provider writes attribution.jsonl and sends nothing.
class Attribution : public Provider<Attribution> {
 public:
  struct TrackedEvent {
    REFLECTED_STRUCT(TrackedEvent)

    std::string token;
    Map<std::string, std::string> callbackParameters;
    Map<std::string, std::string> partnerParameters;
  };

  static constexpr const char* kLocalFile = "attribution.jsonl";
  static Ref<Attribution> MakeLocal();

  virtual void Track(const TrackedEvent& event) = 0;
};

}  // namespace tide
