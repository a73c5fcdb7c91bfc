/*
 * Sets a feature's button to its open or locked look and, when locked, explains what opens it. The
 * state is read from the player's save on the first frame; nothing here listens for an unlock, so
 * UpdateUI must be called again after one.
 */
#include "game/ui/menus/widgets/game_feature_ui.h"

#include "engine/ui/text/text.h"
#include "game/data/game_config_manager.h"
#include "game/data/stages/stage_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"

namespace tide {

REFLECT(GameFeatureUI) {
  FIELD(feature);
  FIELD(descText);
}

void GameFeatureUI::UpdateUI() {
  ToggleFeatureButton(feature.empty() || PlayerSaveManager::Instance()->IsFeatureUnlocked(feature));
}

void GameFeatureUI::ToggleFeatureButton(bool enable) {
  if (const Handle<GraphicSwitchCombo> look = GetComponentInChildren<GraphicSwitchCombo>(true)) look->Switch(enable);
  // An open feature leaves the description text untouched; only the switch changes its look.
  if (enable || !descText) return;
  const Ref<StageConfig> stage = GetUnlockRequirementStage();
  // A feature that no stage in the table unlocks has no requirement to name.
  if (!stage) return descText->SetText("coming_soon");
  // The text key goes in first and its parameter second: a stage with a stageOrder of 7 supplies 7
  // to the message.
  descText->SetText("feature_unlock_req_stage_text");
  LocalizedTextExtensions::SetParameters(descText, {stage->stageOrder});
}

Ref<StageConfig> GameFeatureUI::GetUnlockRequirementStage() const {
  for (const Ref<StageConfig>& stage : GameConfigManager::Instance()->stageConfig.GetValues()) {
    if (stage->unlockFeatures.Contains(feature)) return stage;
  }
  return nullptr;
}

}  // namespace tide
