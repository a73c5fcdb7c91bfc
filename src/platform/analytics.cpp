/*
 * Appends each event as a JSON object to a local file once `Start` has been called. A user id,
 * once set, is added to the events logged after it.
 */
#include "platform/analytics.h"

#include "platform/json_lines.h"

namespace tide {

namespace {

class LocalAnalytics : public Analytics {
 public:
  void Start(const Options&) override { started_ = true; }

  void LogEvent(const std::string& name, const Map<std::string, std::string>& parameters) override {
    if (!started_) return;
    Json entry = Json::MakeObject({{"event", name}});
    // Written to text and parsed back so that the parameters nest as an object, not as one quoted
    // string.
    if (!parameters.empty()) entry.Set("parameters", Json::Parse(ToJson(parameters)));
    if (!userId_.empty()) entry.Set("user", userId_);
    file_.Append(entry);
  }

  void SetUserId(const std::string& id) override { userId_ = id; }
  void OpenPrivacyDashboard() override { Log::Info("All analytics data is in {} in the data folder", kLocalFile); }
  void DeleteData() override { file_.Delete(); }

 private:
  JsonLines file_{kLocalFile};
  std::string userId_;
  bool started_ = false;
};

}  // namespace

Ref<Analytics> Analytics::MakeLocal() { return MakeRef<LocalAnalytics>(); }

}  // namespace tide
