/*
 * Runs a command through a shell pipe and gathers its output to the end.
 */
#include "support/program.h"

#include <sys/wait.h>

#include "support/test_run.h"

namespace tide {

ProgramResult RunProgram(const std::string& command) {
  FILE* pipe = popen(fmt::format("cd / && PATH='{}':$PATH && ({}) 2>&1", ProgramPath(), command).c_str(), "r");
  if (!pipe) throw Error("Cannot run " + command);
  ProgramResult result;
  for (int letter; (letter = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(letter);
  const int status = pclose(pipe);
  // A shell that did not exit normally gives -1, outside the 0 to 255 of real statuses.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace tide
