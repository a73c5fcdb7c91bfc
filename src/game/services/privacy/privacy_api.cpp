/*
 * Puts the game's privacy questions to the platform's consent service, which holds the answers;
 * nothing is stored here. The texts come partly from constants of the class and partly from a
 * loaded settings asset. Two sections of the consent dialog lead on to the analytics service when
 * they are clicked.
 */
#include "game/services/privacy/privacy_api.h"

#include "game/data/localization/localization_manager.h"
#include "platform/analytics.h"
#include "platform/consent.h"

namespace tide {

REFLECT(PrivacySettings) {
  FIELD(ANALYTICS_PROMPT2).RefersTo("text");
  FIELD(ANALYTICS_PROMPT3).RefersTo("text");
  FIELD(contactAddress);
  FIELD(THIRDPARTY_PRIVACY);
}

// An answer not given yet is Unknown and not No, so AnalyticsRefused() is true only after an
// actual refusal.
PrivacyAPI::ConsentState PrivacyAPI::GetConsentState(const std::string& key) {
  const std::optional<bool> granted = Consent::Current().StateOf(key);
  if (!granted) return ConsentState::Unknown;
  return *granted ? ConsentState::Yes : ConsentState::No;
}

void PrivacyAPI::ShowConsentDialog(bool force, Action<> dialogClosedCallback) {
  if (!force && !Consent::Current().regulationApplies()) return;
  const Ref<PrivacySettings> settings = Assets::Load<PrivacySettings>("services/PrivacySettings");
  LocalizationManager& texts = *LocalizationManager::Instance();
  // The first two sections carry a consent key and so stand for a choice. The last two have none:
  // they are text with a click handler.
  const List<Consent::Section> sections{
      {.key = ADS_PERSONALIZATION_CONSENT, .title = texts.Get(ADS_TITLE), .text = texts.Get(ADS_PROMPT)},
      {.key = ANALYTICS_CONSENT, .title = texts.Get(ANALYTICS_TITLE), .text = texts.Get(ANALYTICS_PROMPT1)},
      {.text = texts.Get(settings->ANALYTICS_PROMPT2), .onClick = {nullptr, [] { AnalyticsButtonClicked(); }}},
      {.text = texts.Format(settings->ANALYTICS_PROMPT3, settings->contactAddress),
       .onClick = {nullptr, [] { AnalyticsDeleteClicked(); }}},
  };
  Consent::Current().ShowConsentDialog(sections, settings->THIRDPARTY_PRIVACY, dialogClosedCallback);
}

void PrivacyAPI::ShowTermsOfServiceDialog(bool force, const std::string& tosLink, const std::string& privacyPolicyLink,
                                          Action<> dialogClosedCallback) {
  // This depends on whether the terms were accepted, not on whether a regulation applies.
  if (force || !Consent::Current().termsAccepted()) {
    Consent::Current().ShowTermsDialog(tosLink, privacyPolicyLink, dialogClosedCallback);
  }
}

void PrivacyAPI::AnalyticsButtonClicked() { Analytics::Current().OpenPrivacyDashboard(); }

void PrivacyAPI::AnalyticsDeleteClicked() { Analytics::Current().DeleteData(); }

}  // namespace tide
