/*
 * Reveals the rewards of a draw one by one. The container keeps its cells hidden until Pop shows
 * the next, and PlayAnimation then restarts that cell's reveal tweens. OnAnimationComplete either
 * calls back at once or first runs the fragment count, which calls back when it ends. Initialize
 * decides which of the two applies: a hero the player already has sets the fragment values and
 * needPlayFragAnimation, and other rewards show a plain amount or a new flag. SkipAnimation jumps
 * straight to the final look.
 */
#include "game/ui/menus/shop/gacha_result_cell.h"

#include "engine/tween/tween_animation.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/survival/survival_item_config.h"
#include "game/persistence/character_save_data.h"
#include "game/persistence/player_save_manager.h"
#include "game/presentation/audio/play_sfx.h"
#include "game/ui/framework/switches/graphic_switches.h"
#include "game/ui/framework/tweens/ui_tween_utils.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {

namespace {

// The count waits half a second and then runs for a fifth, so its callback comes about 0.7 seconds
// after PlayFragAnimation.
constexpr float kFragDelay = 0.5f;
constexpr float kFragSeconds = 0.2f;
/// Where the template's reveal tweens have ended.
constexpr float kRevealEnd = 1;

// These numbers must match the order of the sprites on iconSwitch. -1 means that there is no
// picture for the currency, and the caller has to test for it before switching.
int IconOptionOf(CurrencyType type) {
  switch (type) {
    case CurrencyType::Coin: return 0;
    case CurrencyType::Gem: return 1;
    case CurrencyType::Stamina: return 2;
    case CurrencyType::CharacterExp: return 3;
    case CurrencyType::LimitBreakToken: return 4;
    default: return -1;
  }
}

void SetPicture(const Handle<SpriteSwitch>& picture, const Ref<Sprite>& sprite) {
  if (!picture) return;
  if (const Handle<Image> image = picture->Image()) {
    image->SetSprite(sprite);
    image->SetEnabled(static_cast<bool>(sprite));
  }
}

}  // namespace

REFLECT(GachaResultCellContainer) {}

const GameReward& GachaResultCellContainer::GetReward(int index) const {
  // The index must be within the rewards; unlike Pop and GetCurrentReward, this does not test it.
  const GameReward& reward = rewards_[index];
  Log::Info("GetReward:{}", reward.ToString());
  return reward;
}

void GachaResultCellContainer::ReloadCell() {
  Super::ReloadCell();
  // A reload starts the reveal over, so the next Pop shows the first cell again.
  shownCellCount = 0;
}

void GachaResultCellContainer::InitializeCell(int index) {
  Super::InitializeCell(index);
  if (const Handle<SceneObject> cell = cells_[index]) {
    // Each cell goes in front of those initialized before it, which makes the sibling order the
    // reverse of the order of initialization.
    cell->SetAsFirstSibling();
    cell->SetActive(false);
  }
}

Handle<GachaResultCell> GachaResultCellContainer::Pop() {
  // The counter moves on even when nothing is left: with 3 rewards the fourth call takes index 3
  // and returns null, which tells the caller that the reveal is over.
  const int index = shownCellCount++;
  if (index >= rewards_.count()) return nullptr;
  const Handle<SceneObject> cell = cells_.ElementAtSafe(index);
  if (!cell) return nullptr;
  cell->SetActive(true);
  return cell->GetComponent<GachaResultCell>();
}

std::optional<GameReward> GachaResultCellContainer::GetCurrentReward() const {
  if (shownCellCount < 0 || shownCellCount >= rewards_.count()) return std::nullopt;
  // The counter already points past the cell shown last, so this is the reward that the next Pop
  // will reveal: after one Pop it is the reward at index 1.
  return rewards_[shownCellCount];
}

void GachaResultCellContainer::SkipAnimation() {
  // With the counter at the end, a later Pop finds no further cell to reveal.
  shownCellCount = cells_.count();
  for (const Handle<SceneObject>& cellObject : cells_) {
    if (!cellObject) continue;
    cellObject->SetActive(true);
    if (const auto cell = cellObject->GetComponent<GachaResultCell>()) cell->SkipAnimation();
  }
}

REFLECT(GachaResultCell) {
  FIELD(bgSwitch);
  FIELD(raritySwitch);
  FIELD(iconSwitch);
  FIELD(iconSizeSwitch);
  FIELD(newFlagGO);
  FIELD(fragmentGroup);
  FIELD(fragmentIconImage);
  FIELD(fragFillImage);
  FIELD(fragValueText);
  FIELD(topText);
  FIELD(bottomText);
  FIELD(fragAddValueText);
  FIELD(animationContent);
  FIELD(sfx);
  METHOD(OnAnimationComplete);
}

