/*
 * Shows the settings dialog and applies each change to the audio, language or save manager as soon
 * as a control reports it. UpdatePopupUI loads the controls from those managers, and the handlers
 * bound in AddListener write back to them. Leaving or restarting a stage and moving a cloud save
 * go through further dialogs, whose follow-up work sits mostly in the free functions at the top. A
 * restart first tries to pay stamina and, when refused, offers a video or the shop. A successful
 * download ends by dropping the stages in progress.
 */
#include "game/ui/menus/settings/settings_popup.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "game/core/startup/game_versions.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/services/ads/ostrel_mediation_manager.h"
#include "game/services/ads/video_reward_manager.h"
#include "game/services/analytics/ostrel_utils.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/framework/controls/toggle_groups.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/popups/message_popup.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/menus/localization_notice.h"
#include "game/ui/stage/in_game_menu_control.h"

// What follows a choice in one of the dialogs holds only values, since it may outlive the settings popup.

namespace tide {
namespace {

using Buttons = MessagePopupInfo::Buttons;

constexpr int64_t kBuildNumberBase = 2021000000;
constexpr int kCloudRetries = 3;

// An empty `buttons` gives a dialog without choices, which TransferCloudSave uses as a waiting
// screen.
Handle<MessagePopup> ShowChoice(const std::string& title, const std::string& message, Buttons buttons) {
  return PopupManager::Instance()->ShowMessagePopup(title, message, nullptr, std::move(buttons), nullptr, true);
}

void ConfirmSaveAndExit() {
  // Builds the action for both buttons: saving and exiting passes false as `forfeit`, quitting
  // passes true.
  const auto leave = [](bool forfeit) -> Action<> {
    return {nullptr, [forfeit] { StageStateManager::Instance()->GoToRecruitIslandStage(forfeit); }};
  };
  ShowChoice("msg_confirm_exit_stage_title", "msg_confirm_save_exit_stage",
             {{leave(false), "btn_confirm_save_exit", nullptr, MessagePopupInfo::kMainButton},
              {leave(true), "btn_confirm_quit", nullptr, MessagePopupInfo::kPlainButton}});
}

bool RestartStage(const Ref<EnterStageArgs>& args, bool needStamina) {
  // When the save manager refuses the entry, the tutorial stays untouched, and the false tells
  // OnResetClicked to offer stamina instead.
  if (!PlayerSaveManager::Instance()->EnterStage(args, needStamina, true)) return false;
  TutorialManager::Instance()->ResetTutorial(true, std::nullopt, true);
  return true;
}

void RestartByVideo(const Ref<EnterStageArgs>& args) {
  // Logged when the video flow starts, not when the reward is given, so the event also counts
  // videos that are broken off.
  OstrelUtils::LogEvent("Rewarded Video Retry Stage Without Stamina", {{"stage id", args->stageId}});
  const Action<> reward{nullptr, [args] {
                          // The video takes the place of the stamina, so none is asked for this
                          // time.
                          RestartStage(args, false);
                          if (const auto ads = OstrelMediationManager::Instance()) ads->ReloadAd(true);
                        }};
  VideoRewardManager::Instance()->StartRewardedVideoAdFlow(OstrelMediationManager::PlacementID::REFILL_ENERGY, reward);
}

void OfferStamina(Handle<UIPopup> settings, const Ref<EnterStageArgs>& args) {
  const Action<> watch{nullptr, [settings, args] {
                         // The settings popup is hidden only once the player has picked the video
                         // or the shop; dismissing the offer does not hide it from here.
                         PopupManager::Instance()->HidePopup(settings);
                         RestartByVideo(args);
                       }};
  const Action<> buy{nullptr, [settings] {
                       PopupManager::Instance()->HidePopup(settings);
                       InGameMenuControl::Instance()->ShowShopPanel();
                     }};
  ShowChoice("msg_not_enough_stamina_title", "msg_not_enough_stamina",
             {{watch, "watch_ad", nullptr, MessagePopupInfo::kMainButton},
              {buy, "msg_buy_stamina", nullptr, MessagePopupInfo::kPlainButton}});
}

void LogRestart(const Ref<EnterStageArgs>& args) {
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  OstrelUtils::LogEvent("Settings poup restart",
                        {{"Stage id", args ? args->stageId : ""},
                         {"Elapsed real time", OstrelUtils::SegmentValueEven(stage->ElapsedUnscaledRealTime() / 60, 5)},
                         {"Last trigger desc", stage->GetStageData()->lastTriggerDesc}});
}

/// The save points of the downloaded profile's stages lie on another device.
void DropStagesInProgress(const List<std::string>& stageIds) {
  PlayerSaveManager::Instance()->playerSave()->lastPlayingStageIdsByCategory.clear();
  for (const std::string& id : stageIds) {
    // Only a stage this build has in its configuration gets its save deleted. An id known to the
    // downloaded profile but not to this build is passed over.
    if (GameConfigManager::Instance()->stageConfig.GetDict().Get(id))
      PlayerSaveManager::Instance()->DeleteStageSave(id);
  }
  // A stage that is current at this point was started from the profile the download has replaced,
  // so it cannot simply go on.
  if (StageStateManager::Instance()->currentStage) StageStateManager::Instance()->Restart();
}

void ReportCloudTransfer(bool upload, bool success) {
  const Ref<MessagePopupInfo> info = MakeRef<MessagePopupInfo>();
  // Builds one of four localization keys: a download that worked gives
  // "cloudsave_download_success". Renaming a key means changing it here as well.
  info->message = fmt::format("cloudsave_{}_{}", upload ? "upload" : "download", success ? "success" : "fail");
  // Only a successful download replaces the local profile; after an upload or a failure the stages
  // in progress still match it.
  if (success && !upload) {
    // The ids are taken out now and captured by value, because DropStagesInProgress clears the map
    // they come from before it walks the list.
    const List<std::string> stageIds =
        PlayerSaveManager::Instance()->playerSave()->lastPlayingStageIdsByCategory.Values();
    // On hiding rather than on closing, which the back key does not report.
    info->onPopupHide = {nullptr, [stageIds] { DropStagesInProgress(stageIds); }};
  }
  PopupManager::Instance()->ShowPopup<MessagePopup>("MessagePopup", info, true);
}

void TransferCloudSave(bool upload) {
  Log::Info(upload ? "Upload cloud save" : "Download cloud save");
  const Handle<MessagePopup> blockPopup = ShowChoice("", "msg_loading_cloudsave", {});
  // With no buttons and no closing by a tap on the background, the dialog is left for `finished`
  // to hide.
  blockPopup->SetTapBgToClose(false);
  // The waiting dialog is hidden here and nowhere else in this code, so the transfer has to report
  // a failure as well as a success.
  const Action<bool> finished{nullptr, [upload, blockPopup](bool success) {
                                PopupManager::Instance()->HidePopup(blockPopup);
                                ReportCloudTransfer(upload, success);
                              }};
  using enum PlayerSaveManager::CloudSyncDirection;
  PlayerSaveManager::Instance()->TransferCloudSave(upload ? FORCE_PUSH : FORCE_PULL, upload, finished, kCloudRetries);
}

}  // namespace

REFLECT(SettingsPopup) {
  FIELD(sfxSlider);
  FIELD(bgmSlider);
  FIELD(graphicToggleGroup);
  FIELD(languageDropdown);
  FIELD(cloudsaveButton);
  FIELD(exitButton);
  FIELD(resetStageButton);
  FIELD(ingameSwitchCombo);
  FIELD(tutorialSwitchCombo);
  FIELD(versionText);
}

void SettingsPopup::AddListener() {
  UIPanelManager::Instance()->OnUIPanelTouch.Add(
      this, [this](Handle<SceneObject> touched, Vec2, UIInteractEventType) { OnPanelTouch(touched); });
  sfxSlider->onValueChanged.Add(this, &SettingsPopup::OnSfxVolumeChanged);
  bgmSlider->onValueChanged.Add(this, &SettingsPopup::OnBgmVolumeChanged);
  graphicToggleGroup->onToggleOn.Add(this, &SettingsPopup::OnQualityChosen);
  languageDropdown->onValueChanged.Add(this, &SettingsPopup::OnLanguageChosen);
  cloudsaveButton->onClick.Add(this, &SettingsPopup::OnCloudSaveClicked);
  exitButton->onClick.Add(this, &SettingsPopup::OnExitClicked);
  resetStageButton->onClick.Add(this, &SettingsPopup::OnResetClicked);
  Super::AddListener();
}

void SettingsPopup::RemoveListener() {
  // On shutdown the manager may already be gone, and asking for its instance is only sensible
  // while it exists.
  if (UIPanelManager::Exists()) UIPanelManager::Instance()->OnUIPanelTouch.RemoveAll(this);
  sfxSlider->onValueChanged.RemoveAll(this);
  bgmSlider->onValueChanged.RemoveAll(this);
  graphicToggleGroup->onToggleOn.RemoveAll(this);
  languageDropdown->onValueChanged.RemoveAll(this);
  for (const Handle<Button>& button : {cloudsaveButton, exitButton, resetStageButton}) button->onClick.RemoveAll(this);
  Super::RemoveListener();
}

void SettingsPopup::UpdatePopupUI(Ref<PopupInfo> info) {
  // The popup has to be shown with a SettingsPopupInfo, since the result of the cast is read at
  // once.
  const bool inGame = info.As<SettingsPopupInfo>()->inGame;
  const Handle<PlayerSaveManager> player = PlayerSaveManager::Instance();
  ingameSwitchCombo->Switch(inGame);
  tutorialSwitchCombo->Switch(player->playerSave()->recruitIslandUnlocked);
  // Volumes are kept relative to the slider's range: with a maximum of 10, a volume of 0.7 puts
  // the slider at 7, and OnSfxVolumeChanged divides by the same maximum to get 0.7 back. The range
  // can therefore change without touching saved volumes.
  sfxSlider->SetValue(AudioManager::Instance()->SFXVolume() * sfxSlider->maxValue());
  bgmSlider->SetValue(AudioManager::Instance()->BGMVolume() * bgmSlider->maxValue());
  // The toggle index and the quality level are the same number, so OnQualityChosen can save the
  // index as it comes.
  graphicToggleGroup->SetToggleOn(player->QualityLevel());

  const int language = LocalizationManager::Instance()->currentLanguageIndex();
  // Kept in the same order as the dropdown's options, because OnLanguageChosen uses the chosen
  // index to look the language up in this list.
  languages_ = LocalizationManager::Instance()->languages();
  languageDropdown->ClearOptions();
  languageDropdown->AddOptions(languages_);
  languageDropdown->SetValue(language);

  // `inGame` is tested first because there may be no current stage outside of one. A stage with
  // game over disabled offers no restart.
  resetStageButton->object()->SetActive(inGame && !StageStateManager::Instance()->currentStage->disableGameOver);
  const Handle<GameVersions> versions = GameVersions::Instance();
  // Shows the build number without its large base: "2021000123" becomes 123. Text that is not a
  // number falls back to the base itself and shows as 0.
  const int64_t build = TryParseInt64(versions->BuildNumber).value_or(kBuildNumberBase) - kBuildNumberBase;
  LocalizedTextExtensions::SetParameters(versionText, {versions->AppVersion, build});
}

void SettingsPopup::OnPanelTouch(Handle<SceneObject> touched) {
  // The release that ends the very tap that opened the list must not close it again.
  if (touched) languageDropdown->Hide();
}

// The slider's own value, not the one announced: a step control may have put a refused value back while this
// announcement was still on its way.
void SettingsPopup::OnSfxVolumeChanged(float) {
  AudioManager::Instance()->SetSFXVolume(sfxSlider->value() / sfxSlider->maxValue());
}

void SettingsPopup::OnBgmVolumeChanged(float) {
  AudioManager::Instance()->SetBGMVolume(bgmSlider->value() / bgmSlider->maxValue());
}

void SettingsPopup::OnQualityChosen(int level) { PlayerSaveManager::Instance()->SetQualityLevel(level); }

void SettingsPopup::OnLanguageChosen(int index) {
  // Picking the language already in use, which is also what UpdatePopupUI selects when it fills
  // the list, neither saves anything nor brings up the notice.
  if (index == LocalizationManager::Instance()->currentLanguageIndex()) return;
  // The first call switches the running game and the second records the choice with the player's
  // save. The notice comes last because it has to judge the new language.
  LocalizationManager::Instance()->SetLanguage(languages_[index]);
  PlayerSaveManager::Instance()->SetLanguage(languages_[index]);
  OnLocalize();
}

void SettingsPopup::OnLocalize() {
  if (IsLocalizationWip()) ShowLocalizationWipNotice({nullptr, [] {}});
}

void SettingsPopup::OnExitClicked() {
  const Ref<StageConfig> stage = StageStateManager::Instance()->currentStage;
  // A stage that can be lost asks whether to save or to quit for good. With game over disabled, an
  // Idle stage shows its result popup, and any other type asks once and then ends through
  // Victory(true).
  if (!stage->disableGameOver) return ConfirmSaveAndExit();
  // From here on the settings are hidden before the next popup comes up; the return above does not
  // hide them.
  PopupManager::Instance()->HidePopup(this);
  if (stage->type == StageType::Idle) return InGameMenuControl::Instance()->ShowIdleResultPopup();
  PopupManager::Instance()->ShowMessagePopup("msg_confirm_exit_stage_title", "msg_confirm_exit_stage", nullptr,
                                             "btn_confirm_exit",
                                             {nullptr, [] { StageStateManager::Instance()->Victory(true); }});
}

void SettingsPopup::OnResetClicked() {
  const Ref<EnterStageArgs> args = StageStateManager::Instance()->enterStageArgs;
  // Localized here, not left to the popup as a key, because the stage's play cost has to be put
  // into the text first.
  const std::string message = Format(LocalizationManager::Localize("msg_confirm_reset_stage"), args->stage()->playCost);
  // Captures a handle to the popup instead of `this`, and the stage arguments by value, because
  // the player may confirm after the popup has gone.
  const Action<> confirmed{nullptr, [settings = Handle(this), args] {
                             // Logged before the restart, so that the elapsed time and the last
                             // trigger are read from the attempt being given up.
                             LogRestart(args);
                             if (!RestartStage(args, true)) OfferStamina(settings, args);
                           }};
  PopupManager::Instance()->ShowMessagePopup("msg_confirm_reset_stage_title", message, nullptr, "btn_confirm_reset",
                                             confirmed);
}

void SettingsPopup::OnCloudSaveClicked() {
  // Each button's action carries its own copy of the direction: true pushes the local save to the
  // cloud, false pulls the cloud save down.
  const auto transfer = [](bool upload) -> Action<> { return {nullptr, [upload] { TransferCloudSave(upload); }}; };
  // Either way a save is overwritten, so its dialog holds the buttons back for a moment.
  PopupManager::Instance()->ShowMessagePopup(
      "CloudSavePopup", "", "cloudsave_msg", nullptr,
      {{transfer(true), "cloudsave_upload_btn", nullptr, MessagePopupInfo::kPlainButton, false},
       {transfer(false), "cloudsave_download_btn", nullptr, MessagePopupInfo::kPlainButton, false}},
      nullptr, true);
}

}  // namespace tide
