#pragma once

#include "platform/provider.h"

namespace tide {

ENUM(AnalyticsLogLevel, VERBOSE, DEBUG, INFO, WARN, ERROR);

/// The service that counts what players do. The local provider writes analytics.jsonl and sends nothing.
class Analytics : public Provider<Analytics> {
 public:
  struct Options {
    std::string apiKey;
    bool crashReporting = true;
    bool logging = true;
    AnalyticsLogLevel logLevel = AnalyticsLogLevel::INFO;
  };

  static constexpr const char* kLocalFile = "analytics.jsonl";
  static Ref<Analytics> MakeLocal();

  /// Events are dropped until then.
  virtual void Start(const Options& options) = 0;
  virtual void LogEvent(const std::string& name, const Map<std::string, std::string>& parameters) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void OpenPrivacyDashboard() = 0;
  virtual void DeleteData() = 0;
};

}  // namespace tide
