/*
 * Fills one shared settings object from the command line, then runs the gtest tests, which read
 * their limits and seed from it.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "endure/endurance.h"

namespace tide {

// Built on the first call and handed out by reference, so a test body reads what main stored.
Endurance& Endurance::Get() {
  static Endurance settings;
  return settings;
}

}  // namespace tide

/// The gtest flags first, then: --kills N, --every-fault, --trips N, --mutations N, --monkey-minutes M, --seed N.
int main(int argc, char** argv) {
  // Removes the flags gtest knows from argv; otherwise CLI11 would reject --gtest_filter as
  // unknown.
  testing::InitGoogleTest(&argc, argv);
  tide::Endurance& settings = tide::Endurance::Get();
  CLI::App app("Long-running checks of the whole game", "tidecamp_endure");
  app.add_option("--kills", settings.kills, "Kills of the real program while it saves")->capture_default_str();
  app.add_flag("--every-fault", settings.everyFault, "Fails every file operation in turn, not a sample");
  app.add_option("--trips", settings.trips, "Journeys from the hub into a stage and back")->capture_default_str();
  app.add_option("--mutations", settings.mutations, "Values of a save point changed before a resume")
      ->capture_default_str();
  app.add_option("--monkey-minutes", settings.monkeyMinutes, "Game time of random touches")->capture_default_str();
  app.add_option("--seed", settings.seed, "Chooses the moments, places and faults")->capture_default_str();
  // Returns from main on a bad option or --help, before any test runs.
  CLI11_PARSE(app, argc, argv);
  return RUN_ALL_TESTS();
}
