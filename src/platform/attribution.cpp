/*
 * Records each tracked event as one line of a local JSON file, using the reflected fields below as
 * its keys.
 */
#include "platform/attribution.h"

#include "platform/json_lines.h"

namespace tide {

REFLECT(Attribution::TrackedEvent) {
  FIELD(token);
  FIELD(callbackParameters);
  FIELD(partnerParameters);
}

namespace {

class LocalAttribution : public Attribution {
 public:
  void Track(const TrackedEvent& event) override { file_.Append(Json::Parse(ToJson(event))); }

 private:
  JsonLines file_{kLocalFile};
};

}  // namespace

Ref<Attribution> Attribution::MakeLocal() { return MakeRef<LocalAttribution>(); }

}  // namespace tide
