#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace tide {

/// The real program, started with the built programs first on its path. Its standard input is a pipe, and its
/// standard output and error come back together, line by line. Given a user, it runs as that user and group alone,
/// which only a program run as root can ask.
class ChildProgram {
 public:
  explicit ChildProgram(const std::string& command, std::optional<uid_t> user = std::nullopt);
  ChildProgram(const ChildProgram&) = delete;
  /// Kills it if it still runs.
  ~ChildProgram();

  void Send(const std::string& line);
  /// The next line, or none once the program has closed its output or `seconds` of real time have passed.
  std::optional<std::string> ReadLine(double seconds);
  /// Everything it printed so far.
  const std::string& output() const { return output_; }

  void Kill();
  /// Closes its input and waits for the end: the exit status, or -1 for a signal.
  int Finish();

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_fd_ = -1;
  std::string buffer_;
  std::string output_;
};

}  // namespace tide
