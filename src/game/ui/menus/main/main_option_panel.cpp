/*
 * Turns presses on the main view into MainOptionEventArgs, which Respond sends to whoever listens
 * to the panel. Buttons of stage modes take a detour through HandleContinueLastStage, which may
 * first ask what to do with a saved stage and reports the mode only if none exists or it is given
 * up. The mode chooser is handled inside the panel: it takes the place of the main buttons and the
 * packages until it is closed. AddListener and RemoveListener have to cover the same buttons.
 */
#include "game/ui/menus/main/main_option_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/core/extensions.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/meta/daily_reward_manager.h"
#include "game/meta/events/game_event_manager.h"
#include "game/meta/shop/shop_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/controls/enhance_button.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/menus/shop/package_group_cell.h"

namespace tide {
namespace {

using enum MainMenuOptionEnum;

// A missing widget reads as off, and the setters below skip it. A mark set to true on a view
// without that widget therefore still reads false.
bool ImageOn(const Handle<Image>& image) { return image && image->enabled(); }
void SetImageOn(const Handle<Image>& image, bool on) {
  if (image) image->SetEnabled(on);
}
bool ObjectOn(const Handle<SceneObject>& object) { return object && object->activeSelf(); }
void SetObjectOn(const Handle<SceneObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

REFLECT(MainOptionPanel) {
  FIELD(stageSelectButton);
  FIELD(stageNotiImage);
  FIELD(charactersButton);
  FIELD(characterNotiImage);
  FIELD(shopButton);
  FIELD(shopItemNotGO);
  FIELD(resourceButton);
  FIELD(resourceItemNotiImage);
  FIELD(stageSelectContent);
  FIELD(storyButton);
  FIELD(eventButton);
  FIELD(idleButton);
  FIELD(endlessButton);
  FIELD(newStoryImage);
  FIELD(newEventImage);
  FIELD(timedEventButtons);
  FIELD(closeStageButton);
  FIELD(mailButton);
  FIELD(newMailImage);
  FIELD(dailyButton);
  FIELD(eventDailyButtons);
  FIELD(newDailyImage);
  FIELD(settingButton);
  FIELD(featuredPackageGroups);
  FIELD(PackageCanvas);
  FIELD(mainMenu);
  FIELD(dailyMissionButton);
}

// The marks have no variables of their own: each getter reads the widget and each setter changes
// it, so what is shown and what is reported cannot drift apart.
bool MainOptionPanel::MarkStageNoti() const { return ImageOn(stageNotiImage); }
void MainOptionPanel::SetMarkStageNoti(bool on) { SetImageOn(stageNotiImage, on); }
bool MainOptionPanel::MarkCharacterNoti() const { return ImageOn(characterNotiImage); }
void MainOptionPanel::SetMarkCharacterNoti(bool on) { SetImageOn(characterNotiImage, on); }
bool MainOptionPanel::MarkNewShopItemNoti() const { return ObjectOn(shopItemNotGO); }
void MainOptionPanel::SetMarkNewShopItemNoti(bool on) { SetObjectOn(shopItemNotGO, on); }
bool MainOptionPanel::MarkNewResourceItemNoti() const { return ImageOn(resourceItemNotiImage); }
void MainOptionPanel::SetMarkNewResourceItemNoti(bool on) { SetImageOn(resourceItemNotiImage, on); }
// Despite their names, newStoryImage and newEventImage are scene objects, so these marks switch
// the active state of an object rather than enabling an image.
bool MainOptionPanel::MarkNewStoryNoti() const { return ObjectOn(newStoryImage); }
void MainOptionPanel::SetMarkNewStoryNoti(bool on) { SetObjectOn(newStoryImage, on); }
bool MainOptionPanel::MarkNewEventNoti() const { return ObjectOn(newEventImage); }
void MainOptionPanel::SetMarkNewEventNoti(bool on) { SetObjectOn(newEventImage, on); }
bool MainOptionPanel::MarkNewMailReward() const { return ImageOn(newMailImage); }
void MainOptionPanel::SetMarkNewMailReward(bool on) { SetImageOn(newMailImage, on); }
bool MainOptionPanel::MarkNewDailyReward() const { return ImageOn(newDailyImage); }
void MainOptionPanel::SetMarkNewDailyReward(bool on) { SetImageOn(newDailyImage, on); }

// This is the only place in the class that loads the featured packages. When the offers change
// later, ReloadFeaturedPackage has to be called from outside.
void MainOptionPanel::Init() {
  Super::Init();
  ReloadFeaturedPackage();
}

void MainOptionPanel::ShowContent() {
  SetObjectOn(stageSelectContent, false);
  // The daily mark is cleared at each showing, so a caller has to set it after this call, not
  // before.
  SetMarkNewDailyReward(false);
  Super::ShowContent();
}

// The packages are switched through their canvas, apart from mainMenu. HideGameMode has to restore
// both, so a part hidden here must be shown again there.
void MainOptionPanel::ShowGameMode() {
  SetObjectOn(stageSelectContent, true);
  if (PackageCanvas) PackageCanvas->SetEnabled(false);
  SetObjectOn(mainMenu, false);
}

void MainOptionPanel::HideGameMode() {
  SetObjectOn(stageSelectContent, false);
  if (PackageCanvas) PackageCanvas->SetEnabled(true);
  SetObjectOn(mainMenu, true);
}

// With the chooser open, the back button only closes it and counts as handled. Otherwise the base
// panel decides, also when the view has no chooser.
bool MainOptionPanel::HandleBackButton() {
  if (!ObjectOn(stageSelectContent)) return Super::HandleBackButton();
  HideGameMode();
  return true;
}

void MainOptionPanel::ReloadFeaturedPackage() {
  if (!featuredPackageGroups) return;
  // The data is set first, because the cells are then reloaded from it.
  featuredPackageGroups->SetPackages(ShopManager::Instance()->GetFeaturedPackages());
  featuredPackageGroups->ReloadCell();
}

// The button's own id wins if it has one: a ButtonData with the id "regatta" gives "regatta".
// Without the component, or with an empty id, the current event is taken.
std::string MainOptionPanel::EventIdOf(Handle<Button> button) {
  const Handle<ButtonData> data = button->GetComponent<ButtonData>();
  return data && !data->id.empty() ? data->id : GameEventManager::Instance()->currentEventId();
}

void MainOptionPanel::Respond(MainMenuOptionEnum option, const std::string& id, int group) {
  SendRespond(MainOptionEventArgs(option, id, group));
}

// The id is copied into the action, since the answer to the popup may come long after the press.
void MainOptionPanel::RespondAfterContinueCheck(StageCategory category, MainMenuOptionEnum option,
                                                const std::string& id) {
  HandleContinueLastStage({this, [this, option, id] { Respond(option, id); }}, category);
}

void MainOptionPanel::AddListener() {
  Super::AddListener();
  // Optional buttons may be missing from the view and are skipped. Handlers are registered under
  // this panel, which is what lets RemoveListener take them away by owner.
  const auto bind = [this](const Handle<Button>& button, std::function<void()> action) {
    if (button) button->onClick.Add(this, std::move(action));
  };
  // The characters button reports Team, not Characters; likewise resourceButton below reports
  // Research.
  bind(charactersButton, [this] { Respond(Team); });
  bind(shopButton, [this] { Respond(Shop); });
  bind(resourceButton, [this] { Respond(Research); });
  // Opening and closing the chooser sends no answer; only a choice made in it does.
  bind(stageSelectButton, [this] { ShowGameMode(); });
  bind(closeStageButton, [this] { HideGameMode(); });
  bind(storyButton, [this] { RespondAfterContinueCheck(StageCategory::Story, Story); });
  bind(eventButton, [this] { RespondAfterContinueCheck(StageCategory::Event, MainMenuOptionEnum::Event); });
  // The idle mode keeps its last stage under the category Special, so that is the category to
  // check for it.
  bind(idleButton, [this] { RespondAfterContinueCheck(StageCategory::Special, Idle); });
  bind(endlessButton, [this] { RespondAfterContinueCheck(StageCategory::Endless, Endless); });
  for (const Handle<Button>& button : timedEventButtons) {
    // The event of the moment the buttons are bound.
    const std::string eventId = EventIdOf(button);
    bind(button, [this, eventId] { RespondAfterContinueCheck(StageCategory::TimedEvent, TimedEvent, eventId); });
  }
  bind(mailButton, [this] { Respond(Mail); });
  // The mark goes out as soon as the button is pressed, whether or not a reward is then collected.
  // The id names the default track, while the event buttons below name an event.
  bind(dailyButton, [this] {
    SetMarkNewDailyReward(false);
    Respond(DailyReward, DailyRewardManager::DEFAULT_DAILY);
  });
  for (const Handle<Button>& button : eventDailyButtons) {
    // Here the event is looked up at the press, so a button without its own id follows a change of
    // the current event, unlike the timed event buttons above.
    bind(button, [this, button] { Respond(DailyReward, EventIdOf(button)); });
  }
  bind(dailyMissionButton, [this] { Respond(DailyMission); });
  bind(settingButton, [this] { Respond(Setting); });
  if (featuredPackageGroups) featuredPackageGroups->CellButtonClicked.Add(this, &Self::OnPackageGroupClicked);
}

// Only handlers owned by this panel are dropped. A button newly bound in AddListener has to be
// added here too, or its handler outlives the removal and is doubled by the next binding.
void MainOptionPanel::RemoveListener() {
  for (const Handle<Button>& button :
       {stageSelectButton, charactersButton, shopButton, resourceButton, storyButton, eventButton, idleButton,
        endlessButton, closeStageButton, mailButton, dailyButton, settingButton, dailyMissionButton}) {
    if (button) button->onClick.RemoveAll(this);
  }
  for (const Handle<Button>& button : timedEventButtons) button->onClick.RemoveAll(this);
  for (const Handle<Button>& button : eventDailyButtons) button->onClick.RemoveAll(this);
  if (featuredPackageGroups) featuredPackageGroups->CellButtonClicked.RemoveAll(this);
  Super::RemoveListener();
}

void MainOptionPanel::OnPackageGroupClicked(int cellIndex, int /*buttonIndex*/) {
  // The click arrives as a cell position, which is translated into the package group and sent as
  // intData. Which button of the cell was pressed makes no difference, and a cell without data is
  // ignored.
  if (const auto data = featuredPackageGroups->GetData(cellIndex)) Respond(Featured, {}, data->group);
}

// The action may run before this returns, later, or not at all, so callers must put everything
// that depends on the choice into it.
void MainOptionPanel::HandleContinueLastStage(Action<> stageSelectAction, StageCategory category) {
  const Handle<PlayerSaveManager> player = PlayerSaveManager::Instance();
  const std::string stageId = player->playerSave()->lastPlayingStageIdsByCategory.Get(category);
  const Ref<StageConfig> stage = GameConfigManager::Instance()->stageConfig.GetDict().Get(stageId);
  // An id with no stage config behind it counts as no stage in progress, so the action runs
  // without a question.
  if (!stage) {
    stageSelectAction.SafeInvoke();
    return;
  }

  const std::string name = LocalizationManager::Localize(stage->displayName());
  // Story stages are named with their number: order 12 and the name "Harbor" give "12 Harbor".
  // Other categories show the name alone.
  const std::string stageName =
      stage->category == StageCategory::Story ? fmt::format("{} {}", stage->stageOrder, name) : name;
  const std::string message =
      StringFormat::SafeFormat(LocalizationManager::Localize("msg_continue_last_stage"), stageName);
  // Resuming goes straight to the saved stage and drops stageSelectAction, so the menu does not
  // also switch to the mode.
  const Action<> resume{nullptr, [stage] { PlayerSaveManager::Instance()->RestoreStageSave(*stage); }};
  // The save is deleted before the action runs, so the mode opens with the old stage already given
  // up.
  const Action<> forfeit{nullptr, [stageId = stage->id, stageSelectAction] {
                           PlayerSaveManager::Instance()->DeleteStageSave(stageId);
                           stageSelectAction.SafeInvoke();
                         }};
  PopupManager::Instance()->ShowMessagePopup("msg_continue_last_stage_title", message, nullptr,
                                             {{resume, "msg_continue_btn", nullptr, MessagePopupInfo::kMainButton},
                                              {forfeit, "msg_forfeit_btn", nullptr, MessagePopupInfo::kPlainButton}},
                                             nullptr, true);
}

}  // namespace tide
