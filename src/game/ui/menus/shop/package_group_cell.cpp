/*
 * Sorts featured packages into at most two groups, fixed and rotating, and shows each as a button
 * with a countdown. SetPackages must run before the cells are built, because Initialize copies its
 * group's entry from that list and then works from its own nextRefreshTime. ShowTimeLeft
 * recomputes the time left from the device clock on each tick, so a late tick causes no drift.
 */
#include "game/ui/menus/shop/package_group_cell.h"

#include "engine/ui/text/text.h"
#include "game/core/extensions.h"
#include "game/core/timing/device_time_manager.h"
#include "game/data/shop/shop_package_config.h"
#include "game/persistence/player_save_manager.h"
#include "game/ui/framework/switches/graphic_switches.h"

namespace tide {

REFLECT(PackageGroupCellContainer) {}

REFLECT(PackageGroupCell) {
  FIELD(iconSwitch);
  FIELD(titleSwitch);
  FIELD(refreshTimerGO);
  FIELD(refreshTimerText);
}

void PackageGroupCellContainer::SetPackages(const List<Ref<ShopPackageConfig>>& packages) {
  packageGruopDatas.clear();
  const auto& rotations = PlayerSaveManager::Instance()->FeaturedRotatePackagesLastUpdateTime();
  for (const Ref<ShopPackageConfig>& package : packages) {
    const int group = package->rotateInterval != -1 ? 1 : 0;
    // Last rotation plus interval: 1000 + 3600 gives 4600. A fixed package with no saved rotation
    // gives 0 - 1 = -1, which Initialize reads as no timer.
    const double next = rotations.Get(package->id, 0) + package->rotateInterval;
    const int index =
        packageGruopDatas.FindIndex([group](const PackageGruopData& data) { return data.group == group; });
    if (index < 0) {
      packageGruopDatas.Add({group, 1, next});
    } else {
      packageGruopDatas[index].count++;
      // The group shows its earliest rotation: 4600 and 4000 keep 4000.
      packageGruopDatas[index].refreshTime = std::min(packageGruopDatas[index].refreshTime, next);
    }
  }
}

void PackageGroupCell::Initialize(Handle<UICellContainer> container, int index) {
  Super::Initialize(container, index);
  // A reused cell may still run the countdown of its former group.
  StopAllRoutines();
  const std::optional<PackageGroupCellContainer::PackageGruopData> data =
      container.As<PackageGroupCellContainer>()->GetData(index);
  if (!data) return;
  if (iconSwitch) iconSwitch->Switch(data->group);
  if (titleSwitch) titleSwitch->Switch(data->group);
  nextRefreshTime = data->refreshTime;
  if (refreshTimerGO) refreshTimerGO->SetActive(nextRefreshTime >= 0);
  if (nextRefreshTime < 0) return;
  ShowTimeLeft();
  if (object()->activeInHierarchy()) StartRoutine(CountDown());
}

void PackageGroupCell::ShowTimeLeft() {
  timeLeftToRefresh = nextRefreshTime - DeviceTimeManager::Instance()->deviceTimeUnsync();
  if (refreshTimerText) refreshTimerText->SetText(StringFormat::TimeFormatHourMinSec(std::max(0.0, timeLeftToRefresh)));
}

Routine PackageGroupCell::CountDown() {
  // Waits out the fraction first: with 125.4 s left it sleeps 0.4 s, so the later ticks fall on
  // whole seconds.
  co_await WaitRealSeconds(timeLeftToRefresh - std::floor(timeLeftToRefresh));
  while (true) {
    ShowTimeLeft();
    co_await WaitRealSeconds(1);
  }
}

}  // namespace tide
