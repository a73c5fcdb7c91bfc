#include "game/stage/on_death_game_over.h"

#include "game/core/global_var.h"
#include "game/persistence/stage_event_args.h"
#include "game/persistence/stage_save_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/stage/stage_state_manager.h"
#include "game/ui/stage/in_game_menu_control.h"
#include "game/units/control/camera_gesture_control.h"
#include "game/world/entity/entity.h"
#include "game/world/game_utils.h"
#include "game/world/registry/entity_manager.h"

namespace tide {
namespace {

/// No member of the component, which may be gone before the delay is over.
Routine GameOverRoutine(Vec3 position, float delay) {
  co_await CameraGestureControl::Instance()->FlyToPosition(position, 0);
  co_await WaitSeconds(delay);
  StageStateManager::Instance()->GameOver();
}

/// What stands in for an entity placed in the scene once a resumed save has made its own from its record: the camp
/// wherever it now stands, or else the nearest of the same row.
Handle<Entity> Successor(const Entity& placed) {
  const Handle<EntityManager> entities = EntityManager::Instance();
  if (placed.IsBaseStation()) return entities->Base();
  const List<Handle<Entity>> sameRow = entities->GetAllEntities().Where([&placed](Handle<Entity> each) {
    return each.get() != &placed && each->entityConfigId() == placed.entityConfigId() && !each->isDead();
  });
  return GameUtils::Nearest(sameRow, placed.object()->position());
}

}  // namespace

REFLECT(OnDeathGameOver) { FIELD(gameOverDelay); }

void OnDeathGameOver::OnWake() {
  Super::OnWake();
  // A placed entity gives way on a resumed save to one made from its saved record, whose template knows nothing of
  // this rule: the rule goes over to it, or the stage would go on without its camp.
  if (const Handle<Entity> placed = GetComponent<Entity>(); placed && placed->debug_place_directly_in_scene) {
    StageSaveManager::Instance()->AddSaveRestoreRoutine<&OnDeathGameOver::OnRestore>(
        this, GlobalVar::SaveRestoreExecuteOrder::Entity + 1, true);
  }
}

void OnDeathGameOver::OnRestore(const StageEventArgs& args) {
  const Handle<Entity> placed = GetComponent<Entity>();
  if (args.isNewSave || !placed || object()->activeSelf()) return;
  HandOver(Successor(*placed));
}

void OnDeathGameOver::HandOver(Handle<Entity> successor) const {
  if (!successor || successor == entity() || successor->GetComponent<OnDeathGameOver>()) return;
  const Handle<OnDeathGameOver> rule = successor->object()->AddComponent<OnDeathGameOver>();
  rule->gameOverDelay = gameOverDelay;
  rule->OnEntityCreated();
}

void OnDeathGameOver::OnEntityCreated() {
  entity()->EntityDeath.AddOnce(this, &OnDeathGameOver::OnEntityDeath);
  entity()->EntityMorphed.AddOnce(this, &OnDeathGameOver::OnEntityMorphed);
}

// An enlarged camp, the wagon it packs onto and the camp that the wagon unpacks into are each made anew from another
// row, whose template knows nothing of this rule: the rule goes over to the new one.
void OnDeathGameOver::OnEntityMorphed(Entity& from, const EntityMorphEventArgs& args) {
  // An entity that only took a new id, or whose object the pool handed back as the new one, keeps the rule itself.
  if (!args.to || args.to == entity()) return;
  from.EntityMorphed.Remove(this, &OnDeathGameOver::OnEntityMorphed);
  HandOver(args.to);
}

void OnDeathGameOver::OnEntityDeath() {
  entity()->SetDisappearEffect(EntityDisappearEffect::Fade);
  const Handle<StageDataManager> stage = StageDataManager::Instance();
  if (stage->gameState() != StageData::GameState::Normal) return;
  stage->SetGameState(StageData::GameState::BaseDestroyed);
  // The story's words no longer matter once the camp is gone: a dialogue left unread would hold the stage still and
  // keep the defeat from ever coming.
  if (InGameMenuControl::Exists()) InGameMenuControl::Instance()->DropDialogue();
  stage->SetGamePaused(false);
  CameraGestureControl::Instance()->StartRoutine(GameOverRoutine(position(), gameOverDelay));
}

}  // namespace tide
