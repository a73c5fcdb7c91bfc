/*
 * Keeps a den's population up by starting and stopping a spawner as inhabitants come and go. Each
 * spawned unit is adopted, tagged with the den's id and watched until it disappears, and both
 * events lead to CheckShouldSpawn. Setup takes two steps: creation hooks up the spawner, then the
 * restore routine links saved members, fills a new den if asked, and starts spawning and raids.
 * The synchronizer brings in the settings from the config and carries both timers to and from the
 * save record.
 */
#include "game/world/objects/unit_habitat.h"

#include "game/combat/attack_damage_info.h"
#include "game/core/global_var.h"
#include "game/core/random_util.h"
#include "game/data/entities/entity_config.h"
#include "game/persistence/stage_save_manager.h"
#include "game/survival/clock/game_timer.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/entity/rts_extensions.h"
#include "game/world/objects/unit_spawner.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/units/unit.h"

namespace tide {
namespace {

Handle<Entity> FindRaidTarget() {
  const Handle<EntityManager> entities = EntityManager::Instance();
  // The base comes first, then the first valid hero; with neither, the result is empty and the
  // raid is called off.
  if (const Handle<Entity> base = entities->Base()) return base;
  return entities->Heroes().Find([](Handle<Entity> hero) { return RTSExtensions::IsValid(hero); });
}

}  // namespace

REFLECT(UnitHabitat) {
  FIELD(inhabitantMaxCount);
  FIELD(radius);
  FIELD(spawnMaxAtGameStart);
  FIELD(attackCount);
  FIELD(attackInterval);
}

Handle<UnitSpawner> UnitHabitat::spawner() {
  if (!spawner_) spawner_ = GetComponent<UnitSpawner>();
  return spawner_;
}

void UnitHabitat::OnEntityCreated() {
  // The handle is tested on each call, so the spawner gets false once the den is gone.
  spawner()->shouldSpawn = [habitat = Handle(this)] { return habitat && habitat->shouldSpawn(); };
  spawner()->OnUnitSpawned.AddOnce(this, &UnitHabitat::OnUnitSpawned);
  isNewEntity_ = entity()->newEntity();
  // Runs one step after the entities' own order, because the routine looks up the den's members in
  // the registry.
  StageSaveManager::Instance()->AddSaveRestoreRoutine<&UnitHabitat::OnSaveRestore>(
      this, GlobalVar::SaveRestoreExecuteOrder::Entity + 1, true);
}

void UnitHabitat::OnEntityDisappearing() {
  spawner()->OnUnitSpawned.Remove(this, &UnitHabitat::OnUnitSpawned);
  StageSaveManager::Instance()->RemoveSaveRestoreRoutine({this, &UnitHabitat::OnSaveRestore});
  // Loops over a copy, since RemoveInhabitant edits the list. It does not restart spawning either,
  // so emptying the den here brings no new units.
  for (const Handle<Unit>& inhabitant : inhabitants_.Copy()) RemoveInhabitant(inhabitant);
  if (attackTimer) std::exchange(attackTimer, nullptr)->Stop();
}

void UnitHabitat::OnSaveRestore() {
  for (const Handle<Entity>& member : EntityManager::Instance()->habitatLookup().Get(entity()->id()).Copy()) {
    AddInhabitant(member.As<Unit>());
  }
  // Members are linked before this, so that they count toward the maximum.
  if (isNewEntity_ && spawnMaxAtGameStart) SpawnUntilReachMax();
  entity()->EntityBeingAttacked.Add(this, &UnitHabitat::OnBeingAttacked);
  CheckShouldSpawn();
  if (attackInterval > 0 && attackCount > 0) {
    // attackTimer may already hold a timer from the save record, which is why it is passed in and
    // not simply replaced.
    Timer::StartOrResumeTimer(attackTimer, {this, &UnitHabitat::AutoAttack}, attackInterval, true);
  }
}

void UnitHabitat::AddInhabitant(Handle<Unit> inhabitant) {
  if (!inhabitant) return;
  inhabitant->unitData->habitatId = entity()->id();
  inhabitant->EntityWillDisappear.Add(this, &UnitHabitat::OnUnitWillDisappear);
  inhabitants_.Add(inhabitant);
}

void UnitHabitat::RemoveInhabitant(Handle<Unit> inhabitant) {
  if (!inhabitant) return;
  // Undoes each step of AddInhabitant; without the unsubscribing, a released unit would still
  // report its end to this den.
  inhabitant->unitData->habitatId.clear();
  inhabitant->EntityWillDisappear.Remove(this, &UnitHabitat::OnUnitWillDisappear);
  inhabitants_.Remove(inhabitant);
}

void UnitHabitat::OnUnitSpawned(Handle<SceneObject> spawned) {
  // A spawned object without a Unit gives an empty handle, which AddInhabitant ignores, so it does
  // not count as population.
  AddInhabitant(spawned->GetComponent<Unit>());
  CheckShouldSpawn();
}

void UnitHabitat::OnUnitWillDisappear(const EntityDeathEventArgs& args) {
  RemoveInhabitant(args.entity.As<Unit>());
  CheckShouldSpawn();
}

void UnitHabitat::CheckShouldSpawn() { shouldSpawn() ? spawner()->StartSpawning() : spawner()->StopSpawning(); }

void UnitHabitat::SpawnUntilReachMax() {
  // A wave that adds nobody would never fill the den.
  for (int before = -1; shouldSpawn() && inhabitants_.count() > before;) {
    // Each unit is adopted through OnUnitSpawned while the wave is being made, so the count is up
    // to date at the next test. With a maximum of 5 and one entry of 2 units, it goes 0, 2, 4, 5,
    // the last wave stopping after one unit.
    before = inhabitants_.count();
    spawner()->Spawn();
  }
}

void UnitHabitat::OnBeingAttacked(const DamageEventArgs& args) { CallAllHabitantForHelp(args.damageInfo.source); }

void UnitHabitat::CallAllHabitantForHelp(Handle<Entity> target) {
  for (const Handle<Unit>& inhabitant : inhabitants_.Copy()) {
    if (inhabitant->CanTargetEntity(target)) inhabitant->commandReceiver->IssueAttackFollowCommand(target);
  }
}

void UnitHabitat::AutoAttack() {
  // A copy to draw from: each pick is taken out, so no unit is chosen twice. With attackCount 3
  // and two inhabitants, both go.
  List<Handle<Unit>> atHome = inhabitants_;
  List<Handle<Unit>> raiders;
  while (raiders.count() < attackCount && !atHome.empty()) {
    raiders.Add(RandomUtil::GetRandomElement(atHome));
    atHome.Remove(raiders.back());
  }
  const Handle<Entity> target = FindRaidTarget();
  if (!target) return;
  for (const Handle<Unit>& raider : raiders) raider->commandReceiver->IssueAttackFollowCommand(target);
}

REFLECT(UnitHabitatData) {
  FIELD(spawnGameTimer);
  FIELD(attackGameTimer);
}

REFLECT(UnitHabitatDataSynchronizer) {}

void UnitHabitatDataSynchronizer::ApplyConfig(const EntityConfig& config) {
  const auto& parameters = *config.GetParameters<EntityConfig::SpawnPointParams>();
  UnitHabitat& habitat = *component();
  habitat.spawner()->spawnInterval = parameters.spawnInterval;
  // A dictionary in the config wins; otherwise the single id and count become a wave with one
  // entry.
  habitat.spawner()->spawnDict =
      parameters.spawnDict.value_or(Map<std::string, int>{{parameters.spawnId, parameters.spawnCount}});
  habitat.inhabitantMaxCount = parameters.spawnMax;
  habitat.radius = parameters.spawnRadius;
  habitat.spawnMaxAtGameStart = parameters.spawnMaxAtGameStart;
  habitat.attackCount = parameters.attackCount;
  habitat.attackInterval = parameters.attackInterval;
}

void UnitHabitatDataSynchronizer::ApplyData(const Ref<UnitHabitatData>& record) {
  // A timer restored here gets its callback later, when CheckShouldSpawn leads to StartSpawning.
  component()->spawner()->timer = record->spawnGameTimer;
  component()->attackTimer = record->attackGameTimer;
}

Ref<IComponentData> UnitHabitatDataSynchronizer::ExtractData() {
  // Empty for a full den, because StopSpawning lets go of the timer.
  data()->spawnGameTimer = component()->spawner()->timer;
  data()->attackGameTimer = component()->attackTimer;
  return data();
}

}  // namespace tide
