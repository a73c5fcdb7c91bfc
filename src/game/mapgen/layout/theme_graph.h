#pragma once

#include "game/mapgen/layout/layout_random.h"
#include "game/mapgen/layout/marker.h"

namespace tide {

class LayoutModel;

/// Decides whether a prop suits a marker.
class SelectorRule : public Record {
  REFLECTED(SelectorRule, Record)

 public:
  virtual bool CanSelect(const Marker& marker, Handle<LayoutModel> model, LayoutRandom& random) const = 0;
};

/// Varies a prop: an offset, a turn and a scale, all relative to its marker.
class TransformRule : public Record {
  REFLECTED(TransformRule, Record)

 public:
  virtual Placement GetTransform(const Marker& marker, Handle<LayoutModel> model, LayoutRandom& random) const = 0;
};

/// Something that a theme may put on a marker: one template, or one out of a list.
struct ThemeProp {
  REFLECTED_STRUCT(ThemeProp)

  /// The one that stands for the prop; none for an empty list.
  Handle<SceneObject> FirstTemplate() const { return templates ? templates->ElementAtSafe(0) : object; }

  Handle<SceneObject> object;
  std::optional<List<Handle<SceneObject>>> templates;
  float probability = 1;
  /// Once it is placed, the props after it are not tried.
  bool consumesMarker = true;
  bool affectsNavigation = false;
  Vec3 offset;
  Ref<SelectorRule> selector;
  Ref<TransformRule> transform;
  /// Names the prop among all themes.
  std::string nodeId;
};

/// One object that the theme step has chosen.
struct SpawnRecord {
  const ThemeProp* prop = nullptr;
  /// Into the prop's list, if it has one.
  int index = 0;
  Placement transform;
  std::string socketType;
  int cellId = Marker::kNoCell;
};

/// What stands on markers; see docs/islands.md.
class ThemeGraph : public Asset {
  REFLECTED(ThemeGraph, Asset)

 public:
  void OnLoaded() override;
  /// Tries the props of the marker's node in order. True if one of them has consumed it.
  bool Dress(const Marker& marker, Handle<LayoutModel> model, LayoutRandom& random, List<SpawnRecord>& records) const;

  /// The props of each marker node, by its caption.
  Map<std::string, List<ThemeProp>> markers;
};

}  // namespace tide
