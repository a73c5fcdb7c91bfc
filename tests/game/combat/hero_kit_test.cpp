#include "game/combat/active_skill.h"
#include "game/combat/attacker_component.h"
#include "game/combat/status_effects/status_effect.h"
#include "game/combat/status_effects/status_effect_handler.h"
#include "game/persistence/player_save_manager.h"
#include "game/survival/actors/survival_actor_behaviour.h"
#include "game/survival/clock/survival_time_manager.h"
#include "game/units/commands/command_receiver.h"
#include "game/world/entity/hit_point.h"
#include "game/world/registry/entity_manager.h"
#include "game/world/stats/entity_stat_modifier_collection.h"
#include "game/world/units/unit.h"
#include "support/stage_test.h"

namespace tide {
namespace {

/// The heroes' kits as the shipped rows give them, on a story stage, with real creatures to fight.
class HeroKitTest : public StageTest {
 protected:
  HeroKitTest() : StageTest("Stage005") {}

  /// A hero of the row at its awakening, at `offset` from the middle of the camp.
  Handle<Unit> Hero(const std::string& rowId, Vec3 offset, int awakening = 0) {
    const Ref<CharacterSaveData> record = PlayerSaveManager::Instance()->characterData().Get(rowId);
    if (record) record->awakenLevel = awakening;
    const Handle<Unit> hero = SpawnEntity<Unit>(rowId, Here() + offset, 0);
    RunFrames(2);
    return hero;
  }
  Handle<Unit> Creature(const std::string& rowId, Vec3 offset) {
    return SpawnEntity<Unit>(rowId, Here() + offset, 1);
  }
  /// A clear spot by the camp, away from what the stage brings.
  Vec3 Here() const { return here_; }

  void Cast(Handle<Unit> hero, Handle<Entity> target) {
    const Handle<ActiveSkill> skill = hero->survivalActor->activeSkill;
    ASSERT_TRUE(skill && skill->data);
    ASSERT_TRUE(hero->commandReceiver->IssueCastSkillCommand(skill->data->config(), target ? target : Handle<Entity>(hero)));
  }

  static bool Bears(Handle<Entity> entity, const std::string& configId) {
    return entity->effectHandler()->statusEffectList.Any(
        [&](const auto& effect) { return effect->statusEffectConfigId() == configId; });
  }
  static float Hp(Handle<Entity> entity) { return entity->hitPoint()->value(); }

 private:
  Vec3 here_ = [] {
    const auto& heroes = EntityManager::Instance()->Heroes();
    return heroes.empty() ? Vec3{} : heroes[0]->object()->position();
  }();
};

}  // namespace
}  // namespace tide