/// The bar belongs to a hero's fragments; other rewards show their amount alone.
void GachaResultCell::ShowBar(bool shown) {
  if (fragFillImage && fragFillImage->object()->parent()) fragFillImage->object()->parent()->SetActive(shown);
}

// Shared by items, power-ups and currencies. It also undoes what a hero may have left on a reused
// cell: the bar, the rarity picture, the fragment icon, the new flag and the top text.
void GachaResultCell::ShowPlain(int amount) {
  ShowBar(false);
  if (bgSwitch) bgSwitch->Last();
  if (raritySwitch && raritySwitch->Image()) raritySwitch->Image()->SetEnabled(false);
  if (fragmentIconImage) fragmentIconImage->object()->SetActive(false);
  if (fragAddValueText) fragAddValueText->SetText(std::to_string(amount));
  if (fragmentGroup) fragmentGroup->SetActive(true);
  if (newFlagGO) newFlagGO->SetActive(false);
  if (topText) topText->SetText("");
  if (iconSizeSwitch) iconSizeSwitch->Off();
}

void GachaResultCell::Initialize(Handle<UICellContainer> container, int index) {
  const GameReward& reward = container.As<GachaResultCellContainer>()->GetReward(index);
  GameConfigManager& tables = *GameConfigManager::Instance();
  UIResourceManager& pictures = *UIResourceManager::Instance();
  // Cleared before the early returns below. An empty rarity makes PlayAnimation choose the general
  // sound, and a zero maximum keeps SkipAnimation from drawing fragments for a plain reward.
  rarity.clear();
  maxFragValue = 0;
  if (reward.type == GameRewardType::Item) {
    ShowPlain(reward.itemValue);
    const Ref<SurvivalItemConfig> item = tables.itemConfig.GetDict().Get(reward.itemId);
    if (bottomText) bottomText->SetText(item ? item->displayName() : "");
    SetPicture(iconSwitch, item ? pictures.GetIcon(item->itemIcon) : nullptr);
    return;
  }
  if (reward.type == GameRewardType::Powerup) {
    ShowPlain(reward.itemValue);
    const Ref<PowerupConfig> powerup = tables.powerupConfig.GetDict().Get(reward.itemId);
    if (bottomText) bottomText->SetText(powerup ? powerup->displayName() : "");
    SetPicture(iconSwitch, powerup ? pictures.GetPowerupImage(*powerup) : nullptr);
    return;
  }
  const Ref<CharacterConfig> character =
      reward.itemId.empty() ? nullptr : tables.characterConfig.GetDict().Get(reward.itemId);
  // A reward with no id, or with one that the character table lacks, is shown as its currency.
  if (!character) {
    ShowPlain(reward.currency.value);
    if (bottomText) bottomText->SetText(GetName(reward.currency.currencyType));
    const int option = IconOptionOf(reward.currency.currencyType);
    if (iconSwitch && option >= 0) iconSwitch->Switch(option);
    // SetPicture may have switched this image off for an earlier reward without a sprite, so it is
    // switched on again.
    if (iconSwitch && iconSwitch->Image()) iconSwitch->Image()->SetEnabled(true);
    return;
  }

  rarity = ToLower(GetName(character->rarity));
  if (raritySwitch && raritySwitch->Image()) raritySwitch->Image()->SetEnabled(true);
  if (bottomText) bottomText->SetText(character->displayName());
  if (reward.isNew) {
    if (fragmentGroup) fragmentGroup->SetActive(false);
    if (newFlagGO) newFlagGO->SetActive(true);
    if (topText) topText->SetText("new_" + rarity);
  } else {
    if (fragmentGroup) fragmentGroup->SetActive(true);
    if (newFlagGO) newFlagGO->SetActive(false);
    if (topText) topText->SetText(ToLower(GetName(reward.currency.currencyType)) + rarity);
    if (fragmentIconImage) {
      fragmentIconImage->SetSprite(pictures.GetIcon(character->fragmentIcon()));
      fragmentIconImage->object()->SetActive(true);
    }
    // The fragments held already include the ones just drawn; the bar fills towards the next awakening.
    const Ref<CharacterSaveData> owned = PlayerSaveManager::Instance()->characterData().Get(character->id);
    const int add = reward.currency.value;
    // If 25 are held after a draw of 10, the bar runs from 15 to 25. Without save data the amount
    // drawn counts as the amount held, so it starts at zero, and the clamp below keeps the start
    // from going negative.
    const int held = owned ? owned->characterFragment : add;
    SetFragAddAnimation(add, std::max(0, held - add), owned ? owned->GetAwakenFragmentNeededAtLevel() : 0);
  }
  const Ref<Sprite> portrait = pictures.GetPlayerPortrait(character->playerIcon);
  // The flag serves as the option: 1 when there is a portrait, 0 when the smaller player icon
  // stands in for it.
  if (iconSizeSwitch) iconSizeSwitch->Switch(static_cast<bool>(portrait));
  SetPicture(iconSwitch, portrait ? portrait : pictures.GetPlayerIcon(character->playerIcon));
  const int option = static_cast<int>(character->rarity);
  if (bgSwitch) bgSwitch->Switch(option);
  if (raritySwitch) raritySwitch->Switch(option);
}

