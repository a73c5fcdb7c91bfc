#pragma once

#include "engine/engine.h"
#include "engine/ui/events/pointer_event.h"

namespace tide {

class CharacterSaveData;
class IconCellContainer;
class Image;
class RawImage;
class Sprite;
class Text;
class TextFoldoutBox;
class UpgradeAttributeCellContainer;

/// The detail view of the character info panel: the turning model, name, level, rarity, the upgrade attributes,
/// the skills, the weapon types and the progress towards the next level.
class CharUpgradeView : public Component, public IDragHandler {
  REFLECTED(CharUpgradeView, Component)

 public:
  Handle<Text> charNameText;
  Handle<RawImage> charIconImage;
  Handle<Text> charLevelText;
  Handle<Image> charRarityImage;
  Handle<Image> charRarityBarImage;
  /// By rarity, 0 to 3.
  List<Ref<Sprite>> rarityBarSprites;
  Handle<Image> awakenLevelIcon;
  Handle<Text> charAwakenLevelText;
  Handle<UpgradeAttributeCellContainer> upgradeAttributeCellContainer;
  Handle<Image> activeIconImage;
  Handle<TextFoldoutBox> activeTextBox;
  Handle<TextFoldoutBox> passiveTextBox;
  Handle<Image> fragBarImage;
  Handle<Text> fragBarText;
  Handle<IconCellContainer> weaponIconCellContainer;
  Handle<RawImage> upgradeCharIconImage;
  /// Level up, limit break, awaken.
  List<Handle<SceneObject>> upgradeEffects;
  List<std::string> weaponTypes;

  const Ref<CharacterSaveData>& CharacterSaveData() const { return characterSaveData_; }
  void SetCharacterSaveData(Ref<tide::CharacterSaveData> record) { characterSaveData_ = std::move(record); }

  void Reload(bool reloadModel);
  void PlayUpgradeAnimation(int effectIdx, Action<> callback);
  void PlayCancelAnimation();
  /// Both show the next level's differences, once.
  void HandleOnClickUpgradeAction();
  void HandleOnClickDisableAction() { HandleOnClickUpgradeAction(); }
  /// The hero's cooking, crafting and combat as bars, in a popup.
  void ShowActorStat();
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnWake() override;
  void OnDisable() override { PlayCancelAnimation(); }
  void OnTeardown() override;

 private:
  Routine EndUpgradeEffect(int effectIdx, Action<> callback);
  void OnActiveFoldout() { OnFoldout(true); }
  void OnPassiveFoldout() { OnFoldout(false); }
  void OnFoldout(bool active);

  Ref<tide::CharacterSaveData> characterSaveData_;
};

}  // namespace tide
