// Bakes `kind: clips` documents into clip sets. The form is described in docs/animation.md.

#include "engine/anim/animation_clip.h"
#include "pack/pack.h"

namespace tide {

namespace {

/// How a key is reached: easing in, at full speed like a blow, or at an even pace.
ENUM(KeyEase, Smooth, Hit, Linear);

// Parts and events stay raw JSON here because an entry takes several forms. AddChannels, ReadCurve
// and BakeEvents sort those out later, when the clip's length and wrap mode are known.
struct ClipSource {
  REFLECTED_STRUCT(ClipSource)

  float length = 1;
  WrapMode wrap = WrapMode::Once;
  List<Json> events;
  Map<std::string, Json> parts;
};

// Describes the value around + wave * sin(2π * (cycles * t + phase)), where t runs from 0 to 1
// over the clip. The phase is thus a share of one cycle, not of the clip.
struct WaveSource {
  REFLECTED_STRUCT(WaveSource)

  float wave = 0;
  float around = 0;
  int cycles = 1;
  float phase = 0;
};

REFLECT(ClipSource) {
  FIELD(length);
  FIELD(wrap);
  FIELD(events);
  FIELD(parts);
}

REFLECT(WaveSource) {
  FIELD(wave);
  FIELD(around);
  FIELD(cycles);
  FIELD(phase);
}

/// Its time is a fraction of the clip.
struct SourceKey {
  float time = 0;
  float value = 0;
  KeyEase ease = KeyEase::Smooth;
};

// A row ties a channel's name to the curves it fills in a PartTrack. The axes run from firstAxis
// to lastAxis inclusive, so that "scale" can fill three with one description.
struct Channel {
  const char* name;
  List<Curve> PartTrack::* curves;
  int firstAxis;
  int lastAxis;
  bool flipsInMirror;
};

// The flips belong to a mirror across the plane x = 0: it turns x, yaw and roll around and leaves
// y, z, pitch and the sizes alone.
constexpr Channel kChannels[] = {
    {"x", &PartTrack::position, 0, 0, true},     {"y", &PartTrack::position, 1, 1, false},
    {"z", &PartTrack::position, 2, 2, false},    {"pitch", &PartTrack::rotation, 0, 0, false},
    {"yaw", &PartTrack::rotation, 1, 1, true},   {"roll", &PartTrack::rotation, 2, 2, true},
    {"scale", &PartTrack::growth, 0, 2, false},  {"scaleX", &PartTrack::growth, 0, 0, false},
    {"scaleY", &PartTrack::growth, 1, 1, false}, {"scaleZ", &PartTrack::growth, 2, 2, false},
};

Curve WaveCurve(const WaveSource& source) {
  Curve curve;
  const float turns = 2 * kPi * static_cast<float>(source.cycles);
  // Keys at the crests and crossings, from a cycle before the clip, so that a shift in time stays covered.
  for (int quarter = -4 * source.cycles; quarter <= 4 * source.cycles + 4; ++quarter) {
    const float angle = static_cast<float>(quarter) * kPi / 2;
    // The derivative of the sine by clip fraction, so it is 0 at the crests. BakeCurve later turns
    // it into a slope per second.
    const float slope = source.wave * turns * std::cos(angle);
    const float time = (angle - 2 * kPi * source.phase) / turns;
    curve.keys.Add({time, source.around + source.wave * std::sin(angle), slope, slope});
  }
  return curve;
}

// A key is either a bare number or a pair of value and ease, as in {"0": 0, "0.5": [30, "Hit"]}.
// Keys are taken in the order they are written and are not sorted.
List<SourceKey> ReadKeys(const Json& json) {
  List<SourceKey> keys;
  for (const auto& [time, value] : json.members()) {
    if (value.isArray()) {
      keys.Add({ParseFloat(time), value.items()[0].AsFloat(), ParseTo<KeyEase>(value.items()[1].AsText(), true)});
    } else {
      keys.Add({ParseFloat(time), value.AsFloat()});
    }
    // Equal times fail as well, because SmoothCurve divides by the time between neighbours.
    const bool rises = keys.count() == 1 || keys.back().time > keys[keys.count() - 2].time;
    if (!rises || keys.back().time < 0 || keys.back().time > 1) {
      throw ContentError(json.location, "The times of keys must rise from 0 to 1");
    }
  }
  // ReadCurve takes the first and last key without asking, so an empty list must not get past
  // here.
  if (keys.empty()) throw ContentError(json.location, "A channel is a number, a map of keys or a wave");
  return keys;
}

/// The keys of a loop, with the round before and the round after.
List<SourceKey> Repeated(const List<SourceKey>& keys) {
  List<SourceKey> repeated;
  // Keys at 0.25 and 0.75 become -0.75, -0.25, 0.25, 0.75, 1.25 and 1.75, so the slopes at the
  // seam see their neighbours from the next round. The keys must span less than 1, or two of them
  // would share a time.
  for (float round : {-1.0f, 0.0f, 1.0f}) {
    for (const SourceKey& key : keys) repeated.Add({key.time + round, key.value, key.ease});
  }
  return repeated;
}

/// Slopes that never overshoot: flat at each turning point.
Curve SmoothCurve(const List<SourceKey>& keys) {
  // The average slope from key i - 1 to key i. It is 0 beyond either end, which makes a smooth
  // curve start and stop flat.
  const auto secantInto = [&](int i) {
    if (i <= 0 || i >= keys.count()) return 0.0f;
    return (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
  };
  Curve curve;
  for (int i = 0; i < keys.count(); ++i) {
    const float before = secantInto(i), after = secantInto(i + 1);
    // The harmonic mean of both secants, which stays near the flatter one: 1 and 3 give 1.5, not
    // 2. The test for equal signs also keeps the divisor from being 0.
    const float slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    Curve::Key key{keys[i].time, keys[i].value, slope, slope};
    // Arriving at twice the average speed is what makes the blow; the way out of the key stays
    // smooth.
    if (keys[i].ease == KeyEase::Hit) key.inSlope = 2 * before;
    if (keys[i].ease == KeyEase::Linear) key.inSlope = before;
    // An ease belongs to the stretch that leads to its key. For a straight line, the key before it
    // must therefore leave at the same slope.
    if (keys.ElementAtSafe(i + 1).ease == KeyEase::Linear) key.outSlope = after;
    curve.keys.Add(key);
  }
  return curve;
}

// Keys are written as bare arrays, so their meaning hangs on the order: time, value, slope in,
// slope out.
Json CurveJson(const Curve& curve) {
  Json keys = Json::MakeArray();
  for (const Curve::Key& key : curve.keys) keys.Add(Json::MakeArray({key.time, key.value, key.inSlope, key.outSlope}));
  return keys;
}

Json AxesJson(const List<Curve>& axes) {
  Json json = Json::MakeArray();
  for (const Curve& curve : axes) json.Add(CurveJson(curve));
  return json;
}

/// Turns one clip's description into the fields of an `AnimationClip`.
class ClipBaker {
 public:
  // The length has to be above 0 because BakeCurve divides slopes by it.
  ClipBaker(Pack& pack, std::string name, const Json& json)
      : pack_(pack), name_(std::move(name)), source_(pack.Read<ClipSource>(json)) {
    if (source_.length <= 0) throw ContentError(json.location, "A clip's length must be above 0");
  }

  // The parts must be baked before the object is put together, since BakePart fills parts_ and
  // fields_ as it goes. Both lists keep growing, so a baker is good for one call.
  Json Bake() {
    for (const auto& [part, channels] : source_.parts) BakePart(part, channels);
    return Json::MakeObject({{"name", name_},
                             {"length", source_.length},
                             {"wrapMode", GetName(source_.wrap)},
                             {"parts", parts_},
                             {"fields", fields_},
                             {"events", BakeEvents()}});
  }

 private:
  /// What is done to a curve as it is written out.
  struct Change {
    // The shift is a fraction of the clip, applied before times become seconds. The offset is
    // added after the factor and leaves slopes alone.
    float shift = 0;
    float factor = 1;
    float offset = 0;
  };

  void BakePart(const std::string& part, const Json& json) {
    const float shift = json.Contains("shift") ? Repeat(json["shift"].AsFloat(), 1) : 0;
    PartTrack track;
    for (const char* borrowing : {"like", "mirror"}) {
      if (!json.Contains(borrowing)) continue;
      // This finds the other part's description, not its baked curves, so the order of the parts
      // does not matter. What the other part borrows itself is not followed, as AddChannels skips
      // those keys.
      const Json* other = source_.parts.Find(json[borrowing].AsText());
      if (!other) throw ContentError(json.location, "The clip does not move " + json[borrowing].AsText());
      AddChannels(track, part, *other, shift, borrowing == std::string_view("mirror"));
    }
    // The part's own channels come last, unshifted and unmirrored, and so replace borrowed curves
    // on the same axes.
    AddChannels(track, part, json, 0, false);
    // A part that moves just component fields needs no track; its curves are already in fields_.
    if (track.position.empty() && track.rotation.empty() && track.growth.empty()) return;
    parts_.Add(Json::MakeObject({{"part", part},
                                 {"position", AxesJson(track.position)},
                                 {"rotation", AxesJson(track.rotation)},
                                 {"growth", AxesJson(track.growth)}}));
  }

  void AddChannels(PartTrack& track, const std::string& part, const Json& json, float shift, bool mirrored) {
    for (const auto& [name, value] : json.members()) {
      if (name == "like" || name == "mirror" || name == "shift") continue;
      const auto channel = std::ranges::find_if(kChannels, [&](const Channel& known) { return name == known.name; });
      if (channel == std::end(kChannels)) {
        // The mirroring is not passed on: a component's field is borrowed with its shift but keeps
        // its sign.
        AddField(part, name, value, shift);
        continue;
      }
      const bool isScale = channel->curves == &PartTrack::growth;
      // Growth is kept as the difference from full size, so a scale of 1.5 is stored as 0.5 and a
      // scale of 1 as 0.
      const Change change{shift, mirrored && channel->flipsInMirror ? -1.0f : 1.0f, isScale ? -1.0f : 0.0f};
      List<Curve>& curves = track.*channel->curves;
      // A track has either no axes or three. Axes that no channel names keep a curve without keys.
      curves.resize(3);
      for (int axis = channel->firstAxis; axis <= channel->lastAxis; ++axis) curves[axis] = BakeCurve(value, change);
    }
  }

  void AddField(const std::string& part, const std::string& name, const Json& json, float shift) {
    const List<std::string> path = Split(name, ".");
    const TypeInfo* type = TypeInfo::Find(path[0]);
    if (!type || path.count() < 2 || !HasField(*type, path[1])) {
      throw ContentError(json.location, "\"" + name + "\" is neither a channel nor a Component.field");
    }
    fields_.Add(Json::MakeObject({{"part", part},
                                  {"component", path[0]},
                                  {"field", path[1]},
                                  {"member", path.ElementAtSafe(2)},
                                  {"curve", CurveJson(BakeCurve(json, {.shift = shift}))}}));
  }

  Curve ReadCurve(const Json& json) {
    if (json.isNumber()) return SmoothCurve({{0, json.AsFloat()}});
    if (json.Contains("wave")) return WaveCurve(pack_.Read<WaveSource>(json));
    const List<SourceKey> keys = ReadKeys(json);
    // Keys that reach from 0 to 1 already close the loop, and repeating them would put two keys at
    // time 1. A single key spans 0 and is repeated.
    const bool closesItself = source_.wrap == WrapMode::Loop && keys.back().time - keys.front().time < 1;
    return SmoothCurve(closesItself ? Repeated(keys) : keys);
  }

  Curve BakeCurve(const Json& json, Change change) {
    const List<Curve::Key> keys = ReadCurve(json).keys;
    // A slope of 6 per clip becomes 3 per second in a clip of 2 seconds.
    const float slopeFactor = change.factor / source_.length;
    Curve curve;
    for (int i = 0; i < keys.count(); ++i) {
      // Keeps one key at or beyond each end, so that the curve has its true shape up to the edge.
      // Of the keys -0.75, -0.25, 0.25, 0.75, 1.25 and 1.75, the first and last go.
      const bool tooEarly = keys.HasIndex(i + 1) && keys[i + 1].time + change.shift <= 0;
      const bool tooLate = i > 0 && keys[i - 1].time + change.shift >= 1;
      if (tooEarly || tooLate) continue;
      curve.keys.Add({(keys[i].time + change.shift) * source_.length, keys[i].value * change.factor + change.offset,
                      keys[i].inSlope * slopeFactor, keys[i].outSlope * slopeFactor});
    }
    return curve;
  }

  Json BakeEvents() {
    Json events = Json::MakeArray();
    for (int index = 0; index < source_.events.count(); ++index) {
      const Json& json = source_.events[index];
      ClipEvent event;
      // A bare number is short for an event at that fraction of the clip. Its index counts the
      // written-out events too, so it equals the place in the list.
      if (json.isNumber()) {
        event = {json.AsFloat(), "OnEventTriggered",
                 Json::MakeObject({{"clipName", name_}, {"index", index}}).ToString()};
      } else {
        event = pack_.Read<ClipEvent>(json);
      }
      event.time *= source_.length;
      events.Add(Json::Parse(ToJson(event)));
    }
    return events;
  }

  Pack& pack_;
  std::string name_;
  ClipSource source_;
  Json parts_ = Json::MakeArray();
  Json fields_ = Json::MakeArray();
};

/// `base` with what `changes` says in its place; a part that both move is taken whole from `changes`.
Json Overridden(Json base, const Json& changes) {
  for (const auto& [key, value] : changes.members()) {
    // Only "parts" is merged by name, and only if the base has parts; any other key is replaced
    // whole.
    Json* parts = key == "parts" ? base.Find(key) : nullptr;
    if (!parts) {
      base.Set(key, value);
      continue;
    }
    for (const auto& [part, channels] : value.members()) parts->Set(part, channels);
  }
  return base;
}

void BakeClips(Pack& pack, const SourceDocument& document) {
  Map<std::string, Json> described;
  Json clips = Json::MakeArray();
  // Name and description are copied, because the description is changed below while the document
  // is const.
  for (auto [name, json] : document.body["clips"].members()) {
    if (json.Contains("like")) {
      const Json* earlier = described.Find(json["like"].AsText());
      if (!earlier) throw ContentError(json.location, "No clip above is named " + json["like"].AsText());
      json.Remove("like");
      json = Overridden(*earlier, json);
    }
    // Stored after the merge, so a clip that is like this one also gets what this one took over.
    // Only clips further up can be found.
    described[name] = json;
    clips.Add(ClipBaker(pack, name, json).Bake());
  }
  if (clips.items().empty()) throw ContentError(document.body.location, "There are no clips");
  pack.Emit(document.path, ClipSet::StaticType(), Json::MakeObject({{"clips", clips}}));
}

}  // namespace

PACK_KIND("clips", BakeClips);

}  // namespace tide
