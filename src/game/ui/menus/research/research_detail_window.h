#pragma once

#include "engine/engine.h"

namespace tide {

class Button;
class GraphicSwitch;
class Image;
class RectTransform;
class ResearchConfig;
class ResearchCostConfig;
class Text;
class UIElementCellContainer;
class UpgradeAttributeView;

/// The side window of one research node: what it does at its level and, below its maximum, what the next level
/// costs, with the button that asks for it. It slides in from the right.
class ResearchDetailWindow : public Component {
  REFLECTED(ResearchDetailWindow, Component)

 public:
  static constexpr float kShownX = -40;
  static constexpr float kHiddenX = 1100;
  static constexpr float kSlideTime = 0.2f;

  /// The item id of the tapped material.
  Event<const std::string&> OnClickResCell;

  Handle<Text> titleText;
  Handle<Text> levelText;
  Handle<Image> mainIconImage;
  Handle<Image> effectIconImage;
  Handle<Text> detailText;
  Handle<Text> costText;
  Handle<Image> costIconImage;
  Handle<Text> confirmButtonText;
  Handle<UIElementCellContainer> reqResCellContainer;
  Handle<Button> confirmButtom;
  Handle<GraphicSwitch> confirmButtomSwitch;
  Handle<Button> closeButtom;
  Handle<RectTransform> tweenTransform;
  Handle<GraphicSwitch> levelMaxedSwitch;
  Handle<GraphicSwitch> bigIconSwitch;
  /// The effect now and after the next level; hidden once the node is maxed.
  Handle<UpgradeAttributeView> upgradeView;
  Ref<ResearchCostConfig> researchCostConfig;
  bool isShowing = false;

  Handle<Button> ConfirmButtom() const { return confirmButtom; }
  Handle<Button> CloseButtom() const { return closeButtom; }

  /// Confirming calls back with the node, or with none for a node at its maximum level.
  void Show(Ref<ResearchConfig> researchConfig, Ref<ResearchCostConfig> costConfig,
            Action<Ref<ResearchConfig>> callback);
  void Hide();
  bool IsShowing() const { return isShowing; }
  /// The value that the node's effect text shows at its level; none when the level has no value.
  static std::optional<float> EffectValue(const ResearchConfig& node, int level);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnResCellClicked(int cellIndex, int buttonIndex);
  void OnShown();
};

}  // namespace tide
