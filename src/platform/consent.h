#pragma once

#include "platform/provider.h"

namespace tide {

/// The component that asks for the player's consent and keeps the answers. The local one keeps them in the preferences.
class Consent : public Provider<Consent> {
 public:
  /// A switch that is stored under `key`, or else a button. Texts are shown as they are.
  struct Section {
    std::string key = {};
    std::string title = {};
    std::string text = {};
    bool onByDefault = true;
    Action<> onClick = nullptr;
  };

  static Ref<Consent> MakeLocal();

  /// None until the player has chosen.
  virtual std::optional<bool> StateOf(const std::string& key) const = 0;
  virtual void Store(const std::string& key, bool granted) = 0;
  /// Whether the law asks for consent where the player is.
  virtual bool regulationApplies() const = 0;
  virtual bool termsAccepted() const = 0;

  virtual void ShowConsentDialog(const List<Section>& sections, const List<std::string>& links, Action<> closed) = 0;
  virtual void ShowTermsDialog(const std::string& termsLink, const std::string& policyLink, Action<> closed) = 0;
};

}  // namespace tide
