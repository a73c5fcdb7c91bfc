/*
 * Lays out icons around a centre and turns a drag over them into a choice. `SetupItems` reuses the
 * items it has, adds or destroys the difference, and places each by its angle. While a finger
 * drags, `OnDrag` tints the backgrounds by nearness, and `OnDrop` resets the tint and reports the
 * index of the item that was hit.
 */
#include "game/ui/framework/views/ui_circle_menu.h"

#include "engine/ui/graphics/image.h"
#include "game/ui/framework/switches/multi_graphic_setter.h"

namespace tide {

REFLECT(UICircleItem) {
  FIELD(bgImage_);
  FIELD(iconImage_);
}

Handle<RectTransform> UICircleItem::CacheTransform() const { return RectTransform::Of(*object()); }
Ref<Sprite> UICircleItem::Icon() const { return iconImage_->sprite(); }
void UICircleItem::SetIcon(Ref<Sprite> icon) { IconSetter(iconImage_).SetValue(icon, 0); }

REFLECT(UICircleMenu) {
  FIELD(itemTemplate);
  FIELD(size);
  FIELD(startAngle);
  FIELD(degree);
  FIELD(direction);
  METHOD(ResetItemPos);
}

void UICircleMenu::SetupItems(const List<Ref<Sprite>>& iconSprites) {
  const int count = iconSprites.count();
  const Vec3 axis = direction == ItemDirection::Anticlockwise ? Vec3::forward : Vec3::back;
  // A full circle divides by the count, as its end meets its start: 4 items stand 90 degrees
  // apart. An arc has an item at both ends, so 4 items over 90 degrees stand 30 apart. The lower
  // bound of 1 avoids a division by zero for no items, or for one on an arc.
  const float step = degree / std::max(degree == 360 ? count : count - 1, 1);
  for (int i = 0; i < count; ++i) {
    if (!items_.HasIndex(i)) {
      items_.Add(Instantiate(itemTemplate, itemTemplate->object()->parent()));
      items_[i]->object()->SetActive(true);
    }
    items_[i]->object()->SetLocalPosition(Quat::AngleAxis(step * i + startAngle, axis) * Vec3(0, size, 0));
    items_[i]->SetIcon(iconSprites[i]);
  }
  for (; items_.count() > count; items_.pop_back()) Destroy(items_.back()->object());
}

void UICircleMenu::ResetItemPos() { SetupItems(List<Ref<Sprite>>(3)); }

void UICircleMenu::OnDrag(const PointerEvent& event) {
  const Vec2 finger = CacheTransform()->ScreenToLocal(event.position);
  for (Handle<UICircleItem> item : items_) {
    const float distance = Distance(finger, item->ItemBG()->rectTransform()->anchoredPosition());
    item->ItemBG()->SetColor(Lerp(Color::red, Color::yellow, distance / size));
  }
}

void UICircleMenu::OnDrop(const PointerEvent& event) {
  int chosen = -1;
  for (int i = 0; i < items_.count(); ++i) {
    items_[i]->ItemBG()->SetColor(Color::yellow);
    if (items_[i]->object() == event.hitObject) chosen = i;
  }
  if (chosen >= 0) OnButtonTriggered.SafeInvoke(chosen);
}

}  // namespace tide
