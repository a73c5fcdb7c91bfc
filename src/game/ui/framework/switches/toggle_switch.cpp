/*
 * Keeps visuals in step with a toggle. The base finds the toggle on its own object, listens to it
 * and calls the handler, which each kind overrides to write its on or off look.
 */
#include "game/ui/framework/switches/toggle_switch.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"

namespace tide {

REFLECT(ToggleSwitch) {}

void ToggleSwitch::OnWake() {
  targetToggle_ = GetComponent<Toggle>();
  targetToggle_->onValueChanged.Add(this, &ToggleSwitch::HandleOnValueChanged);
  // Applies the starting value without waiting for the first change.
  HandleOnValueChanged(targetToggle_->isOn());
}

REFLECT(ToggleSwitchColor) {
  FIELD(targetGraphic);
  FIELD(onColor);
  FIELD(offColor);
}

// The graphic must be set, as there is no lookup on the own object.
void ToggleSwitchColor::HandleOnValueChanged(bool value) { targetGraphic->SetColor(value ? onColor : offColor); }

REFLECT(ToggleSwitchSceneObject) {
  FIELD(onSceneObject);
  FIELD(offSceneObject);
}

void ToggleSwitchSceneObject::HandleOnValueChanged(bool value) {
  if (onSceneObject) onSceneObject->SetActive(value);
  if (offSceneObject) offSceneObject->SetActive(!value);
}

REFLECT(ToggleSwitchSceneObjects) {
  FIELD(onSceneObjects);
  FIELD(offSceneObjects);
}

void ToggleSwitchSceneObjects::HandleOnValueChanged(bool value) {
  // The on list goes first, so an object in both lists ends up as the off list says.
  for (Handle<SceneObject> each : onSceneObjects) each->SetActive(value);
  for (Handle<SceneObject> each : offSceneObjects) each->SetActive(!value);
}

REFLECT(ToggleSwitchImage) {
  FIELD(onImage);
  FIELD(offImage);
}

void ToggleSwitchImage::HandleOnValueChanged(bool value) {
  // Only the components change; the objects that carry the images stay active.
  onImage->SetEnabled(value);
  offImage->SetEnabled(!value);
}

REFLECT(ToggleSwitchSprite) {
  FIELD(targetImage);
  FIELD(onSprite);
  FIELD(offSprite);
}

void ToggleSwitchSprite::HandleOnValueChanged(bool value) { targetImage->SetSprite(value ? onSprite : offSprite); }

}  // namespace tide
