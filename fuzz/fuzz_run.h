#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/engine.h"

namespace tide {

/// A headless run with the packed content on a temporary folder, made once for all inputs.
Runtime& FuzzRun();

/// Runs `read` on the input, and lets exceptions other than running out of memory pass.
void Tolerate(const std::function<void()>& read);

inline std::string TextOf(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace tide
