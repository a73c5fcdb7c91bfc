/*
 * Keeps two byte grids: explored_ remembers the ground and never holds less than kExplored, while
 * display_ fades towards what is in sight now. ManualUpdate collects the sights, reveals them in a
 * copy of explored_, folds that copy into both grids, uploads the texture and then tells the
 * notifiers. The fog queries read the sights of the last update and the explored grid, not the
 * fading display.
 */
#include "engine/fog/fog_of_war.h"

#include "engine/fog/fog_notifier.h"
#include "engine/fog/fog_of_war_unit.h"
#include "engine/render/texture.h"

namespace tide {
namespace {

constexpr int kMaxResolution = 2048;
/// How far a shown value may move in a second.
constexpr float kFadeRate = 640;

/// One pass of a 1-2-1 filter along a direction.
void Blur(Bitmap& bitmap, Vec2Int along) {
  // Reads from a copy, because neighbours already blurred would smear along the pass. A lone 255
  // among zeros becomes 63, 127, 63.
  const Bitmap source = bitmap;
  for (int y = 0; y < source.size.y; ++y) {
    for (int x = 0; x < source.size.x; ++x) {
      const int before = source.At(std::max(x - along.x, 0), std::max(y - along.y, 0)).a;
      const int after = source.At(std::min(x + along.x, source.size.x - 1), std::min(y + along.y, source.size.y - 1)).a;
      bitmap.At(x, y).a = (before + 2 * source.At(x, y).a + after) / 4;
    }
  }
}

}  // namespace

REFLECT(FogOfWar) {
  FIELD(mapSize);
  FIELD(mapOffset);
  FIELD(mapResolution);
  FIELD(blurAmount);
  FIELD(partialFogModifier);
  FIELD(fogColor_);
}

void FogOfWar::SetFogColor(Color color) {
  fogColor_ = color;
  FogColorUpdated.SafeInvoke();
}

void FogOfWar::Reinitialize() {
  cells_ = {Clamp(mapResolution.x, 1, kMaxResolution), Clamp(mapResolution.y, 1, kMaxResolution)};
  // Centred on the offset: size 128 at offset 0 spans -64 to 64.
  area_ = {mapOffset.x - mapSize / 2, mapOffset.y - mapSize / 2, mapSize, mapSize};
  explored_.assign(cells_.x * cells_.y, kUnexplored);
  display_ = explored_;
  sights_.clear();
  UpdateTexture();
  Reinitialized.SafeInvoke();
}

void FogOfWar::OnDisable() { FogNotifier::UpdateAll(nullptr); }

void FogOfWar::ManualUpdate(float secondsSinceLastUpdate) {
  if (!isActiveAndEnabled()) return;
  if (explored_.empty()) Reinitialize();
  sights_.clear();
  for (const Handle<FogOfWarUnit>& unit : FogOfWarUnit::Registered()) {
    if (unit->radius > 0) sights_.Add({unit->position().xz(), unit->radius});
  }
  // Starting from the explored values, a cell that has dropped out of sight heads back to
  // kExplored.
  Bytes current = explored_;
  for (const Sight& sight : sights_) Reveal(sight, current);

  // An update of 0.125 s allows 80 steps, so 255 reaches 0 in four of them. Rounding up lets even
  // a tiny time step move the display.
  const int maxChange = CeilToInt(Clamp(kFadeRate * secondsSinceLastUpdate, 0, 255));
  for (int i = 0; i < current.count(); ++i) {
    // Sight itself is not remembered: a current 40 is stored as 128, while 200 at the rim of a
    // circle stays 200.
    explored_[i] = std::max(current[i], kExplored);
    display_[i] += Clamp(current[i] - display_[i], -maxChange, maxChange);
  }
  UpdateTexture();
  FogNotifier::UpdateAll(this);
}

/// The value ramps over a cell on either side of the circle, which keeps the edge round on a coarse grid.
void FogOfWar::Reveal(const Sight& sight, Bytes& values) const {
  const Vec2 cellSize(area_.width / cells_.x, area_.height / cells_.y);
  const float ramp = std::max(cellSize.x, cellSize.y);
  const Vec2 reach = Vec2::one * (sight.radius + ramp);
  const Vec2 low = ToGrid(sight.center - reach), high = ToGrid(sight.center + reach);
  for (int y = std::max(FloorToInt(low.y), 0); y <= std::min(FloorToInt(high.y), cells_.y - 1); ++y) {
    for (int x = std::max(FloorToInt(low.x), 0); x <= std::min(FloorToInt(high.x), cells_.x - 1); ++x) {
      const float distance = Distance(area_.min() + Vec2(x + 0.5f, y + 0.5f) * cellSize, sight.center);
      uint8_t& value = values[y * cells_.x + x];
      // Gives kExplored on the circle and 0 one ramp inside it; with radius 5 and ramp 2, distance
      // 4 gives 64. The old value as upper limit means a sight can only lower a cell, so
      // overlapping sights may come in any order.
      value = Clamp(ToInt(kExplored * (1 + (distance - sight.radius) / ramp)), 0, value);
    }
  }
}

bool FogOfWar::IsInPartialFog(Vec3 position) const {
  // Tests the exact circles rather than the grid, so it also holds off the map.
  return !sights_.Any([&](const Sight& sight) { return Distance(sight.center, position.xz()) <= sight.radius; });
}

bool FogOfWar::IsInCompleteFog(Vec3 position) const {
  // Explored means an interpolated value below 191.5, halfway between the two constants. A point
  // off the map counts as unexplored, but is still not in complete fog while a unit sees it.
  const bool explored =
      area_.Contains(position.xz()) && SampleExplored(position.xz()) < (kExplored + kUnexplored) / 2.0f;
  return !explored && IsInPartialFog(position);
}

float FogOfWar::SampleExplored(Vec2 point) const {
  // Values belong to cell centres, hence the half cell: grid position 2.5 reads cell 2 alone, and
  // 3.0 mixes cells 2 and 3 equally. Beyond the border the edge cells repeat.
  const Vec2 grid = ToGrid(point) - Vec2(0.5f, 0.5f);
  const int x = FloorToInt(grid.x), y = FloorToInt(grid.y);
  const auto at = [&](int column, int row) {
    return explored_[Clamp(row, 0, cells_.y - 1) * cells_.x + Clamp(column, 0, cells_.x - 1)];
  };
  const auto alongRow = [&](int row) { return Lerp(at(x, row), at(x + 1, row), grid.x - x); };
  return Lerp(alongRow(y), alongRow(y + 1), grid.y - y);
}

Vec2 FogOfWar::ToGrid(Vec2 point) const {
  return (point - area_.min()) * Vec2(cells_.x / area_.width, cells_.y / area_.height);
}

Vec2Int FogOfWar::WorldToCell(Vec3 position) const {
  const Vec2 grid = ToGrid(position.xz());
  // Far enough outside any grid, and safe to subtract.
  const auto cell = [](float value) { return Clamp(FloorToInt(value), -kMaxResolution, 2 * kMaxResolution); };
  return {cell(grid.x), cell(grid.y)};
}

void FogOfWar::Fog(Vec2Int start, Vec2Int size) { Fill(start, size, kUnexplored); }

void FogOfWar::Unfog(Vec2Int start, Vec2Int size) { Fill(start, size, kExplored); }

void FogOfWar::Fill(Vec2Int start, Vec2Int size, uint8_t value) {
  // The range is half open after sorting, so start 5 with size -2 covers cells 3 and 4. Only
  // explored_ changes; the display follows in later updates.
  const Vec2Int end = start + size;
  for (int y = std::max(std::min(start.y, end.y), 0); y < std::min(std::max(start.y, end.y), cells_.y); ++y) {
    for (int x = std::max(std::min(start.x, end.x), 0); x < std::min(std::max(start.x, end.x), cells_.x); ++x) {
      explored_[y * cells_.x + x] = value;
    }
  }
}

void FogOfWar::SetFogValues(const Bytes& values) {
  if (explored_.empty()) Reinitialize();
  if (values.count() != explored_.count()) {
    throw Error(fmt::format("Got {} fog values for {} cells", values.count(), explored_.count()));
  }
  display_ = values;
  // Display values may include sight, which is raised to kExplored here to keep the lower limit of
  // explored_.
  for (int i = 0; i < display_.count(); ++i) explored_[i] = std::max(display_[i], kExplored);
  UpdateTexture();
}

void FogOfWar::UpdateTexture() {
  const float dim = Clamp01(partialFogModifier) * 255;
  std::array<uint8_t, 256> opacity;
  for (int value = 0; value < 256; ++value) {
    // Two straight ramps meet at the partial fog's opacity: with a modifier of 0.5, value 64 gives
    // 64 and 255 gives 255.
    opacity[value] = RoundToInt(value <= kExplored ? Lerp(0, dim, InverseLerp(kInSight, kExplored, value))
                                                   : Lerp(dim, 255, InverseLerp(kExplored, kUnexplored, value)));
  }
  Bitmap bitmap(cells_);
  for (int i = 0; i < display_.count(); ++i) bitmap.pixels[i] = {255, 255, 255, opacity[display_[i]]};
  for (int pass = 0; pass < blurAmount; ++pass) {
    Blur(bitmap, {1, 0});
    Blur(bitmap, {0, 1});
  }
  // Later updates refill the same texture, so holders of it stay current and the event fires only
  // on creation.
  if (texture_) return texture_->SetPixels(std::move(bitmap));
  texture_ = Texture::Create(std::move(bitmap));
  FogTextureReady.SafeInvoke();
}

}  // namespace tide
