/*
 * Fills the rows of a challenge list and shows their marks. Settings and records sit in two
 * separate lists: a cell takes its settings by index, then looks up the record by the settings'
 * id, so the two lists need not line up. A challenge without a record counts as neither cleared
 * nor claimed. For the result screen, Initialize sets the starting look, and the Mark methods then
 * bring in star and gem, at once or as a tween.
 */
#include "game/ui/stage/missions/challenge_cells.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/stages/stage_settings.h"
#include "game/stage/stage_mission_data.h"
#include "game/ui/framework/switches/graphic_switches.h"

namespace tide {

namespace {

constexpr float kPopScale = 1.4f;

/// None, with the cell hidden, for the placeholder.
Ref<StageAchievementSettings> TakeSettings(UICell& cell, const ChallageCellContainer& list, int index) {
  const Ref<StageAchievementSettings> settings = list.GetChallageSettings(index);
  if (settings->id != ChallageCellContainer::kNoAchievement) return settings;
  cell.object()->SetActive(false);
  return nullptr;
}

// Puts back the color and scale that PopIn sets to zero, so the mark shows even if it was left
// transparent or shrunk.
void ShowFully(Handle<Image> image) {
  image->SetColor(Color::white);
  image->object()->SetLocalScale(Vec3::one);
}

// The start state is applied on the call, not when the tween runs, so the image disappears at
// once. With time 0.4 it fades in and grows to 1.4 during the first 0.2, then settles at scale 1
// during the last 0.2.
Tween PopIn(Handle<Image> image, float time) {
  image->SetColor(Color::white.WithAlpha(0));
  image->object()->SetLocalScale(Vec3::zero);
  return Tweens::Sequence()
      .Append(Tweens::Fade(Handle<Graphic>(image), 1, time / 2))
      .Join(Tweens::Scale(image->object(), kPopScale, time / 2))
      .Append(Tweens::Scale(image->object(), 1.0f, time / 2));
}

}  // namespace

REFLECT(ChallageCellContainer) {}

Ref<StageAchievementData> ChallageCellContainer::GetChallageData(const std::string& id) const {
  return StageAchievementDatas.Find([&](const Ref<StageAchievementData>& record) { return record->id == id; });
}

REFLECT(ChallengeCell) {
  FIELD(clearedSwitch);
  FIELD(descText);
  FIELD(clearedGems);
}

void ChallengeCell::Initialize(Handle<UICellContainer> container, int index) {
  const Handle<ChallageCellContainer> list = container.As<ChallageCellContainer>();
  const Ref<StageAchievementSettings> settings = TakeSettings(*this, *list, index);
  if (!settings) return;
  descText->SetText(settings->desc);

  const Ref<StageAchievementData> record = list->GetChallageData(settings->id);
  const bool cleared = record && record->cleared;
  const bool claimed = record && record->claimed;
  clearedSwitch->Switch(cleared);
  if (!clearedGems) return;
  // A claimed gem is hidden just below, so its sprite matters only while the reward is unclaimed.
  if (!claimed) clearedGems->Switch(cleared);
  clearedGems->Image()->SetEnabled(!claimed);
}

REFLECT(ResultChallengeCell) {
  FIELD(clearedSwitch);
  FIELD(descText);
  FIELD(claimedGemSwitch);
  FIELD(ClaimedImage);
  FIELD(clearedStarSwitch);
  FIELD(ClearedImage);
  FIELD(gemText);
}

void ResultChallengeCell::Initialize(Handle<UICellContainer> container, int index) {
  const Handle<ChallageCellContainer> list = container.As<ChallageCellContainer>();
  const Ref<StageAchievementSettings> settings = TakeSettings(*this, *list, index);
  if (!settings) return;
  descText->SetText(settings->desc);

  const Ref<StageAchievementData> record = list->GetChallageData(settings->id);
  const bool claimed = record && record->claimed;
  // All three switches follow claimed, not cleared: a challenge that is cleared but unclaimed
  // starts unmarked, which leaves its star and gem for the Mark methods.
  clearedSwitch->Switch(claimed);
  claimedGemSwitch->Switch(claimed);
  clearedStarSwitch->Switch(claimed);
  if (!record) return;

  ClaimedImage->object()->SetActive(!claimed);
  // Only the first gem reward is shown; without one the text stays as it is.
  const int gems = settings->rewards.FindIndex(
      [](const GameReward& each) { return each.currency.currencyType == CurrencyType::Gem; });
  if (gems >= 0) gemText->SetText(std::to_string(settings->rewards[gems].currency.value));
}

void ResultChallengeCell::Reset() {
  ClaimedImage->object()->SetActive(false);
  clearedSwitch->Off();
  claimedGemSwitch->Off();
}

void ResultChallengeCell::MarkCleared() {
  clearedSwitch->On();
  ShowFully(ClearedImage);
}

void ResultChallengeCell::MarkClaimed() {
  claimedGemSwitch->On();
  ShowFully(ClaimedImage);
}

Tween ResultChallengeCell::MarkClearedTween(float time) {
  clearedStarSwitch->On();
  return PopIn(ClearedImage, time);
}

Tween ResultChallengeCell::MarkClaimedTween(float time) {
  claimedGemSwitch->On();
  return PopIn(ClaimedImage, time);
}

}  // namespace tide
