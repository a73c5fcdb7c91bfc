/*
 * Draws small square textures from formulas. BakePattern reads a description, checks its size and
 * hands EmitBaked a function that draws the picture later; DrawPattern then calls Sample for each
 * pixel and encodes the result as PNG.
 */
#include "engine/render/texture.h"
#include "engine/terrain/noise.h"
#include "pack/pack.h"

namespace tide {

/// A small texture from a formula: white shapes for effects, a grid cell, or tiling noise in red and green.
struct PatternDescription {
  REFLECTED_STRUCT(PatternDescription)

  MEMBER_ENUM(Kind, Glow, Disc, Ring, Spark, Grid, Noise);

  Kind shape = Kind::Glow;
  int size = 128;
};

REFLECT(PatternDescription) {
  FIELD(shape);
  FIELD(size);
}

namespace {

// Goes into the string given to EmitBaked along with the description. The formulas in Sample do
// not, so changing them alone leaves that string the same.
constexpr const char* kPatternVersion = "pattern 1";

/// `at` runs from -1 to 1, and `pixel` is the width of a pixel on that scale.
Color Sample(PatternDescription::Kind kind, Vec2 at, float pixel) {
  using enum PatternDescription::Kind;
  const float radius = at.magnitude();
  const auto white = [](float alpha) { return Color::white.WithAlpha(Clamp01(alpha)); };
  const auto noise = [&](int period, int seed) {
    // Maps -1 to 1 onto 0 to `period`, so one texture width spans exactly one period and opposite
    // edges meet without a seam.
    return tide::Noise((at + Vec2::one) * (period / 2.0f), seed, period);
  };
  switch (kind) {
    // The factor 1.4 pushes the middle past 1, where it is clamped: the core is solid up to a
    // radius of about 0.15.
    case Glow: return white(std::pow(Clamp01(1 - radius), 2) * 1.4f);
    // Dividing by the pixel width makes the edge one pixel wide at any size: alpha is 0 at radius
    // 0.96 and reaches 1 a pixel further in.
    case Disc: return white((0.96f - radius) / pixel);
    case Ring: return white((0.05f - std::abs(radius - 0.91f)) / pixel);
    case Spark: return white((1 - std::sqrt(std::abs(at.x)) - std::sqrt(std::abs(at.y))) * 5);
    case Grid: return white((std::max(std::abs(at.x), std::abs(at.y)) - 0.93f) / pixel);
    case Noise: break;
  }
  return {0.5f + 0.36f * noise(5, 1) + 0.1f * noise(12, 2), 0.5f + 0.45f * noise(14, 3), 0.5f, 1};
}

std::string DrawPattern(const PatternDescription& pattern) {
  Bitmap picture({pattern.size, pattern.size});
  const float pixel = 2.0f / pattern.size;
  for (int y = 0; y < pattern.size; ++y) {
    for (int x = 0; x < pattern.size; ++x) {
      // The added half samples pixel centres: at size 4, x runs through -0.75, -0.25, 0.25 and
      // 0.75.
      picture.At(x, y) = Color32::From(Sample(pattern.shape, Vec2(x + 0.5f, y + 0.5f) * pixel - Vec2::one, pixel));
    }
  }
  return picture.EncodePng();
}

void BakePattern(Pack& pack, const SourceDocument& document) {
  const auto pattern = pack.Read<PatternDescription>(document.body);
  if (pattern.size < 1 || pattern.size > 1024) throw Error("A pattern is 1 to 1024 pixels wide");
  pack.EmitBaked(document.path, Texture::StaticType(), kPatternVersion + ToJson(pattern),
                 [pattern] { return DrawPattern(pattern); });
}

PACK_KIND("pattern", BakePattern);

}  // namespace
}  // namespace tide
