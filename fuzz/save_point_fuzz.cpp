/*
 * Reads each input as the save file of a stage and serializes the record again, so that values
 * from damaged files are written too.
 */
#include "fuzz_run.h"
#include "game/core/files/save_file_handler.h"
#include "game/persistence/stage_save_manager.h"

using namespace tide;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzRun();
  Tolerate([&] {
    using SavePoint = StageSaveManager::StageSaveData;
    const SaveFileHandler<SavePoint> handler;
    const Ref<SavePoint> record = handler.DeserializeSaveFile(TextOf(data, size));
    handler.SerializeSaveFile(record);
  });
  return 0;
}
