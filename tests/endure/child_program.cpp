/*
 * Runs a shell command as a child process, with one pipe to its input and one from its joined
 * output and errors. `ReadLine` moves output from the pipe into `buffer_` and hands it out by
 * lines, while `output_` keeps all of it. `Finish` reads through `ReadLine` too, so what it drains
 * still shows in `output()`.
 */
#include "endure/child_program.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "support/test_run.h"

namespace tide {

ChildProgram::ChildProgram(const std::string& command, std::optional<uid_t> user) {
  int in[2], out[2];
  // Without close-on-exec the child would inherit the write end of its own input and never see it
  // end. The copies that `dup2` makes do not carry the flag.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw Error("Cannot make pipes");
  const std::string line = fmt::format("PATH='{}':$PATH; exec 2>&1; {}", ProgramPath(), command);
  pid_ = fork();
  if (pid_ < 0) throw Error("Cannot start " + command);
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    // The user id goes last: once it is given up, the process may no longer change its groups.
    if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0)) {
      dprintf(STDOUT_FILENO, "Cannot run as user %d\n", static_cast<int>(*user));
      _exit(126);
    }
    execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(in[0]);
  // While this copy stayed open, reading would never meet the end of the output.
  close(out[1]);
  input_ = in[1];
  output_fd_ = out[0];
  // A program that ends early must not end this one with a broken pipe.
  signal(SIGPIPE, SIG_IGN);
}

ChildProgram::~ChildProgram() {
  Kill();
  Finish();
}

void ChildProgram::Send(const std::string& line) {
  const std::string text = line + "\n";
  if (input_ >= 0) (void)!write(input_, text.data(), text.size());
}

std::optional<std::string> ChildProgram::ReadLine(double seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  while (true) {
    if (const size_t newline = buffer_.find('\n'); newline != std::string::npos) {
      std::string line = buffer_.substr(0, newline);
      buffer_.erase(0, newline + 1);
      return line;
    }
    // Less than a whole millisecond counts as none left. With 0 seconds only a line already in the
    // buffer is returned.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (output_fd_ < 0 || left <= 0) return std::nullopt;
    pollfd ready{output_fd_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left)) <= 0) continue;
    char chunk[1 << 14];
    const ssize_t length = read(output_fd_, chunk, sizeof(chunk));
    if (length <= 0) {
      close(output_fd_);
      output_fd_ = -1;
      // Last words without a line end still count as a line; the next call answers none.
      if (!buffer_.empty()) return std::exchange(buffer_, {});
      return std::nullopt;
    }
    buffer_.append(chunk, length);
    output_.append(chunk, length);
  }
}

void ChildProgram::Kill() {
  if (pid_ > 0) kill(pid_, SIGKILL);
}

int ChildProgram::Finish() {
  if (input_ >= 0) close(std::exchange(input_, -1));
  // Drained before the wait, because a child blocked on a full pipe would never exit. The loop
  // also ends after 600 seconds without a line.
  while (ReadLine(600)) {
  }
  if (pid_ <= 0) return -1;
  int status = 0;
  // Clearing `pid_` keeps a later `Kill` from hitting a reused id, and makes a second `Finish`
  // answer -1.
  waitpid(std::exchange(pid_, -1), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tide
