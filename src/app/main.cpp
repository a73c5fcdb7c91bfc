/*
 * Hands the arguments to the application, with InitScene as its first scene.
 */
#include "app/application.h"

int main(int argc, char** argv) { return tide::RunApplication(argc, argv, {.firstScene = "InitScene"}); }
