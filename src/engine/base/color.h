/*
 * A plain value type of four float channels, with arithmetic that treats alpha like the others and
 * does not clamp. The two blends at the end are built on it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/scalar.h"

namespace tide {

/// In content: "#rrggbb", "#rrggbbaa", `[r, g, b, a]`, a name from the palette, or "name 0.5" with an alpha.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  // Only declared here, because the type is still incomplete inside its own body; the values
  // follow below it.
  static const Color white, black, gray, clear, red, green, blue, yellow;
  static std::optional<Color> FromHex(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// "RRGGBB".
  std::string ToHexRgb() const;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  // Channels may go negative, which blending towards a darker colour needs.
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Fades alpha too: white * 0.5 is half transparent.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  bool operator==(const Color&) const = default;
};
inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::gray{0.5f, 0.5f, 0.5f, 1},
    Color::clear{0, 0, 0, 0}, Color::red{1, 0, 0, 1}, Color::green{0, 1, 0, 1}, Color::blue{0, 0, 1, 1},
    Color::yellow{1, 0.92f, 0.016f, 1};

// A t outside 0 to 1 runs on past the two colours.
constexpr Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
constexpr Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

}  // namespace tide
