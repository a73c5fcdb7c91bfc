/*
 * Turns the short keys of a node into entries of its `components`. Each `Expand` function is
 * registered for one key at the end, reads the key's value into named fields, and passes them to
 * `AddComponent`, which merges them into the node. Rectangles go through `ReadRect`, which picks
 * one of three layouts by the name of the place and works out anchors, pivot, position and size.
 * Values of the wrong form throw `FormatError`.
 */
#include "pack/pack.h"

// The short keys of interface objects; see docs/interface.md.

namespace tide {
namespace {

Json ToArray(Vec2 value) { return Json::MakeArray({value.x, value.y}); }
// Lets a lone value be written without brackets.
List<Json> AsList(const Json& value) { return value.isArray() ? value.items() : List<Json>{value}; }

/// What the object's own `components` say holds over the shorthand.
void AddComponent(Json& node, const std::string& name, Json fields, const Json& source) {
  // Fields built here have no location of their own, so they take that of the shorthand.
  if (!fields.location.file) fields.location = source.location;
  Json& components =
      node.Contains("components") ? *node.Find("components") : node.Set("components", Json::MakeObject());
  // Whatever the component holds already wins, even if another shorthand put it there. Where
  // `rect` and `size` both give a size, the one expanded first decides.
  if (components.Contains(name)) MergeJson(fields, components[name]);
  components.Set(name, fields);
}

/// A map is the fields themselves; otherwise the values are those of `names`, and a null leaves one out.
Json Fields(const Json& value, const List<std::string>& names) {
  if (value.isObject()) return value;
  const List<Json> values = AsList(value);
  if (values.count() > names.count()) throw FormatError("expected at most " + Join(names, ", "));
  Json fields = Json::MakeObject();
  for (int i = 0; i < values.count(); ++i) {
    // For the names sprite and color, `[null, red]` sets only the color.
    if (!values[i].isNull()) fields.Set(names[i], values[i]);
  }
  return fields;
}

Json RectFields(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, std::optional<Vec2> size) {
  Json fields = Json::MakeObject({{"anchorMin", ToArray(anchorMin)},
                                  {"anchorMax", ToArray(anchorMax)},
                                  {"pivot", ToArray(pivot)},
                                  {"anchoredPosition", ToArray(position)}});
  // Left out rather than set to zero, so that `size` can still supply it.
  if (size) fields.Set("sizeDelta", ToArray(*size));
  return fields;
}

/// Margins are none, one for all sides, horizontal and vertical, or left, right, top and bottom.
Json Stretched(Vec2 anchorMin, Vec2 anchorMax, List<float> margins) {
  if (margins.count() == 3 || margins.count() > 4) throw FormatError("expected no, one, two or four margins");
  // Two margins of 10 and 20 become 10 left and right, 20 top and bottom.
  if (margins.count() == 2) margins = {margins[0], margins[0], margins[1], margins[1]};
  // Fills up from the first margin, or with zeros if there is none. A list that has four by now
  // stays as it is.
  margins.resize(4, margins.ElementAtSafe(0));
  const Vec2 low{margins[0], margins[3]}, high{margins[1], margins[2]};
  // `sizeDelta` is what the rectangle has beyond its anchors, so margins make it negative. Margins
  // of 10 left and 30 right give a width of -40 and move the centre by -10.
  return RectFields(anchorMin, anchorMax, {0.5f, 0.5f}, (low - high) / 2, -(low + high));
}

// Distances from the far edge, where the anchor is 1, count backwards. At 0 and 0.5 a positive
// distance goes right or up.
float Inwards(float anchor, float distance) { return anchor == 1 ? -distance : distance; }

// Takes no numbers, two or four; a missing position is zero. The anchor is also the pivot, so
// `topRight` with 10, 20, 100, 40 puts the top right corner of a 100 by 40 box at (-10, -20) from
// the parent's.
Json Pinned(Vec2 anchor, const List<float>& numbers) {
  if (numbers.count() % 2 != 0 || numbers.count() > 4)
    throw FormatError("expected x and y, then perhaps width and height");
  const Vec2 position{Inwards(anchor.x, numbers.ElementAtSafe(0)), Inwards(anchor.y, numbers.ElementAtSafe(1))};
  return RectFields(anchor, anchor, anchor, position,
                    numbers.count() == 4 ? std::optional(Vec2(numbers[2], numbers[3])) : std::nullopt);
}

/// Runs the length of an edge: its distance from it, its thickness, and the margins at its left and right (or top
/// and bottom) ends.
Json Strip(int across, float edge, const List<float>& numbers) {
  // `across` is the axis of the thickness: 1 for strips that run left to right, 0 for those that
  // run top to bottom.
  if (numbers.count() < 2 || numbers.count() > 4)
    throw FormatError("expected distance, thickness and up to two margins");
  const int along = 1 - across;
  // A single margin serves both ends.
  const float first = numbers.ElementAtSafe(2), second = numbers.count() == 4 ? numbers[3] : first;
  Vec2 min = Vec2::zero, max = Vec2::one, position, size;
  min[across] = max[across] = edge;
  position[across] = Inwards(edge, numbers[0]);
  // The first margin is at the left, the low end of x, but at the top, the high end of y, hence
  // the two signs. Margins of 10 and 30 move a `topStrip` by -10 in x and a `leftStrip` by 10 in
  // y.
  position[along] = (along == 0 ? first - second : second - first) / 2;
  size[across] = numbers[1];
  size[along] = -first - second;
  // The pivot lies on the edge across the strip and in the middle along it, so the distance is
  // measured to the strip's near side.
  return RectFields(min, max, (min + max) / 2, position, size);
}

Json ReadRect(const std::string& place, const List<float>& numbers) {
  static const Map<std::string, Vec2> pins{{"topLeft", {0, 1}},    {"top", {0.5f, 1}},       {"topRight", {1, 1}},
                                           {"left", {0, 0.5f}},    {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
                                           {"bottomLeft", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottomRight", {1, 0}}};
  // The axis of the thickness, then the anchor on that axis.
  static const Map<std::string, std::pair<int, float>> strips{{"topStrip", {1, 1}},
                                                              {"middleStrip", {1, 0.5f}},
                                                              {"bottomStrip", {1, 0}},
                                                              {"leftStrip", {0, 0}},
                                                              {"rightStrip", {0, 1}}};
  if (pins.Contains(place)) return Pinned(pins.At(place), numbers);
  if (strips.Contains(place)) return Strip(strips.At(place).first, strips.At(place).second, numbers);
  if (place == "fill") return Stretched(Vec2::zero, Vec2::one, numbers);
  // The shares are left, bottom, right and top, and margins may follow: 0, 0, 0.5, 1, 8 is the
  // left half with 8 free on all sides. With fewer than four shares it ends in the error below.
  if (place == "span" && numbers.count() >= 4) {
    return Stretched({numbers[0], numbers[1]}, {numbers[2], numbers[3]},
                     List<float>(numbers.begin() + 4, numbers.end()));
  }
  throw FormatError(fmt::format("expected fill, span with four shares, {} or {}", Join(pins.Keys(), ", "),
                                Join(strips.Keys(), ", ")));
}

void ExpandRect(Json& node, const Json& value) {
  // A copy, so taking the place off the front leaves the node's own value whole.
  List<Json> values = AsList(value);
  const std::string place = values.ElementAtSafe(0).AsText();
  values.RemoveAt(0);
  AddComponent(node, "RectTransform",
               ReadRect(place, values.Select([](const Json& number) { return number.AsFloat(); })), value);
}

void ExpandSize(Json& node, const Json& value) {
  // One number makes a square: 64 becomes 64 by 64.
  const Json size = value.isArray() ? value : Json::MakeArray({value, value});
  AddComponent(node, "RectTransform", Json::MakeObject({{"sizeDelta", size}}), value);
}

void ExpandImage(Json& node, const Json& value) {
  Json fields = Fields(value, {"sprite", "color"});
  Json* sprite = fields.Find("sprite");
  // A bare name is looked for among the interface sprites; one with a slash is a full path
  // already.
  if (sprite && sprite->isText() && !Contains(sprite->AsText(), "/")) {
    *sprite = "ui/sprites/" + sprite->AsText();
    sprite->location = value.location;
  }
  AddComponent(node, "Image", fields, value);
}

// A lone value is the text itself. `style` is passed on as written.
void ExpandText(Json& node, const Json& value) {
  AddComponent(node, "Text", Fields(value, {"text", "style", "alignment", "color"}), value);
}

void ExpandGlyph(Json& node, const Json& value) {
  AddComponent(node, "Glyph", Fields(value, {"icon", "color"}), value);
}

// A lone number is the spacing; `[8, null, 4]` sets spacing and padding and leaves the alignment
// out.
void ExpandRow(Json& node, const Json& value) {
  AddComponent(node, "HorizontalLayoutGroup", Fields(value, {"spacing", "childAlignment", "padding"}), value);
}

void ExpandColumn(Json& node, const Json& value) {
  AddComponent(node, "VerticalLayoutGroup", Fields(value, {"spacing", "childAlignment", "padding"}), value);
}

void ExpandGrid(Json& node, const Json& value) {
  Json fields = Fields(value, {"cellSize", "spacing", "columns", "childAlignment", "padding"});
  for (const char* pair : {"cellSize", "spacing"}) {
    // A cell size of 80 becomes 80 by 80, and one spacing serves both directions.
    if (fields[pair].isNumber()) fields.Set(pair, Json::MakeArray({fields[pair], fields[pair]}));
  }
  // `columns: 3` becomes a constraint of `FixedColumnCount` with a count of 3. `rows` can be given
  // only in a map, and wins if both are there, as it comes last.
  for (const auto& [key, constraint] : {std::pair("columns", "FixedColumnCount"), std::pair("rows", "FixedRowCount")}) {
    if (!fields.Contains(key)) continue;
    fields.Set("constraintCount", fields[key]);
    fields.Set("constraint", constraint);
    fields.Remove(key);
  }
  AddComponent(node, "GridLayoutGroup", fields, value);
}

void ExpandFit(Json& node, const Json& value) {
  const std::string axes = value.AsText();
  if (axes != "width" && axes != "height" && axes != "both") throw FormatError("expected width, height or both");
  // `width` gives a preferred width and leaves the height unconstrained.
  const auto mode = [&](const char* axis) {
    return axes == axis || axes == "both" ? "PreferredSize" : "Unconstrained";
  };
  AddComponent(node, "ContentSizeFitter",
               Json::MakeObject({{"horizontalFit", mode("width")}, {"verticalFit", mode("height")}}), value);
}

// Either the word `ignore` or preferred sizes; `[null, 40]` sets the height alone.
void ExpandLayout(Json& node, const Json& value) {
  AddComponent(node, "LayoutElement",
               value == "ignore" ? Json::MakeObject({{"ignoreLayout", true}})
                                 : Fields(value, {"preferredWidth", "preferredHeight"}),
               value);
}

// The value goes into the button's field whole, whatever its form.
void ExpandOnClick(Json& node, const Json& value) {
  AddComponent(node, "Button", Json::MakeObject({{"onClick", value}}), value);
}

NODE_SHORTHAND("rect", ExpandRect);
NODE_SHORTHAND("size", ExpandSize);
NODE_SHORTHAND("image", ExpandImage);
NODE_SHORTHAND("text", ExpandText);
NODE_SHORTHAND("glyph", ExpandGlyph);
NODE_SHORTHAND("row", ExpandRow);
NODE_SHORTHAND("column", ExpandColumn);
NODE_SHORTHAND("grid", ExpandGrid);
NODE_SHORTHAND("fit", ExpandFit);
NODE_SHORTHAND("layout", ExpandLayout);
NODE_SHORTHAND("onClick", ExpandOnClick);

}  // namespace
}  // namespace tide
