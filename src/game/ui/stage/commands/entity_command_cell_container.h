#pragma once

#include "game/ui/framework/cells/enhance_button_ui_cell_container.h"
#include "game/units/control/selection_manager.h"

namespace tide {

class ActionTarget;
class CommandButtonConfig;
class Entity;
class UnitCommandArgs;

/// The command grid: nine buttons for what the selected entities (or the main camp) can be told to do. A press opens
/// a submenu or runs the command's targeting step, and then gives the command to every entity that offers it.
class EntityCommandCellContainer : public EnhanceButtonUICellContainer {
  REFLECTED(EntityCommandCellContainer, EnhanceButtonUICellContainer)

 public:
  using Entities = List<Handle<Entity>>;
  /// By slot.
  using Layout = Map<int, Ref<CommandButtonConfig>>;

  static constexpr int kCellCount = 9;

  const Entities& entities() const { return entities_; }
  void SetEntities(Entities entities) { entities_ = std::move(entities); }
  /// The root layout.
  const Layout& commandButtons() const { return *commandButtons_; }
  /// Every entity that offers a listed command at the slot, once for each such command.
  const Map<int, Ref<Entities>>& commandOwners() const { return commandOwners_; }
  /// The root layout itself at the root, or that of the open submenu.
  const Layout& currentCommandButtons() const { return *currentCommandButtons_; }
  /// The owners of the root slot whose submenu is open; none at the root.
  const Ref<Entities>& currentCommandOwners() const { return currentCommandOwners_; }
  /// The menus opened from the root, innermost last.
  const List<Ref<CommandButtonConfig>>& commandButtonStack() const { return commandButtonStack_; }
  /// True when a cancel button is processed; pending targeting steps listen to it.
  Event<bool> cancelEvent;
  /// The special mode entered for a pending targeting step.
  SelectionMode previousSelectionMode = SelectionMode::Normal;

  /// The table's cancel row.
  static Ref<CommandButtonConfig> cancel();

  /// Keeps an open submenu while one of its owners stays in the list.
  void SetEntity(Entities entities);
  /// Rebuilds the root layout; a full reset also closes every submenu and ends every pending targeting step.
  void ResetPanel(bool resetSubCommand);
  void ProcessCommand(int idx);

  /// None for an empty slot.
  Ref<CommandButtonConfig> GetCommand(int idx) const;
  /// Inside a submenu, its owners whatever the slot.
  Ref<Entities> GetCommandOwner(int idx) const;
  bool CanReceiveCommand(const Entities& owners, const CommandButtonConfig& command) const;
  static bool IsCommandAvailable(const CommandButtonConfig& command);

  int GetNumberOfCell() override { return kCellCount; }
  void OnCellButtonClicked(int cellIndex, int buttonIndex) override;
  void OnCellButtonHeld(int cellIndex, int buttonIndex) override;

  /// A targeting step that waits for its first event.
  struct PendingStep;

 private:
  void SetupEntityCommands();
  void AddCommandButton(const Ref<CommandButtonConfig>& command, Handle<Entity> entity);
  static Ref<UnitCommandArgs> GetCorrespondingCommandArgs(const CommandButtonConfig& command);
  Ref<Layout> GetSubCommandButtons(const Ref<CommandButtonConfig>& commandButton) const;
  void EnterSubmenu(int idx);
  void ExitSubmenu();
  Routine HandleCommandButtonAction(int idx);
  void ResetSelectionMode();
  void CancelPendingSteps();
  static bool ValidateIssueCommand(const CommandButtonConfig& command, const Entities& entities,
                                   const ActionTarget& actionTarget);
  static void IssueCommandToSelectedEntities(const CommandButtonConfig& command, const Entities& entities,
                                             const ActionTarget& actionTarget);
  static bool IssueCommand(const CommandButtonConfig& command, Handle<Entity> entity, const ActionTarget& actionTarget);
  static bool HandleActiveSkill(Handle<Entity> entity, const ActionTarget& actionTarget, bool trial);

  Entities entities_;
  Ref<Layout> commandButtons_ = MakeRef<Layout>();
  Map<int, Ref<Entities>> commandOwners_;
  Ref<Layout> currentCommandButtons_ = commandButtons_;
  Ref<Entities> currentCommandOwners_;
  List<Ref<CommandButtonConfig>> commandButtonStack_;
  List<Ref<PendingStep>> pendingSteps_;
};

}  // namespace tide
