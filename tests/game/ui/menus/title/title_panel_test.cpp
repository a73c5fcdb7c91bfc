#include "game/ui/menus/title/title_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/video/video_player.h"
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

}  // namespace
}  // namespace tide
