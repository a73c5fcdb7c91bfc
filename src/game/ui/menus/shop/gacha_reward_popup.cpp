/*
 * Plays a list of rewards as a chain of callbacks. UpdatePopupUI fills the cells in sorted order,
 * Show clears the screen around them and StartReveal begins the chain, after a tap in the case of
 * a gacha. PopNextGachaAnimation then picks a way for the next reward: straight to its cell, or
 * first across the draw stage in two routines that end at the same cell. Each step hands on one
 * callback, run when no reward is left. The skipAnimation flag is shared by the chain and the skip
 * button, and Hide undoes what Show and the stage steps changed.
 */
#include "game/ui/menus/shop/gacha_reward_popup.h"

#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/characters/character_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/shop_package_config.h"
#include "game/meta/hub/draw_animation_stage.h"
#include "game/meta/hub/recruit_island.h"
#include "game/meta/shop/shop_manager.h"
#include "game/ui/framework/panels/ui_panel_manager.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/menus/main/main_menu_control.h"
#include "game/ui/menus/shop/currency_info_panel.h"
#include "game/ui/menus/shop/gacha_result_cell.h"
#include "game/units/control/camera_gesture_control.h"

namespace tide {

namespace {

// Seconds between asking the stage for the model and starting its entrance.
constexpr float kModelLoadWait = 0.1f;
// Seconds the hero stays in view once the entrance has ended.
constexpr float kAfterEntrance = 1;

void SetShown(const Handle<Button>& button, bool shown) {
  if (button) button->object()->SetActive(shown);
}

/// New rewards first, then currencies, power-ups and items.
int SortKey(const GameReward& reward) { return reward.isNew ? -1 : static_cast<int>(reward.type); }

// Looked up anew at each step rather than kept, so a stage that has gone between two steps is
// found as null.
Handle<DrawAnimationStage> DrawStage() {
  return DrawAnimationStage::Exists() ? DrawAnimationStage::Instance() : nullptr;
}

void SetGestureCamera(bool enabled) {
  if (!CameraGestureControl::Exists()) return;
  if (const Handle<Camera> camera = CameraGestureControl::Instance()->camera) camera->SetEnabled(enabled);
}

}  // namespace

REFLECT(GachaRewardPopup) {
  FIELD(drawButton);
  FIELD(currencyIconImage);
  FIELD(costText);
  FIELD(gachaResultCellContainer);
  FIELD(drawBg);
  FIELD(drawCharNameText);
  FIELD(skipButton);
  FIELD(inGame);
  FIELD(tapToOpenButton);
  FIELD(debugAnimation);
  METHOD(HandleOnClickSkipAction);
}

// Every button starts hidden; the steps of the reveal turn each one on when its press makes sense.
void GachaRewardPopup::AddListener() {
  if (drawButton) drawButton->onClick.Add(this, &GachaRewardPopup::HandleOnClickDrawAction);
  if (skipButton) skipButton->onClick.Add(this, &GachaRewardPopup::HandleOnClickSkipAction);
  if (tapToOpenButton) tapToOpenButton->onClick.Add(this, &GachaRewardPopup::HandleOnClickTapToOpenAction);
  for (const Handle<Button>& button : {drawButton, skipButton, tapToOpenButton, backButton}) SetShown(button, false);
  Super::AddListener();
}

void GachaRewardPopup::RemoveListener() {
  if (drawButton) drawButton->onClick.Remove(this, &GachaRewardPopup::HandleOnClickDrawAction);
  if (skipButton) skipButton->onClick.Remove(this, &GachaRewardPopup::HandleOnClickSkipAction);
  if (tapToOpenButton) tapToOpenButton->onClick.Remove(this, &GachaRewardPopup::HandleOnClickTapToOpenAction);
  Super::RemoveListener();
}

// An info of another type, or none, leaves an empty list: the first PopNextGachaAnimation then
// finds no reward and goes straight to the end buttons, with the draw button hidden.
void GachaRewardPopup::UpdatePopupUI(Ref<PopupInfo> info) {
  const Ref<GachaRewardPopupInfo> draw = info.As<GachaRewardPopupInfo>();
  skipAnimation = false;
  showBuyAgain = draw && draw->canBuyAgain;
  for (const Handle<Button>& button : {skipButton, drawButton, backButton}) SetShown(button, false);
  // A reused popup keeps nothing of the package before.
  isGacha = false;
  if (draw && draw->config) {
    const ShopPackageConfig& package = *draw->config;
    isGacha = package.type == CurrencyType::Gacha;
    if (costText) costText->SetText(Format("{0}", package.cost));
    if (currencyIconImage)
      currencyIconImage->SetSprite(UIResourceManager::Instance()->GetCurrencyIcon(package.costType));
  }
  List<GameReward> rewards = draw ? ShopManager::GroupRewards(draw->rewards) : List<GameReward>();
  // Cells are popped in this order, so it is also the order of the reveal. A new reward gets -1
  // whatever its type, which puts the stage entrances ahead of the plain cards.
  rewards.Sort([](const GameReward& a, const GameReward& b) { return SortKey(a) < SortKey(b); });
  if (gachaResultCellContainer) {
    gachaResultCellContainer->SetRewards(std::move(rewards));
    gachaResultCellContainer->ReloadCell();
  }
  if (drawBg) drawBg->SetActive(true);
  ShowResults(true);
  // Drawing again refills the popup while it is open, without showing it anew: the new rewards' reveal starts here.
  if (revealing_) {
    // A routine still waiting from the last draw would otherwise resume and pop a cell of the new
    // list.
    StopAllRoutines();
    ShowCurrencyBar(false);
    if (drawCharNameText) drawCharNameText->SetEnabled(false);
    StartReveal();
  }
}

void GachaRewardPopup::ShowCurrencyBar(bool shown) {
  if (!UIPanelManager::Exists()) return;
  if (shown) {
    UIPanelManager::Instance()->ShowPanel<CurrencyInfoPanel>();
  } else {
    UIPanelManager::Instance()->HidePanel<CurrencyInfoPanel>();
  }
}

void GachaRewardPopup::ShowResults(bool shown) {
  if (gachaResultCellContainer) gachaResultCellContainer->object()->SetActive(shown);
}

// Hiding remembers the picture only if it was on, and showing empties the memory. Repeated calls
// either way therefore change nothing, and a picture that was off to begin with is not turned on
// by the reveal.
void GachaRewardPopup::ShowSceneStill(bool shown) {
  if (shown) {
    if (const Handle<RawImage> still = std::exchange(coveredStill_, nullptr)) still->SetEnabled(true);
    return;
  }
  if (!UIPanelManager::Exists()) return;
  // The still picture behind the screens lies over the 3D world, so it would hide the draw stage.
  const Handle<RawImage> still = UIPanelManager::Instance()->captureBGRawImage;
  if (!still || !still->enabled()) return;
  coveredStill_ = still;
  still->SetEnabled(false);
}

void GachaRewardPopup::Show() {
  // Kept false through Super::Show, so that an UpdatePopupUI running inside it only fills the
  // cells and the reveal is not started twice.
  revealing_ = false;
  Super::Show();
  if (const Handle<RecruitIsland> island = RecruitIsland::instance()) island->StopFortressHologarmEffect();
  const Handle<CurrencyInfoPanel> bar = UIPanelManager::Instance()->GetPanel<CurrencyInfoPanel>();
  // Hide gives the bar its old place back with RevertSiblingIndex.
  if (bar) bar->SetAsLastSibling();
  // The reveal plays on the hub's draw stage, which the screens would cover; only the bar may come back meanwhile.
  if (!inGame) UIPanelManager::Instance()->HideAllPanel(bar);
  ShowCurrencyBar(false);
  if (drawCharNameText) drawCharNameText->SetEnabled(false);
  SetGestureCamera(false);
  if (drawBg) drawBg->SetActive(true);
  revealing_ = true;
  StartReveal();
}

// Only a gacha outside a stage, with a draw stage at hand, waits for the camera move and a tap.
// Every other case goes on as if the tap had already come.
void GachaRewardPopup::StartReveal() {
  const Handle<DrawAnimationStage> stage = DrawStage();
  if (stage) stage->StartGacha();
  if (inGame || !isGacha || !stage) return HandleOnClickTapToOpenAction();
  ShowSceneStill(false);
  stage->PlayCamMoveAnimation({this, [this] { SetShown(tapToOpenButton, true); }});
}

void GachaRewardPopup::ShowEndButtons() {
  SetShown(drawButton, showBuyAgain);
  SetShown(backButton, true);
  SetShown(skipButton, false);
  if (MainMenuControl::Exists()) MainMenuControl::Instance()->StartGachaMode();
}

// Both the button's handler and the direct way in from StartReveal. ShowEndButtons is passed from
// here through every step unchanged.
void GachaRewardPopup::HandleOnClickTapToOpenAction() {
  SetShown(tapToOpenButton, false);
  // Skipping shows the list's end itself, and the reveal never runs to its end then.
  SetShown(skipButton, true);
  PopNextGachaAnimation({this, &GachaRewardPopup::ShowEndButtons});
}

// Only looks at the next reward; RevealNextCell is what takes its cell. A hero can thus cross the
// stage first and still have its card revealed afterwards.
void GachaRewardPopup::PopNextGachaAnimation(Action<> callback) {
  if (drawCharNameText) drawCharNameText->SetEnabled(false);
  const std::optional<GameReward> reward =
      gachaResultCellContainer ? gachaResultCellContainer->GetCurrentReward() : std::nullopt;
  if (!reward) {
    if (const Handle<DrawAnimationStage> stage = DrawStage()) stage->Unload();
    ShowSceneStill(true);
    callback.SafeInvoke();
    return;
  }
  const Ref<CharacterConfig> character =
      reward->itemId.empty() ? nullptr : GameConfigManager::Instance()->characterConfig.GetDict().Get(reward->itemId);
  // A hero already owned goes straight to its card, as does any reward after a skip. With
  // debugAnimation on, neither the skip nor a missing character config is considered, so
  // RevealOnStage has to cope with an unknown id.
  const bool onStage = !inGame && DrawStage() && reward->currency.currencyType == CurrencyType::CharacterPoint &&
                       (debugAnimation || (!skipAnimation && character && reward->isNew));
  if (!onStage) {
    ShowSceneStill(true);
    if (drawBg) drawBg->SetActive(false);
    ShowCurrencyBar(true);
    return RevealNextCell(callback);
  }
  RevealOnStage(*reward, callback);
}

// Needs the container, which holds here because the caller has just read a reward from it. While
// animating, the chain pauses until the cell calls next; after a skip, next runs at once, so the
// remaining rewards pass in nested calls.
void GachaRewardPopup::RevealNextCell(Action<> callback) {
  const Handle<GachaResultCell> cell = gachaResultCellContainer->Pop();
  const Action<> next{this, [this, callback] { PopNextGachaAnimation(callback); }};
  if (cell && !skipAnimation) return cell->PlayAnimation(next);
  if (cell) cell->SkipAnimation();
  next();
}

// Expects the draw stage to exist, as PopNextGachaAnimation has checked. It hides the cards,
// starts loading the model and leaves the rest to StartDrawAnimation.
void GachaRewardPopup::RevealOnStage(GameReward reward, Action<> callback) {
  ShowCurrencyBar(false);
  if (drawBg) drawBg->SetActive(true);
  // The cards revealed so far would stand in the middle of the view, in front of the hero.
  ShowResults(false);
  GameConfigManager& tables = *GameConfigManager::Instance();
  const Ref<EntityConfig> entity = tables.entityConfig.GetDict().Get(reward.itemId);
  const Ref<CharacterConfig> character = tables.characterConfig.GetDict().Get(reward.itemId);
  // Without both configs there is nothing to put on the stage, so the cards come back and the
  // reward is revealed as a plain one.
  if (!entity || !character) {
    ShowResults(true);
    return RevealNextCell(callback);
  }
  // A hero with no weapon id, or one not in the table, is loaded with an empty weapon model name.
  const Ref<WeaponConfig> weapon =
      character->animWeaponId.empty() ? nullptr : tables.weaponConfig.GetDict().Get(character->animWeaponId);
  if (drawCharNameText) drawCharNameText->SetText(entity->displayName());
  ShowSceneStill(false);
  DrawStage()->LoadModelGacha(entity->templatePath, static_cast<int>(character->rarity),
                              weapon ? weapon->weaponModel : "");
  StartRoutine(StartDrawAnimation(callback));
}

Routine GachaRewardPopup::StartDrawAnimation(Action<> callback) {
  co_await WaitRealSeconds(kModelLoadWait);
  SetShown(skipButton, false);
  const Handle<DrawAnimationStage> stage = DrawStage();
  // The stage may have gone during the wait; the chain must still go on, or the end buttons would
  // not appear.
  if (!stage) {
    ShowResults(true);
    co_return RevealNextCell(callback);
  }
  // The first callback shows the name, which was set while its text was off; the second starts the
  // closing routine.
  stage->PlayDrawAnimation({this,
                            [this] {
                              if (drawCharNameText) drawCharNameText->SetEnabled(true);
                            }},
                           {this, [this, callback] { StartRoutine(FinishDrawAnimation(callback)); }});
}

// Reverses what RevealOnStage changed, then reveals the card of the same hero. The name stays on
// until the next PopNextGachaAnimation turns it off.
Routine GachaRewardPopup::FinishDrawAnimation(Action<> callback) {
  co_await WaitRealSeconds(kAfterEntrance);
  if (const Handle<DrawAnimationStage> stage = DrawStage()) stage->ResetGachaModel();
  ShowSceneStill(true);
  // Skip can still be pressed during StartDrawAnimation's wait. The end buttons are then already
  // up, so the skip button must not return.
  SetShown(skipButton, !skipAnimation);
  if (drawBg) drawBg->SetActive(false);
  ShowResults(true);
  ShowCurrencyBar(true);
  RevealNextCell(callback);
}

void GachaRewardPopup::HandleOnClickDrawAction() {
  const Ref<GachaRewardPopupInfo> info = popupInfo.As<GachaRewardPopupInfo>();
  if (!info || !info->config) return;
  // The info and the action are held in locals, so that both last through a call that refills the
  // popup with another info.
  const Action<const std::string&> draw = info->onClickDraw;
  draw.SafeInvoke(info->config->id);
}

void GachaRewardPopup::HandleOnClickSkipAction() {
  // Set before the cells are finished, so that a cell calling back meanwhile finds the flag on and
  // does not start another animation.
  skipAnimation = true;
  ShowResults(true);
  // The name of the hero revealed last would stand over the cards.
  if (drawCharNameText) drawCharNameText->SetEnabled(false);
  if (gachaResultCellContainer) gachaResultCellContainer->SkipAnimation();
  SetShown(drawButton, showBuyAgain);
  SetShown(backButton, true);
  SetShown(skipButton, false);
  if (MainMenuControl::Exists()) MainMenuControl::Instance()->StartGachaMode();
}

void GachaRewardPopup::Hide() {
  // From here on, an UpdatePopupUI fills the cells without starting a reveal.
  revealing_ = false;
  ShowSceneStill(true);
  SetGestureCamera(true);
  if (drawBg) drawBg->SetActive(false);
  if (const Handle<DrawAnimationStage> stage = DrawStage()) {
    stage->Unload();
    stage->EndGacha();
  }
  Super::Hide();
  // Matches the HideAllPanel in Show, under the same condition.
  if (!inGame) UIPanelManager::Instance()->ShowAllPanel();
  if (const auto bar = UIPanelManager::Instance()->GetPanel<CurrencyInfoPanel>()) bar->RevertSiblingIndex();
  if (inGame) ShowCurrencyBar(false);
  if (const Handle<RecruitIsland> island = RecruitIsland::instance()) island->StartFortressHologarmEffect();
  if (MainMenuControl::Exists()) MainMenuControl::Instance()->EndGachaMode();
}

}  // namespace tide
