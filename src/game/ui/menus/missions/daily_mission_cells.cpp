/*
 * Fills the cells of the daily mission list and of the weekly milestone track with texts, icons,
 * bars and button states. The containers turn a cell index into mission or milestone data taken
 * from DailyMissionManager and the player save, and the cells read it through their container in
 * Initialize. Rewards in both lists go through the same file-local helpers, which turn a package's
 * grants into sprites and amounts. The track container also places the player's marker, which it
 * can do only once its cells exist and are laid out.
 */
#include "game/ui/menus/missions/daily_mission_cells.h"

#include "engine/render/sprite.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/data/characters/character_config.h"
#include "game/data/game_config_manager.h"
#include "game/data/missions/daily_mission_config.h"
#include "game/data/missions/daily_mission_milestone_reward_config.h"
#include "game/data/shop/powerup_config.h"
#include "game/data/shop/shop_package_config.h"
#include "game/meta/daily_mission_manager.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/cells/icon_cell.h"
#include "game/ui/framework/switches/graphic_switch.h"
#include "game/ui/framework/text/localize_text.h"
#include "game/ui/framework/ui_resource_manager.h"

namespace tide {
namespace {

Ref<ShopPackageConfig> Package(const std::string& id) {
  return GameConfigManager::Instance()->shopPackageConfig.GetDict().Get(id);
}

// Tries the config types in turn. A grant of another type gives null, which the free
// SetRewardConfig still adds, so that icons and amounts stay the same length.
Ref<Sprite> IconOf(const ShopPackageConfig::Grant& grant) {
  UIResourceManager& pictures = *UIResourceManager::Instance();
  if (const auto package = grant.config.As<ShopPackageConfig>()) return pictures.GetShopItemIcon(package->packageIcon);
  if (const auto character = grant.config.As<CharacterConfig>()) return pictures.GetIcon(character->fragmentIcon());
  if (const auto powerup = grant.config.As<PowerupConfig>()) return pictures.GetIcon(powerup->itemIcon);
  return nullptr;
}

/// A draw shows no count.
std::string AmountOf(const ShopPackageConfig::Grant& grant) {
  const auto package = grant.config.As<ShopPackageConfig>();
  return package && package->type == CurrencyType::Gacha ? "" : std::to_string(grant.amount);
}

const List<Ref<DailyMissionMilestoneRewardData>>& Milestones() {
  return DailyMissionManager::Instance()->dailyMissionMilestoneRewards();
}

// Takes a milestone index counted from 0. A milestone that is absent or has no config gets target
// 0, so a count of 0 already reaches it.
int TargetOf(int milestone) {
  const auto data = Milestones().ElementAtSafe(milestone);
  const auto config = data ? data->config() : nullptr;
  return config ? config->target : 0;
}

}  // namespace

// Appends one entry to each list per grant, so the same index in both describes the same grant.
// Nothing is cleared first, so the caller passes a fresh RewardIcons.
void SetRewardConfig(const Ref<ShopPackageConfig>& package, int count, RewardIcons& into) {
  for (const ShopPackageConfig::Grant& grant : ShopPackageConfig::GrantsOf(package, count)) {
    into.icons.Add(IconOf(grant));
    into.amounts.Add(AmountOf(grant));
  }
}

REFLECT(DailyMissionCellContainer) {}

REFLECT(DailyMissionCell) {
  FIELD(objectiveDescText);
  FIELD(amountText);
  FIELD(rewardItems);
  FIELD(buttonText);
  FIELD(buttonSwitch);
}

REFLECT(WeeklyMissionCellContainer) {
  FIELD(currentPointText);
  FIELD(currentPointTransform);
}

REFLECT(WeeklyMissionCell) {
  FIELD(rewardContent);
  FIELD(rewardIconImage);
  FIELD(amountText);
  FIELD(statusSwitch);
  FIELD(progressContent);
  FIELD(progressSlider);
  FIELD(currentPointTransform);
}

// Today's missions.

int DailyMissionCellContainer::GetNumberOfCell() {
  const DailyMissionManager& missions = *DailyMissionManager::Instance();
  return std::min(missions.dailyMissionCount(), missions.dailyMissions().count());
}

Ref<DailyMissionData> DailyMissionCellContainer::GetDailyMissionData(int index) const {
  return DailyMissionManager::Instance()->dailyMissions().ElementAtSafe(index);
}

int DailyMissionCellContainer::GetDailyMissionScore(int index) const {
  return DailyMissionManager::Instance()->GetDailyMissionScore(index);
}

Ref<ShopPackageConfig> DailyMissionCellContainer::GetDailyMissionReward(int index) const {
  const Ref<DailyMissionData> mission = GetDailyMissionData(index);
  const Ref<DailyMissionConfig> config = mission ? mission->config() : nullptr;
  return config ? Package(config->reward) : nullptr;
}

DateTime DailyMissionCellContainer::GetRefreshTime() const {
  return ToDateTime(PlayerSaveManager::Instance()->playerSave()->dailyRefreshTime).AddDays(1);
}

void DailyMissionCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  const auto& list = *container.As<DailyMissionCellContainer>();
  const Ref<DailyMissionData> mission = list.GetDailyMissionData(index);
  const Ref<DailyMissionConfig> config = mission ? mission->config() : nullptr;
  if (!config) return;
  // Capped for display: a score of 7 against an amount of 5 reads as 5 of 5.
  const int progress = std::min(list.GetDailyMissionScore(index), static_cast<int>(config->amount));
  objectiveDescText->SetText(config->desc());
  LocalizedTextExtensions::SetParameters(amountText, {progress, config->amount});

