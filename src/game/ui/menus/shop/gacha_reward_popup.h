#pragma once

#include "game/persistence/game_reward.h"
#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class GachaResultCellContainer;
class Image;
class RawImage;
class ShopPackageConfig;
class Text;

class GachaRewardPopupInfo : public PopupInfo {
 public:
  List<GameReward> rewards;
  Ref<ShopPackageConfig> config;
  bool canBuyAgain = false;
  /// Takes the package's id.
  Action<const std::string&> onClickDraw;
};

/// Reveals what a draw or a package has brought, one reward at a time; a new hero first steps out of the pod on the
/// hub's draw stage. The player may skip, and at the end draw again or go back.
class GachaRewardPopup : public UIPopup {
  REFLECTED(GachaRewardPopup, UIPopup)

 public:
  Handle<Button> drawButton;
  Handle<Image> currencyIconImage;
  Handle<Text> costText;
  Handle<GachaResultCellContainer> gachaResultCellContainer;
  /// The backdrop of the reveal on the draw stage.
  Handle<SceneObject> drawBg;
  Handle<Text> drawCharNameText;
  Handle<Button> skipButton;
  /// A stage's popup, which has no draw stage.
  bool inGame = false;
  Handle<Button> tapToOpenButton;
  bool skipAnimation = false;
  bool showBuyAgain = false;
  bool isGacha = false;
  /// Every hero reward gets the reveal on the draw stage.
  bool debugAnimation = false;

  void Show() override;
  void Hide() override;

  void HandleOnClickTapToOpenAction();
  void PopNextGachaAnimation(Action<> callback);
  void HandleOnClickDrawAction();
  void HandleOnClickSkipAction();

 protected:
  void AddListener() override;
  void RemoveListener() override;
  void UpdatePopupUI(Ref<PopupInfo> info) override;

 private:
  void ShowEndButtons();
  void StartReveal();
  void RevealNextCell(Action<> callback);
  void RevealOnStage(GameReward reward, Action<> callback);
  Routine StartDrawAnimation(Action<> callback);
  Routine FinishDrawAnimation(Action<> callback);
  void ShowCurrencyBar(bool shown);
  void ShowResults(bool shown);
  void ShowSceneStill(bool shown);

  /// From the end of `Show` to `Hide`.
  bool revealing_ = false;
  /// The still picture of the scene that a reveal on the draw stage has taken away, to be shown again after it.
  Handle<RawImage> coveredStill_;
};

}  // namespace tide
