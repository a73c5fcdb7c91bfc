#pragma once

#include "engine/engine.h"

namespace tide {

class Image;
class Sprite;
class Text;

/// One day of a login-reward calendar.
class DailyRewardCell : public Component {
  REFLECTED(DailyRewardCell, Component)

 public:
  Handle<Image> iconImage;
  /// Today's highlight.
  Handle<Image> currentDayImage;
  /// The collected mark, filled as it is collected.
  Handle<Image> gotImage;
  Handle<Text> valueText;
  Handle<Text> dayText;
  /// Glows while the day is collected.
  Handle<SceneObject> iconEffect;

  /// A day of -1 shows no day.
  void Set(Ref<Sprite> icon, int value, bool got, bool current, int day);
  /// One second on real time, then the callback.
  void PlayRewardAnimation(Action<> callback);

 private:
  Routine RewardAnimation(Action<> callback);
};

}  // namespace tide
