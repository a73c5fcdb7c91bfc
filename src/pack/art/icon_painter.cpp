/*
 * Paints a mesh into a bitmap in software. PaintIcon turns the model into view space, frames it
 * and rasterises it at several samples per pixel, keeping the nearest triangle of each sample.
 * Lighting rasterises the mesh a second time as seen from the light and compares depths for
 * shadows. Each sample then becomes lit model, outline or background, and Downsample averages them
 * into pixels.
 */
#include "pack/art/icon_painter.h"

namespace tide {

REFLECT(IconView) {
  FIELD(size);
  FIELD(turn);
  FIELD(tilt);
  FIELD(roll);
  FIELD(crop);
  FIELD(zoom);
  FIELD(shift);
  FIELD(outline);
  FIELD(background);
  FIELD(backgroundTop);
}

namespace {

constexpr int kOversampling = 3;
constexpr int kShadowSize = 768;
// The share of the picture that the framed box fills at a zoom of 1.
constexpr float kMargin = 0.9f;
constexpr Color kOutlineColor{0.13f, 0.11f, 0.18f, 1};
/// In the space of the view, whose z runs into the picture.
constexpr Vec3 kToLight{-0.46f, 0.66f, -0.594f};

/// For each pixel, the nearest triangle of a mesh whose x and y are in pixels.
struct Raster {
  struct Sample {
    float depth = kInfinity;
    // Below 0 where no triangle covers the sample; PointOf must not be given such a sample.
    int firstIndex = -1;
    /// Of the triangle's second and third corner.
    Vec2 weights;
  };

  Raster(const MeshData& mesh, const Mat4& toPixels, Vec2Int size) : size(size), samples(size.x * size.y) {
    for (int i = 0; i < mesh.indices.count(); i += 3) {
      const auto corner = [&](int k) { return toPixels.MultiplyPoint(mesh.vertices[mesh.indices[i + k]].position); };
      Fill(corner(0), corner(1), corner(2), i);
    }
  }

  void Fill(Vec3 a, Vec3 b, Vec3 c, int firstIndex) {
    const Vec3 ab = b - a, ac = c - a, low = Min(a, Min(b, c)), high = Max(a, Max(b, c));
    const float area = ab.x * ac.y - ab.y * ac.x;
    // Triangles wound the other way face away and are dropped, along with those without area. The
    // area is negative from here on, and dividing by it makes the weights inside the triangle
    // positive.
    if (area >= 0) return;
    for (int y = std::max(ToInt(low.y), 0); y <= std::min(ToInt(high.y), size.y - 1); ++y) {
      for (int x = std::max(ToInt(low.x), 0); x <= std::min(ToInt(high.x), size.x - 1); ++x) {
        const float dx = x + 0.5f - a.x, dy = y + 0.5f - a.y;
        const float u = (dx * ac.y - dy * ac.x) / area, v = (ab.x * dy - ab.y * dx) / area;
        // The slack closes hairline gaps between neighbouring triangles. Where both then cover a
        // sample, the depth decides.
        if (u < -1e-4f || v < -1e-4f || u + v > 1.0001f) continue;
        const float depth = a.z + ab.z * u + ac.z * v;
        if (depth < samples[y * size.x + x].depth) samples[y * size.x + x] = {depth, firstIndex, {u, v}};
      }
    }
  }

  // Outside the picture nothing is covered and the depth is infinite, so callers may look past the
  // edge: shadows read it as open, outlines as uncovered.
  Sample At(int x, int y) const {
    return x < 0 || y < 0 || x >= size.x || y >= size.y ? Sample() : samples[y * size.x + x];
  }

  Vec2Int size;
  std::vector<Sample> samples;
};

/// Centres `box` in a picture and scales it to fill that share.
Mat4 Framing(const Bounds& box, Vec2Int size, float fill, Vec2 shift = {}) {
  // The tighter side decides, so the whole box fits: a box of 2 by 1 in 480 by 480 samples at a
  // fill of 0.9 gives 216 samples per unit. The lower limit guards against a flat box.
  const float scale = fill * std::min(size.x / std::max(box.size.x, 1e-4f), size.y / std::max(box.size.y, 1e-4f));
  const Vec3 middle(size.x * (0.5f + shift.x), size.y * (0.5f + shift.y), 0);
  return Mat4::TRS(middle - box.center * scale, {}, Vec3::one * scale);
}

/// The box around the turned positions of the vertices at or above `lowest`.
Bounds TurnedBounds(const MeshData& mesh, Quat turn, float lowest = -kInfinity) {
  std::optional<Bounds> box;
  for (const MeshVertex& vertex : mesh.vertices) {
    if (vertex.position.y < lowest) continue;
    // Starts at the first vertex that counts, as an empty box at the origin would draw the origin
    // into the frame.
    if (!box) box = Bounds{turn * vertex.position, {}};
    box->Encapsulate(turn * vertex.position);
  }
  return box.value_or(Bounds());
}

class Lighting {
 public:
  Lighting(const MeshData& model, Quat toView)
      : toView_(toView),
        toLight_(Quat::LookRotation(-kToLight).inverse() * toView),
        toShadow_(Framing(TurnedBounds(model, toLight_), kSize, 0.98f) * Mat4::TRS({}, toLight_, Vec3::one)),
        shadow_(model, toShadow_, kSize) {}

