/*
 * Shows one character record and turns button presses into events carrying that character's id.
 * The setup methods store the record, hand it to the upgrade view and refresh the buttons, whose
 * state follows from the record's levels. An upgrade animation switches the upgrade buttons off
 * and, when it ends, redraws from the same record, so changes to that record have to be made
 * before then.
 */
#include "game/ui/menus/characters/character_info_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/data/characters/character_config.h"
#include "game/meta/hub/draw_animation_stage.h"
#include "game/persistence/character_save_data.h"
#include "game/presentation/audio/play_sfx.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/menus/characters/char_upgrade_view.h"

namespace tide {

REFLECT(CharacterInfoPanel) {
  FIELD(charUpgradeView);
  FIELD(sfx);
  FIELD(levelupButton);
  FIELD(limitbreakButton);
  FIELD(awakenButton);
  FIELD(nextBtn);
  FIELD(previousBtn);
}

// The view must have the new record before it reloads, and UpdateButtons reads both fields set
// here.
void CharacterInfoPanel::SetupCharacterInfo(Ref<CharacterSaveData> saveData, bool owned) {
  characterSaveData = std::move(saveData);
  isOwned = owned;
  charUpgradeView->SetCharacterSaveData(characterSaveData);
  charUpgradeView->Reload(true);
  UpdateButtons();
}

void CharacterInfoPanel::SetupCharacterConfig(const CharacterConfig& config) {
  // Passing false keeps the upgrade buttons hidden, while the temporary record still gives Respond
  // an id for the next and previous buttons.
  SetupCharacterInfo(MakeRef<CharacterSaveData>(config), false);
}

void CharacterInfoPanel::UpdateButtons() {
  // Ownership alone is not enough: without a record there are no levels to judge by, so the
  // buttons are hidden as well.
  const bool owned = isOwned && characterSaveData;
  for (Handle<Button> button : {levelupButton, limitbreakButton, awakenButton}) {
    if (button) button->object()->SetActive(owned);
  }
  if (!owned) return;
  const CharacterSaveData& record = *characterSaveData;
  const bool belowMax = record.level < record.maxLevel();
  // Level-up and limit break take turns. At level 19 of 20 the level-up button shows; at 20 of 20
  // the limit break button replaces it.
  levelupButton->object()->SetActive(belowMax);
  limitbreakButton->object()->SetActive(!belowMax);
  const Ref<CharacterConfig> row = record.config();
  SetButtonActive(belowMax, {levelupButton});
  // Here visible and usable part ways: at the last limit break the button stays in view but is
  // switched off. The awaken button behaves the same way at its highest level.
  SetButtonActive(record.limitBreakLevel < row->maxLimitBreakLevel(), {limitbreakButton});
  SetButtonActive(record.awakenLevel < row->maxAwakenLevel(), {awakenButton});
}

// Leaves visibility alone. It changes whether the image takes pointer hits and which look is
// shown, and a button lacking either component skips that part.
void CharacterInfoPanel::SetButtonActive(bool active, std::initializer_list<Handle<Button>> buttons) {
  for (Handle<Button> button : buttons) {
    if (!button) continue;
    if (const Handle<Image> image = button->GetComponent<Image>()) image->raycastTarget = active;
    if (const Handle<GraphicSwitchCombo> look = button->GetComponent<GraphicSwitchCombo>()) look->Switch(active);
  }
}

void CharacterInfoPanel::PlayUpgradeAnimation(ButtonIdx idx, Action<> callback) {
  if (sfx) sfx->Play(GetName(idx), true);
  // Keeps a second press from being reported while the animation runs. UpdateButtons switches them
  // on again according to the levels reached by then.
  SetButtonActive(false, {levelupButton, limitbreakButton, awakenButton});
  if (DrawAnimationStage::Exists()) {
    DrawAnimationStage::Instance()->ResetRotateModel();
    DrawAnimationStage::Instance()->PlayUpgradeAnimation();
  }
  const Handle<CharacterInfoPanel> self = this;
  charUpgradeView->PlayUpgradeAnimation(static_cast<int>(idx), {this, [self, callback] {
                                                                  self->charUpgradeView->PlayCancelAnimation();
                                                                  // A panel hidden in the meantime skips the redraw;
                                                                  // the next setup call refreshes the view and buttons
                                                                  // anyway.
                                                                  if (self->IsActive()) {
                                                                    self->charUpgradeView->Reload(false);
                                                                    self->UpdateButtons();
                                                                  }
                                                                  if (callback) callback();
                                                                }});
}

void CharacterInfoPanel::PlayCancelAnimation() { charUpgradeView->PlayCancelAnimation(); }

void CharacterInfoPanel::HideContent() {
  if (DrawAnimationStage::Exists()) DrawAnimationStage::Instance()->Unload();
  Super::HideContent();
}

void CharacterInfoPanel::AddListener() {
  Super::AddListener();
  using enum ButtonIdx;
  const std::pair<Handle<Button>, ButtonIdx> upgrades[] = {
      {levelupButton, LevelUp}, {limitbreakButton, LimitBreak}, {awakenButton, Awaken}};
  for (const auto& [button, idx] : upgrades) {
    // Clearing first keeps handlers from piling up when listeners are added again, which would
    // report one press several times. It also drops handlers that others have put on these
    // buttons.
    button->onClick.Clear();
    button->onClick.Add(this, [this, idx] { Respond(idx); });
  }
  nextBtn->onClick.Add(this, [this] { Respond(Next); });
  previousBtn->onClick.Add(this, [this] { Respond(Previous); });
}

void CharacterInfoPanel::RemoveListener() {
  for (Handle<Button> button : {levelupButton, limitbreakButton, awakenButton, nextBtn, previousBtn}) {
    if (button) button->onClick.Clear();
  }
  Super::RemoveListener();
}

void CharacterInfoPanel::Respond(ButtonIdx idx) {
  if (characterSaveData) SendRespond(CharacterUIEventArgs(idx, characterSaveData->id));
}

}  // namespace tide
