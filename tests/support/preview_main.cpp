#include <cstdio>

#include "app/application.h"

// Opens any scene, those of the test content included.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("Usage: tidecamp_preview SCENE [the game's flags]\n", stderr);
    return 2;
  }
  return tide::RunApplication(argc - 1, argv + 1, {.firstScene = argv[1], .testContent = true});
}
