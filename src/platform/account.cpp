/*
 * Reads the account settings, with preferences over them, and offers a local account that logs in
 * guests. `Login` asks `behaviour` for a fate and then answers through the registered callbacks,
 * later or from another thread as the fate and settings have it. Callbacks must be registered
 * first, since an answer without them is dropped.
 */
#include "platform/account.h"

#include "engine/base/workers.h"
#include "engine/input/input.h"
#include "engine/scene/preferences.h"

namespace tide {

REFLECT(AccountSettings) {
  FIELD(host);
  FIELD(appId);
  FIELD(trustedCertificates);
  FIELD(requestTimeoutSeconds);
}

std::string AccountSettings::hostInUse() const { return Preferences::GetString(kHostPreference, host); }

std::string AccountSettings::trustedCertificatesInUse() const {
  return Preferences::GetString(kCertificatesPreference, trustedCertificates);
}

namespace {

class LocalAccount : public Account {
 public:
  void RegisterCallbacks(Ref<Callbacks> callbacks) override {
    callbacks_ = std::move(callbacks);
    Input::BackPressed().AddOnce(this, &LocalAccount::OnBackPressed);
    // Comes before `RegisterCallbacks` returns, so the caller must be ready for it.
    callbacks_->onInitSuccess(kSuccess, "ready", "local");
  }

  void Login(const std::string&) override {
    const ServiceFate fate = behaviour.NextFate();
    // No callback follows; a caller that must not wait for ever needs its own time limit.
    if (fate == ServiceFate::Silence) return;
    if (fate == ServiceFate::Answer && !behaviour.fromOtherThread) {
      // Waiting a frame lets `Login` return before its answer comes.
      CallAfter(NextFrame(), {this, &LocalAccount::FinishLogin});
      return;
    }
    // From the service's thread its bridge hands the answer to the main thread.
    behaviour.Deliver([this, succeeded = fate == ServiceFate::Answer] {
      const auto answer = [this, succeeded] { succeeded ? FinishLogin() : FailLogin(); };
      Workers::IsMainThread() ? answer() : Workers::PostToMainThread(answer);
    });
  }

  std::string appId() const override {
    const Ref<AccountSettings> settings = AccountSettings::Load();
    return settings ? settings->appId : "";
  }

 private:
  void OnBackPressed() { callbacks_->onNoChannelExiter(""); }

  void FinishLogin() {
    // Each login makes a new guest, even for the same player.
    if (callbacks_) callbacks_->onLoginSuccess(kSuccess, "guest-" + Random::NewGuid());
  }
  void FailLogin() {
    if (callbacks_) callbacks_->onLoginFail(503, "The account service is busy", "local");
  }

  Ref<Callbacks> callbacks_;
};

}  // namespace

Ref<Account> Account::MakeLocal() { return MakeRef<LocalAccount>(); }

}  // namespace tide