  RewardIcons rewards;
  if (const Ref<ShopPackageConfig> package = list.GetDailyMissionReward(index)) SetRewardConfig(package, 1, rewards);
  // The count and both lists have to be in place before ReloadCell.
  rewardItems->numberOfCell = rewards.icons.count();
  rewardItems->iconSprites = rewards.icons;
  rewardItems->valueTexts = rewards.amounts;
  rewardItems->ReloadCell();

  // Claimed missions sink to the end and claimable ones rise to the front. Only the sibling order
  // changes; the popup still finds the mission by its cell index. If cells 0, 1 and 2 are in
  // progress, claimed and claimable and are set up in that order, they appear as 2, 0, 1.
  switch (mission->missionStatus) {
    case MissionStatus::RewardClaimed:
      buttonSwitch->Switch(2);
      object()->SetAsLastSibling();
      LocalizedTextExtensions::SetParameters(buttonText, {});
      break;
    case MissionStatus::MissionCompleted:
      buttonSwitch->Switch(1);
      object()->SetAsFirstSibling();
      LocalizedTextExtensions::SetParameters(buttonText, {});
      break;
    default:
      buttonSwitch->Switch(0);
      LocalizedTextExtensions::SetParameters(buttonText, {progress, config->amount});
      break;
  }
}

void DailyMissionCell::Reset() {}

// The week's track.

int WeeklyMissionCellContainer::GetNumberOfCell() { return Milestones().empty() ? 0 : Milestones().count() + 1; }

int WeeklyMissionCellContainer::CompletedCount() const {
  return PlayerSaveManager::Instance()->playerSave()->dailyMissionMilestoneRewardData.completedCount;
}

MissionStatus WeeklyMissionCellContainer::GetMissionDataStatus(int index) const {
  const auto data = Milestones().ElementAtSafe(index - 1);
  return data ? data->missionStatus : MissionStatus::Active;
}

Ref<ShopPackageConfig> WeeklyMissionCellContainer::GetMissionReward(int index) const {
  const auto data = Milestones().ElementAtSafe(index - 1);
  const auto config = data ? data->config() : nullptr;
  return config ? Package(config->reward) : nullptr;
}

// Unlike the status and reward lookups, this one does not subtract 1: it gives the target that the
// bar after cell `index` leads to.
int WeeklyMissionCellContainer::GetMissionTargetCount(int index) const { return TargetOf(index); }

