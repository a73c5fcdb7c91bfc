/*
 * Fills and slides the side window of one research node. Show does the work in one pass: it reads
 * the node's level from ResearchManager, writes icons and texts, gets the effect now and next
 * through EffectValue, and sets up the confirm button. The cost passed to Show is kept, because a
 * later tap on a material is looked up in it by cell index. The window levels and spends nothing
 * itself: confirm presses go to Show's callback, material taps to OnClickResCell.
 */
#include "game/ui/menus/research/research_detail_window.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/core/expression.h"
#include "game/data/game_config_manager.h"
#include "game/data/localization/localization_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/shop/research_config.h"
#include "game/data/shop/research_cost_config.h"
#include "game/meta/research_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/framework/attributes/attribute_view.h"
#include "game/ui/framework/cells/icon_array_cell.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {
namespace {

constexpr int kMostShown = 999;

// The comparison uses the real amount, not the capped text: 3 of 5 gives a red 3/5, 1200 of 50 a
// plain 999+/50, and 1200 of 1500 a red 999+/1500.
std::string MaterialText(int held, int needed) {
  const std::string text = fmt::format("{}/{}", held > kMostShown ? "999+" : std::to_string(held), needed);
  return held < needed ? "<color=red>" + text + "</color>" : text;
}

}  // namespace

REFLECT(ResearchDetailWindow) {
  FIELD(titleText);
  FIELD(levelText);
  FIELD(mainIconImage);
  FIELD(effectIconImage);
  FIELD(detailText);
  FIELD(costText);
  FIELD(costIconImage);
  FIELD(confirmButtonText);
  FIELD(reqResCellContainer);
  FIELD(confirmButtom);
  FIELD(confirmButtomSwitch);
  FIELD(closeButtom);
  FIELD(tweenTransform);
  FIELD(levelMaxedSwitch);
  FIELD(bigIconSwitch);
  FIELD(upgradeView);
}

void ResearchDetailWindow::OnEnable() {
  if (reqResCellContainer) reqResCellContainer->CellButtonClicked.Add(this, &ResearchDetailWindow::OnResCellClicked);
}

void ResearchDetailWindow::OnDisable() {
  if (reqResCellContainer) reqResCellContainer->CellButtonClicked.Remove(this, &ResearchDetailWindow::OnResCellClicked);
}

// Level 1 reads values[0] and level 3 values[2]. Level 0 also reads values[0], so a node not yet
// researched describes its first level; a caller that must tell the two apart checks the level
// itself, as Show does for upgradeView. A level past the end of the list gives none. Without
// valueExp the value is returned unrounded; otherwise it becomes x in the expression and the
// result is rounded to two decimals, 0.126 becoming 0.13.
std::optional<float> ResearchDetailWindow::EffectValue(const ResearchConfig& node, int level) {
  const int i = std::max(0, level - 1);
  if (!node.values.HasIndex(i)) return std::nullopt;
  if (node.valueExp.empty()) return node.values[i];
  ExpressionEvaluator evaluator;
  evaluator.SetValue("x", node.values[i]);
  // Halves go to the even neighbour, as the detail window has always shown them.
  return static_cast<float>(std::nearbyint(evaluator.Evaluate(node.valueExp) * 100) / 100);
}

