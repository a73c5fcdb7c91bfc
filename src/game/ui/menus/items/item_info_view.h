#pragma once

#include "engine/engine.h"

namespace tide {

class Image;
class ProductionConfig;
class Text;

/// The detail box beside a list of things that can be bought or made.
class ItemInfoView : public Component {
  REFLECTED(ItemInfoView, Component)

 public:
  Handle<Text> itemNameText;
  Handle<Image> itemIconImg;
  Handle<Text> descText;
  Handle<Text> productionTimeText;

  void SetEmpty();
  /// A crafting or cooking recipe, with its time for the current squad.
  void SetItemConfig(const ProductionConfig& recipe);
};

}  // namespace tide
