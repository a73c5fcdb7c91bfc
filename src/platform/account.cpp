#include "platform/account.h"

#include "engine/input/input.h"

namespace tide {

REFLECT(AccountSettings) {
  FIELD(host);
  FIELD(appId);
  FIELD(trustedCertificates);
}

namespace {

class LocalAccount : public Account {
 public:
  void RegisterCallbacks(Ref<Callbacks> callbacks) override {
    callbacks_ = std::move(callbacks);
    Input::BackPressed().AddOnce(this, &LocalAccount::OnBackPressed);
    callbacks_->onInitSuccess(kSuccess, "ready", "local");
  }

  void Login(const std::string&) override { CallAfter(NextFrame(), {this, &LocalAccount::FinishLogin}); }

  std::string appId() const override {
    const Ref<AccountSettings> settings = AccountSettings::Load();
    return settings ? settings->appId : "";
  }

 private:
  void OnBackPressed() { callbacks_->onNoChannelExiter(""); }

  void FinishLogin() {
    if (callbacks_) callbacks_->onLoginSuccess(kSuccess, "guest-" + Random::NewGuid());
  }

  Ref<Callbacks> callbacks_;
};

}  // namespace

Ref<Account> Account::MakeLocal() { return MakeRef<LocalAccount>(); }

}  // namespace tide
