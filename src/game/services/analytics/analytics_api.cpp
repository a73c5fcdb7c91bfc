/*
 * Carries events from LogEvent to the analytics providers: Queue moves each one to the main
 * thread, Process applies the player's privacy choice, and Send passes it to the providers that
 * the filter lets through. SetCustomerID takes a shorter path and acts directly on the calling
 * thread.
 */
#include "game/services/analytics/analytics_api.h"

#include "engine/base/workers.h"
#include "game/services/privacy/privacy_api.h"
#include "game/services/velkor_dispatcher.h"
#include "platform/social.h"

namespace tide {

namespace {

using Parameters = AnalyticsAPI::Parameters;
constexpr const char* kTag = AnalyticsAPI::LOG_TAG;

bool Receives(AnalyticsProviders provider) { return HasFlag(AnalyticsAPI::logEventFilterBits(), provider); }

Map<std::string, std::string> AsTexts(const Parameters& parameters) {
  Map<std::string, std::string> texts;
  for (const auto& [key, value] : parameters) {
    if (value.isText() || value.isNumber()) {
      texts[key] = value.AsText();
    } else {
      const char* type = value.isBool() ? "Boolean" : value.isNull() ? "Null" : value.isArray() ? "Array" : "Object";
      // Only this parameter is left out; the event goes on with the rest.
      Log::Warning("{} Unsupported analytics event parameter {} - {}", kTag, key, type);
    }
  }
  return texts;
}

void Send(const std::string& eventName, const Parameters& parameters) {
  // Both providers share one try, so an exception from the first also skips the second.
  try {
    if (Receives(AnalyticsProviders::PrimaryAnalytics)) Analytics::Current().LogEvent(eventName, AsTexts(parameters));
    if (Receives(AnalyticsProviders::SocialAnalytics) && Social::Current().isInitialized()) {
      Social::Current().LogAppEvent(eventName, parameters);
    }
  } catch (const std::exception& error) {
    Log::Error("{} Exception during Analytics Log Event {}", kTag, eventName);
    LogException(error);
  }
}

void Process(const std::string& eventName, const std::optional<Parameters>& parameters) {
  Log::Info("{} LogEvent {}", kTag, eventName);
  // Checked on delivery, so a refusal made while the event was queued still holds it back.
  if (PrivacyAPI::AnalyticsRefused()) {
    return Log::Info("{} LogEvent {} Suppressed due to privacy settings.", kTag, eventName);
  }
  // An empty map is queued again as no parameters at all, which fails this test on the second pass
  // and goes on to Send.
  if (parameters && parameters->empty()) return AnalyticsAPI::LogEvent(eventName);
  Send(eventName, parameters.value_or(Parameters{}));
}

void Queue(const std::string& eventName, std::optional<Parameters> parameters) {
  if (Workers::IsMainThread()) VelkorDispatcher::Initialize();
  // Captured by value, since the caller's strings may be gone when this runs.
  VelkorDispatcher::RunOnMainThread([eventName, parameters] { Process(eventName, parameters); });
}

}  // namespace

void AnalyticsAPI::LogEvent(const std::string& eventName) { Queue(eventName, std::nullopt); }

void AnalyticsAPI::LogEvent(const std::string& eventName, const Parameters& eventParams) {
  Queue(eventName, eventParams);
}

void AnalyticsAPI::SetCustomerID(const std::string& cid) {
  if (!PrivacyAPI::AnalyticsRefused() && Receives(AnalyticsProviders::PrimaryAnalytics)) {
    Analytics::Current().SetUserId(cid);
  }
}

}  // namespace tide
