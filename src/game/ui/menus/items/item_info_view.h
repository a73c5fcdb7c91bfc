#pragma once

#include "engine/engine.h"

namespace tide {

class Button;
class EntityConfig;
class IconCellContainer;
class Image;
class PowerupConfig;
class ProductionConfig;
class ScrollView;
class Sprite;
class SurvivalItemConfig;
class Text;
class WeaponConfig;

/// The detail box beside a list of things to buy or make: a name, a picture, and either a description or a row
/// of attribute icons with values, between which the info button switches.
class ItemInfoView : public Component {
  REFLECTED(ItemInfoView, Component)

 public:
  Handle<Text> itemNameText;
  Handle<Image> itemIconImg;
  Handle<Text> descText;
  Handle<ScrollView> descScrollRect;
  Handle<IconCellContainer> attributeCellContainer;
  /// A view without it shows no production times.
  Handle<Text> productionTimeText;
  Handle<Text> origProdTimeText;
  Handle<Image> arrowImage;
  Handle<Button> infoButton;

  void SetEmpty();
  void SetItemConfig(const PowerupConfig& powerup);
  void SetItemConfig(const SurvivalItemConfig& item);
  void SetItemConfig(const ProductionConfig& recipe);
  void SetEquipableValues(IconCellContainer& container, const WeaponConfig& weapon);
  void SetEntityValues(IconCellContainer& container, const EntityConfig& entity);
  void HandleOnClickInfoAction();

 protected:
  void OnWake() override;
  void OnTeardown() override;

 private:
  void ShowDescription(bool description);
  void SetPicture(const Ref<Sprite>& sprite);
};

}  // namespace tide
