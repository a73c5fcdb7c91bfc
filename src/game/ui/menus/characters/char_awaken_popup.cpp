/*
 * Fills the popup that compares a character's present awaken level with the next one.
 * `HandlePopupInfo` sets the level limits from the save record, and `UpdateCost` writes the texts,
 * icons and price. Whether the two levels have the same active skill decides what is compared: if
 * so the passive descriptions, otherwise the two active skills. Both forms use the same text and
 * icon fields, so each has to set or hide everything that the other may have left.
 */
#include "game/ui/menus/characters/char_awaken_popup.h"

#include "engine/ui/graphics/image.h"
#include "game/data/characters/awaken_effect_config.h"
#include "game/data/characters/character_config.h"
#include "game/data/combat/active_skill_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/localization/localization_manager.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {
namespace {

// A level without an awaken config counts as having the empty skill id, so two such levels compare
// as equal.
std::string SkillOf(const Ref<AwakenEffectConfig>& awaken) { return awaken ? awaken->activeSkillId : std::string(); }

/// A new key must not meet the parameters of the old one, nor the other way round.
void SetDescription(Handle<Text> text, const std::string& key, List<FormatArg> parameters = {}) {
  // Clearing the text first keeps the old key from being shown with the new parameters, which are
  // set before the new key.
  text->SetText("");
  if (const auto localized = text.As<LocalizeText>()) {
    // An empty list becomes no parameters at all, which drops those that an earlier active skill
    // description left behind.
    localized->SetSharedParameters(parameters.empty() ? nullptr : MakeRef<List<FormatArg>>(std::move(parameters)));
  }
  text->SetText(key);
}

void ShowActiveSkill(const std::string& skillId, const std::string& characterId, int awakenLevel, Handle<Text> name,
                     Handle<Image> icon, Handle<Text> desc) {
  const Ref<ActiveSkillConfig> skill = GameConfigManager::Instance()->activeSkillGameConfig[skillId];
  name->SetText(characterId + "_active_name");
  // The passive form hides this icon, so it must be switched on again here.
  icon->object()->SetActive(true);
  // If no config is found for the skill id, the icon is emptied and the cooldown below becomes 0,
  // while name and description are still set from the character's id.
  icon->SetSprite(skill ? UIResourceManager::Instance()->GetActiveAbilityIcon(skill->skillIcon) : nullptr);
  // The awaken level stands in for the level here, unlike on the info panel.
  const int cooldown = skill ? FloorToInt(GameFormula::GetActiveSkillCooldown(skill->cooldown, awakenLevel)) : 0;
  SetDescription(desc, LocalizationManager::Instance()->Format("active_desc_key_format", characterId, awakenLevel),
                 {cooldown});
}

}  // namespace

REFLECT(CharAwakenPopup) {
  FIELD(currentAwakenLevelText);
  FIELD(currentSkillNameText);
  FIELD(currentSkillIconImage);
  FIELD(currentSkillDescText);
  FIELD(nextAwakenLevelText);
  FIELD(nextSkillNameText);
  FIELD(nextSkillIconImage);
  FIELD(nextSkillDescText);
  FIELD(requiredFragmentText);
  FIELD(fragmentIcon);
  FIELD(costText);
  FIELD(costIconImage);
}

// Requires a save record, as it is dereferenced unchecked; `HandlePopupInfo` returns before
// setting a level when there is none.
int CharAwakenPopup::Counter() const { return CharacterSaveData()->awakenLevel; }

void CharAwakenPopup::HandlePopupInfo(Ref<PopupInfo> info) {
  Super::HandlePopupInfo(info);
  const Ref<tide::CharacterSaveData> record = CharacterSaveData();
  if (!record) return;
  // The maximum has to be set before the target, because `SetTargetLevel` limits its argument by
  // it.
  SetMaxLevel(record->config()->maxAwakenLevel());
  SetTargetLevel(record->awakenLevel + 1);
}

void CharAwakenPopup::SetTargetLevel(int level) {
  // At awaken level 2 with a maximum of 5, a request for 1 becomes 3 and one for 9 becomes 5. At
  // level 5 the lower bound would be 6, but the maximum is applied last and gives 5.
  Super::SetTargetLevel(std::min(std::max(level, Counter() + 1), MaxLevel()));
}

void CharAwakenPopup::UpdateCost() {
  // The `tide::` is needed because the method of the same name hides the type inside this class.
  const tide::CharacterSaveData& record = *CharacterSaveData();
  const std::string& id = record.id;
  const int a = record.awakenLevel;
  LocalizedTextExtensions::SetParameters(currentAwakenLevelText, {a});
  LocalizedTextExtensions::SetParameters(nextAwakenLevelText, {TargetLevel()});
  // At the maximum there is no next level to compare, so the skill fields are left alone and only
  // the levels, fragments and coins are refreshed.
  if (a < MaxLevel()) {
    const std::string currentSkill = SkillOf(record.awakenConfig());
    const std::string nextSkill = SkillOf(record.nextAwakenConfig());
    if (currentSkill == nextSkill) {
      LocalizationManager& texts = *LocalizationManager::Instance();
      currentSkillNameText->SetText(id + "_passive_name");
      nextSkillNameText->SetText(id + "_passive_name");
      currentSkillIconImage->object()->SetActive(false);
      nextSkillIconImage->object()->SetActive(false);
      // The level is part of the description's key, so at level 2 the two sides use the keys for 2
      // and 3.
      SetDescription(currentSkillDescText, texts.Format("passive_desc_key_format", id, a));
      SetDescription(nextSkillDescText, texts.Format("passive_desc_key_format", id, a + 1));
    } else {
      ShowActiveSkill(currentSkill, id, a, currentSkillNameText, currentSkillIconImage, currentSkillDescText);
      ShowActiveSkill(nextSkill, id, a + 1, nextSkillNameText, nextSkillIconImage, nextSkillDescText);
    }
  }

  const Handle<PlayerSaveManager> profile = PlayerSaveManager::Instance();
  const int have = profile->GetCurrentAwakenFragment(id);
  const int need = record.GetAwakenFragmentNeededAtLevel();
  // The two cost icons may be left unset in a layout; the texts and the skill images are used
  // without such a check.
  if (fragmentIcon) fragmentIcon->SetSprite(UIResourceManager::Instance()->GetIcon(record.config()->fragmentIcon()));
  SetRequiredValueText(requiredFragmentText, have, need);
  // The coins that the awakening also takes, shown like the other popups' costs.
  SetCostText(costText, profile->Coin(), record.GetAwakenCoinNeededAtLevel());
  if (costIconImage) costIconImage->SetSprite(UIResourceManager::Instance()->GetCurrencyIcon(CurrencyType::Coin));
  enhanceButtonSwitch->Switch(have >= need);
}

}  // namespace tide
