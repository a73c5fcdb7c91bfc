/*
 * Shows one season's stages as a row of cells and lets the player pick one. SetStageDataDict
 * stores the data without building cells; the count comes from GetNumberOfCell, and each cell
 * reads its own stage back from the container by index in Initialize. A click goes to the
 * container, which deselects the old cell and calls Select on the new one, whose completion
 * callback stores the stage and raises StageCellSelected. Container and cells share
 * isPlayingSelectAnimation, which blocks clicks while a cell animates.
 */
#include "game/ui/menus/stages/stage_cell_container.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/components/ui_util.h"
#include "game/core/timing/tweens_to_sequence.h"
#include "game/data/stages/stage_config.h"
#include "game/data/stages/stage_settings.h"
#include "game/persistence/player_save_manager.h"
#include "game/persistence/stage_progress_data.h"
#include "game/stage/stage_data_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"

namespace tide {
namespace {

constexpr int kY = 1;

// Returns a reference in both cases, so the empty list is static and outlives the call.
// GetAchievements is not called on a stage without settings.
const List<Ref<StageAchievementSettings>>& AchievementsOf(const StageConfig& stage) {
  static const List<Ref<StageAchievementSettings>> kNone;
  return stage.stageSettings ? stage.GetAchievements() : kNone;
}

}  // namespace

REFLECT(StageCellContainer) {
  FIELD(scrollRect);
  FIELD(comingSoonCell);
}

REFLECT(StageCell) {
  FIELD(stageIdText);
  FIELD(pathGO);
  FIELD(starsGO);
  FIELD(stars);
  FIELD(tokenGO);
  FIELD(tokenText);
  FIELD(newFlagGO);
  FIELD(gemFlagGO);
  FIELD(selectAnimationImages);
  FIELD(pathImage);
  FIELD(pathPointImage);
  FIELD(selectColor);
  FIELD(cellColor);
  FIELD(lastStageColor);
}

// Stores the data only. Cells built earlier keep showing the old list until a reload such as the
// one in UpdateSeason.
void StageCellContainer::SetStageDataDict(const std::string& lastSeason, Ref<StageProgressData> lastStage,
                                          SeasonStages dict) {
  currentSeason = lastSeason;
  currentSelectedSeason = lastSeason;
  currentSelectedStage = std::move(lastStage);
  stageDataDict = std::move(dict);
}

void StageCellContainer::UpdateSeason(const std::string& lastSeason) {
  currentSeason = lastSeason;
  currentSelectedSeason = lastSeason;
  ReloadCell();
}

// Gives null when no data was set or the season has no entry, and callers treat both as an empty
// row. The pointer leads into stageDataDict, so do not keep it past SetStageDataDict, which
// replaces the map.
const List<Ref<StageProgressData>>* StageCellContainer::ShownStages() const {
  return stageDataDict ? stageDataDict->Find(currentSelectedSeason) : nullptr;
}

int StageCellContainer::GetNumberOfCell() {
  const List<Ref<StageProgressData>>* stages = ShownStages();
  return stages ? stages->count() : 0;
}

Ref<StageProgressData> StageCellContainer::GetStageProgressData(int idx) const {
  const List<Ref<StageProgressData>>* stages = ShownStages();
  return stages ? stages->ElementAtSafe(idx) : nullptr;
}

// With 5 stages, index 4 gives 5 == 5 and is the last. An index past the end gives false, as does
// a season without a list.
bool StageCellContainer::IsLastStage(int idx) const {
  const List<Ref<StageProgressData>>* stages = ShownStages();
  return stages && idx + 1 == stages->count();
}

bool StageCellContainer::InNewStage(int index) const {
  const Ref<StageProgressData> stage = GetStageProgressData(index);
  return stage && PlayerSaveManager::Instance()->IsNewStage(stage->stageId);
}

// Not a pure query: a match also writes idx to currentSelectedStageIdx, which DiselectCurrent and
// SnapToLast read later.
bool StageCellContainer::IsSelected(int idx) {
  if (deselected || !currentSelectedStage) return false;
  if (GetStageProgressData(idx) != currentSelectedStage) return false;
  currentSelectedStageIdx = idx;
  return true;
}

void StageCellContainer::SetupCells() {
  Super::SetupCells();
  deselected = false;
  SnapToLast(nullptr);
  const List<Ref<StageProgressData>>* stages = ShownStages();
  if (!comingSoonCell) return;
  // A season that is missing or has no stages shows nothing at all.
  if (!stages || stages->empty()) {
    comingSoonCell->object()->SetActive(false);
    return;
  }
  if (!stages->back()->cleared) return;
  const Ref<StageConfig> last = stages->back()->stageConfig();
  // A cleared last stage of the season is not enough: its config must also say that it is the last
  // stage, otherwise the cell is hidden.
  comingSoonCell->object()->SetActive(last && last->IsLastStage());
  comingSoonCell->object()->SetAsLastSibling();
}

void StageCellContainer::OnCellButtonClicked(int cellIndex, int buttonIndex) {
  if (isPlayingSelectAnimation) return;
  Super::OnCellButtonClicked(cellIndex, buttonIndex);
  // Comes before the new index is written, because it takes currentSelectedStageIdx for the old
  // cell and then sets it to -1.
  DiselectCurrent();
  currentSelectedStageIdx = cellIndex;
  // Runs when the select animation has ended, or at once for a locked cell, which has none. The
  // stage is looked up at that moment and not at the click; if there is none by then, no event is
  // raised.
  const Action<> completion{this, [this, cellIndex] {
                              deselected = false;
                              const Ref<StageProgressData> stage = GetStageProgressData(cellIndex);
                              if (!stage) return;
                              currentSelectedStage = stage;
                              StageCellSelected.SafeInvoke(currentSelectedStage);
                            }};
  if (const Handle<StageCell> cell = GetCell<StageCell>(cellIndex)) {
    cell->Select(true, completion);
  } else {
    completion.SafeInvoke();
  }
  SnapToLast(nullptr);
}

// With cell 2 selected, this leaves lastSelectedStageIdx at 2 and currentSelectedStageIdx at -1,
// so SnapToLast can still return to cell 2. A second call in a row would leave both at -1.
void StageCellContainer::DiselectCurrent() {
  lastSelectedStageIdx = currentSelectedStageIdx;
  if (const Handle<StageCell> cell = GetCell<StageCell>(lastSelectedStageIdx)) cell->Select(false);
  currentSelectedStageIdx = -1;
}

void StageCellContainer::SnapToLast(Action<> callback) {
  if (cells_.empty()) {
    callback.SafeInvoke();
    return;
  }
  Layout::UpdateCanvases();
  // The selected cell is preferred, then the previously selected one, then the last cell. With 8
  // cells and both indices at -1, the row scrolls to index 7.
  int index = currentSelectedStageIdx;
  if (index < 0) index = lastSelectedStageIdx;
  if (index < 0) index = cells_.count() - 1;
  SnapTo(index, std::move(callback));
}

void StageCellContainer::SnapTo(int idx, Action<> callback) {
  if (cells_.empty()) return;
  if (const Handle<SceneObject> cell = cells_.ElementAtSafe(idx)) {
    SnapTo(cell->GetComponent<RectTransform>(), std::move(callback));
  } else {
    callback.SafeInvoke();
  }
}

void StageCellContainer::SnapTo(Handle<RectTransform> target, Action<> callback) {
  const Handle<RectTransform> content = ContainerTransform()->GetComponent<RectTransform>();
  if (!scrollRect || !target || !content) {
    callback.SafeInvoke();
    return;
  }
  // World positions are read next; without the update, cells that were just created could still
  // report old ones.
  Layout::UpdateCanvases();
  const Handle<SceneObject> view = scrollRect->object();
  // Both points are taken in the view's local space, and their difference does not depend on how
  // far the row is already scrolled. With the content at x 50 and the target at x 350, the content
  // moves to anchored x -300.
  const Vec3 contentLocal = view->InverseTransformPoint(content->object()->position());
  const Vec3 targetLocal = view->InverseTransformPoint(target->object()->position());
  UITweenUtils::MoveAnchorPosX(content, (contentLocal - targetLocal).x, kSnapTime, std::move(callback));
}

void StageCellContainer::PlayUnlockLastAnimation(Action<> callback) {
  const List<Ref<StageProgressData>>* stages = ShownStages();
  // The animation belongs to the current season. When another one is shown, or there is nothing to
  // unlock, the callback is called at once so that the caller can go on.
  if (currentSeason != currentSelectedSeason || cells_.empty() || !stages || stages->empty()) {
    callback.SafeInvoke();
    return;
  }
  const Handle<StageCell> last = GetCell<StageCell>(cells_.count() - 1);
  const Ref<StageConfig> lastConfig = stages->back()->stageConfig();
  if (!last || !lastConfig) {
    callback.SafeInvoke();
    return;
  }
  // The cell gets its locked look before the scroll starts, so that the unlock plays in view once
  // the row has reached it.
  last->Lock(PlayerSaveManager::Instance()->StoryToken(), lastConfig->unlockCost);
  SnapTo(cells_.count() - 1, {this, [last, callback] {
                                // Tested again because the scroll takes time and the cell may be
                                // gone by then.
                                if (last) last->PlayUnlockAnimation(callback);
                              }});
}

void StageCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  stageCellContainer = container.As<StageCellContainer>();
  const Ref<StageProgressData> stage = stageCellContainer->GetStageProgressData(index);
  const Ref<StageConfig> config = stage ? stage->stageConfig() : nullptr;
  if (!config) return;
  // The season order counts from 1, while seasonIdx indexes cellColor from 0: order 3 gives 2.
  seasonIdx = StageDataManager::GetSeasonOrder(config->groupId) - 1;
  if (stageIdText) stageIdText->SetText(config->stageDisplayId);
  if (!buttons.empty()) buttons[0]->SetInteractable(stage->revealed);
  unlocked = stage->unlocked;

