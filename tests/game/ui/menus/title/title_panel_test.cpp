#include "game/ui/menus/title/title_panel.h"

#include "engine/anim/clip_player.h"
#include "engine/render/bitmap.h"
#include "engine/render/screenshot.h"
#include "engine/ui/controls/button.h"
#include "engine/video/video_player.h"
#include "game/ui/framework/panels/scene_picture.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "support/game_test.h"

namespace tide {
namespace {

/// The real title scene.
class TitlePanelTest : public GameTest {
 protected:
  TitlePanelTest() { LoadScene("TitleScene"); }

  static TitlePanel& title() { return *UIPanelManager::Instance()->GetPanel<TitlePanel>(); }
};

TEST_F(TitlePanelTest, TheIntroEndsOnceSoThatALateEndDoesNotOfferStartAgain) {
  ASSERT_TRUE(AdvanceUntil([] { return title().startButton->interactable(); }, 15)) << "the intro ends by itself";
  EXPECT_TRUE(title().settingsButton->object()->activeSelf());

  title().HandleTitleStartButtonOnClick();
  EXPECT_FALSE(title().startButton->interactable());
  // A video that reports its end again, or after its time-out, is the same intro over.
  title().introVideoPlayer->EndReached.Invoke(*title().introVideoPlayer);
  EXPECT_FALSE(title().startButton->interactable()) << "the start cannot be pressed twice";
}

TEST_F(TitlePanelTest, TheFisherOnTheShoreKeepsLookingAbout) {
  const Handle<ClipPlayer> odo = FindObject("Odo")->GetComponent<ClipPlayer>();
  Advance(2);
  EXPECT_TRUE(odo->IsPlaying("idle1"));
  // The look about plays once through; the shore has him start it again rather than stand still.
  Advance(3);
  EXPECT_TRUE(odo->IsPlaying("idle1"));
  Advance(7);
  EXPECT_TRUE(odo->IsPlaying("idle1"));
}

/// The title scene, drawn.
class DrawnTitleTest : public TitlePanelTest {
 protected:
  DrawnTitleTest() {
    options.screenshots = true;
    options.screenSize = {320, 180};
    Restart();
    LoadScene("TitleScene");
  }
};

TEST_F(DrawnTitleTest, TheStillPictureOfTheTitleLooksLikeTheIntrosLastShot) {
  ASSERT_TRUE(AdvanceUntil([] { return title().startButton->interactable(); }, 15));
  // The interface is drawn over both alike; the world beneath it is what is compared.
  title().object()->root()->SetActive(false);
  RunFrames(2);
  // What the loading screen fades out from when the title is left: it must not jump from the screen it covers.
  const Bitmap screen = Screenshot::Capture();
  const Bitmap still = ScenePicture::Take()->ReadPixels();
  ASSERT_EQ(still.size, screen.size);
  const Vec2Int size = screen.size;
  const Color middle = screen.At(size.x / 2, size.y / 2).ToColor();
  ASSERT_GT(middle.r + middle.g + middle.b, 0.1f) << "the shore is drawn";
  // The middle, and the corners that the intro's grading darkens.
  for (const Vec2Int at :
       {Vec2Int{size.x / 2, size.y / 2}, Vec2Int{2, 2}, Vec2Int{size.x - 3, 2}, Vec2Int{2, size.y - 3}}) {
    SCOPED_TRACE(fmt::format("at {}, {}", at.x, at.y));
    const Color seen = screen.At(at.x, at.y).ToColor(), pictured = still.At(at.x, at.y).ToColor();
    EXPECT_LT(Distance(Vec3(seen.r, seen.g, seen.b), Vec3(pictured.r, pictured.g, pictured.b)), 0.06f)
        << "#" << pictured.ToHexRgb() << " on the still, #" << seen.ToHexRgb() << " on the screen";
  }
}

}  // namespace
}  // namespace tide
