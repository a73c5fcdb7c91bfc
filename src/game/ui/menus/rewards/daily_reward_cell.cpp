/*
 * Shows one calendar day from the values given to Set, and can play its reward being collected:
 * the highlight fades in, the mark fills, then the effect lights and the callback runs.
 */
#include "game/ui/menus/rewards/daily_reward_cell.h"

#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/ui/framework/text/localize_text.h"

namespace tide {
namespace {

// The three waits add up to the one second promised in the header: 0.5 + 0.2 + 0.3.
constexpr float kHighlightTime = 0.5f;
constexpr float kFillTime = 0.2f;
constexpr float kPauseTime = 0.3f;

}  // namespace

REFLECT(DailyRewardCell) {
  FIELD(iconImage);
  FIELD(currentDayImage);
  FIELD(gotImage);
  FIELD(valueText);
  FIELD(dayText);
  FIELD(iconEffect);
}

void DailyRewardCell::Set(Ref<Sprite> icon, int value, bool got, bool current, int day) {
  if (iconImage) iconImage->SetSprite(std::move(icon));
  if (currentDayImage) {
    currentDayImage->SetEnabled(current);
    // RewardAnimation starts the highlight at alpha 0 and the mark at fill 0, so Set has to
    // restore both.
    currentDayImage->SetColor(Color::white);
  }
  if (gotImage) {
    gotImage->SetEnabled(got);
    gotImage->SetFillAmount(1);
  }
  if (iconEffect) iconEffect->SetActive(got);
  // A single item shows no number: 1 gives an empty text, 2 gives 2.
  if (valueText) valueText->SetText(value < 2 ? "" : std::to_string(value));
  if (!dayText) return;
  dayText->object()->SetActive(day != -1);
  if (day != -1) LocalizedTextExtensions::SetParameters(dayText, {day});
}

void DailyRewardCell::PlayRewardAnimation(Action<> callback) { StartRoutine(RewardAnimation(std::move(callback))); }

Routine DailyRewardCell::RewardAnimation(Action<> callback) {
  Tweens::SetTimeScale(1);
  if (currentDayImage) {
    currentDayImage->SetEnabled(true);
    currentDayImage->SetColor(Color::white.WithAlpha(0));
  }
  if (gotImage) {
    gotImage->SetEnabled(true);
    gotImage->SetFillAmount(0);
  }
  if (iconEffect) iconEffect->SetActive(false);

  // Unscaled, to keep step with the real-time wait that follows even when game time is slowed or
  // stopped.
  if (currentDayImage) Tweens::Fade(currentDayImage, 1, kHighlightTime).SetUnscaled();
  co_await WaitRealSeconds(kHighlightTime);
  AudioManager::Instance()->PlayUISound(GeneralUISoundsEnum::Rewarded, false, 1);
  const Handle<Image> mark = gotImage;
  if (mark) {
    Tweens::Value(0, 1, kFillTime,
                  {this,
                   [mark](float fill) {
                     if (mark) mark->SetFillAmount(fill);
                   }})
        .SetUnscaled();
  }
  co_await WaitRealSeconds(kFillTime);
  // Ends the fill at exactly 1, in case the tween's last step has not come yet.
  if (mark) mark->SetFillAmount(1);
  co_await WaitRealSeconds(kPauseTime);
  if (iconEffect) iconEffect->SetActive(true);
  callback.SafeInvoke();
}

}  // namespace tide
