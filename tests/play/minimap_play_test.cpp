#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

/// Where the map's pin stands in a picture of the open minimap: the middle of the largest patch of its tan, away from
/// the camp in the middle of the map, whose flag and fire share the colour. None if there is no such patch.
std::optional<Vec2Int> PinIn(const std::string& picture) {
  const Bitmap bitmap = Bitmap::Decode(Files::Read(picture));
  constexpr int kCell = 40;
  const Vec2Int middle{640, 360};
  Map<int, int> patches;
  for (int y = 70; y < 650; y += 2) {
    for (int x = 350; x < 930; x += 2) {
      const Color32 pixel = bitmap.At(x, bitmap.size.y - 1 - y);
      if (pixel.r > 160 && pixel.r - pixel.b > 70 && pixel.g > 110 && pixel.g < pixel.r)
        ++patches[y / kCell * 100 + x / kCell];
    }
  }
  std::optional<Vec2Int> pin;
  int most = 40;
  for (const auto& [cell, count] : patches) {
    const Vec2Int at{cell % 100 * kCell + kCell / 2, cell / 100 * kCell + kCell / 2};
    if (Distance(Vec2(at.x, at.y), Vec2(middle.x, middle.y)) < 150 || count <= most) continue;
    most = count;
    pin = at;
  }
  return pin;
}

/// The wolf den that Gull Cove's objective names after the first night is pinned on the minimap, and a tap on the pin
/// holds the map still, as a tap without a drag does anywhere on it.
TEST(LongMinimapPlayTest, TheDenOfTheObjectiveIsPinnedOnTheMapAndATapThereHoldsTheMapStill) {
  TemporaryFolder folder;
  const std::string open = R"(
    until ui Buttons/Setting
    wait 3
    tap ui Minimap/Opener/Area/Toggle
    wait 1
    screenshot before.png
    tap ui Minimap/Screen/Map/Area/Close
    wait 0.5
    until text "Destroy the wolf den in the woods" 1200
    wait 1
    dump
    tap ui Minimap/Opener/Area/Toggle
    wait 1
    screenshot pinned.png
    dump
)";
  const List<Json> dumps =
      PlayScript(folder.path(), open, {.program = "tidecamp --seed 1", .stage = "Stage003", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 2);
  EXPECT_TRUE(ShowsControl(dumps[1], "Minimap/Screen/Map/Area/Close")) << "the map is open";
  EXPECT_FALSE(PinIn(folder.path() + "/before.png")) << "no pin before the objective";
  const std::optional<Vec2Int> pin = PinIn(folder.path() + "/pinned.png");
  ASSERT_TRUE(pin) << "the den is pinned";

  // The same game again, with a tap on the pin.
  TemporaryFolder again;
  const std::string tap = std::string(open) + fmt::format(R"(
    tap at {} {}
    wait 1
    screenshot tapped.png
    dump
)",
                                                          pin->x, pin->y);
  const List<Json> tapped =
      PlayScript(again.path(), tap, {.program = "tidecamp --seed 1", .stage = "Stage003", .size = "1280x720"});
  ASSERT_EQ(tapped.count(), 3);
  EXPECT_TRUE(ShowsControl(tapped[2], "Minimap/Screen/Map/Area/Close")) << "the map stays open";
  EXPECT_EQ(PinIn(again.path() + "/tapped.png"), pin) << "and still";
}

}  // namespace
}  // namespace tide
