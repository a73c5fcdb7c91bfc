#pragma once

#include "engine/engine.h"

namespace tide {

/// One channel of sound at `AudioClip::kSampleRate`.
using Signal = std::vector<float>;

ENUM(Waveform, Sine, Triangle, Square, Saw, Noise);

/// What a note sounds like. Times are in seconds.
struct Timbre {
  REFLECTED_STRUCT(Timbre)

  Waveform wave = Waveform::Sine;
  /// Each is [multiple of the pitch, gain, how many times faster it decays]. Just the pitch if there are none.
  List<Vec3> partials;
  float attack = 0.004f;
  /// The time in which a note falls to a third; 0 holds it.
  float decay = 0;
  /// The fade after the note's end.
  float release = 0.03f;
  /// The factor that the pitch has reached at the note's end.
  float glide = 1;
  /// [times a second, depth]; of the pitch, and of the loudness.
  Vec2 vibrato;
  Vec2 tremolo;
  /// Cut-offs in hertz: one, or one for the start and one for the end.
  List<float> lowPass;
  List<float> highPass;
  /// From 0 to just below 1: how much the low pass rings at its cut-off.
  float resonance = 0;
};

int SampleCount(double seconds);

/// A note that is held for `length` and then released.
Signal RenderNote(const Timbre& timbre, float pitch, float length);
/// Grows `target` if it must.
void MixInto(Signal& target, const Signal& source, int offset, float gain);
/// Adds the echoes of a room, and their tail. Each `variant` is a slightly different room.
void AddReverb(Signal& signal, float amount, int variant = 0);
/// Cuts the signal to `count` samples and lays the rest over its start, so that it loops without a seam.
void FoldIntoLoop(Signal& signal, int count);
/// Drops the inaudible end.
void TrimSilence(Signal& signal);
void Normalize(Signal& signal, float peak);

}  // namespace tide
