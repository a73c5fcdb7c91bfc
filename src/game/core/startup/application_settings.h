#pragma once

#include "engine/engine.h"

namespace tide {

/// Where the application is found outside itself: content/settings/application.yaml.
class ApplicationSettings : public Asset {
  REFLECTED(ApplicationSettings, Asset)

 public:
  static Ref<ApplicationSettings> Load() { return Assets::Load<ApplicationSettings>("settings/application"); }

  /// The package id follows it.
  std::string storeAddress;
  /// The two environments of the remote configuration.
  std::string debug_env_id;
  std::string prod_env_id;
};

}  // namespace tide
