#pragma once

#include "game/ui/framework/cells/button_ui_cell_container.h"

namespace tide {

class ShopPackageConfig;
class SpriteSwitch;
class Text;
class TextSwitch;

/// One button per group of featured packages, the fixed ones and the rotating ones.
class PackageGroupCellContainer : public ButtonUICellContainer {
  REFLECTED(PackageGroupCellContainer, ButtonUICellContainer)

 public:
  struct PackageGruopData {
    /// 0 for the fixed packages, 1 for the rotating ones.
    int group = 0;
    int count = 0;
    /// Seconds since 1970 of the group's next rotation; negative for none.
    double refreshTime = -1;
  };

  List<PackageGruopData> packageGruopDatas;

  /// Groups them in the order of each group's first package.
  void SetPackages(const List<Ref<ShopPackageConfig>>& packages);
  /// None outside the list.
  std::optional<PackageGruopData> GetData(int index) const {
    return packageGruopDatas.HasIndex(index) ? std::optional(packageGruopDatas[index]) : std::nullopt;
  }
  int GetNumberOfCell() override { return packageGruopDatas.count(); }
};

/// A group's button, with the countdown to its next rotation.
class PackageGroupCell : public ButtonUICell {
  REFLECTED(PackageGroupCell, ButtonUICell)

 public:
  /// One option per group.
  Handle<SpriteSwitch> iconSwitch;
  /// One title per group, so that the two buttons are told apart.
  Handle<TextSwitch> titleSwitch;
  Handle<SceneObject> refreshTimerGO;
  Handle<Text> refreshTimerText;
  double timeLeftToRefresh = 0;
  double nextRefreshTime = 0;

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override {}

 private:
  Routine CountDown();
  void ShowTimeLeft();
};

}  // namespace tide