  const Color seasonColor = SeasonColor();
  ImageUtil::SetColor(pathImage, seasonColor);
  ImageUtil::SetColor(pathPointImage, seasonColor);
  stageColor = config->IsEndStage() ? lastStageColor : seasonColor;
  for (Handle<Image> image : selectAnimationImages) {
    if (image) image->SetColor(stageColor);
  }
  // Needs unlocked and stageColor from above: Select shows the tokens by the first, and a cell
  // that is still selected tints back to the second.
  Select(false);
  if (!unlocked) ShowTokens(PlayerSaveManager::Instance()->StoryToken(), config->unlockCost);

  for (Handle<SpriteSwitch> star : stars) {
    if (star) star->Off();
  }
  // Counts claimed achievements, not their places, so the stars fill without gaps: with the first
  // and third of three claimed, stars 0 and 1 light up.
  int lit = 0;
  for (const Ref<StageAchievementSettings>& achievement : AchievementsOf(*config)) {
    if (!stage->claimedAchievementIds.Contains(achievement->id)) continue;
    if (const Handle<SpriteSwitch> star = stars.ElementAtSafe(lit++)) star->On();
  }

  const bool last = stageCellContainer->IsLastStage(index);
  if (pathGO) pathGO->SetActive(!last);
  if (newFlagGO) newFlagGO->SetActive(last);
  if (!last && pathGO) {
    if (const Handle<TweensToSequence> path = pathGO->GetComponent<TweensToSequence>()) {
      const TweenSequence sequence = path->Sequence();
      sequence.Rewind();
      // Just the path leading to the last stage is played, which is index 3 of 5 stages. The other
      // paths stay rewound.
      if (stageCellContainer->IsLastStage(index + 1)) sequence.Play();
    }
  }
  // A locked stage shows neither the id nor the gem flag. An unlocked one shows the gem flag until
  // it is cleared, and the id from then on.
  if (stageIdText) stageIdText->object()->SetActive(stage->unlocked && stage->cleared);
  if (gemFlagGO) gemFlagGO->SetActive(stage->unlocked && !stage->cleared);
}

