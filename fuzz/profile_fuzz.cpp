#include "fuzz_run.h"
#include "game/core/files/save_file_handler.h"
#include "game/persistence/player_save_data.h"

using namespace tide;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzRun();
  Tolerate([&] {
    // As the profile is read at start-up, and after a cloud download.
    const auto record = FromJson<Ref<PlayerSaveData>>(TextOf(data, size), SaveFileHandlerBase::serializeSettings());
    if (record) ToJson(record, SaveFileHandlerBase::serializeSettings());
  });
  return 0;
}
