#include "engine/assets/archive.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/text.h"

// The format: the signature, the archive's name, then for each entry its path, class, form and data, and an
// empty path at the end. Each of these but the signature follows its length, four bytes, lowest first.

namespace tide {
namespace {

constexpr std::string_view kSignature = "TIDEPAK1";
constexpr std::string_view kJsonForm = "json";

void Put(std::string& bytes, std::string_view field) {
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(field.size() >> shift & 0xff);
  bytes += field;
}

std::string_view Take(std::string_view& bytes, size_t length) {
  if (length > bytes.size()) throw FormatError("The archive is cut short");
  const std::string_view taken = bytes.substr(0, length);
  bytes.remove_prefix(length);
  return taken;
}

std::string_view TakeField(std::string_view& bytes) {
  size_t length = 0;
  for (int shift = 0; shift < 32; shift += 8) length |= size_t{static_cast<uint8_t>(Take(bytes, 1)[0])} << shift;
  return Take(bytes, length);
}

class MappedFile {
 public:
  explicit MappedFile(const std::string& file) : size_(Files::SizeOf(file)) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    start_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (start_ == MAP_FAILED) throw FormatError("Cannot read the archive " + file);
  }
  MappedFile(const MappedFile&) = delete;
  ~MappedFile() { munmap(start_, size_); }

  std::string_view bytes() const { return {static_cast<const char*>(start_), size_}; }
  /// Gives back the pages that lie wholly within `part`; the next reads fetch them from the file again.
  void Forget(std::string_view part) const {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<uintptr_t>(part.data()) + page - 1) / page * page;
    const auto end = (reinterpret_cast<uintptr_t>(part.data()) + part.size()) / page * page;
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
  }

 private:
  size_t size_;
  void* start_;
};

}  // namespace

std::string Archive::KeyOf(std::string_view path) {
  std::string key = ToLower(path);
  const auto folderEnd = key.begin() + static_cast<ptrdiff_t>(key.rfind('/') + 1);
  key.erase(std::remove(key.begin(), folderEnd, '_'), folderEnd);
  return key;
}

Ref<Archive> Archive::Parse(std::string bytes) {
  const Ref<Archive> archive = MakeRef<Archive>();
  const Ref<std::string> storage = MakeRef<std::string>(std::move(bytes));
  archive->storage_.Add(storage);
  archive->Index(*storage);
  return archive;
}

Ref<Archive> Archive::Open(const std::string& file) {
  const Ref<Archive> archive = MakeRef<Archive>();
  const Ref<MappedFile> storage = MakeRef<MappedFile>(file);
  archive->storage_.Add(storage);
  archive->Index(storage->bytes());
  // The index runs through the whole file, but no entry needs to stay in memory until it is loaded.
  storage->Forget(storage->bytes());
  archive->mapped_ = storage;
  return archive;
}

void Archive::Forget(const Entry& entry) const {
  const auto* file = static_cast<const MappedFile*>(mapped_.get());
  if (!file) return;
  const std::string_view bytes = file->bytes();
  if (entry.data.data() >= bytes.data() && entry.data.data() + entry.data.size() <= bytes.data() + bytes.size())
    file->Forget(entry.data);
}

void Archive::Index(std::string_view bytes) {
  if (Take(bytes, kSignature.size()) != kSignature) throw FormatError("The data is not an archive");
  name = TakeField(bytes);
  for (std::string_view path; !(path = TakeField(bytes)).empty();) {
    Entry& entry = entries_[KeyOf(path)];
    entry.path = path;
    entry.className = TakeField(bytes);
    entry.isJson = TakeField(bytes) == kJsonForm;
    entry.data = TakeField(bytes);
  }
}

bool Archive::Add(Entry entry) {
  const Ref<std::string> storage = MakeRef<std::string>(entry.data);
  storage_.Add(storage);
  entry.data = *storage;
  const std::string key = KeyOf(entry.path);
  return entries_.TryAdd(key, std::move(entry));
}

std::string Archive::Serialize() const {
  std::string bytes(kSignature);
  Put(bytes, name);
  for (const auto& [key, entry] : entries_) {
    Put(bytes, entry.path);
    Put(bytes, entry.className);
    Put(bytes, entry.isJson ? kJsonForm : "");
    Put(bytes, entry.source ? entry.source->ToString() : entry.data);
  }
  Put(bytes, "");
  return bytes;
}

}  // namespace tide
