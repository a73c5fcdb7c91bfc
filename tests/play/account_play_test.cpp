/*
 * Runs the real program twice on one data folder against a local TLS server, and checks that the
 * title's login reaches that server at both starts. The preferences written beforehand give the
 * host and the certificate.
 */
#include "engine/base/files.h"
#include "game/services/tls_server.h"
#include "platform/account.h"
#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

TEST(AccountPlayTest, WithAHostSetTheTitlesLoginIsVerifiedThereAtEveryStart) {
  TemporaryFolder folder;
  // Keeps requests to the local server from going through a proxy that the environment may set.
  setenv("no_proxy", "localhost", 1);
  const std::string certificate = folder.path() + "/server.pem";
  const TlsServer server("localhost", certificate, {{200, R"({"code":"0","data":{"uid":"u-17"}})"}});
  Json preferences = Json::MakeObject();
  preferences.Set(AccountSettings::kHostPreference, fmt::format("localhost:{}", server.port));
  preferences.Set(AccountSettings::kCertificatesPreference, certificate);
  Files::Write(folder.path() + "/data/preferences.json", preferences.ToString());

  // The first start shows the opening before the game.
  for (const std::string& opening : {"until ui OpeningPage/Skip\n tap ui OpeningPage/Skip\n", ""}) {
    // The empty opening marks the second start, when the title leads straight into the game.
    const int start = opening.empty() ? 2 : 1;
    SCOPED_TRACE(start);
    const ProgramResult result =
        RunScript(folder.path(), "until ui TitlePage/Start\n wait 5\n tap ui TitlePage/Start\n" + opening + "wait 3\n",
                  {.program = "tidecamp --verbose"});
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, testing::HasSubstr("[Tessivo] Session Verified with uid = u-17"));
    // The server keeps its requests across both runs, so the count equals the number of the start.
    EXPECT_EQ(server.requests().count(), start);
  }
  EXPECT_THAT(server.requests().back(),
              testing::StartsWith("GET /account/verify-session/tidecamp/?type=verify-session"));
}

}  // namespace
}  // namespace tide
