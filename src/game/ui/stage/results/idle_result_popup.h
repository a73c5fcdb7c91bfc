#pragma once

#include "game/persistence/currency.h"
#include "game/ui/framework/popups/ui_popup.h"

namespace tide {

class IconArrayCell;
class IconArrayCellContainer;
class PlaySFX;
class StageData;
class Text;

class IdleResultPopupInfo : public PopupInfo {
 public:
  /// Real seconds spent in the stage.
  float time = 0;
  Ref<StageData> stageData;
  Action<> onLeave;
};

/// What the heroes have gathered in an idle stage, and what it is worth.
class IdleResultPopup : public UIPopup {
  REFLECTED(IdleResultPopup, UIPopup)

 public:
  Handle<Text> timeText;
  /// A row's icons are the item and its currency; its texts the name, the count and the value.
  Handle<IconArrayCellContainer> itemsContainer;
  Handle<Text> totalCoinsText;
  Handle<Text> totalIdleTokensText;
  Handle<Text> totalGemsText;
  Handle<PlaySFX> sfx;
  Handle<Button> leaveBtn;

  int GetCoinValue() const { return totalCurrencyTable_.Get(CurrencyType::Coin); }
  int GetIdleTokenValue() const { return totalCurrencyTable_.Get(CurrencyType::IdleToken); }
  int GetGemValue() const { return totalCurrencyTable_.Get(CurrencyType::Gem); }
  /// Each counts its total down to 0; empty unless the total is positive.
  Tween GetCoinTweener() const { return CountDown(totalCoinsText, GetCoinValue()); }
  Tween GetIdleTokenTweener() const { return CountDown(totalIdleTokensText, GetIdleTokenValue()); }
  Tween GetGemTweener() const { return CountDown(totalGemsText, GetGemValue()); }
  void DisableAllButtons() { EnableButtons(false); }

  void HandlePopupInfo(Ref<PopupInfo> info) override;

 protected:
  void AddListener() override;
  void RemoveListener() override;

 private:
  static Tween CountDown(Handle<Text> text, int total);
  void ShowItems(const Map<std::string, float>& gathered);
  void ShowItem(IconArrayCell& row, const std::string& itemId, float count);
  void ShowTotal(CurrencyType currency, Handle<Text> text) const;
  void EnableButtons(bool enable);
  void Leave();

  Map<CurrencyType, int> totalCurrencyTable_;
};

}  // namespace tide
