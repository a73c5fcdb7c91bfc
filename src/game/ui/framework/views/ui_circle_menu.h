#pragma once

#include "engine/ui/events/pointer_event.h"
#include "game/ui/framework/views/ui_view.h"

namespace tide {

class Image;
class Sprite;

/// One icon of a `UICircleMenu`.
class UICircleItem : public Component {
  REFLECTED(UICircleItem, Component)

 public:
  Handle<Image> ItemBG() const { return bgImage_; }
  Handle<RectTransform> CacheTransform() const;
  Ref<Sprite> Icon() const;
  void SetIcon(Ref<Sprite> icon);

 private:
  Handle<Image> bgImage_;
  Handle<Image> iconImage_;
};

/// Icons on a circle or an arc. A drag that ends on one chooses it.
class UICircleMenu : public UIView, public IDragHandler, public IDropHandler {
  REFLECTED(UICircleMenu, UIView)

 public:
  MEMBER_ENUM(ItemDirection, Clockwise, Anticlockwise);

  Event<int> OnButtonTriggered;
  Handle<UICircleItem> itemTemplate;
  /// The radius.
  float size = 0;
  /// In degrees: of the first item from straight up, and of the whole arc.
  float startAngle = 0;
  float degree = 360;
  ItemDirection direction = ItemDirection::Clockwise;

  const List<Handle<UICircleItem>>& items() const { return items_; }
  void SetupItems(const List<Ref<Sprite>>& iconSprites);
  /// Previews the layout with three empty items.
  void ResetItemPos();

  void OnDrag(const PointerEvent& event) override;
  void OnDrop(const PointerEvent& event) override;

 private:
  List<Handle<UICircleItem>> items_;
};

}  // namespace tide
