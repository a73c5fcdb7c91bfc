#pragma once

#include "game/survival/actors/survival_actor_behaviour.h"

namespace tide {

/// The actor of one of the player's characters: as strong as its combat stat, and leaves a corpse with its things.
class SurvivalHero : public SurvivalActorBehaviour {
  REFLECTED(SurvivalHero, SurvivalActorBehaviour)

 public:
  void InitializeActorData() override;
  void OnEntityCreated() override;
  void OnEntityDisappearing() override;

 private:
  void GeneratePlayerCorpse();
};

}  // namespace tide
