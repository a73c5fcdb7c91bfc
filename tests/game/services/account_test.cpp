/*
 * Checks that a login counts only once a server has verified it, using a local TLS server. Serve
 * starts that server with a list of answers and points the account settings at it; LogIn starts a
 * login, lets time pass and returns the verdict. No verdict means that the callback has not come,
 * which the tests keep apart from a refusal. The number of requests the server received shows
 * whether the manager tried again.
 */
#include "game/services/account/tessivo_manager.h"
#include "game/services/tls_server.h"
#include "support/game_test.h"
#include "support/real_time.h"

namespace tide {

namespace {

const TlsServer::Answer kVerified{200, R"({"code":"0","data":{"uid":"u-17"}})"};
const TlsServer::Answer kBusy{503, ""};

class AccountTest : public GameTest {
 protected:
  AccountTest() {
    // Keeps a proxy set in the environment from being used for the local server.
    setenv("no_proxy", "localhost", 1);
    TessivoManager::Instance();
    RunFrames();
  }

  static TessivoManager& account() { return *TessivoManager::Instance(); }

  // The client connects to localhost whatever hostName is, so another name gives a certificate
  // that does not match. With port 0 the port is known only once the server runs, which is why the
  // host is set last.
  void Serve(List<TlsServer::Answer> answers, const char* hostName = "localhost", int port = 0) {
    settings->trustedCertificates = options.dataFolder + "/server.pem";
    server.emplace(hostName, settings->trustedCertificates, std::move(answers), port);
    settings->host = fmt::format("localhost:{}", server->port);
  }

  /// None if the callback is not called.
  std::optional<bool> LogIn(double seconds = 0.2) {
    verdict.reset();
    account().login("guest", {this, [this](bool verified) { verdict = verified; }});
    Advance(seconds);
    return verdict;
  }

  Ref<AccountSettings> settings = AccountSettings::Load();
  std::optional<TlsServer> server;
  std::optional<bool> verdict;
};

TEST_F(AccountTest, WithoutAHostTheLoginStaysUnverified) { EXPECT_EQ(LogIn(), false); }

TEST_F(AccountTest, OnlyAWellFormedAcceptanceLogsIn) {
  for (const char* refusal :
       {R"({"code":"3","msg":"no"})", "<html>", "[0]", R"({"code":"0"})", R"({"code":"0","data":1})"}) {
    Serve({kVerified, {200, refusal}});
    EXPECT_EQ(LogIn(), true);
    EXPECT_EQ(account().UID, "u-17");
    // Long enough for a retry, which comes within 2.5 s, so the count of 2 below shows that a
    // refusal is final. It also has to undo the login that came before it.
    EXPECT_EQ(LogIn(3), false) << refusal;
    EXPECT_FALSE(account().isLoggedIn());
    EXPECT_EQ(server->requests().count(), 2);
  }
}

TEST_F(AccountTest, RetriesThreeTimesAtDoublingDelays) {
  Serve({kBusy});
  // Waits of about 2, 4 and 8 s add up to 14 s, so there is no verdict at 13.5 s and a refusal by
  // 15 s.
  EXPECT_EQ(LogIn(13.5), std::nullopt);
  EXPECT_EQ(server->requests().count(), 3);
  Advance(1.5);
  EXPECT_EQ(verdict, false);
  Serve({kBusy, kVerified});
  EXPECT_EQ(LogIn(2.5), true);
}

TEST_F(AccountTest, AServerThatIsDownIsNotAskedAgainUntilTheNextLogin) {
  Serve({kVerified});
  // The server is started just to obtain a port, then closed so that nothing answers there; a
  // later one takes the same port.
  const int port = server->port;
  server.reset();
  EXPECT_EQ(LogIn(9), std::nullopt);
  EXPECT_EQ(TakeErrors("No response"), 1);
  Serve({kVerified}, "localhost", port);
  EXPECT_EQ(LogIn(), true);
  EXPECT_EQ(server->requests().count(), 1);
}

TEST_F(AccountTest, AnAnswerSlowerThanTheTimeOutIsNoAnswer) {
  settings->requestTimeoutSeconds = 0.3f;
  // The answer comes after 1.5 s, well within the 3 s waited, so it is the limit of 0.3 s that
  // rules it out.
  Serve({{200, kVerified.body, 1.5}, kVerified});
  EXPECT_EQ(LogIn(3), std::nullopt);
  EXPECT_EQ(TakeErrors("No response"), 1);
  EXPECT_FALSE(account().isLoggedIn());
  settings->requestTimeoutSeconds = 10;
  EXPECT_EQ(LogIn(), true);
}

TEST_F(AccountTest, ALoginAnsweredLateFromTheServicesThreadIsVerifiedOnlyWhenItSucceeded) {
  Serve({kVerified});
  Account::Current().behaviour = {.fromOtherThread = true, .delaySeconds = 0.05, .silences = 1, .failures = 1};
  // The first login gets no reply, the second fails and the third succeeds. Only the third reaches
  // the server, hence the single request below.
  for (const std::optional<bool> expected : {std::optional<bool>(), std::optional(false), std::optional(true)}) {
    verdict.reset();
    account().login("guest", {this, [this](bool verified) { verdict = verified; }});
    (void)RunFramesUntil(*this, [this] { return verdict.has_value(); }, 1);
    EXPECT_EQ(verdict, expected);
  }
  EXPECT_EQ(server->requests().count(), 1);
  EXPECT_TRUE(account().isLoggedIn());
}

TEST_F(AccountTest, SendsNothingToAServerWithAWrongCertificate) {
  for (const bool trusted : {true, false}) {
    Serve({kVerified}, trusted ? "elsewhere.example" : "localhost");
    // Has to follow Serve, which fills this setting in. The name matches in this round, but the
    // certificate is not trusted.
    if (!trusted) settings->trustedCertificates.clear();
    EXPECT_EQ(LogIn(3), std::nullopt);
    ExpectError("No response");
    EXPECT_TRUE(server->requests().empty());
  }
}

TEST_F(AccountTest, TheAuthenticationTextIsEncodedAndNeverLogged) {
  Serve({kVerified});
  account().onLoginSuccess(200, "secret&a=b #%2F%zz");
  Advance(0.2);
  EXPECT_THAT(server->requests().front(),
              testing::StartsWith("GET /account/verify-session/tidecamp/?type=verify-session&ts=202612261000"
                                  "&authInfo=secret%26a=b%20%23%2F%25zz HTTP"));
  EXPECT_FALSE(Logged("secret"));
}

}  // namespace

}  // namespace tide
