/*
 * Sends both star buttons to one handler, which records the rating, saves the profile, opens the
 * review page for five stars, thanks the player and closes the popup. Each showing also stamps the
 * device time into the save.
 */
#include "game/ui/framework/popups/rating_popup.h"

#include "engine/ui/controls/button.h"
#include "game/core/startup/application_controller.h"
#include "game/core/timing/device_time_manager.h"
#include "game/persistence/player_save_manager.h"

namespace tide {

REFLECT(RatingPopup) {
  FIELD(OneToFourStarButton);
  FIELD(FiveStarButton);
}

void RatingPopup::OnWake() {
  OneToFourStarButton->onClick.Add(this, [this] { RatingButtonOnClick(true); });
  FiveStarButton->onClick.Add(this, [this] { RatingButtonOnClick(false); });
}

void RatingPopup::Show() {
  // Rearms the guard in `RatingButtonOnClick`, so that each showing accepts one answer.
  rated_ = false;
  Super::Show();
  PlayerSaveManager& profile = *PlayerSaveManager::Instance();
  profile.playerSave()->lastRatingPopupTime = DeviceTimeManager::Instance()->QueryDeviceTimeInSecond();
  profile.Save();
}

void RatingPopup::RatingButtonOnClick(bool oneToFourStar) {
  // `std::exchange` returns the old value: the first click goes on, and a later one on either
  // button ends here.
  if (std::exchange(rated_, true)) return;
  PlayerSaveManager::Instance()->playerSave()->rated = true;
  PlayerSaveManager::Instance()->Save();
  if (!oneToFourStar) ApplicationController::Instance()->ShowAppReviewPage();
  PopupManager::Instance()->ShowMessagePopup(
      "", oneToFourStar ? "msg_thankyou_for_rating_non_five_star" : "msg_thankyou_for_rating_five_star");
  HideThroughManager();
}

}  // namespace tide
