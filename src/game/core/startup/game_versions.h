#pragma once

#include "game/core/singleton.h"

namespace tide {

/// The version texts that the settings show.
class GameVersions : public Singleton<GameVersions> {
  REFLECTED(GameVersions, Singleton<GameVersions>)

 public:
  /// The application's own version unless set.
  std::string AppVersion;
  std::string BuildNumber = "1";

 protected:
  void SingletonInitialize() override;
};

}  // namespace tide
