#pragma once

#include "engine/render/bitmap.h"

/// Pictures of the screen, interface included. Each draws the scene as it stands.
namespace tide::Screenshot {

/// Blank in a run without a context.
Bitmap Capture();
/// As PNG. Throws if the run has no context or the file cannot be written.
void Save(const std::string& path);

}  // namespace tide::Screenshot
