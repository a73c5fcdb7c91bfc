// Bakes sounds and tunes into audio clips. The forms are described in docs/sound.md.

#include "engine/audio/audio_clip.h"
#include "engine/base/files.h"
#include "pack/audio/score.h"
#include "pack/pack.h"

namespace tide {

namespace {

/// Raise it whenever the same description would sound different.
constexpr int kSynthesizerVersion = 1;

/// The track with what its `instrument` says beneath its own fields.
Json WithInstrument(const Pack& pack, Json track) {
  if (!track.Contains("instrument")) return track;
  const std::string name = track["instrument"].AsText();
  // Taken out before the merge, so that the merge can't put the name back among the fields of the
  // score.
  track.Remove("instrument");
  for (const SourceDocument* document : pack.SourcesOfKind("instruments")) {
    if (!document->body.Contains(name)) continue;
    // This is a copy, so the shared instrument stays as it is for the next track. The track goes
    // on top: its own `decay` wins over the instrument's.
    Json merged = document->body[name];
    MergeJson(merged, track);
    return merged;
  }
  throw ContentError(track.location, "There is no instrument \"" + name + "\"");
}

void BakeScore(Pack& pack, const std::string& path, Json json) {
  if (Json* tracks = json.Find("tracks")) {
    for (Json& track : tracks->items()) track = WithInstrument(pack, track);
  }
  const Score score = pack.Read<Score>(json);
  try {
    CheckScore(score);
  } catch (const FormatError& error) {
    // CheckScore sees only the score, so the place in the content is added here.
    throw ContentError(json.location, error.what());
  }
  // The text describes the score after its instruments were merged in, so a change to an
  // instrument changes the text of each sound that uses it. The lambda holds its own copy of the
  // score and needs nothing of this call.
  pack.EmitBaked(path, AudioClip::StaticType(), fmt::format("sound {} {}", kSynthesizerVersion, ToJson(score)),
                 [score] { return RenderScore(score); });
}

void BakeTune(Pack& pack, const SourceDocument& document) { BakeScore(pack, document.path, document.body); }

void BakeSounds(Pack& pack, const SourceDocument& document) {
  for (const auto& [name, json] : document.body.members()) {
    // Only the folder of the document counts: `click` in `audio/ui` becomes `audio/click`.
    BakeScore(pack, Files::FolderOf(document.path) + "/" + name, json);
  }
}

void CheckInstruments(Pack& pack, const SourceDocument& document) {
  // Emits nothing. Reading each instrument as a track checks it even if no sound uses it.
  for (const auto& [name, json] : document.body.members()) pack.Read<Track>(json);
}

}  // namespace

PACK_KIND("tune", BakeTune);
PACK_KIND("sounds", BakeSounds);
PACK_KIND("instruments", CheckInstruments);

}  // namespace tide
