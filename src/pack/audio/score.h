#pragma once

#include "pack/audio/synthesizer.h"

namespace tide {

/// One voice of a sound or tune: a timbre and what it plays.
struct Track : Timbre {
  REFLECTED_STRUCT(Track, Timbre)

  /// A word for each step: a note ("C4", "F#3", "Bb5"), a chord ("C4+E4"), "x" for `pitch`, "-" to hold and "."
  /// to rest. A note that ends in "_" is played softly; "|" is only for the reader.
  std::string notes = "x";
  /// In hertz.
  float pitch = 440;
  /// In semitones.
  float transpose = 0;
  /// In beats: when it begins, and the length of a step.
  float start = 0;
  float step = 1;
  /// How often `notes` is played.
  int times = 1;
  float gain = 1;
  /// From -1, left, to 1.
  float pan = 0;
};

/// The description of a sound or tune.
struct Score {
  REFLECTED_STRUCT(Score)

  /// Beats a minute; at 60, beats are seconds.
  float tempo = 60;
  /// If set, the sound is a seamless loop of this many beats.
  float loop = 0;
  bool stereo = false;
  float reverb = 0;
  /// The loudest sample.
  float peak = 0.6f;
  List<Track> tracks;
};

/// Throws `FormatError` for a word that is no note, or for tracks that run past the end of the loop.
void CheckScore(const Score& score);
/// The bytes of an `AudioClip`.
std::string RenderScore(const Score& score);

}  // namespace tide
