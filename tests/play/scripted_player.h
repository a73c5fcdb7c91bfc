#pragma once

#include "game/stage/stage_data.h"
#include "game/units/commands/unit_command_type.h"
#include "support/test_run.h"

namespace tide {

class BuildingConfig;
class Entity;
class EntityCommandCellContainer;
class UIPopup;
class ProductionFacilityPopup;
class Unit;

/// Plays a stage that a run stands in as a careful player would, with nothing but what taps give: it selects heroes
/// and sends them to gather, to fight and to flee, casts their skills from the command bar, and cooks through the
/// kitchen's screen. It knows no stage: what it does follows from what it sees.
class ScriptedPlayer {
 public:
  /// What it does, within limits that a stage may want other than the usual.
  struct Style {
    /// Enemies this near the base, or this near a hero, are fought.
    float guardRadius = 30;
    float heroGuardRadius = 10;
    /// An enemy this near a hero is fought before those that are nearer the camp.
    float closeQuarters = 3;
    /// Gathering goes no farther from the base.
    float gatherRadius = 32;
    /// How far a hero steps back from a boss that curls up to strike back.
    float stepBack = 6.5f;
    /// Below this the cook makes food from what the camp holds.
    float hungryBelow = 120;
    /// A boss is sought out when the whole squad is alive, and either every hero has `huntAbove` of its health or the
    /// health of those with at least `retreatBelow` is `huntOdds` times what the boss has left. It is left alone again
    /// when those odds halve and that health is half what it was when the hunt began. A hero below `retreatBelow`
    /// keeps out of its way.
    float huntAbove = 0.8f;
    float retreatBelow = 0.3f;
    float huntOdds = 0.6f;
    /// How many towers it raises before the camp.
    int towers = 2;
    /// Enemies, by entity row, that the story wants dead; they are hunted as a boss is.
    List<std::string> hunt;
    /// The camp is enlarged to this level as soon as it can pay for it.
    int baseLevel = 1;
    /// Items that the story asks for; they are gathered first, however far away.
    List<std::string> gather;
    /// The location that the whole squad is to reach, if any.
    std::string goTo;
    /// Buildings, by entity row, that the story asks for; each is raised once beside the camp, before any tower.
    List<std::string> build;
    /// A hero this near the story's flag has answered it.
    float markerWithin = 3;
    /// The location that the camp is to be carried to on its wagon, if any; and how near is there.
    std::string journeyTo;
    float arrivedWithin = 8;
    /// Heroes farther than this from the wagon catch up with it.
    float escortWithin = 8;
    /// Wrecks, by entity row, that the story wants mended. The materials of their repairs are gathered first, and
    /// each is mended as soon as the camp can pay for it.
    List<std::string> repair;
    /// A newcomer knows only what the screen shows and what the stage says: a boss's blows are read from the
    /// warnings on the ground, never from its rules, and the buildings to raise are those of the building list
    /// whose names the objectives give.
    bool newcomer = false;
  };

  /// How its acts reach the game: as the calls that taps make, or as touches on the screen, which go through hit
  /// testing and gesture recognition and cannot reach what a panel covers.
  enum class Hands { Calls, Touches };

  explicit ScriptedPlayer(TestRun& run, Hands hands = Hands::Calls) : ScriptedPlayer(run, Style(), hands) {}
  ScriptedPlayer(TestRun& run, Style style, Hands hands = Hands::Calls) : run_(run), style_(style), hands_(hands) {}

  /// Plays until the stage ends or `seconds` of real time have passed, and answers how it stands.
  StageData::GameState Play(double seconds);

  // One order each, as the taps that give it.

  /// A tap on the hero's portrait, alone.
  void Select(Handle<Unit> hero);
  /// The hero alone, then a tap on the entity: it attacks, gathers or works there.
  void Order(Handle<Unit> hero, Handle<Entity> target);
  /// The hero alone, then a tap on the floor.
  void MoveTo(Handle<Unit> hero, Vec3 point);
  /// The hero alone, its skill's button, then a tap on the target if the skill wants one. False if it is not ready.
  bool CastSkill(Handle<Unit> hero, Handle<Entity> target);
  /// The entity alone, then the first button of the command bar that gives a command of that kind.
  bool PressCommand(Handle<Entity> entity, UnitCommandType kind);
  /// The kitchen's screen: the dishes that feed most, and their button as often as the camp can pay, up to `runs`.
  /// Answers the runs queued.
  int Cook(Handle<Entity> kitchen, int runs);

  /// The workshop's screen: the recipe that makes the item, and its button. False if the camp cannot pay.
  bool Craft(Handle<Entity> workshop, const std::string& itemId);
  /// Building mode: the building's card, its ghost moved about `near` until it fits, and the tick. False if no site
  /// was placed.
  bool Build(const Ref<BuildingConfig>& building, Vec3 near);
  /// In building mode: the ghost moved about `near` until it fits, and the tick.
  bool PlaceGhost(Vec3 near);
  /// The wreck alone, the repair action of its display, then on its screen the repair and its button. False if the
  /// camp cannot pay.
  bool Repair(Handle<Entity> wreck);
  /// The banner alone, its command that opens the camp's screen, and there the upgrade button. False if nothing was
  /// pressed.
  bool EnlargeCamp(Handle<Entity> banner);

  /// Touches that missed: what they were for, and how often.
  const Map<std::string, int>& misses() const { return misses_; }

  /// Lines that say what it did, for a report when a stage is lost.
  const List<std::string>& diary() const { return diary_; }

