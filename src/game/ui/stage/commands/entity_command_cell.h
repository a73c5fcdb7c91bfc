#pragma once

#include "engine/tween/tween.h"
#include "game/ui/framework/cells/enhance_button_ui_cell_container.h"
#include "game/world/registry/entity_query.h"

namespace tide {

class CommandButtonConfig;
class EnhanceButton;
class Entity;
class EntityCommandCellContainer;
class GraphicSwitch;
class Image;
class ShineEffect;
class SurvivalItemStorage;
class SurvivalProductionFacility;
class Text;
struct EntityDisappearEventArgs;
struct EntityEventArgs;
struct ProductionEventArgs;
struct StorageItemQuantityChangedEventArgs;
template <class T>
struct PropertyChangingExtendedEventArgs;

/// One button of the command grid. It shows its command and what goes with it: a skill's cooldown, what a facility
/// makes and how far it has got, how much fuel a campfire would take.
class EntityCommandCell : public EnhanceButtonUICell {
  REFLECTED(EntityCommandCell, EnhanceButtonUICell)

 public:
  Handle<Image> icon;
  /// The share of the skill's cooldown left.
  Handle<Image> cdImage;
  Handle<Image> upgradeProgressImage;
  /// Only for a campfire.
  Handle<Text> text;
  /// The command's own icon, while `icon` shows what a facility makes.
  Handle<Image> sub_icon;
  Handle<Image> frame;
  /// 0 for a plain command or an idle facility; 1 for a skill, an empty slot, or a facility at work.
  Handle<GraphicSwitch> cellTypeSwitch;
  Handle<GraphicSwitch> interactableSwitch;
  Handle<ShineEffect> shineEffector;

  /// None for an empty slot.
  Ref<CommandButtonConfig> command;
  Handle<EntityCommandCellContainer> commandCellContainer;
  List<Handle<Entity>> owners;
  /// Finds the facility of a facility button.
  std::optional<EntityQuery> entityQuery;
  bool shineEffectorActive = false;
  Tween shineEffectorTween;
  /// Each detaches what one listener attached.
  List<Action<>> unlistenEvents;

  Handle<EnhanceButton> button() const;
  bool CanReceiveCommand() const;
  /// Any started progress shows at least a sliver.
  static float BetterProgressDisplay(float progress) { return progress <= 0 ? 0 : 0.05f + 0.95f * progress; }

  void Initialize(Handle<UICellContainer> container, int index) override;
  void Reset() override;
  void OnCellButtonClicked(int buttonIndex) override;
  void SetButtonEnabled(Handle<EnhanceButton> target, bool enabled);

 private:
  void ShowCommand();
  void SetupListener();
  void ListenToSkills();
  void ListenToFacility();
  void ListenToCampfire();
  void Unlisten(Action<> detach) { unlistenEvents.Add(std::move(detach)); }

  void UpdateSkillCooldown(Object& sender, const PropertyChangingExtendedEventArgs<float>& e);
  void UpdateProductionFacilityQueueIcon();
  void UpdateProductionFacilityFinished() { UpdateProductionFacilityQueueIcon(); }
  void UpdateProductionFacilityProgress(float progress);
  void UpdateFacilityUpgradeProgress(float progress);
  void HandleFacilityUpgradeProgressStart();
  void HandleFacilityUpgradeProgressEnd();
  void MainCampStorageItemQuantityChanged();
  void OnMainCampItemQuantityChanged(SurvivalItemStorage& storage, const StorageItemQuantityChangedEventArgs& e);
  void OnCampfireHitpointChanged() { UpdateCampfireRefillText(); }
  void OnEntityCreated(const EntityEventArgs& e);
  void OnEntityDisappear(Entity& entity, const EntityDisappearEventArgs& e);

  void UpdateCampfireRefillText();
  void CheckBaseStationUpgradeable(SurvivalProductionFacility& facility);
  void ActiveShineEffect();
  void ResetShineTween();
  void ReloadGrid();
};

}  // namespace tide
