#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tide {

class DrawList;
struct DrawItem;

/// A component that is drawn while it is enabled, by the cameras that see its layer. A subclass that overrides
/// `OnEnable` or `OnDisable` calls these too. In content: `material`, or `materials` for several.
class Renderer : public Component {
  REFLECTED(Renderer, Component)

 public:
  /// In the world.
  virtual Bounds bounds() const = 0;
  /// Adds what it shows. Called for each view that sees its bounds.
  virtual void Collect(DrawList& list) = 0;

  /// The materials that it may share with others. Unless some were set, there is one: its kind's default.
  const List<Ref<Material>>& sharedMaterials() const;
  void SetSharedMaterials(List<Ref<Material>> materials);
  Ref<Material> sharedMaterial() const { return sharedMaterials().front(); }
  void SetSharedMaterial(Ref<Material> material);

  /// The same, after replacing them with copies that only this renderer uses.
  const List<Ref<Material>>& materials();
  Ref<Material> material() { return materials().front(); }

  /// Whether a view, or a shadow map, has shown it in this frame or the last.
  bool isVisible() const;
  /// Whether it is of a kind that keeps its shape and has not moved for a while, so that a shadow map may keep
  /// what it drew of it.
  bool IsSettled() const;

  bool castShadows = true;
  /// Among blended things of one queue, higher orders are drawn later.
  int sortingOrder = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual Ref<Material> DefaultMaterial() const { return Material::Lit(); }
  /// Whether it keeps its shape while its object stands still; asked when it is enabled and when it moves.
  virtual bool KeepsItsShape() const { return false; }
  /// The last material stands in for missing ones.
  Material* MaterialAt(int index) const;
  /// Adds `item` once for each run of its mesh's sub-meshes that is in view, with that run's material.
  void AddSubMeshes(DrawList& list, DrawItem item) const;

 private:
  friend class RenderWorld;

  mutable List<Ref<Material>> materials_;
  List<Handle<Material>> ownCopies_;
  int worldIndex_ = -1;
  int lastSeenFrame_ = -2;
  mutable uint32_t settledVersion_ = 0;
  mutable int stillSinceFrame_ = 0;
  mutable bool keepsItsShape_ = false;
};

}  // namespace tide