 private:
  /// A warning on the ground that a boss shows before a blow lands: a ring of `reach` round it, or a lane of
  /// `reach` ahead of it, `width` across.
  struct GroundWarning {
    bool ring = true;
    Vec3 from;
    Vec3 ahead;
    float reach = 0;
    float width = 0;
  };
  static std::optional<GroundWarning> WarningOf(Handle<Entity> boss);
  /// Out of the warning's way, as the stage's words say: out of a ring, across a lane. Answers whether it moved.
  bool Dodge(Handle<Unit> hero, const GroundWarning& warning);
  /// The buildings, by entity row, whose names the objectives on show give.
  List<std::string> BuildingsTheObjectivesName() const;

  void Think();
  /// Answers whether a dialogue stood in the way.
  bool ReadDialogue();
  /// While the tutorial shows a step, does as it shows: turns its page, taps the copy of the control that it lifts
  /// above its mask or what its hole and its pointer mark, and drags where its hint says to drag. Answers whether a
  /// step was on the screen.
  bool FollowTutorial();
  void UpdateHunt();
  /// A boss, or what the story wants dead.
  bool IsQuarry(Handle<Entity> enemy) const;
  void Fight(const List<Handle<Entity>>& threats);
  void Gather();
  void KeepFed();
  void Fortify();
  void KeepTools();
  void Journey();
  void Mend();
  /// Wrecks that the story wants mended and that are still broken.
  List<Handle<Entity>> Wrecks() const;
  /// Answers whether the squad is on its way to the story's flag.
  bool FollowMarker();
  void AssignTools();
  bool CanGather(Handle<Unit> hero, Handle<Entity> resource) const;
  bool Wanted(Handle<Entity> resource) const;
  void GoTo();
  Handle<Unit> cook() const { return cook_; }
  void Note(const std::string& line);

  // Touches.

  /// A tap where the finger is; false if that is off the screen.
  bool TapAt(Vec2 position);
  /// A tap on the middle of the control; false if it is hidden or something covers it.
  bool TapControl(Handle<SceneObject> control, const std::string& what);
  /// The same for what `find` gives, which may be some time in coming. A control in a list that has it out of view is
  /// first brought into view by dragging the list.
  bool TapControl(const std::function<Handle<SceneObject>()>& find, const std::string& what);
  /// Drags the list that holds the control until its view shows the control's middle, or the list ends.
  void BringIntoView(Handle<SceneObject> control);
  /// A tap on the ground or the entity at that point of the world. The camera is first dragged until the point is on
  /// the screen and clear of the interface; false if that fails. An entity, `reach` about the point, may be tapped
  /// beside it or on its body.
  bool TapWorld(Vec3 point, const std::string& what, float reach = 0);
  /// One drag of the ground that brings the point towards the middle of the screen; false if no free place was found to
  /// start it from.
  bool DragGroundToward(Vec3 point);
  /// Drags the ground towards the entity until the button of its display that `find` gives is on the screen and
  /// clear of the panels, which cover the displays over entities.
  void UncoverDisplay(Handle<Entity> entity, const std::function<Handle<SceneObject>()>& find);
  /// A finger pressed at `from`, moved by `pull` and lifted.
  void Stroke(Vec2 from, Vec2 pull);
  /// Whether a point of the screen is on it, clear of its edges.
  static bool OnScreen(Vec2 at);
  /// Where the point of the world is on the screen, if it is there and clear of the interface.
  static std::optional<Vec2> ClearOnScreen(Vec3 point);
  void Miss(const std::string& what);
  bool TapCommandCell(const EntityCommandCellContainer& grid, int slot);
  /// The entity selected alone by a tap on it, whatever was selected.
  void SelectAlone(Handle<Entity> entity);
  /// Nothing selected, by the bar's button.
  void DeselectAll();

  // The screens of facilities.

  Handle<ProductionFacilityPopup> OpenScreen(Handle<Entity> facility, const std::string& action);
  void ChooseRecipe(Handle<ProductionFacilityPopup> screen, int index);
  void PressProduce(Handle<ProductionFacilityPopup> screen);
  void CloseScreen(Handle<UIPopup> screen);
  bool touches() const { return hands_ == Hands::Touches; }
  /// Whether the stage that it plays has ended, even if the game has since moved on.
  bool over() const { return end_ && *end_ != StageData::GameState::Normal; }
  /// Building mode by the build button, the building's tab and its card; false unless its ghost stands.
  bool ChooseByTouches(const Ref<BuildingConfig>& building);
  /// Building mode left by its exit button.
  void LeaveBuildModeByTouches();
  void NoteStanding();

  TestRun& run_;
  Style style_;
  Hands hands_;
  /// How the stage stands, as heard while it plays.
  std::shared_ptr<StageData::GameState> end_;
  Map<std::string, int> misses_;
  Handle<Unit> cook_;
  /// Which tool each hero was given to gather with, by hero id.
  Map<std::string, std::string> tools_;
  double nextCooking_ = 0;
  int thoughts_ = 0;
  int towersBuilt_ = 0;
  List<std::string> built_;
  /// What the repairs that the story wants still lack.
  List<std::string> lacking_;
  /// The tutorial's hint last read, and how often in a row the same step was acted on.
  std::string hint_;
  int triesAtHint_ = 0;
  /// Whether a boss's warning was on the ground at the last look.
  bool sawWarning_ = false;
  bool hunting_ = false;
  float huntStrength_ = 0;
  bool packing_ = false;
  bool journeyDone_ = false;
  /// Where the last raid was first seen.
  Vec3 raidFrom_ = Vec3(0, 0, -1);
  List<std::string> diary_;
};

}  // namespace tide
