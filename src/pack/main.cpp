/*
 * Runs one pack over the folders given as arguments, prints the mistakes and answers 0, 1 for
 * mistakes or 2 for misuse.
 */
#include "pack/pack.h"

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    fmt::print(stderr, "Usage: tidecamp_pack CONTENT_FOLDER TEST_CONTENT_FOLDER BUILD_FOLDER [CODE_FOLDER]\n");
    return 2;
  }
  const tide::List<std::string> mistakes = tide::Pack(argv[1], argv[2], argv[3], argc == 5 ? argv[4] : "").Run();
  for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
  return mistakes.empty() ? 0 : 1;
}
