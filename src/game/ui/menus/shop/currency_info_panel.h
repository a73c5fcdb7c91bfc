#pragma once

#include "engine/tween/tween.h"
#include "game/core/property_changing_notifier.h"
#include "game/persistence/currency.h"
#include "game/ui/framework/panels/ui_panel.h"

namespace tide {

class Image;
class OptionCell;
class OptionCellContainer;
class Text;

/// The currency whose plus button the player pressed.
class CurrencyInfoEventArgs : public UIEventArgs {
 public:
  explicit CurrencyInfoEventArgs(CurrencyType currencyToAdd) : currencyToAdd(currencyToAdd) {}

  CurrencyType currencyToAdd;
};

/// The strip along the top that shows what the player holds, and counts every change. Which groups show follows the
/// panel shown last; the plus buttons of stamina, coins and gems report to whoever listens.
class CurrencyInfoPanel : public UIPanel {
  REFLECTED(CurrencyInfoPanel, UIPanel)

 public:
  /// Every group that a display type switches.
  List<Handle<SceneObject>> allCurrencyGOList;
  List<Handle<SceneObject>> defaultCurrencyGOList;
  List<Handle<SceneObject>> charPageCurrencyGOList;
  /// Its cells' buttons are the plus buttons; stamina, coin and gem come first.
  Handle<OptionCellContainer> currencyCellContainer;
  /// A number that goes down counts in this.
  Color reductColor = Color::red;
  Handle<OptionCell> staminaCell;
  Handle<OptionCell> coinCell;
  Handle<OptionCell> gemCell;
  Handle<OptionCell> idleTokenCell;
  Handle<OptionCell> eventTokenCell;
  Handle<OptionCell> limitBreakTokenCell;
  Handle<OptionCell> charExpCell;
  /// Where it stood among its siblings when it woke.
  int siblingIdx = 0;

  void HandleDisplayType(CurrencyInfoPanelDisplayType displayType);
  void ShowContent() override;
  void HandleMoveToTop() override;

  /// Answers whether stamina is full.
  bool SetStaminaText();
  std::string StaminaTextFormat(bool full) const;
  void StartUpdateStaminaUI();
  TweenSequence CreateCurrencyChangeTween(Handle<OptionCell> cell, int oldValue, int newValue,
                                          const std::string& format, bool playSound);

  void OnCoinValueChanging(Object& sender, const PropertyChangingExtendedEventArgs<int>& e);
  void OnGemValueChanging(Object& sender, const PropertyChangingExtendedEventArgs<int>& e);
  void OnStaminaValueChanging(Object& sender, const PropertyChangingExtendedEventArgs<int>& e);
  void OnIdleTokenValueChanging(Object& sender, const PropertyChangingExtendedEventArgs<int>& e);
  void OnEventTokenValueChanging(Object& sender, const PropertyChangingExtendedEventArgs<int>& e);
  void OnLimitBreakTokenValueChanging(Object& sender, const PropertyChangingExtendedEventArgs<int>& e);
  void OnCharExpValueChanging(Object& sender, const PropertyChangingExtendedEventArgs<int>& e);
  void HandleOnClickAddCurrency(int cellIdx, int btnIdx);

  /// Count-ups for a caller's own sequence; they change nothing that the player holds.
  Tween GetAddCoinTweener(int addValue);
  Tween GetAddGemTweener(int addValue);
  Tween GetAddIdleTokenTweener(int addValue);

  void SetAsLastSibling();
  void RevertSiblingIndex();

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void OnPanelTriggerEvent(UIPanel& panel, UIPanelEventType type);
  Tween CountUp(Handle<OptionCell> cell, int held, int addValue);
  Routine UpdateStamina();
  void Listen(bool listen);

  RoutineHandle staminaRoutine_;
};

/// An icon with an amount.
class CurrencyUI : public Component {
  REFLECTED(CurrencyUI, Component)

 public:
  Handle<Image> icon;
  Handle<Text> text;

  void SetCurrency(int value, CurrencyType type);
  void SetCurrency(int value);
};

}  // namespace tide
