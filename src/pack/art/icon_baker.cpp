/*
 * Turns an icon document into a sprite. The icon's own `use` becomes one more shape beside its
 * `shapes`, and ModelBuilder makes one mesh of them. The pack gets a recipe text and a function
 * that paints the PNG from copies of the mesh and the view.
 */
#include "engine/render/sprite.h"
#include "pack/art/icon_painter.h"
#include "pack/art/model_builder.h"

namespace tide {

struct IconDescription : IconView {
  REFLECTED_STRUCT(IconDescription, IconView)

  std::string use;
  Json with;
  Map<std::string, Color> recolor;
  List<Shape> shapes;
};

REFLECT(IconDescription) {
  FIELD(use);
  FIELD(with);
  FIELD(recolor);
  FIELD(shapes);
}

namespace {

// Part of the recipe, so it has to change when PaintIcon draws differently; the view and the mesh
// would not show that.
constexpr const char* kPainterVersion = "icon 2";
constexpr int kLargestIcon = 2048;

void BakeIcon(Pack& pack, const SourceDocument& document) {
  IconDescription icon = pack.Read<IconDescription>(document.body);
  const IconView view = icon;
  if (std::min(view.size.x, view.size.y) < 1 || std::max(view.size.x, view.size.y) > kLargestIcon) {
    throw Error(fmt::format("An icon is 1 to {} pixels wide and high", kLargestIcon));
  }
  icon.shapes.Add({.use = icon.use, .with = icon.with, .recolor = icon.recolor});
  MeshData model = ModelBuilder(pack).Build(icon.shapes);
  if (model.indices.empty()) throw Error("An icon needs a model to 'use', or 'shapes'");

  const std::string recipe = kPainterVersion + ToJson(view) + Md5Hex(model.Serialize());
  pack.EmitBaked(document.path, Sprite::StaticType(), recipe,
                 [model = std::move(model), view] { return PaintIcon(model, view).EncodePng(); });
}

PACK_KIND("icon", BakeIcon);

}  // namespace
}  // namespace tide
