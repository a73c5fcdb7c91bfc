/*
 * Packs files into a ZIP archive in memory and reads such archives back, using libzip over buffers
 * instead of files on disk. `Write` produces a whole archive in one call, while an instance keeps
 * its bytes next to an open handle from which entries are read by index. Checked failures become a
 * `FormatError` through `Check`.
 */
#include "engine/assets/zip.h"

#include <zip.h>

namespace tide {
namespace {

// Given to every entry, since the current time would make the bytes differ from one packing to the
// next.
constexpr time_t kFileTime = 1'000'000'000;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// The source neither copies nor frees `bytes`, so they must outlive it, and in `Write` they must
// last until `zip_close` has read them.
Source SourceOver(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

void Check(bool succeeded, const char* what) {
  if (!succeeded) throw FormatError(fmt::format("Cannot {} the ZIP archive", what));
}

}  // namespace

std::string ZipArchive::Write(const Map<std::string, std::string>& files) {
  const Source output = SourceOver({});
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(output.get(), ZIP_TRUNCATE, nullptr),
                                                         zip_discard);
  Check(archive != nullptr, "create");
  // The archive now owns one reference to the output. This second one keeps the output readable
  // after `zip_close` has given up the first.
  zip_source_keep(output.get());
  for (const auto& [name, bytes] : files) {
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), SourceOver(bytes).release(), ZIP_FL_ENC_UTF_8);
    Check(index >= 0, "add to");
    // Stored as they are: a store compresses what it delivers, and packing runs in every build.
    zip_set_file_compression(archive.get(), index, ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive.get(), index, kFileTime, 0);
  }
  Check(zip_close(archive.get()) == 0, "write");
  // A successful close has already freed the handle, so the deleter must not run. After a failed
  // one `Check` throws with the handle still held, and the deleter discards it.
  std::ignore = archive.release();

  zip_stat_t stat;
  Check(zip_source_stat(output.get(), &stat) == 0 && zip_source_open(output.get()) == 0, "write");
  std::string bytes(stat.size, '\0');
  Check(zip_source_read(output.get(), bytes.data(), bytes.size()) == std::ssize(bytes), "write");
  return bytes;
}

ZipArchive::ZipArchive(std::string bytes) : bytes_(std::move(bytes)) {
  Source source = SourceOver(bytes_);
  // The source views the member, not the parameter, so `bytes_` must stay unchanged while the
  // archive is open. Empty input leaves `archive_` null and is refused below.
  if (!bytes_.empty()) archive_ = zip_open_from_source(source.get(), ZIP_RDONLY, nullptr);
  Check(archive_, "open");
  // The open archive owns the source from here; until then a throw frees it.
  std::ignore = source.release();
}

ZipArchive::~ZipArchive() { zip_discard(archive_); }

int ZipArchive::count() const { return static_cast<int>(zip_get_num_entries(archive_, 0)); }

std::string ZipArchive::NameOf(int index) const {
  const char* name = zip_get_name(archive_, index, 0);
  Check(name, "list");
  return name;
}

std::string ZipArchive::Read(int index) const {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_, index, 0), zip_fclose);
  Check(file != nullptr, "read");
  std::string content;
  std::array<char, 65536> block;
  // Reading on to the end is what verifies the checksum.
  while (const zip_int64_t length = zip_fread(file.get(), block.data(), block.size())) {
    // A failed read gives -1, which keeps the loop going and is caught here; 0 is the end of the
    // entry.
    Check(length > 0, "read");
    content.append(block.data(), length);
  }
  return content;
}

}  // namespace tide
