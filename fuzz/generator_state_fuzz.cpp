/*
 * Restores a random generator from each input, then draws from it and serializes it, so that odd
 * states are used, not just read.
 */
#include "fuzz_run.h"
#include "game/core/subtractive_random.h"

using namespace tide;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Tolerate([&] {
    SubtractiveRandom random = SubtractiveRandom::Deserialize(ToBytes(TextOf(data, size)));
    for (int draw = 0; draw < 64; ++draw) random.Next(-draw, draw);
    random.NextDouble();
    random.Serialize();
  });
  return 0;
}
