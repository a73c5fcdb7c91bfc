#pragma once

#include "engine/engine.h"

namespace tide {

/// The parts of the consent dialog that belong to the publisher.
class PrivacySettings : public Asset {
  REFLECTED(PrivacySettings, Asset)

 public:
  /// Text keys. The second takes the contact address as its argument.
  std::string ANALYTICS_PROMPT2;
  std::string ANALYTICS_PROMPT3;
  std::string contactAddress;
  /// The partners' privacy policies.
  List<std::string> THIRDPARTY_PRIVACY;
};

/// The player's privacy choices, and the dialogs in which they are made.
class PrivacyAPI {
 public:
  MEMBER_ENUM(ConsentState, Unknown, No, Yes);

  static constexpr const char* ADS_PERSONALIZATION_CONSENT = "Ads";
  static constexpr const char* ANALYTICS_CONSENT = "Analytics";
  /// Text keys.
  static constexpr const char* ADS_TITLE = "consent_ads_title";
  static constexpr const char* ADS_PROMPT = "consent_ads_prompt";
  static constexpr const char* ANALYTICS_TITLE = "consent_analytics_title";
  static constexpr const char* ANALYTICS_PROMPT1 = "consent_analytics_prompt";

  static ConsentState GetConsentState(const std::string& key);
  static bool AnalyticsRefused() { return GetConsentState(ANALYTICS_CONSENT) == ConsentState::No; }

  /// Without `force`, these show a dialog only where one is needed. One that is not shown never calls back.
  static void ShowConsentDialog(bool force, Action<> dialogClosedCallback);
  static void ShowTermsOfServiceDialog(bool force, const std::string& tosLink, const std::string& privacyPolicyLink,
                                       Action<> dialogClosedCallback);
  static void AnalyticsButtonClicked();
  static void AnalyticsDeleteClicked();
};

}  // namespace tide
