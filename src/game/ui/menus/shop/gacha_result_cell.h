#pragma once

#include "engine/tween/tween.h"
#include "game/persistence/game_reward.h"
#include "game/ui/framework/cells/ui_cell_container.h"

namespace tide {

class GraphicSizeSwitch;
class Image;
class PlaySFX;
class SpriteSwitch;
class Text;

/// The rewards of a draw, handed out one cell at a time for their reveals. Cells are laid out in the reverse of the
/// reward order, and hidden until they are revealed.
class GachaResultCellContainer : public UICellContainer {
  REFLECTED(GachaResultCellContainer, UICellContainer)

 public:
  /// Cells revealed so far.
  int shownCellCount = 0;

  virtual const List<GameReward>& rewards() const { return rewards_; }
  virtual void SetRewards(List<GameReward> rewards) { rewards_ = std::move(rewards); }

  int GetNumberOfCell() override { return rewards_.count(); }
  const GameReward& GetReward(int index) const;
  void ReloadCell() override;
  /// The next cell, shown; none past the end.
  Handle<class GachaResultCell> Pop();
  /// The reward of the next cell, or none.
  std::optional<GameReward> GetCurrentReward() const;
  /// Shows every cell at the end of its reveal.
  void SkipAnimation();

 protected:
  void OnFirstFrame() override {}
  void InitializeCell(int index) override;

 private:
  List<GameReward> rewards_;
};

/// One reward of a draw. A hero's fragments show as new, or as a bar that counts up after the reveal.
class GachaResultCell : public UICell {
  REFLECTED(GachaResultCell, UICell)

 public:
  /// By rarity; the last option is for what is no hero.
  Handle<SpriteSwitch> bgSwitch;
  Handle<SpriteSwitch> raritySwitch;
  /// Options by currency: coin, gem, stamina, experience, limit-break token.
  Handle<SpriteSwitch> iconSwitch;
  /// On for a portrait.
  Handle<GraphicSizeSwitch> iconSizeSwitch;
  Handle<SceneObject> newFlagGO;
  Handle<SceneObject> fragmentGroup;
  Handle<Image> fragmentIconImage;
  Handle<Image> fragFillImage;
  Handle<Text> fragValueText;
  Handle<Text> topText;
  Handle<Text> bottomText;
  Handle<Text> fragAddValueText;
  /// Carries the template's reveal tweens, which end by calling `OnAnimationComplete`.
  Handle<SceneObject> animationContent;
  Handle<PlaySFX> sfx;

  std::string rarity;
  bool needPlayFragAnimation = false;
  int addFragValue = 0;
  int currentFragValue = 0;
  int maxFragValue = 0;
  Action<> animationCallback;
  Tween currentTween;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  void PlayAnimation(Action<> callback);
  void OnAnimationComplete();
  void SetFragAddAnimation(int add, int current, int max);
  void PlayFragAnimation(Action<> callback);
  void SkipAnimation();

 private:
  void ShowBar(bool shown);
  void ShowPlain(int amount);
  void ShowFragments(float value);
  List<Tween> RevealTweens() const;
};

}  // namespace tide
