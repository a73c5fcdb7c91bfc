/*
 * Reads padding from content, by named fields or in a short form.
 */
#include "engine/ui/alignment.h"

namespace tide {
namespace {

bool ReadShort(Padding& padding, const Json& json, JsonReader&) {
  if (json.isObject()) return false;
  // A lone 8 becomes {8, 8} and takes the branch for two numbers; [8, 4] gives 8 left and right, 4
  // top and bottom. Any other count throws.
  const List<float> sides = json.isArray() ? json.items().Select([](const Json& side) { return side.AsFloat(); })
                                           : List<float>{json.AsFloat(), json.AsFloat()};
  if (sides.count() == 2) {
    padding = {sides[0], sides[0], sides[1], sides[1]};
  } else if (sides.count() == 4) {
    padding = {sides[0], sides[1], sides[2], sides[3]};
  } else {
    throw FormatError("Padding takes one, two or four numbers");
  }
  return true;
}

}  // namespace

REFLECT(Padding) {
  FIELD(left);
  FIELD(right);
  FIELD(top);
  FIELD(bottom);
  SHORTHAND(ReadShort);
}

}  // namespace tide
