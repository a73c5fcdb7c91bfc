#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "support/runtime_test.h"
#include "support/scripted_game.h"

namespace tide {
namespace {

using testing::Contains;
using testing::Not;

/// Plays the hub's shop through the real program, on one data folder for all the runs of a test.
class ShopPlayTest : public testing::Test {
 protected:
  /// The words on screen at each `dump` of the script.
  List<List<std::string>> Play(const std::string& script) {
    return Words(PlayScript(folder.path(), script, {.stage = "recruitIslandScene"}));
  }

  TemporaryFolder folder;
};

// The first arrival offers the featured packages and the day's gifts, which are closed first.
const std::string kFirstToTheShop = std::string(kHubGifts) + R"(
    tap ui Shop
    until text "Offers"
)";
constexpr const char* kToTheShopAgain = R"(
    until ui Play
    wait 2
    tap ui Shop
    until text "Offers"
)";

TEST_F(ShopPlayTest, ABundleBoughtWithCoinsStaysOwnedAndASecondIsRefused) {
  const List<List<std::string>> first = Play(kFirstToTheShop + R"(
    tap ui MaterialTab
    until text "Bundle of wood"
    tap ui Buy
    until text "150"
    dump
    tap text "150"
    until text "Bundle of wood is in your stores."
    dump
    back
    wait 1
    tap ui Buy
    until text "150"
    tap text "150"
    until text "Not enough coins"
    dump
  )");
  ASSERT_EQ(first.count(), 3);
  EXPECT_THAT(first[1], Contains("Bundle of wood is in your stores."));
  EXPECT_THAT(first[2], Contains("Not enough coins"));

  const List<List<std::string>> again = Play(std::string(kToTheShopAgain) + R"(
    tap ui PurchasedTab
    until text "Bundle of wood"
    dump
  )");
  ASSERT_EQ(again.count(), 1);
  EXPECT_THAT(again[0], Contains("1")) << "One bundle owned after a restart";
}

TEST_F(ShopPlayTest, LeavingTheShopAfterTheDaysGiftsComesBackToTheMainViewAndOffersNoGiftAgain) {
  // Both gifts are handed out, the festival's last; the shop is then left by its back button and by the back key.
  const List<Json> dumps = PlayScript(folder.path(), std::string(kHubGifts) + R"(
    tap ui Shop
    until text "Offers"
    back
    wait 2
    dump
    tap ui Shop
    until text "Offers"
    tap ui ShopPanel/Area/Back
    wait 2
    dump)",
                                      {.stage = "recruitIslandScene", .now = "2026-12-29T10:00:00Z"});
  ASSERT_EQ(dumps.count(), 2);
  for (const Json& dump : dumps) {
    EXPECT_FALSE(ShowsText(dump, "Daily gifts")) << dump.ToString();
    EXPECT_FALSE(ShowsText(dump, "Festival gifts"));
    const Json play = FindControl(dump, "MainOptionPanel/Main/Play");
    ASSERT_FALSE(play.isNull()) << dump.ToString();
    EXPECT_FALSE(play.Contains("covered"));
  }
}

/// The offers' section tabs share the page's width rather than running past its right edge, on a 16:9 screen as on the
/// widest.
TEST_F(ShopPlayTest, TheOffersSectionTabsStayWithinThePage) {
  for (const char* size : {"1280x720", "1680x720"}) {
    const TemporaryFolder fresh;
    const List<Json> dumps =
        PlayScript(fresh.path(), kFirstToTheShop + "dump\n", {.stage = "recruitIslandScene", .size = size});
    ASSERT_EQ(dumps.count(), 1);
    // The right edge of the last of a row of equal tabs, from the middles of its first, second and last.
    const auto rightEdge = [&](const char* first, const char* second, const char* last, float spacing) {
      const float pitch = FindControl(dumps[0], second)["x"].AsFloat() - FindControl(dumps[0], first)["x"].AsFloat();
      return FindControl(dumps[0], last)["x"].AsFloat() + (pitch - spacing) / 2;
    };
    // Spacings in pixels: 12 and 10 canvas units, on a canvas 1080 high.
    const float scale = 720.0f / 1080;
    const float pages = rightEdge("Pages/FeaturedTab", "Pages/EquipableTab", "Pages/PurchasedTab", 12 * scale);
    const float sections =
        rightEdge("Sections/FeaturedSectionTab", "Sections/DailyTab", "Sections/PowerupTab", 10 * scale);
    EXPECT_LE(sections, pages) << size << ": the last section tab ends inside the page, under the last page tab";
  }
}

/// Every section of the offers has its tab: a tap on the supplies' tab scrolls their crates into view, and a
/// section with nothing on sale shows no tab.
TEST_F(ShopPlayTest, TheSuppliesHaveATabThatBringsThemIntoView) {
  const List<Json> dumps = PlayScript(folder.path(), kFirstToTheShop + R"(
    wait 1
    dump
    tap ui Sections/PowerupTab
    wait 1
    dump
  )",
                                      {.stage = "recruitIslandScene", .size = "1280x720"});
  ASSERT_EQ(dumps.count(), 2);
  EXPECT_TRUE(ShowsControl(dumps[0], "Sections/PowerupTab"));
  EXPECT_FALSE(ShowsControl(dumps[0], "PowerupSection/scrap_crate")) << "out of view at first";
  EXPECT_FALSE(ShowsControl(dumps[0], "Sections/ExpTab")) << "nothing of experience is on sale";
  EXPECT_TRUE(ShowsControl(dumps[1], "PowerupSection/scrap_crate")) << "in view after the tap";
}

/// A cell of ten calls shows no count, so its picture tells it from the single call of the same currency beside it.
TEST_F(ShopPlayTest, TheTenCallsLookApartFromTheSingleCall) {
  const List<Json> dumps = PlayScript(folder.path(), kFirstToTheShop + R"(
    tap ui DrawTab
    wait 1.5
    screenshot draw.png
    dump
  )",
                                      // A 4:3 screen shows both rows of calls whole.
                                      {.stage = "recruitIslandScene", .size = "1280x960"});
  ASSERT_EQ(dumps.count(), 1);
  const Bitmap shot = Bitmap::Decode(Files::Read(folder.path() + "/draw.png"));
  // The pixels of a cell's picture, told from the blue of its plate, in a box over the cell's middle.
  const auto picture = [&](const std::string& cell) {
    const Json found = FindControl(dumps[0], cell);
    EXPECT_FALSE(found.isNull()) << cell << " is on the page";
    if (found.isNull()) return 0;
    int count = 0;
    for (int y = found["y"].AsInt() - 80; y <= found["y"].AsInt(); ++y) {
      for (int x = found["x"].AsInt() - 70; x <= found["x"].AsInt() + 70; ++x) {
        const Color32 pixel = shot.At(x, shot.size.y - 1 - y);
        if (pixel.r > 150 || pixel.g > pixel.b) ++count;
      }
    }
    return count;
  };
  for (const char* currency : {"coin", "gem"}) {
    const int single = picture(fmt::format("DrawSection/{}_gacha", currency));
    const int ten = picture(fmt::format("DrawSection/{}_gacha_ten", currency));
    EXPECT_GT(ten, single * 1.2) << currency << ": ten calls show more than the one bud of a single call";
  }
}

}  // namespace
}  // namespace tide
