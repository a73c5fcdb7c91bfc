/*
 * Parses each input as an archive, looks its entries up by path, and parses the archive's own
 * serialized form again.
 */
#include "engine/assets/archive.h"
#include "fuzz_run.h"

using namespace tide;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tolerate([&] {
    const Ref<Archive> archive = Archive::Parse(TextOf(data, size));
    for (const auto& [key, entry] : archive->entries()) archive->Find(entry.path);
    Archive::Parse(archive->Serialize());
  });
  return 0;
}
