#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace tide {

class Texture;

/// A square grid over the ground that knows what has been explored and what is in sight now.
/// It changes only in `ManualUpdate`. Values are bytes, row by row from the lowest x and z.
class FogOfWar : public Component {
  REFLECTED(FogOfWar, Component)

 public:
  static constexpr uint8_t kInSight = 0, kExplored = 128, kUnexplored = 255;

  // These three take effect with `Reinitialize`.
  float mapSize = 128;
  /// The centre, as x and z.
  Vec2 mapOffset;
  Vec2Int mapResolution{64, 64};

  /// How often the texture is blurred.
  int blurAmount = 0;
  /// The opacity of the fog over explored ground that is out of sight.
  float partialFogModifier = 0.5f;

  Event<> Reinitialized;
  Event<> FogTextureReady;
  Event<> FogColorUpdated;

  Color fogColor() const { return fogColor_; }
  void SetFogColor(Color color);
  /// White, with the fog's opacity as alpha. None before the fog has woken.
  const Ref<Texture>& fogTexture() const { return texture_; }

  /// Makes a new grid, all of it unexplored.
  void Reinitialize();
  /// Lets every `FogOfWarUnit` look around, fades the display for that many seconds and tells the notifiers.
  /// Does nothing while the component is switched off.
  void ManualUpdate(float secondsSinceLastUpdate);

  /// Never explored, or outside the map.
  bool IsInCompleteFog(Vec3 position) const;
  /// Out of sight, explored or not.
  bool IsInPartialFog(Vec3 position) const;

  /// May lie outside the grid.
  Vec2Int WorldToCell(Vec3 position) const;
  /// Makes the cells unexplored, or explored. The size may be negative.
  void Fog(Vec2Int start, Vec2Int size);
  void Unfog(Vec2Int start, Vec2Int size);

  /// What has been explored: the values to save.
  const Bytes& fogValues() const { return explored_; }
  /// What is shown, sight included.
  const Bytes& fogValuesDisplay() const { return display_; }
  /// Takes either kind and shows it at once. Throws, with nothing changed, unless there is one for each cell.
  void SetFogValues(const Bytes& values);

 protected:
  void OnWake() override { Reinitialize(); }
  void OnDisable() override;

 private:
  struct Sight {
    Vec2 center;
    float radius;
  };

  Vec2 ToGrid(Vec2 point) const;
  float SampleExplored(Vec2 point) const;
  void Fill(Vec2Int start, Vec2Int size, uint8_t value);
  void Reveal(const Sight& sight, Bytes& values) const;
  void UpdateTexture();

  Color fogColor_ = Color::black;
  Rect area_;
  Vec2Int cells_;
  Bytes explored_;
  Bytes display_;
  List<Sight> sights_;
  Ref<Texture> texture_;
};

}  // namespace tide
