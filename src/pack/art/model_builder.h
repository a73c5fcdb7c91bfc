#pragma once

#include "engine/render/mesh.h"
#include "pack/art/model_description.h"
#include "pack/pack.h"

namespace tide {

struct BuiltModel {
  /// The description, with each part's final pivot.
  ModelDescription description;
  /// At rest. Bone 0 is the model's root, and the parts follow in order.
  MeshData mesh;
};

/// How much of its shape a model's mesh keeps.
enum class ModelDetail {
  Full,
  /// Round shapes with half the sides, square edges, and neither flat marks nor small pieces: enough for a shadow.
  Coarse,
};

/// Turns model descriptions into triangles. Mistakes throw.
class ModelBuilder {
 public:
  explicit ModelBuilder(Pack& pack, ModelDetail detail = ModelDetail::Full) : pack_(pack), detail_(detail) {}

  BuiltModel Build(const std::string& path, const Json& arguments = {});
  MeshData Build(const List<Shape>& shapes) { return BuildAll(shapes, {}); }

 private:
  /// What a shape takes over from those around it.
  struct Style {
    Style Recoloring(const Map<std::string, Color>& recolor) const;
    Color Final(Color color) const;

    Color color = Color::white;
    /// The innermost comes last.
    List<List<std::pair<Color, Color>>> swaps;
    int seed = 0;
  };

  Json Resolve(const std::string& path, const Json& arguments);
  BuiltModel BuildModel(const std::string& path, const Json& arguments, Style style);
  void BuildParts(BuiltModel& model, const Style& style);
  MeshData BuildAll(const List<Shape>& shapes, Style style);
  MeshData BuildRepeats(const Shape& shape, Style style);
  MeshData BuildOne(const Shape& shape, const Style& style);
  void Enter(const std::string& path);

  Pack& pack_;
  ModelDetail detail_;
  List<std::string> using_;
};

}  // namespace tide
