/*
 * Offers each input to a pathfinder as a stored graph, and serializes the graphs that it accepts.
 * With TIDECAMP_FUZZ_SEED set, the program instead scans a small scene, writes its graph as a seed
 * and exits before any input is tried.
 */
#include <cstdlib>

#include "engine/base/files.h"
#include "engine/nav/pathfinder.h"
#include "engine/physics/collider.h"
#include "fuzz_run.h"

using namespace tide;

namespace {

/// A stored graph of a floor with a rock on it, as a seed: written where TIDECAMP_FUZZ_SEED says, in place of a run.
void WriteSeed(const std::string& path) {
  for (const auto& [center, size] : {std::pair{Vec3{0, -0.5f, 0}, Vec3{60, 1, 60}}, {{4, 1, 4}, {3, 2, 3}}}) {
    const Handle<BoxCollider> box = SceneObject::Create("Box")->AddComponent<BoxCollider>();
    // Height tells the two boxes apart. The floor's centre is at -0.5 and it is 1 high, so its top
    // is at 0, where the rock, 2 high around 1, stands.
    box->object()->SetLayer(Layers::IndexOf(center.y < 0 ? "Floor" : "Obstacle"));
    box->object()->SetPosition(center);
    box->SetSize(size);
  }
  const Handle<Pathfinder> pathfinder = SceneObject::Create("Navigation")->AddComponent<Pathfinder>();
  pathfinder->Scan();
  Files::Write(path, AsText(pathfinder->Serialize()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzRun();
  if (const char* seed = std::getenv("TIDECAMP_FUZZ_SEED")) {
    WriteSeed(seed);
    std::exit(0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made at the first input and kept for the later ones; the runtime it needs was set up by
  // LLVMFuzzerInitialize.
  static const Handle<Pathfinder> pathfinder = SceneObject::Create("Navigation")->AddComponent<Pathfinder>();
  Tolerate([&] {
    if (pathfinder->Load({data, size})) pathfinder->Serialize();
  });
  return 0;
}
