/*
 * Slides the strip of squad slots in and out and keeps its contents in step with the saved squad.
 * A squad change slides the strip in if needed, then updates the slots and, with `autoHide` on,
 * starts a timer that slides it out again. `shown` and `animating` describe the slide and decide
 * whether a request may start another one. Taps on unlocked slots are passed on as events together
 * with the squad on display.
 */
#include "game/ui/menus/characters/selected_character_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/property_changing_notifier.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/menus/characters/selected_character_cell_container.h"

namespace tide {
namespace {

// Rotations that the toggle image turns to as the strip slides in or out.
constexpr float kShownArrow = 270;
constexpr float kHiddenArrow = 90;

}  // namespace

REFLECT(SelectedCharacterPanel) {
  FIELD(characterCellContainer);
  FIELD(showToggleImage);
  FIELD(showToggleButton);
  FIELD(toggleGroup);
  FIELD(autoHide);
  METHOD(ForceShow);
  METHOD(ForceHide);
}

void SelectedCharacterPanel::OnWake() {
  Super::OnWake();
  // Listens for later changes only, so the current squad is loaded by hand a few steps further
  // down.
  PropertyChangingNotifier::Instance()->ListenToProperty<List<std::string>>(
      PlayerSaveManager::Instance(), "SelectedCharacters",
      {this, &SelectedCharacterPanel::OnSelectedCharactersChanging});
  characterCellContainer->CharacterCellSelected.Add(this, &SelectedCharacterPanel::OnCharacterCellSelected);
  characterCellContainer->SetSelectedCharacters(PlayerSaveManager::Instance()->SelectedCharacters());
  showToggleButton->onClick.Add(this, &SelectedCharacterPanel::OnToggleClicked);
}

void SelectedCharacterPanel::OnTeardown() {
  // Either singleton may be gone before this panel is, so both are checked before unsubscribing.
  if (PropertyChangingNotifier::Exists() && PlayerSaveManager::Exists()) {
    PropertyChangingNotifier::Instance()->UnlistenToProperty<List<std::string>>(
        PlayerSaveManager::Instance(), "SelectedCharacters",
        {this, &SelectedCharacterPanel::OnSelectedCharactersChanging});
  }
  if (characterCellContainer) {
    characterCellContainer->CharacterCellSelected.Remove(this, &SelectedCharacterPanel::OnCharacterCellSelected);
  }
  if (showToggleButton) showToggleButton->onClick.Remove(this, &SelectedCharacterPanel::OnToggleClicked);
  Super::OnTeardown();
}

void SelectedCharacterPanel::SetSlotLimit(const StageConfig& stageConfig) {
  characterCellContainer->SetSlotLimit(stageConfig.characterSlot);
  characterCellContainer->SetSlotLock(stageConfig.presetCharacters.count());
  // Comes last because it reloads the cells, which read the limit and lock set above. With 4 slots
  // and 2 presets, slots 0 and 1 are locked and 2 and 3 are empty.
  characterCellContainer->SetSelectedCharacters(stageConfig.presetCharacters);
}

void SelectedCharacterPanel::RemoveSlotLimit() {
  characterCellContainer->SetSlotLimit(PlayerSaveManager::kDefaultTeamSize);
  characterCellContainer->SetSlotLock(0);
  // Puts the saved squad back in place of the presets, again after the limit and lock are set.
  characterCellContainer->SetSelectedCharacters(PlayerSaveManager::Instance()->SelectedCharacters());
}

void SelectedCharacterPanel::ForceShow() {
  // Takes effect even during a slide, when no new one is started. A hide timer that is already
  // running finds `autoHide` off and does nothing.
  autoHide = false;
  if (!shown && !animating) PlayShowAnimation(nullptr);
}

void SelectedCharacterPanel::ForceHide() {
  autoHide = true;
  if (shown && !animating) PlayHideAnimation(nullptr);
}

void SelectedCharacterPanel::ShowToggle() { toggleGroup->SetActive(true); }

void SelectedCharacterPanel::HideToggle() { toggleGroup->SetActive(false); }

void SelectedCharacterPanel::OnSelectedCharactersChanging(
    Object&, const PropertyChangingExtendedEventArgs<List<std::string>>& e) {
  // Stops the timer of an earlier change, so that the strip does not slide away just as the new
  // squad is shown.
  autoCloseTween.Kill();
  // The squad of this moment, which may change again before the slide has ended.
  const List<std::string> ids = e.newValue;
  if (shown) {
    ApplySquad(ids);
  } else {
    // The slots are updated after the strip has arrived, so a removal animation plays in full
    // view.
    PlayShowAnimation({this, [this, ids] { ApplySquad(ids); }});
  }
}

void SelectedCharacterPanel::ApplySquad(List<std::string> ids) {
  characterCellContainer->UpdateSelectedCharacters(ids);
  // The wait starts anew with each squad applied, and with `autoHide` off no timer is started.
  if (autoHide) autoCloseTween = UITweenUtils::DelayedCall(kAutoHideDelay, {this, &SelectedCharacterPanel::AutoHide});
  if (autoCloseTween) autoCloseTween.SetUnscaled();
}

void SelectedCharacterPanel::AutoHide() {
  autoCloseTween = nullptr;
  // The state may have changed during the delay: the player may have closed the strip or chosen to
  // keep it open, so everything is tested again.
  if (!animating && autoHide && shown) PlayHideAnimation(nullptr);
}

void SelectedCharacterPanel::PlayShowAnimation(Action<> callback) {
  animating = true;
  if (showToggleImage) UITweenUtils::LocalRotate(showToggleImage->object(), kShownArrow, kSlideTime).SetUnscaled();
  const Handle<RectTransform> cells = characterCellContainer->GetComponent<RectTransform>();
  UITweenUtils::MoveAnchorPosY(cells, 0, kSlideTime);
  const Handle<RectTransform> content = ContentTransform();
  // `shown` turns true when the slide ends, not when it starts. The content moves up by its own
  // height: 200 high, it ends at 200, and hiding brings it back to 0.
  UITweenUtils::MoveAnchorPosY(content, content->size().y, kSlideTime, {this, [this, callback] {
                                                                          shown = true;
                                                                          animating = false;
                                                                          callback.SafeInvoke();
                                                                        }});
}

void SelectedCharacterPanel::PlayHideAnimation(Action<> callback) {
  // Unlike when showing, the flag changes at the start, so a strip on its way out no longer counts
  // as shown.
  shown = false;
  animating = true;
  if (showToggleImage) UITweenUtils::LocalRotate(showToggleImage->object(), kHiddenArrow, kSlideTime).SetUnscaled();
  const Handle<RectTransform> cells = characterCellContainer->GetComponent<RectTransform>();
  // The cells move down by their own height: 150 high, they end at -150.
  UITweenUtils::MoveAnchorPosY(cells, -cells->size().y, kSlideTime);
  UITweenUtils::MoveAnchorPosY(ContentTransform(), 0, kSlideTime, {this, [this, callback] {
                                                                     animating = false;
                                                                     callback.SafeInvoke();
                                                                   }});
}

void SelectedCharacterPanel::OnToggleClicked() {
  if (animating) return;
  if (shown) {
    // Closing by hand turns auto-hide on, so a later squad change shows the strip briefly. Opening
    // by hand turns it off, so the strip stays.
    autoHide = true;
    PlayHideAnimation(nullptr);
  } else {
    autoHide = false;
    PlayShowAnimation(nullptr);
  }
  // Listeners hear of the setting while the slide is still running.
  OnToggleAutoHidePanel.SafeInvoke(autoHide);
}

void SelectedCharacterPanel::OnCharacterCellSelected(const std::string& id, int index) {
  // Locked slots hold the stage's preset characters, so a tap on them is not reported.
  if (characterCellContainer->IsLocked(index)) return;
  SelectedCharacterUIEventArgs args;
  args.characterId = id;
  // Taken from the slots and not from the saved squad, since on a stage the slots may hold presets
  // instead.
  args.selected = characterCellContainer->SelectedCharacters();
  args.limit = characterCellContainer->SlotLimit();
  args.locked = characterCellContainer->SlotLock();
  SendRespond(args);
}

}  // namespace tide
