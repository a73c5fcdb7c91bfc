#pragma once

#include "platform/provider.h"
#include "platform/service_behaviour.h"

namespace tide {

/// The publisher's account service, as far as it runs on the device.
class Account : public Provider<Account> {
 public:
  static constexpr int kSuccess = 200;

  /// Called on the main thread: the service's own bridge brings its answers there.
  class Callbacks {
   public:
    virtual ~Callbacks() = default;

    virtual void onInitSuccess(int code, const std::string& msg, const std::string& channelCode) = 0;
    virtual void onInitFail(int code, const std::string& msg, const std::string& channelCode) = 0;
    /// `authInfo` is a secret.
    virtual void onLoginSuccess(int code, const std::string& authInfo) = 0;
    virtual void onLoginFail(int code, const std::string& msg, const std::string& channelCode) = 0;
    virtual void onLoginCancel(int code, const std::string& msg) = 0;
    virtual void onLogoutFinish(int code, const std::string& msg) = 0;
    virtual void doExit(const std::string& msg) = 0;
    /// The back key was pressed, and the service has no exit dialog to show for it.
    virtual void onNoChannelExiter(const std::string& msg) = 0;
  };

  /// Logs in as a guest, and watches the back key.
  static Ref<Account> MakeLocal();

  /// How the local provider answers a login.
  ServiceBehaviour behaviour;

  virtual void RegisterCallbacks(Ref<Callbacks> callbacks) = 0;
  virtual void Login(const std::string& customParameter) = 0;
  /// Empty if the service has none.
  virtual std::string appId() const = 0;
};

/// Where the publisher's account service is, and what it calls the game.
class AccountSettings : public Asset {
  REFLECTED(AccountSettings, Asset)

 public:
  static Ref<AccountSettings> Load() { return Assets::Load<AccountSettings>("services/AccountSettings"); }

  /// Preferences that point a build at another server; they take the place of `host` and `trustedCertificates`.
  static constexpr const char* kHostPreference = "AccountHost";
  static constexpr const char* kCertificatesPreference = "AccountCertificates";

  /// With a port if it needs one. While it is empty, no login is verified.
  std::string host;
  std::string appId;
  /// A file of certificates to trust in place of the system's.
  std::string trustedCertificates;
  /// For the server's whole answer.
  float requestTimeoutSeconds = 10;

  /// These two with the preferences over them.
  std::string hostInUse() const;
  std::string trustedCertificatesInUse() const;
};

}  // namespace tide
