#pragma once

#include "game/presentation/audio/play_sfx.h"

namespace tide {

/// Plays its setups as music, fading in and out through the mixer.
class PlayBGM : public PlaySFX {
  REFLECTED(PlayBGM, PlaySFX)

 public:
  using PlaySFX::Play;
  void Play(int index) override;
  void StopLast() override;
  /// Stops all music that this component started.
  void Stop();
  void FadeInBGM() { StartFade(true); }
  /// Ends in `Stop`.
  void FadeOutBGM() { StartFade(false); }
  /// Whether a source still carries music that this component started.
  bool HasRunningPlay() const;

  bool playOnAwake = false;

 protected:
  void OnWake() override;

  /// The music source of that id, unless other music has taken it since.
  Ref<AudioObject> OwnSource(int id) const;

 private:
  void StartFade(bool fadeIn);
  Routine Fade(bool fadeIn);
  void Route(int id, const Ref<AudioMixerGroup>& group) const;
  void StopOwn(int id);
  Routine DestroyLater();

  /// The ids that were started and not yet stopped, each with the serial of its play.
  Map<int, int> playingId_;
  RoutineHandle fading_;
};

}  // namespace tide
