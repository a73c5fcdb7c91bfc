/*
 * Relays the account service's callbacks to the one TessivoManager, passing code and text through
 * unchanged. It keeps no state of its own, so what a callback means is decided in the manager.
 */
#pragma once

#include "game/services/account/tessivo_manager.h"

namespace tide {

/// Hands the account service's callbacks to the manager.
class TessivoCallbackImpl : public Account::Callbacks {
 public:
  using Words = const std::string&;

  void onInitSuccess(int code, Words msg, Words channelCode) override {
    manager().onInitSuccess(code, msg, channelCode);
  }
  void onInitFail(int code, Words msg, Words channelCode) override { manager().onInitFail(code, msg, channelCode); }
  void onLoginSuccess(int code, Words authInfo) override { manager().onLoginSuccess(code, authInfo); }
  void onLoginFail(int code, Words msg, Words channelCode) override { manager().onLoginFail(code, msg, channelCode); }
  void onLoginCancel(int code, Words msg) override { manager().onLoginCancel(code, msg); }
  void onLogoutFinish(int code, Words msg) override { manager().onLogoutFinish(code, msg); }
  void doExit(Words msg) override { manager().doExit(msg); }
  void onNoChannelExiter(Words msg) override { manager().onNoChannelExiter(msg); }

 private:
  // Looked up afresh for each callback, so the receiver holds no pointer that could go stale. The
  // result is dereferenced unchecked, so the manager must exist before a callback arrives.
  static TessivoManager& manager() { return *TessivoManager::Instance(); }
};

}  // namespace tide
