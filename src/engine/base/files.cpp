/*
 * Reads, replaces and lists files through POSIX calls and std::filesystem. Operations that touch
 * the disk first take their turn behind the Files lane, either directly or through another
 * operation they call. OpenFile holds a descriptor for the length of one operation and closes it
 * on return or throw. Write and KeepAs prepare a temporary name beside the target and rename it
 * into place, so a reader finds either the old contents or the new. DeleteTemporaries recognises
 * such names by their mark.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "engine/base/workers.h"

namespace tide::Files {
namespace {

namespace fs = std::filesystem;

std::function<bool(const std::string&)> faultInjector;

constexpr std::string_view kTemporaryMark = ".tmp.";

void AwaitTurn() { Workers::WaitFor(Workers::Lane::Files); }

// The default code reads errno at the moment of the call, so Fail has to follow the failed system
// call before anything else can change errno.
[[noreturn]] void Fail(const char* verb, const std::string& path,
                       std::error_code code = {errno, std::generic_category()}) {
  throw FileError(fmt::format("Cannot {} {}: {}", verb, path, code.message()));
}

void MaybeInjectFault(const char* verb, const std::string& path) {
  if (faultInjector && faultInjector(path)) Fail(verb, path, std::make_error_code(std::errc::no_space_on_device));
}

// Owns its descriptor, hence no copies: a second owner would close the same number again. If the
// constructor throws, the destructor does not run, so a failed open closes nothing.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) Fail("open", path);
  }
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  /// Refuses anything but a regular file; the file was opened without blocking, so a pipe cannot hold it up.
  void RequireRegularFile() const {
    struct stat status{};
    if (fstat(descriptor_, &status) != 0) Fail("read", path_);
    if (!S_ISREG(status.st_mode)) Fail("read", path_, std::make_error_code(std::errc::invalid_argument));
  }

  std::string ReadAll(int64_t maxSize) const {
    std::string data;
    char buffer[1 << 16];
    // Zero means the end of the file and ends the loop. An interrupted read gives -1 with EINTR,
    // passes both checks below and is tried again.
    while (const ssize_t length = read(descriptor_, buffer, sizeof(buffer))) {
      if (length < 0 && errno != EINTR) Fail("read", path_);
      if (length > 0) data.append(buffer, length);
      // Checked after each chunk, so at most one buffer beyond the limit is held in memory. A file
      // of exactly maxSize bytes still passes.
      if (static_cast<int64_t>(data.size()) > maxSize)
        Fail("read", path_, std::make_error_code(std::errc::file_too_large));
    }
    return data;
  }

  void WriteAll(std::string_view data) const {
    MaybeInjectFault("write", path_);
    while (!data.empty()) {
      const ssize_t length = write(descriptor_, data.data(), data.size());
      if (length < 0 && errno != EINTR) Fail("write", path_);
      // A write may take only part of the data; the rest goes out in the next round.
      if (length > 0) data.remove_prefix(length);
    }
  }

  void Flush() const {
    MaybeInjectFault("flush", path_);
    if (fsync(descriptor_) != 0) Fail("flush", path_);
  }

 private:
  std::string path_;
  int descriptor_;
};

}  // namespace

bool Exists(const std::string& path) {
  AwaitTurn();
  std::error_code code;
  return fs::exists(path, code);
}

std::string Read(const std::string& path, int64_t maxSize) {
  AwaitTurn();
  const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  file.RequireRegularFile();
  return file.ReadAll(maxSize);
}

std::optional<std::string> TryRead(const std::string& path, int64_t maxSize) {
  return Exists(path) ? std::optional(Read(path, maxSize)) : std::nullopt;
}

void Write(const std::string& path, std::string_view data) {
  CreateFolder(FolderOf(path));
  // A name of its own for each write, made afresh: two writers never share one, and a link planted under the name
  // is refused rather than followed.
  static std::atomic<uint64_t> writes = 0;
  // The temporary name extends the target's own path, as in a/b.sav.tmp.71.0, so both lie in one
  // folder and the rename need not cross file systems.
  const std::string temporary = fmt::format("{}{}{}.{}", path, kTemporaryMark, getpid(), writes++);
  try {
    MaybeInjectFault("open", temporary);
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    file.WriteAll(data);
    // The contents must be on the disk before the rename, or a power cut could leave the new name
    // on incomplete data.
    file.Flush();
    Move(temporary, path);
  } catch (const FileError&) {
    // Unwinding has already closed the descriptor. The result of unlink is ignored so that the
    // first error is the one the caller sees.
    unlink(temporary.c_str());
    throw;
  }
  // Without this a power cut could bring back the old file.
  const std::string folder = FolderOf(path);
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0) {
    fsync(descriptor);
    close(descriptor);
  }
}

void KeepAs(const std::string& path, const std::string& keeper) {
  AwaitTurn();
  if (!Exists(path)) return;
  // A second name for the same contents, then renamed over the keeper, so that the keeper is always whole.
  static std::atomic<uint64_t> keeps = 0;
  const std::string temporary = fmt::format("{}{}{}.{}", keeper, kTemporaryMark, getpid(), keeps++);
  MaybeInjectFault("replace", keeper);
  // The link shares the file itself, not a copy. Write puts a new file under path and so leaves
  // keeper alone, but Append changes the shared file and would show in both.
  if (link(path.c_str(), temporary.c_str()) != 0) Fail("keep", path);
  const bool replaced = std::rename(temporary.c_str(), keeper.c_str()) == 0;
  // A rename between two names of the same file does nothing, and leaves the second name behind.
  unlink(temporary.c_str());
  if (!replaced) Fail("replace", keeper);
}

void DeleteTemporaries(const std::string& folder) {
  for (const std::string& file : Find(folder, "*", true)) {
    // The mark counts anywhere in the name, so no file meant to stay may contain it.
    if (NameOf(file).find(kTemporaryMark) != std::string::npos) unlink(file.c_str());
  }
}

void Append(const std::string& path, std::string_view data) {
  CreateFolder(FolderOf(path));
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(data);
}

void Move(const std::string& from, const std::string& to) {
  AwaitTurn();
  MaybeInjectFault("replace", to);
  if (std::rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
}

void Delete(const std::string& path) {
  AwaitTurn();
  MaybeInjectFault("delete", path);
  std::error_code code;
  fs::remove_all(path, code);
  if (code) Fail("delete", path, code);
}

void CreateFolder(const std::string& path) {
  AwaitTurn();
  std::error_code code;
  // A bare file name has an empty folder part; code then stays clear and nothing is created.
  if (!path.empty()) fs::create_directories(path, code);
  if (code) Fail("create", path, code);
}

int64_t SizeOf(const std::string& path) {
  AwaitTurn();
  std::error_code code;
  const uintmax_t size = fs::file_size(path, code);
  if (code) Fail("measure", path, code);
  return static_cast<int64_t>(size);
}

List<std::string> Find(const std::string& folder, const std::string& pattern, bool recursive) {
  AwaitTurn();
  List<std::string> paths;
  std::error_code code;
  // A folder that cannot be opened sets code at once and gives an empty list; an error later on
  // ends the walk with the paths found so far.
  for (fs::recursive_directory_iterator entry(folder, code), end; !code && entry != end; entry.increment(code)) {
    // Has to be repeated for each entry before the increment, which would otherwise descend into a
    // folder.
    if (!recursive) entry.disable_recursion_pending();
    const bool fits = fnmatch(pattern.c_str(), entry->path().filename().c_str(), 0) == 0;
    if (std::error_code ignored; fits && entry->is_regular_file(ignored)) paths.Add(entry->path());
  }
  // Directory order is unspecified, so sorting gives callers the same order each time.
  std::ranges::sort(paths);
  return paths;
}

std::string FolderOf(std::string_view path) { return fs::path(path).parent_path(); }
std::string NameOf(std::string_view path) { return fs::path(path).filename(); }
std::string StemOf(std::string_view path) { return fs::path(path).stem(); }

void SetFaultInjector(std::function<bool(const std::string&)> injector) {
  AwaitTurn();
  faultInjector = std::move(injector);
}

}  // namespace tide::Files
