/*
 * Takes a snapshot of what the screen shows, then looks things up in it by name or lists it as
 * JSON. The constructor gathers interface items first and then, through the main camera, entities
 * and lines, each kept as a name with a position in pixels counted from the bottom. The lookups
 * filter these lists, whose order helps to decide between several matches. Whether something is
 * covered is not stored but asked of the event system at each question, so a survey belongs to the
 * frame it was made in.
 */
#include "app/screen_survey.h"

#include "engine/fog/fog_notifier.h"
#include "engine/fog/fog_of_war.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/text/text.h"
#include "game/debug/menu/developer_tools.h"
#include "game/presentation/audio/audio_manager.h"
#include "game/stage/stage_data_manager.h"
#include "game/world/entity/entity.h"
#include "game/world/game_utils.h"

namespace tide {
namespace {

Rect ScreenRect() { return Rect::MinMax({}, Vec2(Screen::width(), Screen::height())); }

/// The middle of the part of the object that can be seen.
std::optional<Vec2> VisibleMiddle(const SceneObject& object, const std::optional<Rect>& clip) {
  const RectTransform* rect = RectTransform::Of(object);
  if (!rect) return std::nullopt;
  // Clipping moves the middle to where a finger can land: a button from x -50 to 150 is aimed at
  // 75, not 50. With no clip the screen stands in, which changes nothing.
  const Rect seen = Intersection(Intersection(rect->worldRect(), ScreenRect()), clip.value_or(ScreenRect()));
  return seen.width > 0 && seen.height > 0 ? std::optional(seen.center()) : std::nullopt;
}

/// The tunes that the music sources are playing, by their clips' names.
Json Music() {
  Json playing = Json::MakeArray();
  if (!AudioManager::Exists()) return playing;
  const Handle<AudioManager> audio = AudioManager::Instance();
  for (int index = 0; const Ref<AudioObject> source = audio->GetBGMAudioObject(index); ++index) {
    if (source->inUse && source->isPlaying() && source->Clip()) playing.Add(source->Clip()->name);
  }
  return playing;
}

/// The share of the stage's fog cells no longer unexplored, seen by the squad or cleared by the script, from 0 to 1;
/// none where the stage has no fog.
std::optional<double> FogUncovered() {
  const Handle<FogOfWar> fog = GameUtils::GetFogOfWar();
  if (!fog || !StageDataManager::Exists() || !StageDataManager::Instance()->UseFog()) return std::nullopt;
  const Bytes& cells = fog->fogValues();
  // Without cells the share below would divide by zero.
  if (cells.empty()) return std::nullopt;
  const auto open =
      std::count_if(cells.begin(), cells.end(), [](uint8_t cell) { return cell != FogOfWar::kUnexplored; });
  return static_cast<double>(open) / static_cast<double>(cells.size());
}

}  // namespace

ScreenSurvey::ScreenSurvey() {
  for (const CanvasItem& item : RunState<CanvasSystem>().CollectItems()) {
    if (item.alpha > 0 && item.root->renderMode != CanvasRenderMode::World) AddGraphic(item);
  }
  AddEntities();
  AddLines();
}

void ScreenSurvey::AddGraphic(const CanvasItem& item) {
  const Handle<SceneObject> own = item.graphic->object();
  const std::optional<Vec2> position = VisibleMiddle(*own, item.clip);
  if (!position) return;
  const auto* text = dynamic_cast<const Text*>(item.graphic);
  if (text && !text->text().empty() && text->color().a * text->tint().a > 0) {
    texts_.Add({RichText::Strip(text->text()), *position, own});
  }
  // Climbs to the parents, so that one without a graphic can be found too, and stops at the first
  // object already seen, whose parents were added along with it. A parent with no visible area of
  // its own takes the graphic's position.
  for (Handle<SceneObject> object = own; object && seen_.Add(object); object = object->parent()) {
    objects_.Add({object->path(), VisibleMiddle(*object, item.clip).value_or(*position), object});
  }
}

void ScreenSurvey::AddEntities() {
  const Handle<Camera> camera = Camera::main();
  if (!camera) return;
  for (const Handle<Entity>& entity : FindComponents<Entity>()) {
    const Handle<FogNotifier> fog = entity->GetComponent<FogNotifier>();
    if (!entity->objectData || entity->isDead() || (fog && fog->inFog())) continue;
    const Vec3 point = camera->WorldToScreenPoint(entity->position());
    // A point behind the camera can still project to x and y on the screen, hence the test of z.
    // No object is stored, so entities must not go through IsCovered or Topmost, which need one.
    if (point.z > 0 && ScreenRect().Contains(point.xy())) entities_.Add({entity->entityConfigId(), point.xy()});
  }
  // Nearest first: FindEntity takes the first match and relies on this.
  entities_.SortBy([](const Sighting& entity) { return Distance(entity.position, ScreenRect().center()); });
}

void ScreenSurvey::AddLines() {
  const Handle<Camera> camera = Camera::main();
  if (!camera) return;
  for (const Handle<LineRenderer>& line : FindComponents<LineRenderer>()) {
    if (!line->isActiveAndEnabled() || line->positions.count() < 2) continue;
    // The centre of the bounds stands for the line; with a bent line it may lie beside it.
    const Vec3 point = camera->WorldToScreenPoint(line->bounds().center);
    if (point.z > 0 && ScreenRect().Contains(point.xy()))
      lines_.Add({line->object()->path(), point.xy(), line->object()});
  }
}

bool ScreenSurvey::Reaches(Handle<SceneObject> object, Vec2 at) {
  const Handle<Graphic> hit = EventSystem::RaycastAll(at).ElementAtSafe(0);
  // Only the first hit matters. It may be part of the object, such as the label of a button, or
  // something the object lies in, such as the button around a label that takes no touches. Hitting
  // nothing counts as reaching.
  return !hit || hit->object()->IsChildOf(object) || object->IsChildOf(hit->object());
}

bool ScreenSurvey::IsCovered(const Sighting& sighting) { return !Reaches(sighting.object, sighting.position); }

std::optional<Vec2> ScreenSurvey::Topmost(const List<Sighting>& sightings) {
  if (sightings.empty()) return std::nullopt;
  const List<Sighting> open = sightings.Where([](const Sighting& each) { return !IsCovered(each); });
  // With A, B and C in the list and C covered, the answer is B. If all are covered it is C, so a
  // covered object still counts as found.
  return (open.empty() ? sightings : open).back().position;
}

std::optional<Vec2> ScreenSurvey::FindObject(const std::string& pathEnd) const {
  // The slashes make whole path parts match: "Play" fits "Menu/Play" but not "Menu/AutoPlay", and
  // a full path fits as well.
  return Topmost(objects_.Where([&](const Sighting& each) { return ("/" + each.name).ends_with("/" + pathEnd); }));
}

std::optional<Vec2> ScreenSurvey::FindText(const std::string& words) const {
  return Topmost(texts_.Where([&](const Sighting& each) { return each.name == words; }));
}

std::optional<Vec2> ScreenSurvey::FindEntity(const std::string& rowId) const {
  const List<Sighting> named = entities_.Where([&](const Sighting& each) { return each.name == rowId; });
  if (named.empty()) return std::nullopt;
  // A finger finds one that the interface leaves uncovered, where there is such a one.
  const int open = named.FindIndex([](const Sighting& each) { return EventSystem::RaycastAll(each.position).empty(); });
  // FindIndex answers -1 if all are covered; the nearest, at 0, is taken then.
  return named[std::max(open, 0)].position;
}

Json ScreenSurvey::ToJson() const {
  const auto describe = [](const char* key, const Sighting& sighting) {
    return Json::MakeObject({{key, sighting.name},
                             {"x", RoundToInt(sighting.position.x)},
                             {"y", RoundToInt(Screen::height() - sighting.position.y)}});
  };
  Json controls = Json::MakeArray(), texts = Json::MakeArray(), entities = Json::MakeArray(), lines = Json::MakeArray(),
       tools = Json::MakeArray();
  for (const std::string& path : DeveloperTools::PlacedTools()) tools.Add(path);
  for (const Sighting& sighting : objects_) {
    const Handle<Selectable> control = sighting.object->GetComponent<Selectable>();
    if (!control) continue;
    // This refers to the entry inside the array, so the flags set below reach the output. A flag
    // that does not apply is left out.
    Json& entry = controls.Add(describe("path", sighting));
    if (!control->IsInteractable()) entry.Set("disabled", true);
    if (IsCovered(sighting)) entry.Set("covered", true);
  }
  for (const Sighting& sighting : texts_) texts.Add(describe("text", sighting));
  for (const Sighting& sighting : entities_) entities.Add(describe("id", sighting));
  for (const Sighting& sighting : lines_) lines.Add(describe("path", sighting));
  Json survey = Json::MakeObject({{"scene", Scenes::active()->name()},
                                  {"timeScale", Time::scale()},
                                  {"controls", controls},
                                  {"texts", texts},
                                  {"entities", entities},
                                  {"lines", lines},
                                  {"developerTools", tools},
                                  {"music", Music()}});
  // No "fog" key means there is nothing to measure, while 0 means that all is unexplored.
  if (const std::optional<double> uncovered = FogUncovered()) survey.Set("fog", *uncovered);
  return survey;
}

}  // namespace tide
