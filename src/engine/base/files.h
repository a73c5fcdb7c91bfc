#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/list.h"

namespace tide {

class FileError : public Error {
 public:
  using Error::Error;
};

/// File access. Failures throw `FileError`. On the main thread each call first waits for the jobs of
/// `Workers::Lane::Files`, so operations happen in the order of their calls.
namespace Files {

/// Well above the largest file the game reads, so that only something that is no file of ours can reach it.
constexpr int64_t kMaxReadSize = int64_t{1} << 30;

bool Exists(const std::string& path);
/// Only a regular file, and never one longer than `maxSize`: a folder, a device or a pipe is refused at once.
std::string Read(const std::string& path, int64_t maxSize = kMaxReadSize);
/// None if there is no such file.
std::optional<std::string> TryRead(const std::string& path, int64_t maxSize = kMaxReadSize);
/// Whole or not at all: a temporary file of its own, flushed to the disk, renamed over the file, and the rename
/// flushed with its folder. Makes missing folders. The temporary file is made afresh, never through a link.
void Write(const std::string& path, std::string_view data);
/// Makes `keeper` hold what `path` holds now, without copying: a later `Write` of `path` leaves `keeper` as it was.
/// Nothing happens if there is no file at `path`.
void KeepAs(const std::string& path, const std::string& keeper);
/// Removes what writes of a run that was killed left behind in `folder`. Only while no other run uses the folder.
void DeleteTemporaries(const std::string& folder);
/// For logs, where a torn last line is acceptable.
void Append(const std::string& path, std::string_view data);
void Move(const std::string& from, const std::string& to);
/// A file, or a folder with all in it. Nothing happens if it is not there.
void Delete(const std::string& path);
void CreateFolder(const std::string& path);
int64_t SizeOf(const std::string& path);
/// The sorted paths of the files whose name fits `pattern` ("*.sav"); none for a missing folder.
List<std::string> Find(const std::string& folder, const std::string& pattern = "*", bool recursive = false);

/// The parts of a path: "a/b/c.sav" has folder "a/b", name "c.sav" and stem "c".
std::string FolderOf(std::string_view path);
std::string NameOf(std::string_view path);
std::string StemOf(std::string_view path);

/// Asked before each step that changes the disk; answering true fails that step. For tests of failing disks.
void SetFaultInjector(std::function<bool(const std::string& path)> injector);

}  // namespace Files
}  // namespace tide
