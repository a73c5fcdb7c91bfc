#pragma once

#include "game/data/stages/stage_type.h"
#include "game/ui/framework/panels/ui_panel.h"
#include "game/ui/menus/main/main_menu_option_enum.h"

namespace tide {

class Image;
class PackageGroupCellContainer;

/// A mode of the main menu, chosen on its main view. `intData` carries a featured package group.
class MainOptionEventArgs : public UIEventArgs {
 public:
  MainOptionEventArgs(MainMenuOptionEnum option, std::string id = {}, int group = 0)
      : option(option), id(std::move(id)) {
    intData = group;
  }

  MainMenuOptionEnum option;
  /// The daily reward's track, or the timed event.
  std::string id;
};

/// The main view of the menu: the ways to the characters, shop, research, stage modes, rewards, missions and
/// settings, with their marks. It decides nothing: each button reports its mode, after offering to go on with the
/// last stage of a stage mode.
class MainOptionPanel : public UIPanel {
  REFLECTED(MainOptionPanel, UIPanel)

 public:
  Handle<Button> stageSelectButton;
  Handle<Image> stageNotiImage;
  Handle<Button> charactersButton;
  Handle<Image> characterNotiImage;
  Handle<Button> shopButton;
  Handle<SceneObject> shopItemNotGO;
  Handle<Button> resourceButton;
  Handle<Image> resourceItemNotiImage;
  /// The mode chooser.
  Handle<SceneObject> stageSelectContent;
  Handle<Button> storyButton;
  Handle<Button> eventButton;
  Handle<Button> idleButton;
  Handle<Button> endlessButton;
  Handle<SceneObject> newStoryImage;
  Handle<SceneObject> newEventImage;
  /// Each may name its event with a `ButtonData`.
  List<Handle<Button>> timedEventButtons;
  Handle<Button> closeStageButton;
  Handle<Button> mailButton;
  Handle<Image> newMailImage;
  Handle<Button> dailyButton;
  List<Handle<Button>> eventDailyButtons;
  Handle<Image> newDailyImage;
  Handle<Button> settingButton;
  Handle<PackageGroupCellContainer> featuredPackageGroups;
  Handle<Canvas> PackageCanvas;
  /// The main buttons.
  Handle<SceneObject> mainMenu;
  Handle<Button> dailyMissionButton;

  bool MarkStageNoti() const;
  void SetMarkStageNoti(bool on);
  bool MarkCharacterNoti() const;
  void SetMarkCharacterNoti(bool on);
  bool MarkNewShopItemNoti() const;
  void SetMarkNewShopItemNoti(bool on);
  bool MarkNewResourceItemNoti() const;
  void SetMarkNewResourceItemNoti(bool on);
  bool MarkNewStoryNoti() const;
  void SetMarkNewStoryNoti(bool on);
  bool MarkNewEventNoti() const;
  void SetMarkNewEventNoti(bool on);
  bool MarkNewMailReward() const;
  void SetMarkNewMailReward(bool on);
  bool MarkNewDailyReward() const;
  void SetMarkNewDailyReward(bool on);

  void Init() override;
  void ShowContent() override;
  bool HandleBackButton() override;

  void ShowGameMode();
  void HideGameMode();
  void ReloadFeaturedPackage();
  /// Runs the action at once, unless a stage of the category is in progress: then the player goes on with it or
  /// gives it up first.
  void HandleContinueLastStage(Action<> stageSelectAction, StageCategory category);

 protected:
  void AddListener() override;
  void RemoveListener() override;

 private:
  void Respond(MainMenuOptionEnum option, const std::string& id = {}, int group = 0);
  void RespondAfterContinueCheck(StageCategory category, MainMenuOptionEnum option, const std::string& id = {});
  void OnPackageGroupClicked(int cellIndex, int buttonIndex);
  static std::string EventIdOf(Handle<Button> button);
};

}  // namespace tide
