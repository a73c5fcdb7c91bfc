#pragma once

#include "game/ui/framework/cells/ui_cell.h"

namespace tide {

class GraphicSwitch;
class Image;
class Sprite;
class Text;

/// An icon with a value and a mark. Each of the three is optional, and is hidden while it has nothing to show.
class IconCell : public UICell {
  REFLECTED(IconCell, UICell)

 public:
  void Set(const Ref<Sprite>& icon, const std::string& text);
  void Set(const Ref<Sprite>& icon);
  void Set(const std::string& text);
  void Set(bool value);

  Handle<Image> iconImage;
  Handle<Text> valueText;
  Handle<GraphicSwitch> graphicSwitch;
};

}  // namespace tide
