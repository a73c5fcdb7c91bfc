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

/// A file mapped for reading once through its index, and read from for each entry that is loaded.
class MappedFile {
 public:
  explicit MappedFile(const std::string& file)
      : size_(Files::SizeOf(file)), descriptor_(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
    start_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor_, 0);
    if (start_ == MAP_FAILED) {
      close(descriptor_);
      throw FormatError("Cannot read the archive " + file);
    }
  }
  MappedFile(const MappedFile&) = delete;
  ~MappedFile() {
    munmap(start_, size_);
    close(descriptor_);
  }

  std::string_view bytes() const { return {static_cast<const char*>(start_), size_}; }
  /// Gives back the pages read so far; the next reads through `bytes` fetch them from the file again.
  void Forget() const { madvise(start_, size_, MADV_DONTNEED); }

  /// The same bytes as `part` of `bytes`, read from the file: a read through the mapping would keep whole blocks of
  /// the file in memory, large ones on some systems, long after the asset is made.
  std::string_view Read(std::string_view part, std::string& buffer) const {
    buffer.resize(part.size());
    const auto offset = static_cast<off_t>(part.data() - static_cast<const char*>(start_));
    for (size_t done = 0; done < part.size();) {
      const ssize_t read = pread(descriptor_, buffer.data() + done, part.size() - done, offset + done);
      if (read <= 0) throw FormatError("The archive could not be read");
      done += read;
    }
    return buffer;
  }

 private:
  size_t size_;
  int descriptor_;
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
  // The index runs through the whole file, but no entry needs to stay in memory.
  storage->Forget();
  archive->file_ = storage;
  return archive;
}

std::string_view Archive::DataOf(const Entry& entry, std::string& buffer) const {
  const auto* file = static_cast<const MappedFile*>(file_.get());
  return file ? file->Read(entry.data, buffer) : entry.data;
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
