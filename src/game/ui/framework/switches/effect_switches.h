/*
 * Declares switches whose options are the entries of a list. The base class picks the index and
 * calls `Apply`, while `NumOfOptions` reports the list's length, so that adding an entry is enough
 * to add an option.
 */
#pragma once

#include "engine/tween/tween.h"
#include "game/ui/framework/switches/graphic_switch.h"

namespace tide {

class HsvModifier;
class ShineEffect;
class UIEffect;

// The switches that set a graphic's effect. A target that is not set is on the switch's own object.

class GraphicHsvSwitch : public GraphicSwitch {
  REFLECTED(GraphicHsvSwitch, GraphicSwitch)

 public:
  // `AddSettingToList` fills this by position, so a change in the order of the fields must be made
  // there too.
  struct HsvSetting {
    REFLECTED_STRUCT(HsvSetting)
    float range = 1;
    float hue = 0;
    float saturation = 0;
    float value = 0;
  };

  List<HsvSetting> effectSettings;
  Handle<HsvModifier> targetModifier;

  int NumOfOptions() const override { return effectSettings.count(); }
  void AddSettingToList();

 protected:
  void Apply(int idx) override;
};

class UIVisualEffectSwitch : public GraphicSwitch {
  REFLECTED(UIVisualEffectSwitch, GraphicSwitch)

 public:
  // Also filled by position in `AddSettingToList`.
  struct EffectSetting {
    REFLECTED_STRUCT(EffectSetting)
    float effectFactor = 1;
    Color effectColor = Color::white;
    float colorFactor = 1;
    float blurFactor = 1;
  };

  List<EffectSetting> effectSettings;
  Handle<UIEffect> targetEffect;

  int NumOfOptions() const override { return effectSettings.count(); }
  void AddSettingToList();

 protected:
  void Apply(int idx) override;
};

/// Each option says whether a shine keeps crossing the graphic.
class ShineEffectSwitch : public GraphicSwitch {
  REFLECTED(ShineEffectSwitch, GraphicSwitch)

 public:
  // With {false, true} and `invarse` unset, `On` selects option 1 and starts the shine, and `Off`
  // selects option 0 and stops it.
  List<bool> status;
  Handle<ShineEffect> shineComponent;

  int NumOfOptions() const override { return status.count(); }
  // Asks the tween itself, so there is no separate flag to keep in step.
  bool IsPlaying() const { return sequence_.IsPlaying(); }

 protected:
  void OnEnable() override;
  void OnDisable() override { StopShine(); }
  void Apply(int idx) override;

 private:
  void StartShine();
  void StopShine();

  // Kept so that the loop, which does not end by itself, can be killed.
  Tween sequence_;
};

}  // namespace tide
