#pragma once

#include "game/ui/framework/cells/button_ui_cell_container.h"

namespace tide {

class Image;
class Sprite;

/// The squad slots: always `slotLimit` cells, of which the first `slotLock` are locked.
class SelectedCharacterCellContainer : public ButtonUICellContainer {
  REFLECTED(SelectedCharacterCellContainer, ButtonUICellContainer)

 public:
  static constexpr float kRemoveShrinkTime = 0.1f;
  static constexpr float kRemoveTime = 0.2f;

  /// The slot's character, empty for an empty slot, and the slot.
  Event<const std::string&, int> CharacterCellSelected;

  std::optional<List<std::string>> selectedCharacters;
  int slotLimit = 4;
  int slotLock = 0;
  bool animating = false;

  const List<std::string>& SelectedCharacters() const;
  int SlotLimit() const { return slotLimit; }
  void SetSlotLimit(int limit) { slotLimit = limit; }
  int SlotLock() const { return slotLock; }
  void SetSlotLock(int lock) { slotLock = lock; }

  /// A single removal shrinks its slot away first; anything else redraws at once.
  void UpdateSelectedCharacters(const List<std::string>& ids);
  /// Shows exactly these, at once.
  void SetSelectedCharacters(List<std::string> ids);
  int GetNumberOfCell() override { return slotLimit; }
  bool IsEmpty(int i) const { return i >= SelectedCharacters().count(); }
  bool IsLocked(int i) const { return i < slotLock; }
  Ref<Sprite> GetCharacterIcon(int i) const;
  /// The place in `oldList` of the one id that `newList` lacks; -1 unless exactly one is missing.
  static int FindRemoveIndex(const List<std::string>& newList, const List<std::string>& oldList);
  void PlayRemoveAnimation(int i, Action<> callback);
  void OnCellButtonClicked(int cellIndex, int buttonIndex) override;

 protected:
  void OnFirstFrame() override {}
};

/// One squad slot.
class SelectedCharacterCell : public ButtonUICell {
  REFLECTED(SelectedCharacterCell, ButtonUICell)

 public:
  Handle<Image> iconImage;
  Handle<Image> selectedBgImage;
  Handle<Image> lockImage;
  Handle<Image> frameImage;
  Handle<SceneObject> tweenTransform;

  Handle<SceneObject> TweenTransform() const { return tweenTransform ? tweenTransform : object(); }
  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override { SetEmptyCell(); }
  void SetEmptyCell();
};

}  // namespace tide
