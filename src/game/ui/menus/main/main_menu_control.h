#pragma once

#include "game/core/singleton.h"
#include "game/meta/shop/shop_manager.h"
#include "game/persistence/game_reward.h"
#include "game/ui/framework/panels/ui_event_args.h"
#include "game/ui/menus/main/main_menu_option_enum.h"

namespace tide {

class MediationAPI;
class ShopPackageConfig;
class StageConfig;
class StageProgressData;
class UIPanel;
struct MediationInitEventArgs;

/// The controller of the hub's menus: every panel of the scene reports to it, and it decides which panel, popup or
/// stage comes next. It keeps the mode, moves the camera between its presets, keeps the story overview of the stage
/// select panel up to date, and offers what is due each time the menu returns to its main view.
class MainMenuControl : public Singleton<MainMenuControl> {
  REFLECTED(MainMenuControl, Singleton<MainMenuControl>)

 public:
  /// At every assignment, also of the same mode.
  Event<> ModeChanged;
  /// Handed to the stage select panel.
  bool showRandomMap = false;
  /// An unlocked stage carries a new-stage flag.
  bool anyNewStoryStage = false;

  MainMenuOptionEnum CurrentMode() const { return currentMode_; }
  void SetCurrentMode(MainMenuOptionEnum mode);
  MainMenuOptionEnum lastMode() const { return lastMode_; }

  void SwitchOption(MainMenuOptionEnum mode, const std::string& id = {});
  void BackToMainMenu();
  void ShowShopPackagePage() { SwitchOption(MainMenuOptionEnum::Shop); }
  /// The latest season's last revealed stage, or none. The first argument is not used.
  Ref<StageProgressData> UpdateStageData(bool lastStageUnlocked, bool updateUI);
  void MoveMainCam(MainMenuOptionEnum mode);
  void EnterStage(const StageConfig& stage, bool needStamina);
  void ShowSettingsPopup();
  static bool AnyCharacterNewOrUpgradeable();
  /// A draw animation starts and ends; neither changes `lastMode`.
  void StartGachaMode();
  void EndGachaMode();
  void TestGachaAnim();

  // What is due on each return to the main view.

  void HandleMainMenuPopup();
  void HandleOnTutorialEnded();
  void CheckPopupFeaturePackages(Action<> callback);
  void ShowAllFeatruedPackages(Action<> callback);
  void ShowDailyReward();
  void ShowEventDailyReward(const std::string& dailyRewardType);
  void ShowFeatruedPackages(int groupId);
  void ShowConfirmPurchaseMsgPopup(Ref<ShopPackageConfig> config, Action<> gotoShop);
  void ShowNotEnoughCurrencyMsg();

  // Characters.

  static void AddToTeam(const std::string& characterId);
  void LevelUpCharacter(const std::string& characterId, int levelToAdd);
  void LimitBreakCharacter(const std::string& characterId, int levelToBreak);
  void AwakenCharacter(const std::string& characterId, int levelToAwaken);

  // The panels' answers.

  void UIPanelManagerOnPanelTriggerEvent(UIPanel& panel, UIPanelEventType type);
  void HandleOnShowPanel(UIPanel& panel);
  void HandleOnClosePanel(UIPanel& panel);
  void HandleOnHidePanel(UIPanel& panel);
  static bool CoversMainOptions(UIPanel& panel);
  void HandleOnMainOptionPanelResponded(UIPanel& panel, const UIEventArgs& args);
  void HandleOnStageSelectPanelResponded(UIPanel& panel, const UIEventArgs& args);
  void HandleOnStageInfoPanelResponded(UIPanel& panel, const UIEventArgs& args);
  void HandleOnGameModePanelResponded(UIPanel& panel, const UIEventArgs& args);
  void HandleOnCurrencyInfoPanelResponded(UIPanel& panel, const UIEventArgs& args);
  void HandleOnResearchPanelResponded(UIPanel& panel, const UIEventArgs& args);
  void HandleOnCharacterPanelResponded(UIPanel& panel, const UIEventArgs& args);
  void HandleOnCharacterInfoPanelResponded(UIPanel& panel, const UIEventArgs& args);
  void HandleOnSelectedCharacterPanelResponded(UIPanel& panel, const UIEventArgs& args);
  void HandleOnDailyRewardPanelResponded(UIPanel& panel, const UIEventArgs& args);
  void HandleOnFeaturePackageReloaded(ShopManager& sender, const ShopManager::ShopPackageEventArgs& e);

 protected:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnTeardown() override;

 private:
  /// Title and message only: no buttons, a tap beside it closes it.
  static void Say(const std::string& title, const std::string& message);
  /// One button that closes it and then acts.
  static void Offer(const std::string& title, const std::string& message, const std::string& button, Action<> action);

  void Initialize();
  void OnMediationInitialized(MediationAPI& sender, const MediationInitEventArgs& args);
  Routine MainMenuPopupRoutine();
  void ShowDailyRewardPanel(const std::string& type, bool isEvent);
  void OnDailyRewardClaimed(const List<GameReward>& rewards, bool isGacha);
  void ShowGachaRewards(List<GameReward> rewards);
  /// The packages of one group, leading to `onEnd` once they are left.
  void ShowFeatruedPackages(int groupId, Action<> onEnd);
  void ShowFeaturedPopup(List<Ref<ShopPackageConfig>> packages, Action<> onPurchased, Action<> onEnd);
  void ReloadFeaturedPackage();
  void ShowEndlessStages();
  void AskToEnter(Ref<StageConfig> stage);
  static List<Ref<StageProgressData>> StagesOfGroup(const std::string& groupId, int& selectedIndex);
  void OnCharacterEnhance(int buttonIdx, const std::string& characterId, int levels);

  MainMenuOptionEnum currentMode_ = MainMenuOptionEnum::MainMenu;
  MainMenuOptionEnum lastMode_ = MainMenuOptionEnum::MainMenu;
  RoutineHandle mainMenuPopupRoutine_;
  /// Reading the featured packages may rotate them, which announces another reload while one is handled.
  bool reloadingFeaturedPackages_ = false;
};

}  // namespace tide