// An index outside the list takes the last color, and an empty list gives white. With 3 colors,
// index 5 uses color 2.
Color StageCell::SeasonColor() const {
  return cellColor.HasIndex(seasonIdx) ? cellColor[seasonIdx] : (cellColor.empty() ? Color::white : cellColor.back());
}

void StageCell::ShowTokens(int storyToken, int unlockCost) {
  if (tokenText) tokenText->SetText(fmt::format("{}/{}", storyToken, unlockCost));
}

void StageCell::Select(bool isSelect, Action<> callback) {
  if (tokenGO) tokenGO->SetActive(!unlocked);
  const Handle<Button> selectButton = buttons.ElementAtSafe(0);
  if (isSelect) {
    // A cell that is already selected is not raised again, since the moves are relative and a
    // second rise would add to the first. In that case, and for a locked cell, the callback is
    // called at once.
    if (unlocked && !isSelected) {
      PlaySelectAnimation(false, std::move(callback));
    } else {
      callback.SafeInvoke();
    }
    if (selectButton) selectButton->OnSelect();
  } else {
    if (isSelected) PlaySelectAnimation(true, std::move(callback));
    if (selectButton) selectButton->OnDeselect();
  }
  isSelected = isSelect;
}

void StageCell::PlaySelectAnimation(bool backwards, Action<> callback) {
  if (stageCellContainer) stageCellContainer->isPlayingSelectAnimation = true;
  isPlayingAnimation = true;
  TweenSequence sequence = Tweens::Sequence();
  for (int k = 0; k < selectAnimationImages.count(); ++k) {
    const Handle<Image> image = selectAnimationImages[k];
    if (!image) continue;
    // The images fan out by their place in the list: three images move by 0, 28 and 56, and
    // backwards by 0, -28 and -56.
    const float rise = kRiseStep * static_cast<float>(k) * (backwards ? -1.0f : 1.0f);
    sequence.Join(Tweens::Tint(image, backwards ? stageColor : selectColor, kSelectTime));
    sequence.Join(Tweens::LocalMoveAxis(image->object(), kY, rise, kSelectTime).SetRelative());
  }
  sequence.AppendInterval(kSelectTime);
  sequence.AppendCallback({this, [this, callback] {
                             // The flags are cleared before the callback, so the callback can
                             // already start another animation.
                             if (stageCellContainer) stageCellContainer->isPlayingSelectAnimation = false;
                             isPlayingAnimation = false;
                             callback.SafeInvoke();
                           }});
  // Unscaled time keeps the animation, and with it the block on clicks, from hanging while game
  // time is stopped.
  sequence.SetUnscaled().Play();
}

void StageCell::Lock(int storyToken, int unlockCost) {
  // Cleared first, because Select reads it to decide whether tokenGO is shown.
  unlocked = false;
  Select(false);
  ShowTokens(storyToken, unlockCost);
}

void StageCell::PlayUnlockAnimation(Action<> callback) {
  if (tokenGO) tokenGO->SetActive(true);
  if (starsGO) {
    starsGO->SetActive(true);
    // A y scale of 0 leaves the stars active but flat when the switch from the tokens begins.
    starsGO->SetLocalScale({1, 0, 1});
  }
  UITweenUtils::Switch(tokenGO, starsGO, kSelectTime, kSelectTime, std::move(callback)).SetUnscaled();
}

void StageCell::OnCellButtonClicked(int buttonIndex) {
  // Covers this cell's own animation; the container makes a similar test for the whole row.
  if (isPlayingAnimation) return;
  Super::OnCellButtonClicked(buttonIndex);
}

void StageCell::Reset() {
  unlocked = false;
  for (Handle<SpriteSwitch> star : stars) {
    if (star) star->Off();
  }
}

}  // namespace tide