  Color Shade(const MeshVertex& point) const {
    const Vec3 normal = toView_ * point.normal;
    const float key = std::max(Dot(normal, kToLight), 0.0f) * Visibility(point);
    const float sky = 0.48f + 0.08f * normal.y + 0.16f * std::max(normal.x, 0.0f);
    const auto channel = [&](float skyTint, float keyTint) {
      // Glow blends the light towards a constant 1.05, so at 255 neither shadow nor direction
      // shows.
      return Lerp(std::sqrt(sky * skyTint + key * keyTint), 1.05f, point.glow / 255.0f);
    };
    return (point.color.ToColor() * Color{channel(0.95f, 0.9f), channel(0.98f, 0.83f), channel(1.2f, 0.66f)})
        .WithAlpha(1);
  }

 private:
  static constexpr Vec2Int kSize{kShadowSize, kShadowSize};

  float Visibility(const MeshVertex& point) const {
    // The point is lifted 4 shadow samples along its normal, so that a surface does not shade
    // itself through the coarseness of the shadow raster.
    const Vec3 at = toShadow_.MultiplyPoint(point.position) + toLight_ * point.normal * 4;
    float open = 0;
    for (int tap = 0; tap < 4; ++tap) {
      // The four taps lie 2 samples off on both axes, which softens the shadow's edge. With two of
      // them open, the result is 0.3 + 0.7 * 2 / 4 = 0.65.
      open += at.z <= shadow_.At(ToInt(at.x) + (tap & 1 ? 2 : -2), ToInt(at.y) + (tap & 2 ? 2 : -2)).depth + 1;
    }
    return 0.3f + 0.7f * open / 4;
  }

  // The constructor computes each of these from the ones above it, so their order must stay.
  Quat toView_;
  Quat toLight_;
  Mat4 toShadow_;
  Raster shadow_;
};

MeshVertex PointOf(const MeshData& mesh, const Raster::Sample& sample) {
  const auto corner = [&](int k) -> const MeshVertex& { return mesh.vertices[mesh.indices[sample.firstIndex + k]]; };
  const float u = sample.weights.x, v = sample.weights.y, w = 1 - u - v;
  // Normal and glow come from the first corner, which keeps facets flat; position and colour are
  // blended.
  MeshVertex point = corner(0);
  point.position = corner(0).position * w + corner(1).position * u + corner(2).position * v;
  point.color =
      Color32::From(corner(0).color.ToColor() * w + corner(1).color.ToColor() * u + corner(2).color.ToColor() * v);
  return point;
}

/// Marks the samples within `radius` of the model's silhouette.
std::vector<bool> OutlineMask(const Raster& raster, int radius) {
  std::vector<bool> mask(raster.samples.size());
  const auto covered = [&](int x, int y) { return raster.At(x, y).firstIndex >= 0; };
  for (int y = 0; y < raster.size.y; ++y) {
    for (int x = 0; x < raster.size.x; ++x) {
      // Just the samples at the silhouette's border stamp a disc, as those inside would add
      // nothing beyond it. The discs also cover some of the model, so the model must be tested
      // before the mask.
      if (!covered(x, y) || (covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1)))
        continue;
      for (int py = std::max(y - radius, 0); py <= std::min(y + radius, raster.size.y - 1); ++py) {
        for (int px = std::max(x - radius, 0); px <= std::min(x + radius, raster.size.x - 1); ++px) {
          if ((px - x) * (px - x) + (py - y) * (py - y) <= radius * radius) mask[py * raster.size.x + px] = true;
        }
      }
    }
  }
  return mask;
}

/// Averages each pixel's samples by their alpha, so that clear ones do not darken an edge.
Bitmap Downsample(Vec2Int size, const std::function<Color(int, int)>& sampleAt) {
  constexpr int kSamples = kOversampling * kOversampling;
  Bitmap picture(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Color sum = Color::clear;
      for (int i = 0; i < kSamples; ++i) {
        const Color sample = sampleAt(x * kOversampling + i % kOversampling, y * kOversampling + i / kOversampling);
        sum = sum + sample.WithAlpha(1) * sample.a;
      }
      // The sum holds colours weighted by alpha: three opaque samples out of nine keep their full
      // colour at an alpha of 1/3. A clear pixel has no colour to divide out and gets the
      // outline's.
      picture.At(x, y) = Color32::From((sum.a > 0 ? sum * (1 / sum.a) : kOutlineColor).WithAlpha(sum.a / kSamples));
    }
  }
  return picture;
}

}  // namespace

Bitmap PaintIcon(const MeshData& model, const IconView& view) {
  // Read from right to left: the model is turned about its own upright axis, then tilted, then
  // rolled in the picture.
  const Quat toView = Quat::Euler(0, 0, view.roll) * Quat::Euler(-view.tilt, 0, 0) * Quat::Euler(0, 180 + view.turn, 0);
  const Bounds upright = model.ComputeBounds();
  // A crop of 0.5 on a model 2 high frames the upper 1; the rest is still drawn where it falls
  // inside the picture. The small allowance keeps the lowest vertices in at a crop of 0.
  const Bounds framed = TurnedBounds(model, toView, upright.min().y + upright.size.y * view.crop - 1e-4f);
  const Vec2Int size = view.size * kOversampling;
  const Raster raster(model, Framing(framed, size, kMargin * view.zoom, view.shift) * Mat4::TRS({}, toView, Vec3::one),
                      size);
  const Lighting lighting(model, toView);
  // The outline is given in pixels of the finished icon, so a width of 2 is 6 samples here.
  const std::vector<bool> outline = OutlineMask(raster, RoundToInt(view.outline * kOversampling));

  return Downsample(view.size, [&](int x, int y) {
    const Raster::Sample sample = raster.At(x, y);
    if (sample.firstIndex >= 0) return lighting.Shade(PointOf(model, sample));
    if (outline[y * size.x + x]) return kOutlineColor;
    return Lerp(view.background, view.backgroundTop.value_or(view.background), static_cast<float>(y) / size.y);
  });
}

}  // namespace tide
