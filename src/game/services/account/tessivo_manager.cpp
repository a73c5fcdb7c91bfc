/*
 * Drives a login in two stages: the account service signs the player in, then a web request asks
 * the server for the user id. login stores the callback, onLoginSuccess stores the auth info, and
 * verifySession starts the request whose reply ends in ReadVerdict or RetryOrGiveUp. authInfo_
 * ties the stages together: it marks the current login, and clearing it stops retries that are
 * still scheduled. UID stays empty until the server accepts.
 */
#include "game/services/account/tessivo_manager.h"

#include "game/core/startup/back_button_handler.h"
#include "game/services/account/tessivo_callback_impl.h"
#include "platform/network.h"

namespace tide {

REFLECT(TessivoManager) {}

namespace {

constexpr int kStatusOk = 200;

/// Null for anything that is not JSON.
Json ParseOrNull(const std::string& text) {
  // A malformed body becomes a null value here, so the parser's exception does not leave the
  // coroutine that reads the reply.
  try {
    return Json::Parse(text);
  } catch (const FormatError&) {
    return {};
  }
}

/// Empty for what is neither text nor number.
std::string TextOf(const Json& value) { return value.isText() || value.isNumber() ? value.AsText() : ""; }

}  // namespace

std::string TessivoManager::VERIFY_SESSION_URL() {
  const Ref<AccountSettings> settings = AccountSettings::Load();
  const std::string host = settings ? settings->hostInUse() : "";
  return host.empty() ? "" : fmt::format("https://{}/account/verify-session/", host);
}

void TessivoManager::SingletonInitialize() { receiver_ = MakeRef<TessivoCallbackImpl>(); }

void TessivoManager::OnFirstFrame() {
  // The receiver was made in SingletonInitialize, and receiver_ keeps a reference to it after it
  // is registered.
  Account::Current().RegisterCallbacks(receiver_);
  UID.clear();
}

void TessivoManager::login(const std::string& param, Action<bool> callback) {
  // Each login starts with a full set of retries and the shortest delay, whatever an earlier one
  // used up.
  verifyRetries_ = kRetries;
  verifyDelay_ = kFirstDelay;
  loginCallback_ = callback;
  Account::Current().Login(param);
}

void TessivoManager::verifySession() {
  // A scheduled retry also enters here. If the login failed or was logged out in the meantime,
  // authInfo_ is empty and the retry ends without a callback.
  if (!authInfo_) return;
  if (VERIFY_SESSION_URL().empty()) {
    Log::Info("[{}] No account host is set, so the login stays unverified.", LOG_TAG);
    return loginCallback_(false);
  }
  RunTask(Verify(*authInfo_));
}

// Takes the auth info by value because the coroutine is suspended during the request, while
// authInfo_ may be replaced or reset.
Routine TessivoManager::Verify(std::string authInfo) {
  const DateTime now = DeviceClock::UtcNow();
  const std::string address = fmt::format("{}{}/?type=verify-session&ts={}{}{}{}{}{}&authInfo={}", VERIFY_SESSION_URL(),
                                          getTessivoAppId(), now.year(), now.month(), now.day(), now.hour(),
                                          now.minute(), now.second(), Network::EncodeQueryValue(authInfo));
  Network::Response response;
  try {
    const Ref<AccountSettings> settings = AccountSettings::Load();
    response =
        co_await Network::Current().Get(address, settings->trustedCertificatesInUse(), settings->requestTimeoutSeconds);
  } catch (const NetworkError& error) {
    Log::Error("[{}] No response to the session check: {}", LOG_TAG, error.what());
    co_return;
  }
  // The answer says nothing about a login that has replaced this one.
  if (authInfo_ != authInfo) co_return;
  response.status == kStatusOk ? ReadVerdict(response.body) : RetryOrGiveUp();
}

void TessivoManager::ReadVerdict(const std::string& body) {
  const Json answer = ParseOrNull(body);
  const std::string uid = TextOf(answer["data"]["uid"]);
  // Success needs both a code of 0 and a non-empty uid; a reply with only one of them counts as a
  // refusal and is not retried.
  if (TextOf(answer["code"]) != "0" || uid.empty()) {
    Log::Info("[{}] Failed to verify session: {}", LOG_TAG, TextOf(answer["msg"]));
    return loginCallback_(false);
  }
  // Set before the callback runs, so that isLoggedIn is already true for whoever is told.
  UID = uid;
  Log::Info("[{}] Session Verified with uid = {}", LOG_TAG, UID);
  loginCallback_(true);
}

// Runs for any status other than 200. With 3 retries and a first delay of 2 seconds, the waits are
// 2, 4 and 8 seconds; the fourth bad status finds no retries left and reports false.
void TessivoManager::RetryOrGiveUp() {
  if (verifyRetries_ <= 0) {
    Log::Info("[{}] Failed to verify session. Uid not available.", LOG_TAG);
    return loginCallback_(false);
  }
  Log::Info("[{}] failed to verify session. Scheduling retry.", LOG_TAG);
  CallLaterRealtime(verifyDelay_, {this, &TessivoManager::verifySession});
  --verifyRetries_;
  verifyDelay_ *= 2;
}

void TessivoManager::onInitSuccess(int code, const std::string& msg, const std::string& channelCode) {
  Log::Info("[{0}] onInitSuccess {1} {2} {3}", LOG_TAG, code, msg, channelCode);
}

void TessivoManager::onInitFail(int code, const std::string& msg, const std::string& channelCode) {
  Log::Info("[{0}] onInitFail {1} {2} {3}", LOG_TAG, code, msg, channelCode);
}

void TessivoManager::onLoginSuccess(int code, const std::string& authInfo) {
  Log::Info("[{0}] onLoginSuccess {1}", LOG_TAG, code);
  if (code != Account::kSuccess) return loginCallback_(false);
  authInfo_ = authInfo;
  // Drops the id of an earlier login, so isLoggedIn stays false until the server has confirmed the
  // new auth info.
  UID.clear();
  verifySession();
}

void TessivoManager::onLoginFail(int code, const std::string& msg, const std::string& channelCode) {
  Log::Info("[{0}] onLoginFail {1} {2} {3}", LOG_TAG, code, msg, channelCode);
  authInfo_.reset();
  loginCallback_(false);
}

void TessivoManager::onLoginCancel(int code, const std::string& msg) {
  Log::Info("[{0}] onLoginCancel {1} {2}", LOG_TAG, code, msg);
}

void TessivoManager::onLogoutFinish(int code, const std::string& msg) {
  Log::Info("[{0}] onLogoutFinish {1} {2}", LOG_TAG, code, msg);
  authInfo_.reset();
}

void TessivoManager::doExit(const std::string&) { Runtime::Current().RequestQuit(); }

void TessivoManager::onNoChannelExiter(const std::string&) {
  if (const Handle<BackButtonHandler> handler = BackButtonHandler::Instance()) handler->HandleBackButton();
}

}  // namespace tide
