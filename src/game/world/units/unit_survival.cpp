/*
 * Connects a unit to the survival side of the game: its actor component, skill button, inventory,
 * wear on equipment and the commands that need an actor. SetUpSurvivalActor has to run first,
 * because the rest reads survivalActor. Command checks come in through CanReceiveSurvivalCommand
 * and go on to CanWorkAt for facilities.
 */
#include "game/combat/active_skill.h"
#include "game/data/combat/active_skill_config.h"
#include "game/data/entities/command_button_config.h"
#include "game/data/entities/entity_type.h"
#include "game/data/game_config_manager.h"
#include "game/data/game_formula.h"
#include "game/data/survival/survival_item_config.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/items/survival_actor_inventory.h"
#include "game/units/commands/unit_command_args.h"
#include "game/units/control/character_control_manager.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

// Roster places beyond this number share rows: indices 0 to 3 give cmd_activeskill1 to 4, and
// index 4 gives 1 again.
constexpr int kSkillButtons = 4;

// False with nothing equipped, so callers need no separate test for an empty slot.
bool Holds(const SurvivalActorBehaviour& actor, SurvivalItemType type) {
  const Ref<SurvivalWeaponData> item = actor.equippedWeapon();
  return item && item->itemConfig()->itemType == type;
}

// The two kinds of cast command are tried in turn because each has its own activeSkill(). Any
// other command throws, so ask only while a skill is being cast.
Ref<ActiveSkillConfig> SkillOf(const Ref<UnitCommandArgs>& command) {
  if (const auto cast = command.As<CastSkillUnitTargetingCommandArgs>()) return cast->activeSkill();
  if (const auto cast = command.As<CastSkillPositionTargetingCommandArgs>()) return cast->activeSkill();
  throw Error("The current command casts no skill");
}

}  // namespace

// Units without such a component keep a null survivalActor, which is how other methods recognise
// them.
void Unit::SetUpSurvivalActor() {
  survivalActor = GetComponentInChildren<SurvivalActorBehaviour>();
  if (survivalActor) survivalActor->InitializeActorData();
}

// The old list is dropped before the roster is consulted, so a unit that is not among the survival
// characters loses its earlier skill button too.
void Unit::AddSkillCommand() {
  availableCommands_ = nullptr;
  const int index = CharacterControlManager::Instance()->survivalCharacters.IndexOf(this);
  if (index < 0) return;
  const std::string rowId = fmt::format("cmd_activeskill{}", index % kSkillButtons + 1);
  availableCommands()->Add(GameConfigManager::Instance()->commandConfig[rowId]);
}

// The hero takes back what the corpse holds. If no storage is found there, the inventory stays as
// it is, and the revive state is reset in both cases.
void Unit::PrepareHeroRevival() {
  const Handle<Entity> corpse = EntityManager::Instance()->GetEntity(entityData->corpseId);
  if (const Handle<SurvivalItemStorage> remains = SurvivalItemStorage::Of(corpse)) {
    survivalActor->inventory->SetItemData(remains->GetItemData());
  }
  CharacterControlManager::Instance()->SetCharacterReviveState(this, CharacterReviveState::None, true);
}

// Zero without a command, but a command that casts no skill makes SkillOf throw.
float Unit::CastSkillRange() const { return currentCommand() ? SkillOf(currentCommand())->weapon()->range : 0; }

Handle<SceneObject> Unit::itemTransform() const { return survivalActor ? survivalActor->itemTransform() : nullptr; }

bool Unit::CanReceiveNewItem(int numOfNew) const {
  return survivalActor && survivalActor->inventory && survivalActor->inventory->CanAddItem(numOfNew);
}

// Expects survivalActor to be set, which CanReceiveCommand checks before calling. ExchangeResource
// has no case of its own and falls to the base class's answer. A skill is ready once its remaining
// cooldown is zero or less.
bool Unit::CanReceiveSurvivalCommand(const Ref<UnitCommandArgs>& args) {
  const Handle<ActiveSkill> skill = survivalActor->activeSkill;
  switch (args->commandType) {
    case UnitCommandType::Collect: return HasProperty(EntityPropertyFlag::Collect);
    case UnitCommandType::CastSkill: return IsHero() && skill && skill->remainingCooldown() <= 0;
    case UnitCommandType::Deploy: return HasProperty(EntityPropertyFlag::Deploy);
    case UnitCommandType::InteractWithFacility: return CanWorkAt(args);
    default: return Super::CanReceiveCommand(args);
  }
}

// The kind of facility decides which property the unit needs, and the first match counts. A
// transform facility is always refused here; a missing target or another kind of entity is left to
// the base class.
bool Unit::CanWorkAt(const Ref<UnitCommandArgs>& args) {
  const auto command = args.As<UnitTargetingCommandArgs>();
  if (const Handle<Entity> facility = command ? command->target.Value() : nullptr) {
    if (facility->IsCraftingFacility()) return HasProperty(EntityPropertyFlag::Craft);
    if (facility->IsCookingFacility()) return HasProperty(EntityPropertyFlag::Cook);
    if (facility->IsMainCamp()) return HasProperty(EntityPropertyFlag::Collect | EntityPropertyFlag::Hero);
    if (facility->IsTransformFacility()) return false;
  }
  return Super::CanReceiveCommand(args);
}

// Does nothing unless the equipped item is a weapon. It dereferences survivalActor, so the caller
// must have checked it, as OnAttackLaunched does.
void Unit::WearWeapon() {
  if (!Holds(*survivalActor, SurvivalItemType::Weapon)) return;
  survivalActor->DecreaseWeaponDurability(GameFormula::GetDurabilityDecreaseByDealingDamagae());
}

// Weapon and armour are both read from equippedWeapon(), so the item's type alone decides whether
// dealing or absorbing damage wears it down.
void Unit::WearArmor() {
  if (!Holds(*survivalActor, SurvivalItemType::Armor)) return;
  survivalActor->DecreaseWeaponDurability(GameFormula::GetDurabilityDecreaseByAbsorbDamagae());
}

}  // namespace tide