void ResearchDetailWindow::Show(Ref<ResearchConfig> researchConfig, Ref<ResearchCostConfig> costConfig,
                                Action<Ref<ResearchConfig>> callback) {
  if (!researchConfig) return;
  researchCostConfig = std::move(costConfig);
  const ResearchConfig& node = *researchConfig;
  const ResearchManager& research = *ResearchManager::Instance();
  const int level = research.GetNodeLevel(node.id);
  const bool maxed = research.IsNodeMaxed(node.id);
  const bool canLevel = research.CanLevelupNode(node.id, false, false);
  UIResourceManager& icons = *UIResourceManager::Instance();

  mainIconImage->SetSprite(icons.GetIcon(node.mainIcon));
  if (effectIconImage) {
    effectIconImage->object()->SetActive(!node.effectIcon.empty());
    if (!node.effectIcon.empty()) effectIconImage->SetSprite(icons.GetIcon(node.effectIcon));
  }
  titleText->SetText(node.displayName());
  detailText->SetText(node.desc());
  LocalizedTextExtensions::SetParameters(levelText, {level > 0 ? std::to_string(level) : std::string("--")});
  if (const std::optional<float> value = EffectValue(node, level)) {
    LocalizedTextExtensions::SetParameters(detailText, {*value});
  }
  if (upgradeView) {
    // At level 0 there is no present effect, though EffectValue would give the first level's. With
    // values 5 and 8, level 0 shows -- and 5, and level 1 shows 5 and 8; a maxed node has no next
    // value, which hides the view.
    const std::optional<float> now = level > 0 ? EffectValue(node, level) : std::nullopt;
    const std::optional<float> next = maxed ? std::nullopt : EffectValue(node, level + 1);
    upgradeView->object()->SetActive(next.has_value());
    if (next) {
      upgradeView->Init(1);
      upgradeView->SetAttDisplayName(0, "research_effect");
      upgradeView->SetValue(0, now ? LocalizationManager::LocalizeNumber(*now) : "--");
      upgradeView->SetNewValue(0, LocalizationManager::LocalizeNumber(*next));
    }
  }

  // Each Show adds a new handler that captures its own callback and node; without the clear, one
  // press would also run those of nodes shown before.
  confirmButtom->onClick.Clear();
  // A node without a cost is shown like a maxed one: no materials, and a press that calls back
  // with null, which ResearchPanel takes as a request to close.
  if (maxed || !researchCostConfig) {
    reqResCellContainer->numberOfCell = 0;
    reqResCellContainer->ResetCell();
    confirmButtonText->SetText("close_btn");
    confirmButtomSwitch->Switch(false);
    confirmButtom->onClick.Add(this, [callback] { callback.SafeInvoke(nullptr); });
    levelMaxedSwitch->Switch(true);
    if (costText) costText->object()->SetActive(false);
  } else {
    const ResearchCostConfig& cost = *researchCostConfig;
    const PlayerSaveManager& profile = *PlayerSaveManager::Instance();
    if (costText) {
      costText->object()->SetActive(true);
      costText->SetText(profile.CheckCost(cost.currency, cost.currencyQuantity) ? "cost_format"
                                                                                : "cost_format_not_enough");
      LocalizedTextExtensions::SetParameters(costText, {cost.currencyQuantity});
    }
    if (costIconImage) costIconImage->SetSprite(icons.GetCurrencyIcon(cost.currency));
    reqResCellContainer->iconSprites.clear();
    reqResCellContainer->valueTexts.clear();
    for (const MaterialCost& material : cost.materials) {
      const Ref<PowerupConfig> powerup = GameConfigManager::Instance()->powerupConfig[material.item];
      // When the lookup gives no row, an empty icon is still added, so icon, text and material
      // keep the same index; OnResCellClicked depends on that index too.
      reqResCellContainer->iconSprites.Add(powerup ? icons.GetIcon(powerup->itemIcon) : nullptr);
      reqResCellContainer->valueTexts.Add(MaterialText(profile.GetPowerupQty(material.item), material.quantity));
    }
    reqResCellContainer->numberOfCell = cost.materials.count();
    reqResCellContainer->ReloadCell();
    for (int i = 0; i < cost.materials.count(); ++i) {
      if (const Handle<UIElementCell> cell = reqResCellContainer->GetCell<UIElementCell>(i)) {
        cell->Set(reqResCellContainer->GetIcon(i), reqResCellContainer->GetValueText(i));
      }
    }
    confirmButtonText->SetText(level == 0 ? "research_unlock_btn" : "research_levelup_btn");
    confirmButtomSwitch->Switch(canLevel);
    // Added whatever canLevel is: that only sets the switch, and the receiver of the callback gets
    // the node either way.
    confirmButtom->onClick.Add(this, [callback, researchConfig] { callback.SafeInvoke(researchConfig); });
    levelMaxedSwitch->Switch(false);
  }

  // Until the tutorial is passed the window is put in place at once, without a tween.
  const Tween slide = UITweenUtils::MoveAnchorPosX(tweenTransform, kShownX, kSlideTime);
  if (slide) {
    slide.OnKill({this, &ResearchDetailWindow::OnShown});
  } else {
    OnShown();
  }
  if (bigIconSwitch) bigIconSwitch->Switch(node.coloredIcon);
}

void ResearchDetailWindow::OnShown() {
  // Sets the exact end position, which the path without a tween depends on; y is kept.
  if (tweenTransform) tweenTransform->SetAnchoredPosition({kShownX, tweenTransform->anchoredPosition().y});
  isShowing = true;
  TutorialManager::Instance()->ReceiveTutorialUIEvent("ResearchDetailWindowShown");
}

void ResearchDetailWindow::Hide() {
  // Cleared before the slide ends, so the panel's back button already treats the window as closed.
  isShowing = false;
  UITweenUtils::MoveAnchorPosX(tweenTransform, kHiddenX, kSlideTime);
}

void ResearchDetailWindow::OnResCellClicked(int cellIndex, int /*buttonIndex*/) {
  if (!researchCostConfig || !researchCostConfig->materials.HasIndex(cellIndex)) return;
  // A copy, since listeners get a reference, and one that leads to Show could replace the cost
  // config that owns the string.
  const std::string item = researchCostConfig->materials[cellIndex].item;
  OnClickResCell.SafeInvoke(item);
}

}  // namespace tide
