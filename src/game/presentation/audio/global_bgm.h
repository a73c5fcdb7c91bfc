#pragma once

#include "game/presentation/audio/play_bgm.h"

namespace tide {

/// The music of the loading screen, which plays on through a scene change.
class GlobalBGM : public PlayBGM {
  REFLECTED(GlobalBGM, PlayBGM)

 public:
  /// None until one has woken.
  static Handle<GlobalBGM> instance();

  using PlayBGM::Play;
  void Play(int index) override;
  void HandleEnterLoading();
  void HandleExitLoading() { FadeOutBGM(); }

 protected:
  void OnWake() override;
};

}  // namespace tide
