#pragma once

#include "engine/reflect/reflect.h"

namespace tide {

/// The 32 named layers, listed in content/settings/layers.yaml.
namespace Layers {
/// -1 for an unknown name.
int IndexOf(std::string_view name);
std::string NameOf(int layer);
}  // namespace Layers

/// A set of layers. In content: a name, a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
  uint32_t bits = 0;

  static const LayerMask all;
  static constexpr LayerMask OfLayer(int layer) { return {1u << (layer & 31)}; }
  /// Unknown names add nothing.
  static LayerMask Of(std::initializer_list<std::string_view> names);

  constexpr bool Contains(int layer) const { return (bits & OfLayer(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;
};
inline constexpr LayerMask LayerMask::all{~0u};

DECLARE_LEAF(LayerMask);

}  // namespace tide
