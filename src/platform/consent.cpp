/*
 * Asks for consent in a dialog built at run time and keeps each answer as an integer preference.
 * `LocalConsent` instantiates a `ConsentDialog`, adds a row for each section and link, and hangs
 * its work on the dialog's `Accepted` event. Nothing is stored while the player flips switches:
 * `Accept` fires the event, and the handlers then read the toggles and store them. The caller's
 * `closed` is added last, so it can count on stored answers as long as handlers run in the order
 * they were added.
 */
#include "platform/consent.h"

#include "engine/scene/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "platform/device.h"

namespace tide {

/// The local provider's dialog: a list of switches and buttons, and one button that accepts.
class ConsentDialog : public Component {
  REFLECTED(ConsentDialog, Component)

 public:
  Handle<SceneObject> content;
  /// Copied for each row. Each has a child "Words".
  Handle<SceneObject> switchRow;
  Handle<SceneObject> buttonRow;
  Event<> Accepted;

  Handle<Toggle> AddSwitch(const std::string& words, bool on) {
    const Handle<Toggle> toggle = AddRow(switchRow, words)->GetComponentInChildren<Toggle>();
    toggle->SetIsOn(on);
    return toggle;
  }

  void AddButton(const std::string& words, const Action<>& onClick) {
    AddRow(buttonRow, words)->GetComponentInChildren<Button>()->onClick.Add(onClick);
  }

  void AddLink(const std::string& address) {
    AddButton(address, {nullptr, [address] { Device::Current().OpenUrl(address); }});
  }

  void Accept() {
    // The handlers of `Accepted` still read the toggles, and this component is used below, so this
    // must not become `DestroyNow`.
    Destroy(object());
    Accepted.SafeInvoke();
    // A second press before the dialog is gone then finds no handlers, so nothing is stored or
    // reported twice.
    Accepted.Clear();
  }

 private:
  Handle<SceneObject> AddRow(Handle<SceneObject> original, const std::string& words) {
    const Handle<SceneObject> row = Instantiate(original, content);
    // Lets the original row sit inactive in the dialog as a pattern.
    row->SetActive(true);
    row->Find("Words")->GetComponent<Text>()->SetText(words);
    return row;
  }
};

REFLECT(ConsentDialog) {
  FIELD(content);
  FIELD(switchRow);
  FIELD(buttonRow);
  METHOD(Accept);
}

namespace {

class LocalConsent : public Consent {
 public:
  std::optional<bool> StateOf(const std::string& key) const override {
    // Keeps "not asked yet" apart from "refused", which is stored as 0.
    if (!Preferences::HasKey(kPrefix + key)) return std::nullopt;
    return Preferences::GetInt(kPrefix + key) != 0;
  }

  void Store(const std::string& key, bool granted) override { Preferences::SetInt(kPrefix + key, granted); }
  /// No data leaves the device.
  bool regulationApplies() const override { return false; }
  bool termsAccepted() const override { return StateOf(kTerms).value_or(false); }

  void ShowConsentDialog(const List<Section>& sections, const List<std::string>& links, Action<> closed) override {
    const Handle<ConsentDialog> dialog = Open("services/ConsentDialog");
    for (const Section& section : sections) AddSection(*dialog, section);
    for (const std::string& link : links) dialog->AddLink(link);
    dialog->Accepted.Add(closed);
  }

  void ShowTermsDialog(const std::string& termsLink, const std::string& policyLink, Action<> closed) override {
    const Handle<ConsentDialog> dialog = Open("services/TermsDialog");
    dialog->AddLink(termsLink);
    dialog->AddLink(policyLink);
    dialog->Accepted.Add(this, [this] { Store(kTerms, true); });
    dialog->Accepted.Add(closed);
  }

 private:
  static constexpr const char* kPrefix = "Consent.";
  static constexpr const char* kTerms = "Terms";

  static Handle<ConsentDialog> Open(std::string_view path) {
    return Instantiate(Assets::LoadTemplate<ConsentDialog>(path));
  }

  void AddSection(ConsentDialog& dialog, const Section& section) {
    const std::string words =
        section.title.empty() ? section.text : fmt::format("<color=amber>{}</color>\n{}", section.title, section.text);
    // A section without a key has no answer to keep, so it becomes a button and adds nothing to
    // `Accepted`.
    if (section.key.empty()) return dialog.AddButton(words, section.onClick);
    // An earlier answer wins over the default: a stored refusal shows the switch off even if
    // `onByDefault` is true.
    const Handle<Toggle> toggle = dialog.AddSwitch(words, StateOf(section.key).value_or(section.onByDefault));
    // The key is copied because `section` belongs to the caller and the dialog stays open after
    // this call. A switch the player never touched is stored too, with the value it showed.
    dialog.Accepted.Add(this, [this, toggle, key = section.key] { Store(key, toggle->isOn()); });
  }
};

}  // namespace

Ref<Consent> Consent::MakeLocal() { return MakeRef<LocalConsent>(); }

}  // namespace tide
