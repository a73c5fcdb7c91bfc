/*
 * Converts simple values to and from JSON and registers the functions that do it. ReadValue fills
 * a value from a Json tree, WriteValue sends one to a JsonWriter, and overload resolution on the
 * value's type picks the pair, a plain overload winning over an equally good template. Small
 * groups of numbers share one pair of templates through PartsOf, and composite values call back
 * into the reader or writer for their parts. DEFINE_LEAF wraps the chosen pair in lambdas for
 * DefineLeaf, so an overload has to be declared above the macro's uses.
 */
#include "engine/assets/assets.h"
#include "engine/base/text.h"
#include "engine/reflect/reflect.h"

namespace tide {
namespace {

// The number stays an int64_t until its range is checked, so 300 for a uint8_t or -1 for a
// uint16_t throws instead of wrapping. bool is integral too, but its plain overload below is
// preferred.
template <class T>
void ReadValue(T& value, const Json& json, JsonReader& reader)
  requires std::integral<T>
{
  const int64_t number = json.AsInt64();
  if (!std::in_range<T>(number)) throw FormatError(fmt::format("{} is out of range", number));
  value = static_cast<T>(number);
}
void WriteValue(std::integral auto value, JsonWriter& writer) { writer.Integer(value); }

void ReadValue(bool& value, const Json& json, JsonReader&) { value = json.AsBool(); }
void WriteValue(bool value, JsonWriter& writer) { writer.Bool(value); }

void ReadValue(float& value, const Json& json, JsonReader&) { value = json.AsFloat(); }
void ReadValue(double& value, const Json& json, JsonReader&) { value = json.AsDouble(); }
void WriteValue(std::floating_point auto value, JsonWriter& writer) { writer.Real(value); }

// Null reads as empty text and never reaches AsText.
void ReadValue(std::string& value, const Json& json, JsonReader&) { value = json.isNull() ? "" : json.AsText(); }
void WriteValue(const std::string& value, JsonWriter& writer) { writer.Text(value); }

void ReadValue(Bytes& value, const Json& json, JsonReader&) {
  value = json.isNull() ? Bytes() : FromBase64(json.AsText());
}
void WriteValue(const Bytes& value, JsonWriter& writer) { writer.Text(ToBase64(value)); }

void ReadValue(Json& value, const Json& json, JsonReader&) { value = json; }
// Recurses through arrays and objects. Integer and Real stay separate because a double holds whole
// numbers exactly only up to 2^53.
void WriteValue(const Json& value, JsonWriter& writer) {
  switch (value.kind()) {
    case Json::Kind::Null: return writer.Null();
    case Json::Kind::Bool: return writer.Bool(value.AsBool());
    case Json::Kind::Integer: return writer.Integer(value.AsInt64());
    case Json::Kind::Real: return writer.Real(value.AsDouble());
    case Json::Kind::Text: return writer.Text(value.AsText());
    case Json::Kind::Array:
      writer.BeginArray();
      for (const Json& item : value.items()) WriteValue(item, writer);
      return writer.EndArray();
    case Json::Kind::Object:
      writer.BeginObject();
      for (const Json::Member& member : value.members()) {
        writer.Key(member.key);
        WriteValue(member.value, writer);
      }
      return writer.EndObject();
  }
}

void ReadValue(DateTime& value, const Json& json, JsonReader&) {
  // Parsed into a local first, so refused text leaves the old value in place.
  const std::optional<DateTime> date = DateTime::TryParse(json.AsText());
  if (!date) throw FormatError("Expected a date such as 2026-12-26T10:00:00Z, found " + json.AsText());
  value = *date;
}
void WriteValue(DateTime value, JsonWriter& writer) { writer.Text(value.ToIso8601()); }

void ReadValue(TimeSpan& value, const Json& json, JsonReader&) { value = TimeSpan::FromSeconds(json.AsDouble()); }
void WriteValue(TimeSpan value, JsonWriter& writer) { writer.Real(value.totalSeconds()); }

// Values that are a few numbers: written with their names, read by name or from a list.

template <class Number>
struct Part {
  const char* name;
  // Points into the object given to PartsOf, so a Part must not outlive that object.
  Number& number;
};

template <class Number, size_t N>
using Parts = std::array<Part<Number>, N>;

// The order here is the order of the list form and the names are the keys of the object form.
// Changing either changes what existing JSON means.
Parts<float, 2> PartsOf(Vec2& v) { return {{{"x", v.x}, {"y", v.y}}}; }
Parts<float, 3> PartsOf(Vec3& v) { return {{{"x", v.x}, {"y", v.y}, {"z", v.z}}}; }
Parts<float, 4> PartsOf(Vec4& v) { return {{{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}}; }
Parts<float, 4> PartsOf(Quat& q) { return {{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}}; }
Parts<int, 2> PartsOf(Vec2Int& v) { return {{{"x", v.x}, {"y", v.y}}}; }
Parts<int, 3> PartsOf(Vec3Int& v) { return {{{"x", v.x}, {"y", v.y}, {"z", v.z}}}; }
Parts<float, 4> PartsOf(Rect& r) { return {{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}}; }
Parts<float, 4> PartsOf(Color& c) { return {{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}}; }
// The parts are vectors, so each is read by the rules for Vec3: [[0, 1, 0], [2, 2, 2]] sets
// center, then size.
Parts<Vec3, 2> PartsOf(Bounds& b) { return {{{"center", b.center}, {"size", b.size}}}; }

// A new type gets reading and writing by adding a PartsOf overload, which must stand above this
// concept to be found.
template <class T>
concept HasParts = requires(T& value) { PartsOf(value); };

template <HasParts T>
void ReadParts(T& value, const Json& json, JsonReader& reader) {
  // Works on a copy: parts that an object leaves out keep their current value, and an exception
  // midway leaves `value` untouched.
  T result = value;
  const auto parts = PartsOf(result);
  // In content a single number fills every part, so 2 for a Vec3 gives (2, 2, 2).
  const bool oneForAll = json.isNumber() && reader.content();
  if (!json.isObject() && !oneForAll && json.items().size() != parts.size()) {
    throw FormatError(fmt::format("Expected a list of {} numbers", parts.size()));
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    // Names that match no part are ignored. Reading {"y": 5} into (1, 2, 3) gives (1, 5, 3).
    const Json* source = oneForAll ? &json : json.isArray() ? &json.items()[i] : json.Find(parts[i].name);
    if (source) reader.Read(*source, parts[i].number);
  }
  value = result;
}

template <HasParts T>
void ReadValue(T& value, const Json& json, JsonReader& reader) {
  ReadParts(value, json, reader);
}

// Taken by value because PartsOf needs something it can modify.
template <HasParts T>
void WriteValue(T value, JsonWriter& writer) {
  writer.BeginObject();
  for (const auto& part : PartsOf(value)) {
    writer.Key(part.name);
    writer.Write(part.number);
  }
  writer.EndObject();
}

void ReadValue(Quat& value, const Json& json, JsonReader& reader) {
  // Three items are Euler angles in degrees, as in [0, 90, 0]. Other forms hold the raw
  // components, which is also how a Quat is written, so a written one reads back without
  // conversion.
  if (json.items().count() != 3) return ReadParts(value, json, reader);
  Vec3 degrees;
  reader.Read(json, degrees);
  value = Quat::Euler(degrees);
}

void ReadValue(Color& value, const Json& json, JsonReader& reader) {
  if (json.items().count() == 3) {
    // Builds a new Color, so alpha comes from Color's own initialisation and not from the previous
    // value.
    value = {json.items()[0].AsFloat(), json.items()[1].AsFloat(), json.items()[2].AsFloat()};
  } else if (json.isText()) {
    // The second word is an alpha that replaces the colour's own: "#ff8800 0.5" gives that colour
    // at alpha 0.5. Further words are ignored.
    const List<std::string> words = Split(json.AsText(), " ");
    const std::optional<Color> color =
        words[0].starts_with('#') ? Color::FromHex(words[0]) : Assets::FindPaletteColor(words[0]);
    if (!color) throw FormatError(fmt::format("'{}' is neither \"#rrggbb\" nor a colour of the palette", words[0]));
    value = words.count() > 1 ? color->WithAlpha(ParseFloat(words[1])) : *color;
  } else {
    ReadParts(value, json, reader);
  }
}

void ReadValue(Curve& value, const Json& json, JsonReader& reader) {
  if (json.isNumber()) {
    // A bare number such as 0.5 becomes one key at time 0 with value 0.5.
    value.keys = {{0, json.AsFloat()}};
    return;
  }
  List<List<float>> keys;
  reader.Read(json, keys);
  // The conversion finishes before the assignment, so a key of the wrong length leaves the old
  // keys. A key of two numbers takes its slopes from Curve::Key's own initialisation.
  value.keys = keys.Select([](const List<float>& key) {
    if (key.count() != 2 && key.count() != 4) throw FormatError("Expected [time, value] or [time, value, in, out]");
    return key.count() == 2 ? Curve::Key{key[0], key[1]} : Curve::Key{key[0], key[1], key[2], key[3]};
  });
}
void WriteValue(const Curve& value, JsonWriter& writer) {
  writer.Write(value.keys.Select(
      [](const Curve::Key& key) { return List<float>{key.time, key.value, key.inSlope, key.outSlope}; }));
}

void ReadValue(Gradient& value, const Json& json, JsonReader& reader) {
  // A value that is no array is wrapped as one key at time 0: "#ff0000" becomes [[0, "#ff0000"]].
  // An array is always taken as the list of keys, so a single colour can't be given as [r, g, b].
  const Json keys = json.isArray() ? json : Json::MakeArray({Json::MakeArray({0, json})});
  value.keys = keys.items().Select([&](const Json& source) {
    if (source.items().count() != 2) throw FormatError("Expected [time, colour]");
    Gradient::Key key{source.items()[0].AsFloat()};
    reader.Read(source.items()[1], key.color);
    return key;
  });
}
void WriteValue(const Gradient& value, JsonWriter& writer) {
  writer.BeginArray();
  for (const Gradient::Key& key : value.keys) {
    writer.BeginArray();
    writer.Real(key.time);
    writer.Write(key.color);
    writer.EndArray();
  }
  writer.EndArray();
}

}  // namespace

// The static local makes DefineLeaf run once, on the first call of Get. The lambdas may not
// capture, since DefineLeaf keeps only their types. The closing static_assert takes the semicolon
// after each use.
#define DEFINE_LEAF(Type)                                                                                 \
  const TypeInfo& TypeOfImpl<Type>::Get() {                                                               \
    static const TypeInfo& type = DefineLeaf<Type>(                                                       \
        #Type, [](Type& value, const Json& json, JsonReader& reader) { ReadValue(value, json, reader); }, \
        [](const Type& value, JsonWriter& writer) { WriteValue(value, writer); });                        \
    return type;                                                                                          \
  }                                                                                                       \
  static_assert(true)

// A further leaf type needs a line here, a DECLARE_LEAF in the header and a ReadValue and
// WriteValue that accept it.
DEFINE_LEAF(bool);
DEFINE_LEAF(uint8_t);
DEFINE_LEAF(int16_t);
DEFINE_LEAF(uint16_t);
DEFINE_LEAF(int);
DEFINE_LEAF(uint32_t);
DEFINE_LEAF(int64_t);
DEFINE_LEAF(float);
DEFINE_LEAF(double);
DEFINE_LEAF(std::string);
DEFINE_LEAF(Bytes);
DEFINE_LEAF(Json);
DEFINE_LEAF(DateTime);
DEFINE_LEAF(TimeSpan);
DEFINE_LEAF(Vec2);
DEFINE_LEAF(Vec3);
DEFINE_LEAF(Vec4);
DEFINE_LEAF(Vec2Int);
DEFINE_LEAF(Vec3Int);
DEFINE_LEAF(Quat);
DEFINE_LEAF(Rect);
DEFINE_LEAF(Bounds);
DEFINE_LEAF(Color);
DEFINE_LEAF(Curve);
DEFINE_LEAF(Gradient);

}  // namespace tide
