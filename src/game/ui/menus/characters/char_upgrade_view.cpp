/*
 * Fills the character detail page from one save record and plays the short effect for an upgrade.
 * Reload() copies the record into the widgets, so the record has to be set first and Reload()
 * called again after it changes. The model is drawn by the showcase stage into a render texture
 * that both character pictures share, and dragging turns that model. The next level's attribute
 * values are shown on the attribute cells by a click and hidden by a reload, a cancel or disabling
 * the view.
 */
#include "game/ui/menus/characters/char_upgrade_view.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/characters/awaken_effect_config.h"
#include "game/data/characters/character_config.h"
#include "game/data/combat/active_skill_config.h"
#include "game/data/combat/weapon_config.h"
#include "game/data/combat/weapon_type_config.h"
#include "game/data/entities/entity_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/localization/localization_manager.h"
#include "game/meta/hub/draw_animation_stage.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/survival/actors/survival_actor_profile.h"
#include "game/ui/framework/bubbles/text_foldout_box.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/popups/popup_manager.h"
#include "game/ui/framework/ui_resource_manager.h"
#include "game/ui/menus/characters/upgrade_attribute_cell_container.h"
#include "game/ui/stage/entities/actor_stat_popup.h"

namespace tide {
namespace {

constexpr float kUpgradeEffectTime = 1;
constexpr Vec2Int kShowcaseSize{720, 900};

}  // namespace

REFLECT(CharUpgradeView) {
  FIELD(charNameText);
  FIELD(charIconImage);
  FIELD(charLevelText);
  FIELD(charRarityImage);
  FIELD(charRarityBarImage);
  FIELD(rarityBarSprites);
  FIELD(awakenLevelIcon);
  FIELD(charAwakenLevelText);
  FIELD(upgradeAttributeCellContainer);
  FIELD(activeIconImage);
  FIELD(activeTextBox);
  FIELD(passiveTextBox);
  FIELD(fragBarImage);
  FIELD(fragBarText);
  FIELD(weaponIconCellContainer);
  FIELD(upgradeCharIconImage);
  FIELD(upgradeEffects);
  METHOD(HandleOnClickUpgradeAction);
  METHOD(HandleOnClickDisableAction);
  METHOD(ShowActorStat);
}

void CharUpgradeView::OnWake() {
  // Either box may be absent, and is then skipped here, in OnTeardown() and in Reload().
  if (activeTextBox) activeTextBox->onFoldout.Add(this, &CharUpgradeView::OnActiveFoldout);
  if (passiveTextBox) passiveTextBox->onFoldout.Add(this, &CharUpgradeView::OnPassiveFoldout);
}

void CharUpgradeView::OnTeardown() {
  if (activeTextBox) activeTextBox->onFoldout.Remove(this, &CharUpgradeView::OnActiveFoldout);
  if (passiveTextBox) passiveTextBox->onFoldout.Remove(this, &CharUpgradeView::OnPassiveFoldout);
}

void CharUpgradeView::Reload(bool reloadModel) {
  if (!characterSaveData_) return;
  const tide::CharacterSaveData& record = *characterSaveData_;
  const Ref<CharacterConfig> row = record.config();
  charNameText->SetText(row->displayName());

  // Without a showcase, as in a stage, there is no picture of the model to show.
  for (Handle<RawImage> picture : {charIconImage, upgradeCharIconImage}) {
    if (picture) picture->SetEnabled(DrawAnimationStage::Exists());
  }
  // Loading the model is optional, so a refresh of the numbers can keep the one on stage.
  if (reloadModel && DrawAnimationStage::Exists()) {
    std::string weaponModel;
    if (!row->animWeaponId.empty()) {
      // An id that the table lacks leaves weaponModel empty, as does a character with no weapon
      // id.
      if (const Ref<WeaponConfig> weapon = GameConfigManager::Instance()->weaponConfig[row->animWeaponId]) {
        weaponModel = weapon->weaponModel;
      }
    }
    const Handle<DrawAnimationStage> stage = DrawAnimationStage::Instance();
    stage->LoadModelCharForInfo(row->entityConfig()->templatePath, weaponModel);
    // The showcase camera draws into the picture that the view shows.
    if (stage->charManuCam && charIconImage) {
      // Created once and reused while the camera has a target, so later reloads draw into the same
      // texture.
      if (!stage->charManuCam->targetTexture) stage->charManuCam->targetTexture = RenderTexture::Create(kShowcaseSize);
      charIconImage->SetTexture(stage->charManuCam->targetTexture);
      if (upgradeCharIconImage) upgradeCharIconImage->SetTexture(stage->charManuCam->targetTexture);
    }
  }

  charLevelText->SetText(std::to_string(record.level));
  if (charRarityBarImage) charRarityBarImage->SetSprite(rarityBarSprites.ElementAtSafe(static_cast<int>(row->rarity)));
  if (charRarityImage) charRarityImage->SetSprite(UIResourceManager::Instance()->GetCharacterRarityIcon(row->rarity));
  if (charAwakenLevelText) {
    charAwakenLevelText->SetText(std::to_string(record.awakenLevel));
    // At awaken level 0 both the number and its icon are hidden.
    charAwakenLevelText->SetEnabled(record.awakenLevel != 0);
  }
  if (awakenLevelIcon) awakenLevelIcon->SetEnabled(record.awakenLevel != 0);

  upgradeAttributeCellContainer->SetupAttributeValues(record.GetAttributeValues(record.level));

  const Ref<AwakenEffectConfig> awaken = record.awakenConfig();
  // No awaken entry means no skill: the icon is cleared and the cooldown below falls back to 0.
  const Ref<ActiveSkillConfig> skill =
      awaken ? GameConfigManager::Instance()->activeSkillGameConfig[awaken->activeSkillId] : nullptr;
  if (activeIconImage) {
    activeIconImage->SetSprite(skill ? UIResourceManager::Instance()->GetActiveAbilityIcon(skill->skillIcon) : nullptr);
  }
  LocalizationManager& texts = *LocalizationManager::Instance();
  if (activeTextBox) {
    // Rounded down, so a cooldown of 7.8 is shown as 7.
    const int cooldown = skill ? FloorToInt(GameFormula::GetActiveSkillCooldown(skill->cooldown, record.level)) : 0;
    // Text keys are built from the id: "knight" looks up "knight_active_name", and the description
    // key also depends on the awaken level.
    activeTextBox->SetText(record.id + "_active_name",
                           texts.Format("active_desc_key_format", record.id, record.awakenLevel), {cooldown});
  }
  if (passiveTextBox) {
    passiveTextBox->SetText(record.id + "_passive_name",
                            texts.Format("passive_desc_key_format", record.id, record.awakenLevel));
  }

  // Removes next-level values left from before, since they belong to the old level or character.
  upgradeAttributeCellContainer->HideUpgrade();

  if (record.level < record.maxLevel()) {
    // Experience is one purse shared by the roster (old profiles' per-hero points were moved into it),
    // so the bar shows how much of the next level that purse pays.
    const int need = record.GetLevelupExpNeededAtLevel(1);
    const int held = PlayerSaveManager::Instance()->CharacterExp();
    // Holding 150 of 200 fills 0.75 of the bar and 300 fills it whole; a need of 0 counts as full
    // and avoids the division. The cast keeps the quotient from being cut to a whole number.
    if (fragBarImage) fragBarImage->SetFillAmount(need > 0 ? std::min(1.0f, held / static_cast<float>(need)) : 1);
    if (fragBarText) fragBarText->SetText(fmt::format("{}/{}", held, need));
  } else {
    if (fragBarImage) fragBarImage->SetFillAmount(1);
    if (fragBarText) fragBarText->SetText("char_frag_max");
  }

  const auto& weaponTypeTable = GameConfigManager::Instance()->weaponTypeConfig.GetDict();
  // An id missing from the table is kept; only types known to be wild cards are dropped.
  weaponTypes = row->weaponType.Where([&](const std::string& id) {
    const Ref<WeaponTypeConfig> type = weaponTypeTable.Get(id);
    return !type || !type->isWildCard;
  });
  if (weaponIconCellContainer) {
    weaponIconCellContainer->iconSprites =
        weaponTypes.Select([](const std::string& id) { return UIResourceManager::Instance()->GetWeaponTypeIcon(id); });
    // Taken from the same list as the sprites, so the two agree when ReloadCell() runs.
    weaponIconCellContainer->numberOfCell = weaponTypes.count();
    weaponIconCellContainer->ReloadCell();
  }
}

void CharUpgradeView::ShowActorStat() {
  if (!characterSaveData_) return;
  const auto info = MakeRef<ActorStatPopupInfo>();
  info->actorProfile = SurvivalActorProfile::NewProfile(*characterSaveData_);
  // A hero not yet in the roster shows what it brings at its first level, as the page does.
  info->actorProfile->UseDummyUnlessOwned();
  info->hideBackButton = false;
  PopupManager::Instance()->ShowPopup<ActorStatPopup>("ActorStatPopup", info);
}

// Swaps the normal picture for the effect one, switches on the chosen effect and leaves the rest
// to the routine, which undoes all three after the wait. An index with no effect still swaps the
// pictures and still reaches the callback.
void CharUpgradeView::PlayUpgradeAnimation(int effectIdx, Action<> callback) {
  if (charIconImage) charIconImage->object()->SetActive(false);
  if (upgradeCharIconImage) upgradeCharIconImage->object()->SetActive(true);
  if (const Handle<SceneObject> effect = upgradeEffects.ElementAtSafe(effectIdx)) effect->SetActive(true);
  StartRoutine(EndUpgradeEffect(effectIdx, std::move(callback)));
}

Routine CharUpgradeView::EndUpgradeEffect(int effectIdx, Action<> callback) {
  co_await WaitRealSeconds(kUpgradeEffectTime);
  if (charIconImage) charIconImage->object()->SetActive(true);
  if (upgradeCharIconImage) upgradeCharIconImage->object()->SetActive(false);
  if (const Handle<SceneObject> effect = upgradeEffects.ElementAtSafe(effectIdx)) effect->SetActive(false);
  // Runs after the page is restored, so the callback may reload it or start another animation.
  if (callback) callback();
}

void CharUpgradeView::PlayCancelAnimation() {
  if (upgradeAttributeCellContainer) upgradeAttributeCellContainer->HideUpgrade();
}

void CharUpgradeView::HandleOnClickUpgradeAction() {
  if (!characterSaveData_ || upgradeAttributeCellContainer->UpgradeValueShown()) return;
  upgradeAttributeCellContainer->ShowUpgrade(characterSaveData_->GetAttributeValues(characterSaveData_->level + 1));
}

// Toggles the pair of boxes between two layouts. If both report isFoldout(), the tapped one goes
// to state 1 and the other to 0; otherwise both go to 2, whichever was tapped. With one box absent
// a tap changes nothing.
void CharUpgradeView::OnFoldout(bool active) {
  const Handle<TextFoldoutBox> tapped = active ? activeTextBox : passiveTextBox;
  const Handle<TextFoldoutBox> other = active ? passiveTextBox : activeTextBox;
  if (!tapped || !other) return;
  if (tapped->isFoldout() && other->isFoldout()) {
    tapped->SetState(1);
    other->SetState(0);
  } else {
    tapped->SetState(2);
    other->SetState(2);
  }
}

void CharUpgradeView::OnDrag(const PointerEvent& event) {
  // Only the horizontal movement counts; without a showcase there is no model to turn.
  if (DrawAnimationStage::Exists()) DrawAnimationStage::Instance()->RotateModel(event.delta.x);
}

}  // namespace tide
