#pragma once

#include "game/core/singleton.h"

namespace tide {

struct MsgEventArgs {
  /// Already localized.
  std::string msg;
};

/// Carries the remarks of heroes to whatever shows them, by character id.
class GameMassageManager : public Singleton<GameMassageManager> {
  REFLECTED(GameMassageManager, Singleton<GameMassageManager>)

 public:
  using Handler = Action<Object&, const MsgEventArgs&>;

  /// The text of `msgKey`, with `targetName` in place of "{0}" if there is one.
  std::string GetActorMsg(const std::string& actorId, const std::string& msgKey,
                          const std::string& targetName = {}) const;
  void NotifyActorMsg(Object& sender, const std::string& actorId, const std::string& msgKey,
                      const std::string& targetName = {});
  void AddActorMsgListener(const std::string& actorId, const Handler& handler);
  void RemoveActorMsgListener(const std::string& actorId, const Handler& handler);

 private:
  Map<std::string, Event<Object&, const MsgEventArgs&>> listenerLookup_;
};

}  // namespace tide
