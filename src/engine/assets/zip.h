#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/map.h"

struct zip;

namespace tide {

/// A ZIP archive in memory. Damaged data throws `FormatError`.
class ZipArchive {
 public:
  /// Packs files, by name. The same files always give the same bytes.
  static std::string Write(const Map<std::string, std::string>& files);

  explicit ZipArchive(std::string bytes);
  ZipArchive(const ZipArchive&) = delete;
  ~ZipArchive();

  int count() const;
  /// As the archive has it, and so not to be trusted as a path.
  std::string NameOf(int index) const;
  std::string Read(int index) const;

 private:
  std::string bytes_;
  zip* archive_ = nullptr;
};

}  // namespace tide
