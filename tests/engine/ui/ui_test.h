/*
 * Gives interface tests a canvas and short ways to add sized components to it and read their world
 * rectangles back.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "support/game_test.h"
#include "support/touch.h"

namespace tide {

/// An unscaled canvas of 1280 by 720. The kit's labels need the game's texts.
class UITest : public GameTest {
 protected:
  template <class T>
  Handle<T> Add(Handle<Component> parent, Vec2 size = {100, 100}) {
    const Handle<T> component = Spawn<T>(parent->object());
    component->template AddOrGetComponent<RectTransform>()->SetSizeDelta(size);
    return component;
  }

  static Rect AreaOf(Handle<Component> component) { return component->GetComponent<RectTransform>()->worldRect(); }

  Handle<Canvas> canvas = Spawn<Canvas>();
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Rect.
inline void PrintTo(Rect rect, std::ostream* out) { *out << fmt::format("{} by {}", rect.min(), rect.size()); }

}  // namespace tide
