#pragma once

#include "engine/base/vector.h"

namespace tide {

/// In [-1, 1], and always the same for the same arguments.
float Hash(int x, int y, int z, int seed);
/// The same for a point, to within a millimetre.
float Hash(Vec3 point, int seed);
/// Smooth, in about [-1, 1], with features one unit apart. With a `period` it tiles.
float Noise(Vec2 point, int seed, int period = 0);

}  // namespace tide
