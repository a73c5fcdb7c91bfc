#pragma once

#include "platform/provider.h"

namespace tide {

/// The social network that is told when the game is played.
class Social : public Provider<Social> {
 public:
  static Ref<Social> MakeLocal();

  virtual bool isInitialized() const = 0;
  /// `onComplete` is called whether or not it worked. `onVisibility` hears when its own screens cover the game.
  virtual void Initialize(Action<> onComplete, Action<bool> onVisibility) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& /*name*/, const Map<std::string, Json>& /*parameters*/) {}
};

}  // namespace tide
