#pragma once

#include "engine/engine.h"

namespace tide::MeshUtil {

/// The triangles of a fan over a polygon's corners.
List<int> GetTriangleIndexes(const List<int>& quadIndexes);

}  // namespace tide::MeshUtil
