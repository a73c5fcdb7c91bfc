#pragma once

#include "game/core/singleton.h"
#include "platform/account.h"

namespace tide {

/// Logs the player in with the publisher's account service and has its server confirm the login. Play never waits.
class TessivoManager : public Singleton<TessivoManager> {
  REFLECTED(TessivoManager, Singleton<TessivoManager>)

 public:
  static constexpr const char* LOG_TAG = "Tessivo";
  /// Empty while no host is set.
  static std::string VERIFY_SESSION_URL();

  SingletonLifeCycleType GetSingletonLifeCycleType() const override { return SingletonLifeCycleType::LiveForever; }

  /// The user id that the server has confirmed.
  std::string UID;

  bool isLoggedIn() const { return authInfo_ && !UID.empty(); }
  std::string getTessivoAppId() const { return Account::Current().appId(); }
  /// The callback hears nothing of a cancelled login, or of a server that does not answer.
  void login(const std::string& param, Action<bool> callback = nullptr);
  void verifySession();

  void onInitSuccess(int code, const std::string& msg, const std::string& channelCode);
  void onInitFail(int code, const std::string& msg, const std::string& channelCode);
  void onLoginSuccess(int code, const std::string& authInfo);
  void onLoginFail(int code, const std::string& msg, const std::string& channelCode);
  void onLoginCancel(int code, const std::string& msg);
  void onLogoutFinish(int code, const std::string& msg);
  void doExit(const std::string& msg);
  void onNoChannelExiter(const std::string& msg);

 protected:
  void SingletonInitialize() override;
  void OnFirstFrame() override;

 private:
  static constexpr int kRetries = 3;
  static constexpr float kFirstDelay = 2;

  Routine Verify(std::string authInfo);
  void ReadVerdict(const std::string& body);
  void RetryOrGiveUp();

  std::optional<std::string> authInfo_;
  int verifyRetries_ = kRetries;
  float verifyDelay_ = kFirstDelay;
  Action<bool> loginCallback_;
  Ref<Account::Callbacks> receiver_;
};

}  // namespace tide
