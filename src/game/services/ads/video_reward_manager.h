#pragma once

#include "game/core/singleton.h"
#include "game/services/ads/mediation_events.h"
#include "game/services/ads/ostrel_mediation_manager.h"

namespace tide {

class MessagePopup;
class Sprite;

/// Takes the player through a rewarded video: asks, loads, plays, explains a failure, or runs the caller's reward
/// step. A flow starts inside the call; await its result or drop it. It ends with the scene.
class VideoRewardManager : public Singleton<VideoRewardManager> {
  REFLECTED(VideoRewardManager, Singleton<VideoRewardManager>)

 public:
  MEMBER_ENUM(VideoRewardResult, AlreadyPlaying, Success, FailToPreload, FailToStart, FailToConfirmReward,
              NoInternetConnection, UserDeclined, Timeout);

  struct Outcome {
    bool succeeded() const { return result == VideoRewardResult::Success; }

    VideoRewardResult result;
    /// Of the event that decided the result, if one did.
    Ref<MediationRecord> record = nullptr;
  };

  /// The dialog that asks first: a template's name, true for the plain message dialog, or false for none.
  struct ConfirmPopup {
    ConfirmPopup(std::string confirmPopupName) : name(std::move(confirmPopupName)) {}
    ConfirmPopup(const char* confirmPopupName) : name(confirmPopupName ? confirmPopupName : "") {}
    ConfirmPopup(bool needConfirmation) : name(needConfirmation ? "MessagePopup" : "") {}

    std::string name;
  };

  /// Real seconds, since a flow may hold the stage paused.
  float videoStartTimeoutDuration = 10;
  float videoFinishTimeoutDuration = 60;

  bool videoPlaying() const { return videoPlaying_; }

  /// `rewardAction` is a routine that has not been started. It runs on success only, with the stage still paused.
  Future<Outcome> StartRewardedVideoAdFlow(std::string placementId, Routine rewardAction, ConfirmPopup confirm = false,
                                           bool pauseGame = false, std::string confirmTitle = {},
                                           std::string confirmMsg = {}, Ref<Sprite> icon = nullptr);
  /// A plain action runs once the player has closed the dialog that reports the success.
  Future<Outcome> StartRewardedVideoAdFlow(std::string placementId, Action<> rewardAction, ConfirmPopup confirm = false,
                                           bool pauseGame = false, std::string confirmTitle = {},
                                           std::string confirmMsg = {}, Ref<Sprite> icon = nullptr);

  /// The short forms take their contents from the boxes' entity rows.
  Future<Outcome> StartResourceBoxRewardedVideoAdFlow(std::string placementId, Map<std::string, int> items);
  Future<Outcome> StartResourceBoxRewardedVideoAdFlow(std::string placementId);
  Future<Outcome> StartLootBoxRewardedVideoAdFlow(std::string placementId, std::string lootTable,
                                                  std::string popupTemplateName, std::string popupTitleKey,
                                                  std::string popupMsgKey, std::string popupRewardedMsgKey);
  Future<Outcome> StartLootBoxRewardedVideoAdFlow(std::string placementId);
  /// The caller grants the bonus.
  Future<Outcome> StartIdleBonusRewardedVideoAdFlow(std::string placementId, std::string popupTemplateName,
                                                    std::string popupTitleKey, std::string popupMsgKey,
                                                    std::string popupRewardedMsgKey);

  Handle<MessagePopup> VideoAdSuccessPopup();
  /// A flow that is waiting for its video ends cancelled.
  void StopRewardVideoAd(const std::string& placementId);
  /// Does nothing outside a stage.

 protected:
  void OnTeardown() override { CancelWaits(); }

 private:
  struct Confirmation;
  class VideoWait;

  Task<Outcome> RunFlow(std::string placementId, Routine rewardAction, Confirmation confirmation, bool pauseGame);
  Task<bool> Confirm(Confirmation confirmation);
  Task<Outcome> PlayAndReward(std::string placementId, Routine rewardAction);
  Task<Outcome> PlayBehindLoadingMessage(std::string placementId);
  Task<Outcome> StartRewardedVideoAdAsync(std::string placementId);
  void CancelWaits();

  Routine AnnounceAndRun(Action<> rewardAction);
  Routine GrantResourceBox(Map<std::string, int> items);
  Routine GrantLootBox(std::string lootTable, std::string titleKey, std::string messageKey);
  Task<Outcome> ReloadAfter(Future<Outcome> flow);

  bool videoPlaying_ = false;
  List<Handle<VideoWait>> waits_;
};

}  // namespace tide
