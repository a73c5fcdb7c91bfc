/*
 * Lists the members of shapes, parts and whole models for reflection, so that each is read and
 * written under its own name. Extent lists none and brings its own reader instead, which accepts
 * three spellings of a size.
 */
#include "pack/art/model_description.h"

namespace tide {

REFLECT(Extent) {}

REFLECT(Shape) {
  FIELD(box);
  FIELD(ball);
  FIELD(rock);
  FIELD(cylinder);
  FIELD(cone);
  FIELD(lathe);
  FIELD(prism);
  FIELD(decal);
  FIELD(tube);
  FIELD(leaf);
  FIELD(use);
  FIELD(group);
  FIELD(sides);
  FIELD(bevel);
  FIELD(depth);
  FIELD(bend);
  FIELD(with);
  FIELD(taper);
  FIELD(jitter);
  FIELD(seed);
  FIELD(color);
  FIELD(top);
  FIELD(fade);
  FIELD(recolor);
  FIELD(glow);
  FIELD(sway);
  FIELD(at);
  FIELD(rotate);
  FIELD(scale);
  FIELD(underside);
  FIELD(when);
  FIELD(count);
  FIELD(step);
  FIELD(ring);
  FIELD(vary);
  FIELD(mirror);
}

REFLECT(ModelPart) {
  FIELD(parent);
  FIELD(at);
  FIELD(rotate);
  FIELD(shapes);
  FIELD(add);
  FIELD(mirrorOf);
  FIELD(components);
  FIELD(children);
}

REFLECT(ModelDescription) {
  FIELD(shapes);
  FIELD(add);
  FIELD(parts);
  FIELD(scale);
  FIELD(recolor);
  FIELD(material);
  FIELD(castShadows);
  FIELD(components);
  FIELD(children);
}

void Extent::ReadJson(const Json& json, JsonReader& reader) {
  if (json.isNumber()) {
    // A lone number fills all three axes: 2 becomes (2, 2, 2).
    value = Vec3::one * json.AsFloat();
  } else if (json.items().count() == 2) {
    // The first number serves both x and z, so [2, 5] becomes (2, 5, 2).
    value = {json.items()[0].AsFloat(), json.items()[1].AsFloat(), json.items()[0].AsFloat()};
  } else {
    // Three numbers, and any other form, are left to the reader's own handling of a Vec3.
    reader.Read(json, value);
  }
}

}  // namespace tide
