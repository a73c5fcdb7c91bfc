/*
 * Draws the squad slots from a list of ids and the slot limit and lock. A new squad arrives
 * through UpdateSelectedCharacters, which may first play a removal animation; either way
 * SetSelectedCharacters then stores the list and reloads the cells. Each cell asks its container
 * for its icon, emptiness and lock while it initializes, so those values must be in place before a
 * reload.
 */
#include "game/ui/menus/characters/selected_character_cell_container.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

REFLECT(SelectedCharacterCellContainer) {
  FIELD(slotLimit);
  FIELD(slotLock);
}

REFLECT(SelectedCharacterCell) {
  FIELD(iconImage);
  FIELD(selectedBgImage);
  FIELD(lockImage);
  FIELD(frameImage);
  FIELD(tweenTransform);
}

const List<std::string>& SelectedCharacterCellContainer::SelectedCharacters() const {
  // The static empty list lets a reference be returned even before a squad has been set.
  static const List<std::string> kNone;
  return selectedCharacters ? *selectedCharacters : kNone;
}

Ref<Sprite> SelectedCharacterCellContainer::GetCharacterIcon(int i) const {
  const Ref<CharacterConfig> row =
      GameConfigManager::Instance()->characterConfig.GetDict().Get(SelectedCharacters().ElementAtSafe(i));
  // A slot past the end of the squad, or an id without a config row, has no icon.
  return row ? UIResourceManager::Instance()->GetPlayerIcon(row->playerIcon) : nullptr;
}

void SelectedCharacterCellContainer::UpdateSelectedCharacters(const List<std::string>& ids) {
  const List<std::string> old = SelectedCharacters();
  // Looks for a removal when the squad has become shorter. A swap such as {a, b} to {a, c} keeps
  // its length and is redrawn at once.
  const int removed = ids.count() < old.count() ? FindRemoveIndex(ids, old) : -1;
  if (removed < 0 || !GetCell(removed)) {
    SetSelectedCharacters(ids);
    return;
  }
  // The old squad stays in the cells until the delay is over. The new list is captured by value
  // because the caller's list may be gone by then.
  PlayRemoveAnimation(removed, {this, [this, ids] { SetSelectedCharacters(ids); }});
}

void SelectedCharacterCellContainer::SetSelectedCharacters(List<std::string> ids) {
  selectedCharacters = std::move(ids);
  ReloadCell();
}

int SelectedCharacterCellContainer::FindRemoveIndex(const List<std::string>& newList,
                                                    const List<std::string>& oldList) {
  const List<std::string> missing = oldList.Where([&](const std::string& id) { return !newList.Contains(id); });
  // From {a, b, c} to {a, c}, b alone is missing and the result is 1. From {a, b, c} to {c}, two
  // are missing and the result is -1.
  return missing.count() == 1 ? oldList.IndexOf(missing[0]) : -1;
}

void SelectedCharacterCellContainer::PlayRemoveAnimation(int i, Action<> callback) {
  animating = true;
  if (const Handle<SelectedCharacterCell> cell = GetCell<SelectedCharacterCell>(i)) {
    UITweenUtils::BounceOut(cell->TweenTransform(), kRemoveShrinkTime);
  }
  // The callback hangs on this delay and not on the shrinking, so it also runs when there is no
  // cell to shrink. At 0.2 s against 0.1 s, the redraw comes after the shrink time.
  UITweenUtils::DelayedCall(kRemoveTime, {this,
                                          [this, callback] {
                                            animating = false;
                                            callback.SafeInvoke();
                                          }})
      .SetUnscaled();
}

void SelectedCharacterCellContainer::OnCellButtonClicked(int cellIndex, int buttonIndex) {
  // During a removal the indices still belong to the old squad, so clicks are dropped.
  if (animating) return;
  Super::OnCellButtonClicked(cellIndex, buttonIndex);
  CharacterCellSelected.SafeInvoke(SelectedCharacters().ElementAtSafe(cellIndex), cellIndex);
}

void SelectedCharacterCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  // Undoes the shrinking of an earlier removal, which would otherwise carry over to a reused cell.
  TweenTransform()->SetLocalScale(Vec3::one);
  const Handle<SelectedCharacterCellContainer> slots = container.As<SelectedCharacterCellContainer>();
  // Emptiness is tested before the lock, so an empty slot shows no lock image even when its index
  // is locked.
  if (slots->IsEmpty(index)) {
    SetEmptyCell();
    return;
  }
  iconImage->SetSprite(slots->GetCharacterIcon(index));
  iconImage->SetEnabled(true);
  if (selectedBgImage) selectedBgImage->SetEnabled(true);
  if (frameImage) frameImage->SetEnabled(true);
  if (!buttons.empty()) buttons[0]->SetInteractable(true);
  if (lockImage) lockImage->SetEnabled(slots->IsLocked(index));
}

void SelectedCharacterCell::SetEmptyCell() {
  // Besides the icon, the other images are optional, hence the check on each handle.
  for (Handle<Image> image : {iconImage, selectedBgImage, lockImage, frameImage}) {
    if (image) image->SetEnabled(false);
  }
}

}  // namespace tide
