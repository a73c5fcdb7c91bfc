#pragma once

#include "engine/engine.h"

namespace tide {

class CanvasGroup;
class GraphicColorSwitch;
class IconCellContainer;
class SurvivalItemConfig;
class Text;
struct StorageItemQuantityChangedEventArgs;
template <class T>
struct PropertyChangingExtendedEventArgs;

/// The status bar: the camp's food, what the squad eats, the temperature and the stock of basic resources.
class GameProfileUI : public Component {
  REFLECTED(GameProfileUI, Component)

 public:
  static constexpr const char* exceedMaxDisplayQuantityString = "999+";

  Handle<Text> temperature;
  Handle<Text> food;
  Handle<Text> upkeepRate;
  Handle<SceneObject> foodValueIcon;
  Handle<SceneObject> upkeepValueIcon;
  /// The label that floats by with a change of food.
  Handle<Text> foodConsumeValue;
  Handle<CanvasGroup> foodConsumeCanvasGroup;
  Handle<GraphicColorSwitch> consumeValueColorSwitch;
  Handle<IconCellContainer> resourceCellContainer;

  /// What the food text shows, or is counting to.
  float foodValueDisplaying() const { return foodValueDisplaying_; }
  void PlayFoodChangeTween(float newValue);

 protected:
  void OnWake() override;

 private:
  using Change = PropertyChangingExtendedEventArgs<float>;

  static std::string GetResQuantityString(int qty);
  std::string StockText(int idx) const;
  void FindBasicResources();
  void OnSaveRestored();
  void ReloadResources();
  void UpdateResourceCell(int idx);
  void OnStockChanged(const StorageItemQuantityChangedEventArgs& args);
  void OnFoodValueChanging(const Change& change);
  void OnTemperatureChanging(const Change& change);
  void ShowTemperature(float degrees);
  void OnUpkeepChanging(const Change& change);
  void UpdataUpkeepList();

  float foodValueDisplaying_ = 0;
  List<Ref<SurvivalItemConfig>> basicResources_;
  Map<std::string, int> indexLookup_;
};

}  // namespace tide