void WeeklyMissionCellContainer::SetupCells() {
  Super::SetupCells();
  const int milestones = Milestones().count();
  if (milestones == 0) return;
  const int completed = CompletedCount();
  // m becomes the first milestone not yet reached, which relies on targets in ascending order.
  // With targets 10, 25, 45 and a count of 30, m is 2, the text gets 30 - 25 = 5 of 45 - 25 = 20,
  // and the marker goes to cell 2.
  int m = 0;
  while (m < milestones && TargetOf(m) <= completed) m++;
  int shown = completed, needed = 0;
  if (m == milestones) {
    // Every target is reached: the marker stays at the last one, full.
    m = milestones - 1;
    // With the same targets and a count of 50, m steps back to 2 and the text gets 20 of 20. The
    // last cell shows no bar, so the marker uses the cell before it.
    needed = TargetOf(m) - (m > 0 ? TargetOf(m - 1) : 0);
    shown = needed;
  } else {
    needed = TargetOf(m);
    if (m > 0) {
      shown -= TargetOf(m - 1);
      needed -= TargetOf(m - 1);
    }
  }
  LocalizedTextExtensions::SetParameters(currentPointText, {shown, needed});
  // The marker copies a position from a cell, so the layout must be brought up to date before that
  // position is read.
  Layout::RebuildNow(ContainerTransform()->GetComponent<RectTransform>());
  if (const Handle<WeeklyMissionCell> cell = GetCell<WeeklyMissionCell>(m)) {
    currentPointTransform->SetPosition(cell->GetPointPosition());
    currentPointTransform->SetAsLastSibling();
  }
}

Vec3 WeeklyMissionCell::GetPointPosition() const { return currentPointTransform->position(); }

void WeeklyMissionCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  const auto& track = *container.As<WeeklyMissionCellContainer>();
  // Compares with the container's cell list, so that list must be complete before the first cell
  // is initialized.
  const bool last = index == track.cells().count() - 1;
  rewardContent->SetActive(index > 0);
  progressContent->SetActive(!last);
  if (index > 0) {
    if (const Ref<ShopPackageConfig> reward = track.GetMissionReward(index)) SetRewardConfig(reward);
    // The enum value is used directly as the switch state, so the order of MissionStatus and the
    // states of statusSwitch must agree.
    statusSwitch->Switch(static_cast<int>(track.GetMissionDataStatus(index)));
  }
  if (last) return;
  // a becomes the length of this bar and b the progress within it. With targets 10 and 25 and a
  // count of 18, cell 1 gets a = 15 and b = 8.
  int a = track.GetMissionTargetCount(index), b = track.CompletedCount();
  if (index > 0) {
    a -= track.GetMissionTargetCount(index - 1);
    b -= track.GetMissionTargetCount(index - 1);
  }
  // A milestone that asks for no more than the one before it is reached with it.
  if (a <= 0) {
    progressSlider->SetMaxValue(1);
    progressSlider->SetValue(b >= 0 ? 1 : 0);
    return;
  }
  // A bar in progress gets 1 added to both value and maximum, so it shows a little fill even at
  // its start: b = 0 of 15 gives 1 of 16, b = 8 gives 9 of 16. A full bar stays 15 of 15, and one
  // not yet begun stays 0 of 15.
  const bool partly = b >= 0 && b < a;
  const float value = static_cast<float>(std::max(std::min(a, b), 0));
  progressSlider->SetMaxValue(static_cast<float>(a) + (partly ? 1 : 0));
  progressSlider->SetValue(value + (partly ? 1 : 0));
}

void WeeklyMissionCell::SetRewardConfig(const Ref<ShopPackageConfig>& config) {
  // A milestone has room for one thing.
  const List<ShopPackageConfig::Grant> grants = ShopPackageConfig::GrantsOf(config);
  if (grants.count() != 1) return;
  amountText->SetText(AmountOf(grants[0]));
  rewardIconImage->SetSprite(IconOf(grants[0]));
}

// Hides both halves; Initialize turns them on again according to the cell's place on the track.
void WeeklyMissionCell::Reset() {
  rewardContent->SetActive(false);
  progressContent->SetActive(false);
}

}  // namespace tide
