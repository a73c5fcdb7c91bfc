/*
 * Turns a description of a timbre into samples, and works on whole signals afterwards. RenderNote
 * sums the partials, filters the sum and only then shapes its loudness; the other public functions
 * mix, add a room, loop, trim or scale a finished signal in place. Nothing is kept between calls,
 * and the noise is seeded from the note, so the same input gives the same samples. Phases are
 * counted in cycles from 0 to 1, and steps in cycles per sample.
 */
#include "pack/audio/synthesizer.h"

#include "engine/audio/audio_clip.h"

namespace tide {

namespace {

constexpr float kRate = AudioClip::kSampleRate;

/// Rounds off a jump in a wave, which would otherwise fold back as false tones.
float SoftenedStep(float phase, float step) {
  // Both ends of the cycle are bent so that a saw meets itself at 0. With a step of 0.1, phase 0
  // gives -1, which lifts the saw from -1 to 0, and phase 0.05 gives -0.25, which lifts it from
  // -0.9 to -0.65.
  if (phase < step) return -(1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - SoftenedStep(phase, step); }

float Oscillate(Waveform wave, float phase, float step, RandomGenerator& noise) {
  switch (wave) {
    case Waveform::Sine: return std::sin(2 * kPi * phase);
    case Waveform::Triangle: return 1 - 4 * std::fabs(phase - 0.5f);
    // Two saws half a cycle apart differ by a constant: at phase 0.25 it is -0.5 - 0.5 = -1, at
    // 0.75 it is 1. Both jumps are softened by Saw.
    case Waveform::Square: return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
    case Waveform::Saw: return Saw(phase, step);
    case Waveform::Noise: return noise.Range(-1.0f, 1.0f);
  }
  return 0;
}

float Wobble(Vec2 rateAndDepth, float time) {
  return rateAndDepth.y == 0 ? 0 : rateAndDepth.y * std::sin(2 * kPi * rateAndDepth.x * time);
}

void AddPartial(Signal& signal, const Timbre& timbre, Vec3 partial, float pitch, float length) {
  // Seeded by the note alone, so that baking it again gives the same noise.
  RandomGenerator noise(static_cast<uint64_t>(SampleCount(length) + pitch));
  // Multiplied once a sample, this reaches `glide` after `length` seconds: 0.5 ends an octave
  // lower.
  const float glidePerSample = std::pow(timbre.glide, 1 / (length * kRate));
  // After `decay` seconds the gain has fallen to exp(-z): about 0.37 for a z of 1, and 0.14 for 2.
  const float decayPerSample = timbre.decay > 0 ? std::exp(-partial.z / (timbre.decay * kRate)) : 1;
  float phase = 0, gain = partial.y, baseStep = pitch * partial.x / kRate;
  for (size_t i = 0; i < signal.size() && gain > 1e-5f; ++i) {
    const float time = static_cast<float>(i) / kRate;
    const float step = baseStep * (1 + Wobble(timbre.vibrato, time));
    // A tone above half the sample rate would fold back as a false one, so such a partial is
    // silent. Its phase still runs on, and it can come back in when the pitch glides down.
    if (step < 0.45f) signal[i] += gain * Oscillate(timbre.wave, phase, step, noise);
    phase += step;
    // Oscillate expects a phase from 0 up to 1.
    phase -= std::floor(phase);
    gain *= decayPerSample;
    if (time < length) baseStep *= glidePerSample;
  }
}

/// A two-pole filter whose cut-off sweeps from the first of `cutOffs` to the last.
void Filter(Signal& signal, const List<float>& cutOffs, float resonance, bool keepHighs) {
  if (cutOffs.empty()) return;
  // No resonance gives 1.414, which has no peak at the cut-off. The damping nears 0 as the
  // resonance nears 1, where the filter would ring without end.
  const float damping = 1.414f * (1 - resonance);
  // The sweep is even in octaves: from 8000 to 2000 it passes 4000 halfway. With one cut-off the
  // ratio is 1 and nothing moves.
  const float sweep = std::pow(cutOffs.back() / cutOffs.front(), 1 / static_cast<float>(signal.size()));
  float cutOff = cutOffs.front(), bandState = 0, lowState = 0;
  for (float& sample : signal) {
    // The tangent has its pole at half the sample rate, so the cut-off is held below that.
    const float gain = std::tan(kPi * std::fmin(cutOff / kRate, 0.45f));
    // `high` depends on the new `band` and `low`, which depend on `high`. This is that equation
    // solved, so there is no delay of a sample in the loop.
    const float high = (sample - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
    const float band = gain * high + bandState;
    const float low = gain * band + lowState;
    bandState = gain * high + band;
    lowState = gain * band + low;
    sample = keepHighs ? high : low;
    cutOff *= sweep;
  }
}

void AddEchoes(Signal& wet, const Signal& dry, int delay) {
  constexpr float kFeedback = 0.8f, kDullness = 0.4f;
  Signal line(delay);
  float dulled = 0;
  for (size_t i = 0; i < dry.size(); ++i) {
    float& slot = line[i % line.size()];
    // The slot still holds what was written `delay` samples ago, so it must be read before it is
    // overwritten below.
    wet[i] += slot;
    // Averaging with the previous value takes off some of the highs on each round, as walls do.
    // The feedback below 1 makes the echoes die out.
    dulled = LerpUnclamped(slot, dulled, kDullness);
    slot = dry[i] + dulled * kFeedback;
  }
}

void Diffuse(Signal& signal, int delay) {
  Signal line(delay);
  for (size_t i = 0; i < signal.size(); ++i) {
    float& slot = line[i % line.size()];
    const float fed = signal[i] + slot * 0.5f;
    // Feeding forward and back by the same 0.5 makes an all-pass: it smears the echoes in time but
    // leaves the balance of frequencies alone.
    signal[i] = slot - fed * 0.5f;
    slot = fed;
  }
}

float PeakOf(const Signal& signal) {
  float peak = 0;
  for (float sample : signal) peak = std::max(peak, std::fabs(sample));
  return peak;
}

}  // namespace

REFLECT(Timbre) {
  FIELD(wave);
  FIELD(partials);
  FIELD(attack);
  FIELD(decay);
  FIELD(release);
  FIELD(glide);
  FIELD(vibrato);
  FIELD(tremolo);
  FIELD(lowPass);
  FIELD(highPass);
  FIELD(resonance);
}

int SampleCount(double seconds) { return RoundToInt(seconds * kRate); }

Signal RenderNote(const Timbre& timbre, float pitch, float length) {
  Signal signal(SampleCount(length + timbre.release));
  for (Vec3 partial : timbre.partials.empty() ? List<Vec3>{Vec3::one} : timbre.partials) {
    AddPartial(signal, timbre, partial, pitch, length);
  }
  // Filtering comes before the envelope, so that the ringing of the filters fades with the note.
  Filter(signal, timbre.lowPass, timbre.resonance, false);
  Filter(signal, timbre.highPass, 0, true);
  for (size_t i = 0; i < signal.size(); ++i) {
    const float time = static_cast<float>(i) / kRate;
    const float rise = timbre.attack > 0 ? Clamp01(time / timbre.attack) : 1;
    // Squared below: halfway through the release `fall` is 0.5 and the loudness a quarter.
    const float fall = 1 - InverseLerp(length, length + timbre.release, time);
    signal[i] *= rise * fall * fall * (1 + Wobble(timbre.tremolo, time));
  }
  return signal;
}

// `offset` must not be negative, as it is added to an unsigned size and used as an index.
void MixInto(Signal& target, const Signal& source, int offset, float gain) {
  target.resize(std::max(target.size(), offset + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void AddReverb(Signal& signal, float amount, int variant) {
  if (amount <= 0) return;
  // The silence added here gives the echoes room to ring on after the sound ends.
  signal.resize(signal.size() + SampleCount(1.6));
  Signal wet(signal.size());
  // The uneven delays keep the echoes from falling together. Variant 1 turns 907 into 936, so two
  // channels with different variants don't echo alike.
  for (int delay : {907, 1033, 1153, 1277, 1399, 1511}) AddEchoes(wet, signal, delay + 29 * variant);
  for (int delay : {389, 257, 131}) Diffuse(wet, delay + 11 * variant);
  MixInto(signal, wet, 0, amount / 4);
}

void FoldIntoLoop(Signal& signal, int count) {
  // With a count of 1000, sample 1005 is added to sample 5, and a long tail wraps round as often
  // as it needs. `count` must be above 0; a shorter signal is filled up with silence.
  for (size_t i = count; i < signal.size(); ++i) signal[i % count] += signal[i];
  signal.resize(count);
}

void TrimSilence(Signal& signal) {
  // About 48 decibels below the peak. In a silent signal this is 0, nothing is below it, and the
  // whole length stays.
  const float audible = PeakOf(signal) * 0.004f;
  while (signal.size() > 1 && std::fabs(signal.back()) < audible) signal.pop_back();
}

void Normalize(Signal& signal, float peak) {
  // The lower bound avoids a division by zero, so a silent signal stays silent.
  const float factor = peak / std::max(PeakOf(signal), 1e-9f);
  for (float& sample : signal) sample *= factor;
}

}  // namespace tide
