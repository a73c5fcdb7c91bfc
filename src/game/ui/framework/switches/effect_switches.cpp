/*
 * Puts the chosen option on an effect component. The HSV and visual effect switches copy a stored
 * setting into their target, and `AddSettingToList` reads the target back as a new option. The
 * shine switch starts or stops a looping tween instead, held in `sequence_`.
 */
#include "game/ui/framework/switches/effect_switches.h"

#include "engine/ui/graphics/effects.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"

namespace tide {

REFLECT(GraphicHsvSwitch::HsvSetting) {
  FIELD(range);
  FIELD(hue);
  FIELD(saturation);
  FIELD(value);
}

REFLECT(GraphicHsvSwitch) {
  FIELD(effectSettings);
  FIELD(targetModifier);
}

void GraphicHsvSwitch::Apply(int idx) {
  const HsvSetting& setting = effectSettings[idx];
  HsvModifier& target = OwnUnlessSet(targetModifier);
  target.range = setting.range;
  target.hue = setting.hue;
  target.saturation = setting.saturation;
  target.value = setting.value;
}

void GraphicHsvSwitch::AddSettingToList() {
  const HsvModifier& target = OwnUnlessSet(targetModifier);
  effectSettings.Add({target.range, target.hue, target.saturation, target.value});
}

REFLECT(UIVisualEffectSwitch::EffectSetting) {
  FIELD(effectFactor);
  FIELD(effectColor);
  FIELD(colorFactor);
  FIELD(blurFactor);
}

REFLECT(UIVisualEffectSwitch) {
  FIELD(effectSettings);
  FIELD(targetEffect);
}

void UIVisualEffectSwitch::Apply(int idx) {
  const EffectSetting& setting = effectSettings[idx];
  UIEffect& target = OwnUnlessSet(targetEffect);
  target.effectFactor = setting.effectFactor;
  target.effectColor = setting.effectColor;
  target.colorFactor = setting.colorFactor;
  target.blurFactor = setting.blurFactor;
}

void UIVisualEffectSwitch::AddSettingToList() {
  const UIEffect& target = OwnUnlessSet(targetEffect);
  effectSettings.Add({target.effectFactor, target.effectColor, target.colorFactor, target.blurFactor});
}

REFLECT(ShineEffectSwitch) {
  FIELD(status);
  FIELD(shineComponent);
}

// `OnDisable` stops the shine, so it is started again here if the current option asks for it.
// `HasIndex` covers a list without that option.
void ShineEffectSwitch::OnEnable() {
  if (status.HasIndex(CurrentIndex())) Apply(CurrentIndex());
}

void ShineEffectSwitch::Apply(int idx) {
  // Acts only on a difference, so choosing a true option again does not restart a crossing
  // halfway.
  if (status[idx] != IsPlaying()) status[idx] ? StartShine() : StopShine();
}

void ShineEffectSwitch::StartShine() {
  sequence_.Kill();
  // On an inactive object nothing starts; `OnEnable` applies the option later.
  if (!object()->activeInHierarchy()) return;
  const Handle<ShineEffect> shine = &OwnUnlessSet(shineComponent);
  shine->offset = -1;
  const Tween crossing = Tweens::Value(-1, 1, 1, {shine, [shine](float offset) { shine->offset = offset; }});
  // One round is a crossing from -1 to 1 and then a rest; the loop count of -1 repeats it without
  // end.
  sequence_ = Tweens::Sequence().Append(crossing).AppendInterval(1).SetLoops(-1).SetUnscaled().SetTarget(shine);
  UITweenUtils::SetAutoKillDependency(sequence_, shine->object());
}

void ShineEffectSwitch::StopShine() {
  sequence_.Kill();
  // Returns to the offset at which a crossing begins, so the shine does not stop in the middle of
  // the graphic.
  if (shineComponent) shineComponent->offset = -1;
}

}  // namespace tide
