/*
 * Forks a child that aborts, then checks in the parent that the child ended badly and that the
 * report on disk closes with the newest log lines.
 */
#include "platform/crash_reporter.h"

#include <sys/wait.h>

#include <csignal>

#include "engine/base/files.h"
#include "support/runtime_test.h"

namespace tide {
namespace {

using CrashReporterTest = RuntimeTest;

TEST_F(CrashReporterTest, ACrashLeavesTheLastLogLinesAndStillEndsTheProgram) {
  // Room for two, so the third line logged pushes out "forgotten".
  CrashReporter::Current().SetLogBufferSize(2);
  for (const char* line : {"forgotten", "second to last", "last words"}) Log::Info(line);
  const pid_t child = fork();
  if (child == 0) {
    raise(SIGABRT);
    // Reached only if the abort is survived; the status is then 0 and the check fails.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_NE(status, 0);
  const std::string report = Files::Read(options.dataFolder + "/crash.log");
  EXPECT_TRUE(report.ends_with("second to last\nlast words\n"));
  EXPECT_FALSE(Contains(report, "forgotten"));
}

}  // namespace
}  // namespace tide
