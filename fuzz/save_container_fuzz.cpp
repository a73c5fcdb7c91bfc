/*
 * Writes each input over the same file and loads it as text and as bytes, tolerated separately so
 * that a failed first load doesn't skip the second.
 */
#include "engine/base/files.h"
#include "fuzz_run.h"
#include "game/core/files/file_io.h"

using namespace tide;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = FuzzRun().options().dataFolder + "/input.sav";
  Files::Write(path, TextOf(data, size));
  Tolerate([&] { FileIO::LoadFileData<std::string>(path); });
  Tolerate([&] { FileIO::LoadFileData<Bytes>(path); });
  return 0;
}
