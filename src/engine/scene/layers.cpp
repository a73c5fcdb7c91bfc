/*
 * Turns layer names into mask bits, a name's index in the loaded list being its bit number. Masks
 * read from content reject an unknown name, while masks built in code through `LayerMask::Of` skip
 * it.
 */
#include "engine/scene/layers.h"

#include "engine/assets/assets.h"
#include "engine/base/run_state.h"

namespace tide {
namespace {

/// The names of the layers, in the order of their indexes.
class LayerTable : public Asset {
  REFLECTED(LayerTable, Asset)

 public:
  void CheckContent(ContentCheck& check) const override {
    // A mask has 32 bits and `OfLayer` wraps the index, so a 33rd layer would share bit 0 with the
    // first.
    if (names.count() > 32) check.Fail("There can be at most 32 layers");
  }

  List<std::string> names;
};

REFLECT(LayerTable) { FIELD(names); }

struct LoadedLayers {
  Ref<LayerTable> table = Assets::Load<LayerTable>("settings/layers");
};

const List<std::string>& LayerNames() { return RunState<LoadedLayers>().table->names; }

LayerMask ReadMask(const Json& json) {
  // Masks are written as plain integers, so this branch reads back what the writer produced.
  if (json.isInteger()) return {static_cast<uint32_t>(json.AsInt64())};
  // With names at indexes 0 and 2, the inner list reads as 5 and the complement leaves every bit
  // but those two.
  if (json.isObject()) return ~ReadMask(json["except"]);
  if (json.isArray()) {
    LayerMask mask;
    for (const Json& item : json.items()) mask = mask | ReadMask(item);
    return mask;
  }
  const std::string name = json.AsText();
  if (name == "all") return LayerMask::all;
  // Checked here because `Of` would quietly give an empty mask for a misspelt name.
  if (Layers::IndexOf(name) < 0) throw FormatError("There is no layer named " + name);
  return LayerMask::Of({name});
}

}  // namespace

int Layers::IndexOf(std::string_view name) { return LayerNames().IndexOf(name); }

std::string Layers::NameOf(int layer) { return LayerNames().ElementAtSafe(layer); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) {
    if (const int layer = Layers::IndexOf(name); layer >= 0) mask = mask | OfLayer(layer);
  }
  return mask;
}

const TypeInfo& TypeOfImpl<LayerMask>::Get() {
  static const TypeInfo& type = DefineLeaf<LayerMask>(
      "LayerMask", [](LayerMask& mask, const Json& json, JsonReader&) { mask = ReadMask(json); },
      [](const LayerMask& mask, JsonWriter& writer) { writer.Integer(mask.bits); });
  return type;
}

}  // namespace tide