// Stores the values and draws the starting state; the count itself waits for OnAnimationComplete.
// The maximum must be stored before ShowFragments, which divides by it.
void GachaResultCell::SetFragAddAnimation(int add, int current, int max) {
  ShowBar(true);
  addFragValue = add;
  currentFragValue = current;
  maxFragValue = max;
  needPlayFragAnimation = true;
  if (fragAddValueText) fragAddValueText->SetText("+" + std::to_string(add));
  ShowFragments(static_cast<float>(current));
}

void GachaResultCell::ShowFragments(float value) {
  // A hero who needs no more fragments shows a full bar.
  if (fragFillImage) fragFillImage->SetFillAmount(maxFragValue == 0 ? 1 : value / static_cast<float>(maxFragValue));
  // The cast drops the fraction, so a value of 19.9 on the way to 20 still reads 19.
  if (fragValueText) fragValueText->SetText(fmt::format("{}/{}", static_cast<int>(value), maxFragValue));
}

// Gathers the tweens anew on each call and skips animations that have none. Without
// animationContent the list is empty, and playing, skipping and resetting then move no reveal
// tween.
List<Tween> GachaResultCell::RevealTweens() const {
  List<Tween> tweens;
  if (!animationContent) return tweens;
  for (const Handle<TweenAnimation>& animation : animationContent->GetComponentsInChildren<TweenAnimation>(true)) {
    if (animation->tween()) tweens.Add(animation->tween());
  }
  return tweens;
}

void GachaResultCell::PlayAnimation(Action<> callback) {
  // Kept in a field because OnAnimationComplete takes no arguments and needs it once the reveal
  // has ended.
  animationCallback = callback;
  for (const Tween& tween : RevealTweens()) tween.Restart();
  if (sfx) sfx->Play(rarity.empty() ? "GachaResult" : rarity, true);
}

void GachaResultCell::OnAnimationComplete() {
  // The callback is handed on to the count, which runs it at its own end, so whoever waits is not
  // told before the numbers stop.
  if (needPlayFragAnimation) return PlayFragAnimation(animationCallback);
  animationCallback.SafeInvoke();
}

void GachaResultCell::PlayFragAnimation(Action<> callback) {
  if (sfx && !rarity.empty()) sfx->Play("count", true);
  if (fragAddValueText) fragAddValueText->SetEnabled(true);
  const float from = static_cast<float>(currentFragValue);
  const float to = from + static_cast<float>(addFragValue);
  // The tween runs from 0 to 1 and the lambda maps that to fragments: from 15 to 25, halfway gives
  // 20. It uses unscaled time, so a changed time scale does not slow it down.
  const Tween count =
      Tweens::Value(0, 1, kFragSeconds, {this, [this, from, to](float t) { ShowFragments(std::lerp(from, to, t)); }})
          .SetDelay(kFragDelay)
          .SetEase(Ease::Linear)
          .SetUnscaled()
          .OnComplete({this, [this, callback] {
                         // Both fields are cleared before the callback, so a callback that skips
                         // this cell finds no count left to complete.
                         needPlayFragAnimation = false;
                         currentTween = {};
                         callback.SafeInvoke();
                       }});
  if (fragFillImage) UITweenUtils::SetAutoKillDependency(count, fragFillImage->object());
  if (fragValueText) UITweenUtils::SetAutoKillDependency(count, fragValueText->object());
  currentTween = count;
}

void GachaResultCell::SkipAnimation() {
  for (const Tween& tween : RevealTweens()) {
    tween.Pause();
    tween.Goto(kRevealEnd);
  }
  // A zero maximum means either no bar or a bar that is already full, so there is no progress to
  // draw.
  if (maxFragValue != 0) ShowFragments(static_cast<float>(currentFragValue + addFragValue));
  // The field is emptied before Complete, whose handler may lead back here; the same tween is then
  // not completed twice.
  if (currentTween) std::exchange(currentTween, {}).Complete();
}

void GachaResultCell::Reset() {
  if (fragAddValueText) fragAddValueText->SetText("");
  // Initialize sets this flag but never clears it, so without this line a plain reward on a reused
  // cell would run the count of the previous hero.
  needPlayFragAnimation = false;
  for (const Tween& tween : RevealTweens()) tween.Rewind();
}

}  // namespace tide
