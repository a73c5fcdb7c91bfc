#pragma once

#include "engine/engine.h"

namespace tide {

/// The restore steps that set a stage up: its authored island, the fog's grid, the starting squad and the pools.
class StageInitialization : public Component {
  REFLECTED(StageInitialization, Component)

 protected:
  void OnWake() override;
  void OnFirstFrame() override;

  virtual void InitMap();
  virtual void InitFogOfWar();

 private:
  void InitSelectedPlayerChar();
  void PreloadEntityUsedInTriggers();
};

/// The same for a stage whose island is generated. A resumed stage gets it again from its saved seed.
class RandomStageInitialization : public StageInitialization {
  REFLECTED(RandomStageInitialization, StageInitialization)

 protected:
  void InitMap() override;
};

}  // namespace tide
