#pragma once

#include "engine/engine.h"

namespace tide {

struct CanvasItem;

/// What a player could see just now, for input scripts to aim at. Positions are screen pixels.
class ScreenSurvey {
 public:
  ScreenSurvey();

  /// By its name or the end of its path. Of several, the topmost that nothing covers.
  std::optional<Vec2> FindObject(const std::string& pathEnd) const;
  /// By the words shown, without markup.
  std::optional<Vec2> FindText(const std::string& words) const;
  /// The one nearest the middle of the screen.
  std::optional<Vec2> FindEntity(const std::string& rowId) const;
  /// With y counted from the top, as in a screenshot.
  Json ToJson() const;

  /// Whether a touch at the point lands on the object or within it, and not on something drawn over it.
  static bool Reaches(Handle<SceneObject> object, Vec2 at);

 private:
  struct Sighting {
    std::string name;
    Vec2 position;
    Handle<SceneObject> object;
  };

  void AddGraphic(const CanvasItem& item);
  void AddEntities();
  void AddLines();
  static bool IsCovered(const Sighting& sighting);
  static std::optional<Vec2> Topmost(const List<Sighting>& sightings);

  /// From the back to the front.
  List<Sighting> objects_;
  List<Sighting> texts_;
  List<Sighting> entities_;
  /// Lines drawn in the world, by the path of their object.
  List<Sighting> lines_;
  Set<Handle<SceneObject>> seen_;
};

}  // namespace tide
