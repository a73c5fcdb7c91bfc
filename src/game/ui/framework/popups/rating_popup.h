#pragma once

#include "game/ui/framework/popups/message_popup.h"

namespace tide {

/// Asks the player how many stars the game deserves.
class RatingPopup : public MessagePopup {
  REFLECTED(RatingPopup, MessagePopup)

 public:
  Handle<Button> OneToFourStarButton;
  Handle<Button> FiveStarButton;

  void Show() override;

 protected:
  void OnWake() override;

 private:
  void RatingButtonOnClick(bool oneToFourStar);

  bool rated_ = false;
};

}  // namespace tide
