/*
 * Declares components that show a toggle's state through a colour, active objects, enabled images
 * or a swapped sprite. They share the wiring in `OnWake`, so a new kind needs just its fields and
 * a handler. No state is stored here besides the handle, since the value arrives with each call.
 */
#pragma once

#include "engine/engine.h"

namespace tide {

class Graphic;
class Image;
class Sprite;
class Toggle;

/// Mirrors the toggle on its object. Each kind below does so in the way that its fields tell.
class ToggleSwitch : public Component {
  REFLECTED(ToggleSwitch, Component)

 protected:
  // A kind that overrides this must call it, or its handler is never connected.
  void OnWake() override;
  // Runs on waking and on each change, so it must set the full look for the given value, not flip
  // the present one.
  virtual void HandleOnValueChanged(bool /*value*/) {}

  Handle<Toggle> targetToggle_;
};

class ToggleSwitchColor : public ToggleSwitch {
  REFLECTED(ToggleSwitchColor, ToggleSwitch)

 public:
  Handle<Graphic> targetGraphic;
  Color onColor;
  Color offColor;

 protected:
  void HandleOnValueChanged(bool value) override;
};

class ToggleSwitchSceneObject : public ToggleSwitch {
  REFLECTED(ToggleSwitchSceneObject, ToggleSwitch)

 public:
  /// Either may be none.
  Handle<SceneObject> onSceneObject;
  Handle<SceneObject> offSceneObject;

 protected:
  void HandleOnValueChanged(bool value) override;
};

class ToggleSwitchSceneObjects : public ToggleSwitch {
  REFLECTED(ToggleSwitchSceneObjects, ToggleSwitch)

 public:
  // Either list may be empty, but its entries must be set.
  List<Handle<SceneObject>> onSceneObjects;
  List<Handle<SceneObject>> offSceneObjects;

 protected:
  void HandleOnValueChanged(bool value) override;
};

class ToggleSwitchImage : public ToggleSwitch {
  REFLECTED(ToggleSwitchImage, ToggleSwitch)

 public:
  Handle<Image> onImage;
  Handle<Image> offImage;

 protected:
  void HandleOnValueChanged(bool value) override;
};

// Swaps the sprite of one image, which is neither enabled nor disabled by it.
class ToggleSwitchSprite : public ToggleSwitch {
  REFLECTED(ToggleSwitchSprite, ToggleSwitch)

 public:
  Handle<Image> targetImage;
  Ref<Sprite> onSprite;
  Ref<Sprite> offSprite;

 protected:
  void HandleOnValueChanged(bool value) override;
};

}  // namespace tide
