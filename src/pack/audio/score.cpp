/*
 * Turns a written score into the bytes of an audio clip. ParsePhrase splits a track's text into
 * notes counted in steps, RenderTrack places their sounds in time, and RenderScore mixes the
 * tracks into channels, finishes these and encodes them. CheckScore uses the same parsing and
 * pitch code without rendering, so both agree on what a note is.
 */
#include "pack/audio/score.h"

#include <sstream>

#include "engine/audio/audio_clip.h"

namespace tide {

namespace {

constexpr float kSoftGain = 0.5f;

struct Note {
  /// The note as it was written.
  std::string word;
  int firstStep = 0;
  int steps = 1;
};

struct Phrase {
  List<Note> notes;
  int steps = 0;
};

Phrase ParsePhrase(const std::string& text) {
  Phrase phrase;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    if (word == "-" && !phrase.notes.empty()) {
      // Stretches the last note up to and including this step, even over rests: in "C4 . -" the
      // note lasts three steps. A "-" before any note becomes a note itself, which PitchOf
      // rejects.
      phrase.notes.back().steps = phrase.steps + 1 - phrase.notes.back().firstStep;
    } else if (word != ".") {
      phrase.notes.Add({word, phrase.steps});
    }
    ++phrase.steps;
  }
  return phrase;
}

float PitchOf(const std::string& name, const Track& track) {
  if (name == "x") return track.pitch * std::exp2(track.transpose / 12);
  // The position in this string is the number of semitones above C: D is at 2, F at 5, B at 11.
  const size_t letter = std::string_view("C D EF G A B").find(name.substr(0, 1));
  const int accidental = name.size() < 3 ? 0 : name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  // An empty name, which `find` would match at 0, is caught here because it has no octave.
  const std::optional<int> octave = name.empty() ? std::nullopt : TryParseInt(name.substr(accidental ? 2 : 1));
  if (letter == std::string_view::npos || !octave) throw FormatError("\"" + name + "\" is no note");
  // C4 gives 0 - 9 + 0 = -9, or about 261.6 Hz; A4 gives 0 and so 440.
  const int semitonesFromA4 = static_cast<int>(letter) + accidental - 9 + 12 * (*octave - 4);
  return 440 * std::exp2((static_cast<float>(semitonesFromA4) + track.transpose) / 12);
}

List<float> PitchesOf(const Note& note, const Track& track) {
  return Split(Replace(note.word, "_", ""), "+").Select([&](const std::string& name) { return PitchOf(name, track); });
}

Signal RenderTrack(const Track& track, double secondsPerBeat) {
  const Phrase phrase = ParsePhrase(track.notes);
  const double secondsPerStep = track.step * secondsPerBeat;
  Map<std::string, Signal> rendered;
  Signal signal;
  for (const Note& note : phrase.notes) {
    // Notes with the same word and length share one rendering, however often they occur.
    Signal& sound = rendered[fmt::format("{} {}", note.word, note.steps)];
    if (sound.empty()) {
      const auto length = static_cast<float>(note.steps * secondsPerStep);
      for (float pitch : PitchesOf(note, track)) MixInto(sound, RenderNote(track, pitch, length), 0, 1);
    }
    for (int round = 0; round < track.times; ++round) {
      // Rounds are spaced by all steps of the phrase, closing rests included. With start 2, step
      // 0.5 and four steps, the second round begins at beat 4.
      const double start = track.start * secondsPerBeat + (round * phrase.steps + note.firstStep) * secondsPerStep;
      MixInto(signal, sound, SampleCount(start), note.word.ends_with('_') ? kSoftGain : 1);
    }
  }
  return signal;
}

Signal Interleave(const List<Signal>& channels) {
  Signal samples;
  for (int channel = 0; channel < channels.count(); ++channel) {
    // Channels may differ in length, so the buffer fits the longest. In stereo, the left fills
    // samples 0, 2, 4 and the right 1, 3, 5.
    samples.resize(std::max(samples.size(), channels[channel].size() * channels.size()));
    size_t index = channel;
    for (float sample : channels[channel]) samples[std::exchange(index, index + channels.size())] = sample;
  }
  return samples;
}

}  // namespace

REFLECT(Track) {
  FIELD(notes);
  FIELD(pitch);
  FIELD(transpose);
  FIELD(start);
  FIELD(step);
  FIELD(times);
  FIELD(gain);
  FIELD(pan);
}

REFLECT(Score) {
  FIELD(tempo);
  FIELD(loop);
  FIELD(stereo);
  FIELD(reverb);
  FIELD(peak);
  FIELD(tracks);
}

void CheckScore(const Score& score) {
  if (score.tracks.empty() || score.tempo <= 0) throw FormatError("A sound needs tracks and a tempo");
  for (const Track& track : score.tracks) {
    if (track.step <= 0 || track.start < 0) throw FormatError("A track needs a step above 0 and a start from 0 on");
    const Phrase phrase = ParsePhrase(track.notes);
    // The pitches are dropped; the call is made because it throws on a word that is no note.
    for (const Note& note : phrase.notes) PitchesOf(note, track);
    const float end = track.start + static_cast<float>(phrase.steps * track.times) * track.step;
    // The margin absorbs rounding in the sum of steps.
    if (score.loop > 0 && end > score.loop + 0.001f) {
      throw FormatError(fmt::format("A track ends at beat {}, after the loop's {}", end, score.loop));
    }
  }
}

std::string RenderScore(const Score& score) {
  const double secondsPerBeat = 60.0 / score.tempo;
  List<Signal> channels(score.stereo ? 2 : 1);
  for (const Track& track : score.tracks) {
    const Signal signal = RenderTrack(track, secondsPerBeat);
    for (int channel = 0; channel < channels.count(); ++channel) {
      const float side = !score.stereo ? 0 : channel == 0 ? -track.pan : track.pan;
      // Square roots keep the power of a track constant as it pans: the centre gets about 0.71 in
      // each channel, full right 0 and 1. Mono tracks also get 0.71.
      MixInto(channels[channel], signal, 0, track.gain * std::sqrt(Clamp01((1 + side) / 2)));
    }
  }
  for (int channel = 0; channel < channels.count(); ++channel) {
    // Reverb comes before the loop is folded or silence trimmed, so that its tail is part of what
    // they handle.
    AddReverb(channels[channel], score.reverb, channel);
    if (score.loop > 0) {
      FoldIntoLoop(channels[channel], SampleCount(score.loop * secondsPerBeat));
    } else {
      TrimSilence(channels[channel]);
    }
  }
  Signal samples = Interleave(channels);
  // Done once on the joined channels, so that left and right are levelled together and keep their
  // balance.
  Normalize(samples, score.peak);
  return AudioClip::Encode(samples, channels.count());
}

}  // namespace tide
