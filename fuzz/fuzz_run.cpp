#include "fuzz_run.h"

#include <stdlib.h>

#include <filesystem>
#include <new>

namespace tide {

Runtime& FuzzRun() {
  static Runtime& run = []() -> Runtime& {
    std::string folder = (std::filesystem::temp_directory_path() / "tidecamp-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw Error("Cannot make a folder for the run");
    const RuntimeOptions options{
        .dataFolder = folder,
        .contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content",
        .seed = 1,
        .now = DateTime::FromDate(2026, 12, 26, 10)};
    // Lives to the end of the process: libFuzzer may end it from any input.
    return *new Runtime(options);
  }();
  return run;
}

void Tolerate(const std::function<void()>& read) {
  try {
    read();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    // The game reads behind a boundary that logs an exception and goes on; only a crash, a hang or an allocation
    // without bounds is a fault here.
  }
}

}  // namespace tide
